/*
 * Finds the colour of each point by running the marbling backwards. The constructor makes all the
 * random choices once, into a list of ink bands and a list of strokes, which nothing changes
 * afterwards. Paint then asks ColourAt for several points in each pixel it fills, and ColourAt
 * carries each one back through the strokes to the band it came from.
 */
#include "tools/painter/marble.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/painter/seeded_random.h"

namespace {

const QColor kDarkBlue(0x12, 0x33, 0x7E);
const QColor kMidBlue(0x3A, 0x6F, 0xC0);
const QColor kLightBlue(0x9C, 0xCB, 0xF2);
const QColor kWhite(0xF7, 0xFA, 0xFF);

// Samples per device pixel along each axis; the ink borders are sharp and need smoothing.
constexpr int kSamples = 3;

}  // namespace

Marble::Marble(QSize logicalArea, std::uint64_t seed) {
    SeededRandom random(seed);
    const double width = logicalArea.width();
    const double height = logicalArea.height();

    const QColor inks[] = {kDarkBlue, kLightBlue, kWhite, kMidBlue, kWhite, kLightBlue};
    // The starts grow from band to band, as the binary search in ColourAt needs. The 200 units to
    // spare at both ends supply ink for points that the strokes bring in from outside the area.
    for (double across = -200; across < width + height + 200;) {
        bands_.push_back({across, inks[bands_.size() % std::size(inks)]});
        across += random.Between(3, 11);
    }

    // The comb goes back and forth across the bands: the waves.
    const double tineGap = 18;
    // The tines run from one gap above the area to just past its bottom, so the edges are combed
    // like the middle: a height of 320 gives lines from -18 to 324.
    for (int tine = -1; tine * tineGap < height + tineGap; ++tine) {
        strokes_.push_back(
            {Stroke::Kind::Comb, 0, tine * tineGap, tine % 2 == 0 ? 22.0 : -22.0, 6});
    }

    // Slow stirs with a stick: the swirls.
    const int stirs = static_cast<int>(width * height / 1200);
    for (int i = 0; i < stirs; ++i) {
        const double turn = random.Between(1.8, 3.6) * (random.Chance(0.5) ? 1 : -1);
        strokes_.push_back({Stroke::Kind::Stir, random.Between(-20, width + 20),
                            random.Between(-20, height + 20), turn, random.Between(12, 30)});
    }
}

QColor Marble::ColourAt(double x, double y) const {
    for (auto stroke = strokes_.rbegin(); stroke != strokes_.rend(); ++stroke) {
        if (stroke->kind == Stroke::Kind::Comb) {
            // A tine drags the inks along its line, less the further they lie from it.
            const double distance = std::abs(y - stroke->y);
            // With amount 22 and reach 6, a point on the line shifts by 22, one 6 away by 11. Only
            // x changes, so y still gives the distance the drag had, and subtracting undoes it
            // exactly.
            x -= stroke->amount * stroke->reach / (distance + stroke->reach);
            continue;
        }
        // The stick turns the bath around it; beyond three reaches the turn is too small to see.
        const double ox = x - stroke->x;
        const double oy = y - stroke->y;
        const double reach2 = stroke->reach * stroke->reach;
        const double distance2 = ox * ox + oy * oy;
        if (distance2 > 9 * reach2) {
            continue;
        }
        // Turning keeps the distance to the stick, so the distance measured here is the one the
        // stir worked with, and the opposite angle undoes it exactly.
        const double angle = -stroke->amount * std::exp(-distance2 / reach2);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        x = stroke->x + ox * c - oy * s;
        y = stroke->y + ox * s + oy * c;
    }
    // The bands run slanting across the bath.
    const double across = x * 0.9 + y * 0.45;
    // Finds the first band starting beyond the point; the one before it holds the point. With
    // starts at 10, 16 and 25, a value of 20 finds 25 and takes the ink of 16.
    const auto band = std::upper_bound(bands_.begin(), bands_.end(), across,
                                       [](double value, const Band& b) { return value < b.start; });
    return band == bands_.begin() ? bands_.front().ink : std::prev(band)->ink;
}

void Marble::Paint(QImage& image, double scale, QRect keepLogical) const {
    const QRectF keep(keepLogical.x() * scale, keepLogical.y() * scale, keepLogical.width() * scale,
                      keepLogical.height() * scale);
    for (int py = 0; py < image.height(); ++py) {
        // Pixels are written as whole QRgb values, so the image must have a 32-bit format.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            if (keep.contains(px + 0.5, py + 0.5)) {
                continue;
            }
            float red = 0, green = 0, blue = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const QColor colour = ColourAt((px + (sx + 0.5) / kSamples) / scale,
                                                   (py + (sy + 0.5) / kSamples) / scale);
                    red += colour.redF();
                    green += colour.greenF();
                    blue += colour.blueF();
                }
            }
            const float samples = kSamples * kSamples;
            line[px] = QColor::fromRgbF(red / samples, green / samples, blue / samples).rgb();
        }
    }
}
