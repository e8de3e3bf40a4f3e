/*
 * Checks fonts, turns text into vector outlines and paints outlines as halos or glassy fills. The
 * painting functions take any path, in the painter's logical units. The halo is built off screen
 * in device pixels: the letters become an alpha mask, the mask is blurred and strengthened, and it
 * then cuts a sheet of solid colour to shape.
 */
#include "tools/painter/calligraphy.h"

#include <QFontInfo>
#include <QImage>
#include <QLinearGradient>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// One pass of a running box average over rows (or columns); three passes come close to a Gaussian.
void BoxBlurPass(QImage& mask, int radius, bool alongRows) {
    const int lines = alongRows ? mask.height() : mask.width();
    const int length = alongRows ? mask.width() : mask.height();
    // The line is copied first because the results overwrite pixels that later sums still need.
    std::vector<int> source(length);
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) -> uchar& {
            return alongRows ? mask.scanLine(line)[i] : mask.scanLine(i)[line];
        };
        for (int i = 0; i < length; ++i) {
            source[i] = pixel(i);
        }
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            sum += i >= 0 && i < length ? source[i] : 0;
        }
        for (int i = 0; i < length; ++i) {
            // The divisor stays the full window even at the ends, as if zeros lay beyond them.
            // With radius 1, the values 0, 90, 0 become 30, 30, 30.
            pixel(i) = static_cast<uchar>(sum / (2 * radius + 1));
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            sum -= leaving >= 0 ? source[leaving] : 0;
            sum += entering < length ? source[entering] : 0;
        }
    }
}

}  // namespace

QFont RequireFont(const QString& family, double pixelSize, QFont::Weight weight, bool italic) {
    QFont font(family);
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // QFontInfo describes the font actually matched, so a substitute shows up as another family or
    // a lost italic; the weight is not compared.
    const QFontInfo found(font);
    if (found.family() != family || found.italic() != italic) {
        throw std::runtime_error("font not installed: " + family.toStdString() +
                                 (italic ? " italic" : ""));
    }
    return font;
}

QPainterPath TextOutline(const QString& text, const QFont& font) {
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    return outline.translated(-outline.boundingRect().left(), 0);
}

void PaintGlow(QPainter& painter, const QPainterPath& outline, const QColor& colour, double radius,
               double strength) {
    const QTransform toDevice = painter.deviceTransform();
    const QPainterPath onDevice = toDevice.map(outline);
    // Three box passes of half the radius spread the halo about `radius` from the letters.
    const int deviceRadius = std::max(1, qRound(radius * toDevice.m11() / 2));
    // Three passes reach three radii beyond the letters, so four leave the halo room to fade out.
    // A radius of 6 at scale 2 gives passes of 6 and a margin of 24 pixels.
    const int margin = 4 * deviceRadius;
    const QRect area =
        onDevice.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);

    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(Qt::transparent);
    {
        QPainter letters(&mask);
        letters.setRenderHint(QPainter::Antialiasing);
        letters.translate(-area.topLeft());
        letters.fillPath(onDevice, Qt::black);
    }
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlurPass(mask, deviceRadius, true);
        BoxBlurPass(mask, deviceRadius, false);
    }
    for (int y = 0; y < mask.height(); ++y) {
        uchar* line = mask.scanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            line[x] = static_cast<uchar>(std::min(255.0, line[x] * strength));
        }
    }

    QImage halo(area.size(), QImage::Format_ARGB32_Premultiplied);
    halo.fill(colour);
    {
        QPainter cut(&halo);
        // DestinationIn keeps the colour only in proportion to the mask's alpha.
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, mask);
    }
    painter.save();
    // The halo is already in device pixels; the painter's transform would scale it a second time.
    painter.resetTransform();
    painter.drawImage(area.topLeft(), halo);
    painter.restore();
}

void PaintGlossy(QPainter& painter, const QPainterPath& outline, const QColor& pale,
                 const QColor& middle, const QColor& deep) {
    const QRectF box = outline.boundingRect();
    QLinearGradient glass(box.topLeft(), box.bottomLeft());
    glass.setColorAt(0, pale);
    glass.setColorAt(0.46, middle.lighter(135));
    // The short step from 0.46 to 0.5 makes the gloss edge: on an outline 50 units high it spans 2
    // units.
    glass.setColorAt(0.5, middle);
    glass.setColorAt(1, deep);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, glass);
    painter.restore();
}
