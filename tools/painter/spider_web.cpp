#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/asset_paths.h"
#include "tools/painter/icons.h"

// The pointer is drawn on a 32-unit grid scaled to its size. The web's centre is the hot spot.

namespace {

constexpr double kWebGrid = 32;
constexpr int kSpokes = 8;
// Each spoke a little longer or shorter than the last, as a real web is never quite round.
constexpr double kSpokeLengths[kSpokes] = {10.2, 9.4, 10.0, 9.6, 10.4, 9.2, 10.3, 9.7};

QPointF WebCentre() {
    return QPointF(AssetPaths::SpiderWebHotSpotX + 0.5, AssetPaths::SpiderWebHotSpotY + 0.5);
}

// In the smallest pointer the spokes keep to exact eighths of a turn and one length, the only
// directions in which a one-pixel thread stays straight.
QPointF SpokePoint(int spoke, double fraction, bool pixelExact) {
    const double turn = spoke + (pixelExact ? 0 : 0.15);
    const double angle = turn * 2 * std::numbers::pi / kSpokes;
    const double length = pixelExact ? 11.5 : kSpokeLengths[spoke % kSpokes];
    return WebCentre() + QPointF(std::cos(angle), std::sin(angle)) * length * fraction;
}

// Fewer rings in smaller pointers, so the threads stay apart.
QPainterPath WebThreads(int rings, bool pixelExact) {
    QPainterPath threads;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        threads.moveTo(WebCentre());
        threads.lineTo(SpokePoint(spoke, 1, pixelExact));
    }
    // The rings sag a little towards the centre between the spokes.
    for (int index = 1; index <= rings; ++index) {
        const double ring = 0.98 * index / rings;
        threads.moveTo(SpokePoint(0, ring, pixelExact));
        for (int spoke = 1; spoke <= kSpokes; ++spoke) {
            const QPointF from = SpokePoint(spoke - 1, ring, pixelExact);
            const QPointF to = SpokePoint(spoke, ring, pixelExact);
            const QPointF sag = WebCentre() + ((from + to) / 2 - WebCentre()) * 0.86;
            threads.quadTo(sag, to);
        }
    }
    return threads;
}

// A small black spider hanging by its thread from the web's lower edge, head down.
void PaintSpider(QPainter& painter, double pixel, bool pixelExact) {
    const QPointF anchor = SpokePoint(1, 0.98, pixelExact);
    const QPointF abdomen = anchor + QPointF(0, 3.4);
    const QPointF head = abdomen + QPointF(0, 2.2);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), pixel));
    painter.drawLine(anchor, abdomen);

    // Four legs a side, the front pairs reaching down and the back pairs up.
    painter.setPen(QPen(Qt::black, pixel, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        for (int leg = 0; leg < 4; ++leg) {
            const QPointF hip = abdomen + QPointF(0, 1.0 + leg * 0.5);
            const QPointF knee = hip + QPointF(side * 2.0, -1.6 + leg * 0.9);
            const QPointF foot = knee + QPointF(side * 0.9, -0.6 + leg * 1.0);
            painter.drawPolyline(QPolygonF({hip, knee, foot}));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(abdomen + QPointF(0, 0.4), 1.5, 1.7);
    painter.drawEllipse(head, 1.0, 1.0);
}

}  // namespace

QImage DrawSpiderWeb(int size, bool rainbowTints) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Soft edges would turn the threads of the small pointers into grey mist.
    painter.setRenderHint(QPainter::Antialiasing, size >= 48);
    painter.scale(size / kWebGrid, size / kWebGrid);
    const double pixel = kWebGrid / size;

    // A shadow one pixel down and right keeps the white threads visible on white pages.
    const bool pixelExact = size < 32;
    const QPainterPath threads = WebThreads(std::max(2, size / 16), pixelExact);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x60, 200), std::max(pixel, 0.7)));
    painter.drawPath(threads.translated(pixel, pixel));

    QBrush silk(Qt::white);
    if (rainbowTints) {
        QConicalGradient tints(WebCentre(), 0);
        for (int stop = 0; stop <= 6; ++stop) {
            tints.setColorAt(stop / 6.0, QColor::fromHsvF((stop % 6) / 6.0, 0.32, 1));
        }
        silk = QBrush(tints);
    }
    painter.setPen(QPen(silk, std::max(pixel, 0.7)));
    painter.drawPath(threads);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSpider(painter, pixel, pixelExact);
    return image;
}
