/*
 * Reduces a drawing to a small palette in two passes over its pixels. The first gathers the
 * colours of sufficiently opaque pixels, from which MedianCut builds the palette; the second maps
 * each such pixel to its nearest entry and the rest to the transparent one. Both passes have to
 * use the same opacity threshold, so that the palette is made from the very pixels that will use
 * it.
 */
#include "tools/painter/colour_reduction.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

// Pixels at least this opaque become opaque; fainter ones become transparent.
constexpr int kOpaqueFrom = 110;

using Colour = std::array<int, 3>;

int Distance(const Colour& a, const Colour& b) {
    // Green weighs most and blue least, as the eye sees them.
    const int red = a[0] - b[0], green = a[1] - b[1], blue = a[2] - b[2];
    // The weights add up to 9, so the largest result is 9 * 255 * 255 = 585225, well within an
    // int.
    return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

Colour Mean(std::vector<Colour>::const_iterator first, std::vector<Colour>::const_iterator last) {
    long sums[3] = {0, 0, 0};
    for (auto it = first; it != last; ++it) {
        for (int c = 0; c < 3; ++c) {
            sums[c] += (*it)[c];
        }
    }
    // An empty range divides by 1 and gives black, so a drawing with no opaque pixel still yields
    // a one-entry palette.
    const long count = std::max<long>(1, last - first);
    return {int(sums[0] / count), int(sums[1] / count), int(sums[2] / count)};
}

// Median cut: keep splitting the box whose colours stray furthest from their mean, across its
// widest channel, so even a small patch of a distinct colour (a red hand) earns its own entry.
std::vector<Colour> MedianCut(std::vector<Colour> pixels, int colours) {
    struct Box {
        size_t first, last;
    };
    // Each box is a half-open index range into `pixels`. Reordering stays inside one box at a
    // time, so the other ranges remain valid.
    std::vector<Box> boxes{{0, pixels.size()}};
    auto spread = [&](const Box& box) {
        const Colour mean = Mean(pixels.begin() + box.first, pixels.begin() + box.last);
        long error = 0;
        for (size_t i = box.first; i < box.last; ++i) {
            error += Distance(pixels[i], mean);
        }
        // The error is a sum, not an average, so a large box of slight differences can outrank a
        // small one.
        return error;
    };
    while (static_cast<int>(boxes.size()) < colours) {
        auto widest = std::max_element(boxes.begin(), boxes.end(), [&](const Box& a, const Box& b) {
            return spread(a) < spread(b);
        });
        // No box has a larger spread than this one, so zero here means that all are uniform, and
        // the palette may come out smaller than asked.
        if (widest->last - widest->first < 2 || spread(*widest) == 0) {
            break;
        }
        // A copy, because the entry is overwritten below and push_back may move the vector.
        const Box box = *widest;
        int channel = 0, widestRange = -1;
        for (int c = 0; c < 3; ++c) {
            auto [low, high] =
                std::minmax_element(pixels.begin() + box.first, pixels.begin() + box.last,
                                    [c](const Colour& a, const Colour& b) { return a[c] < b[c]; });
            if ((*high)[c] - (*low)[c] > widestRange) {
                widestRange = (*high)[c] - (*low)[c];
                channel = c;
            }
        }
        // With at least two pixels in the box, neither half is empty.
        const size_t middle = (box.first + box.last) / 2;
        std::nth_element(
            pixels.begin() + box.first, pixels.begin() + middle, pixels.begin() + box.last,
            [channel](const Colour& a, const Colour& b) { return a[channel] < b[channel]; });
        *widest = {box.first, middle};
        boxes.push_back({middle, box.last});
    }
    std::vector<Colour> palette;
    for (const Box& box : boxes) {
        const Colour mean = Mean(pixels.begin() + box.first, pixels.begin() + box.last);
        // Equal colours can land on both sides of a median: reds 10, 10, 10, 200 cut into three
        // boxes give means 10, 10 and 200, stored as two entries.
        if (std::find(palette.begin(), palette.end(), mean) == palette.end()) {
            palette.push_back(mean);
        }
    }
    return palette;
}

int Nearest(const std::vector<Colour>& palette, const Colour& colour) {
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        const int distance = Distance(palette[i], colour);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

QImage ReduceColours(const QImage& drawing, int colours) {
    // Premultiplied colours of soft edges would come out too dark; ARGB32 holds them at full
    // strength.
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    std::vector<Colour> opaque;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(line[x]) >= kOpaqueFrom) {
                opaque.push_back({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
            }
        }
    }
    const std::vector<Colour> palette = MedianCut(opaque, colours);

    QList<QRgb> table;
    for (const Colour& colour : palette) {
        table << qRgb(colour[0], colour[1], colour[2]);
    }
    const int transparent = static_cast<int>(table.size());
    table << qRgba(0, 0, 0, 0);

    QImage reduced(source.size(), QImage::Format_Indexed8);
    reduced.setColorTable(table);
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* indices = reduced.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = line[x];
            indices[x] = static_cast<uchar>(
                qAlpha(pixel) >= kOpaqueFrom
                    ? Nearest(palette, {qRed(pixel), qGreen(pixel), qBlue(pixel)})
                    : transparent);
        }
    }
    return reduced;
}
