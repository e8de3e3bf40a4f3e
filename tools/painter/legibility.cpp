/*
 * Darkens an image under given rectangles until white text stands out, fading back to the
 * untouched picture over a margin around each. How much a pixel changes depends on its distance
 * from the rectangle and its own luminance. The image must have 32-bit pixels, since rows are read
 * and written as QRgb.
 */
#include "tools/painter/legibility.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

// 1.05 / (0.15 + 0.05) = 5.25:1 with white, which leaves room for the JPEG's small overshoots.
constexpr double kMostLuminance = 0.15;
constexpr double kFadeDistance = 16;  // logical pixels

double ToLinear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double ToGamma(double channel) {
    return channel <= 0.0031308 ? channel * 12.92 : 1.055 * std::pow(channel, 1 / 2.4) - 0.055;
}

double Smoothstep(double t) {
    // Corners of the margin lie farther out than the fade distance, so t can pass 1.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Luminance is linear in the linear channels, so scaling them all by one factor hits the limit
// exactly and keeps the hue. `fade` 0 darkens fully, 1 not at all.
QRgb Darkened(QRgb pixel, double fade) {
    const double red = ToLinear(qRed(pixel) / 255.0);
    const double green = ToLinear(qGreen(pixel) / 255.0);
    const double blue = ToLinear(qBlue(pixel) / 255.0);
    const double luminance = 0.2126 * red + 0.7152 * green + 0.0722 * blue;
    if (luminance <= kMostLuminance) {
        return pixel;
    }
    // At luminance 0.6, fade 0 gives the factor 0.25 and lands on 0.15; fade 0.5 gives 0.625 and
    // lands on 0.375.
    const double factor = 1 - (1 - kMostLuminance / luminance) * (1 - fade);
    return qRgb(qRound(ToGamma(red * factor) * 255), qRound(ToGamma(green * factor) * 255),
                qRound(ToGamma(blue * factor) * 255));
}

}  // namespace

void DarkenBehindWhiteText(QImage& image, double scale, const std::vector<QRect>& areas) {
    // Where margins overlap, a pixel is treated again from its new value, which can darken it
    // further but not brighten it.
    for (const QRect& area : areas) {
        const QRectF inner(area.x() * scale, area.y() * scale, area.width() * scale,
                           area.height() * scale);
        const QRect reach = inner
                                .adjusted(-kFadeDistance * scale, -kFadeDistance * scale,
                                          kFadeDistance * scale, kFadeDistance * scale)
                                .toAlignedRect()
                                .intersected(image.rect());
        for (int y = reach.top(); y <= reach.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = reach.left(); x <= reach.right(); ++x) {
                // Measured from the pixel's nearer edge and zero inside: with the left side at
                // 100, pixel 91 ends at 92 and is 8 away, half the fade at scale 1.
                const double dx = std::max({inner.left() - (x + 1), 0.0, x - inner.right()});
                const double dy = std::max({inner.top() - (y + 1), 0.0, y - inner.bottom()});
                const double distance = std::hypot(dx, dy) / scale;
                line[x] = Darkened(line[x], Smoothstep(distance / kFadeDistance));
            }
        }
    }
}
