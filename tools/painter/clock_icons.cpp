#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/painter/icons.h"

// Both clocks are drawn on a 32-unit grid scaled to the icon's size, and both show ten past ten,
// the time that frames a dial best.

namespace {

constexpr double kClockGrid = 32;

// A painter on a fresh transparent icon, with one unit of the grid per 1/32 of its width.
struct IconCanvas {
    explicit IconCanvas(int size) : image(size, size, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / kClockGrid, size / kClockGrid);
    }
    // Grid units for `pixels` device pixels, so hairlines never get thinner than a pixel.
    double Pixels(double pixels) const { return pixels * kClockGrid / image.width(); }
    // The device pixel under a point, in grid units.
    QRectF PixelAt(QPointF point) const {
        const double unit = Pixels(1);
        return QRectF(std::floor(point.x() / unit) * unit, std::floor(point.y() / unit) * unit,
                      unit, unit);
    }
    // The centre of the device pixel under a point, so one-pixel hands start crisp.
    QPointF Snapped(QPointF point) const { return PixelAt(point).center(); }

    QImage image;
    QPainter painter;
};

QPointF OnDial(QPointF centre, double radius, double clockwiseDegreesFromTwelve) {
    const double angle = clockwiseDegreesFromTwelve * std::numbers::pi / 180;
    return centre + QPointF(std::sin(angle), -std::cos(angle)) * radius;
}

void PaintHand(IconCanvas& canvas, QPointF centre, double degrees, double length, double width,
               const QColor& colour) {
    canvas.painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    canvas.painter.drawLine(centre, OnDial(centre, length, degrees));
}

// A white dial with black hour marks and hands and a coloured second hand. Below 32 pixels the
// marks and hands are drawn as crisp single pixels: soft edges would blur them into grey.
void PaintDial(IconCanvas& canvas, QPointF centre, double radius, const QColor& secondHand) {
    QPainter& painter = canvas.painter;
    const int size = canvas.image.width();
    const bool small = size < 32;
    painter.setPen(small ? Qt::NoPen : QPen(QColor(0x70, 0x70, 0x70), canvas.Pixels(1)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, !small);

    const int marks = small ? 4 : 12;
    for (int mark = 0; mark < marks; ++mark) {
        const bool quarter = mark % (marks / 4) == 0;
        const double degrees = mark * 360.0 / marks;
        if (small) {
            painter.fillRect(canvas.PixelAt(OnDial(centre, radius * 0.78, degrees)), Qt::black);
            continue;
        }
        // Large dials have room for slimmer, more elegant marks.
        const bool large = size >= 48;
        const double width = quarter ? (large ? 1.1 : 1.6) : (large ? 0.6 : 0.9);
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(OnDial(centre, radius * (quarter ? 0.64 : 0.74), degrees),
                         OnDial(centre, radius * 0.9, degrees));
    }
    if (size >= 64) {
        painter.setPen(QPen(Qt::black, 0.25));
        for (int minute = 0; minute < 60; ++minute) {
            painter.drawLine(OnDial(centre, radius * 0.84, minute * 6),
                             OnDial(centre, radius * 0.9, minute * 6));
        }
    }

    // Small dials bend the hands to exact diagonals, which stay straight in single pixels.
    const double hand = small ? 0 : 1.7;  // 0: exactly one pixel wide
    PaintHand(canvas, centre, small ? 315 : 305, radius * 0.5, hand, Qt::black);  // ten o'clock
    PaintHand(canvas, centre, small ? 45 : 60, radius * 0.8, hand * 0.8, Qt::black);
    PaintHand(canvas, centre, small ? 225 : 200, radius * 0.85, small ? 0 : 0.7, secondHand);
    if (small) {
        painter.fillRect(canvas.PixelAt(centre), Qt::black);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(secondHand);
        painter.drawEllipse(centre, 0.9, 0.9);
    }
    painter.setRenderHint(QPainter::Antialiasing);

    if (size >= 48) {
        // A glint on the glass.
        painter.setPen(Qt::NoPen);
        QRadialGradient glint(centre + QPointF(-radius * 0.35, -radius * 0.45), radius * 0.7);
        glint.setColorAt(0, QColor(255, 255, 255, 90));
        glint.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(glint);
        painter.drawEllipse(centre, radius, radius);
    }
}

QRadialGradient Metal(QPointF centre, double radius, const QColor& light, const QColor& base,
                      const QColor& shade) {
    QRadialGradient metal(centre, radius, centre - QPointF(radius * 0.45, radius * 0.5));
    metal.setColorAt(0, light);
    metal.setColorAt(0.55, base);
    metal.setColorAt(1, shade);
    return metal;
}

}  // namespace

QImage DrawWristwatch(int size) {
    IconCanvas canvas(size);
    QPainter& painter = canvas.painter;
    const QPointF centre = canvas.Snapped(QPointF(15.5, 16.2));
    const QColor edge(0x3C, 0x3C, 0x40);

    // The strap above and below, tapering away from the case.
    QLinearGradient leather(10, 0, 21, 0);
    leather.setColorAt(0, QColor(0x2A, 0x2A, 0x2E));
    leather.setColorAt(0.35, QColor(0x16, 0x16, 0x18));
    leather.setColorAt(1, QColor(0x05, 0x05, 0x05));
    painter.setPen(QPen(Qt::black, canvas.Pixels(1)));
    painter.setBrush(leather);
    painter.drawPolygon(QPolygonF({{10.5, 0}, {20.5, 0}, {21, 9}, {10, 9}}));
    painter.drawPolygon(QPolygonF({{10, 23}, {21, 23}, {20.5, 32}, {10.5, 32}}));
    if (size >= 48) {
        painter.setPen(QPen(QColor(0x55, 0x55, 0x5A), 0.3, Qt::DashLine));
        painter.drawLine(QPointF(11.6, 0), QPointF(11.3, 8));
        painter.drawLine(QPointF(19.4, 0), QPointF(19.7, 8));
        painter.drawLine(QPointF(11.3, 24), QPointF(11.6, 32));
        painter.drawLine(QPointF(19.7, 24), QPointF(19.4, 32));
    }

    // The winding crown, half hidden by the case.
    painter.setPen(QPen(edge, canvas.Pixels(1)));
    painter.setBrush(QColor(0xB8, 0xB8, 0xBC));
    painter.drawRoundedRect(QRectF(24.5, 13.8, 4.5, 4.4), 1, 1);
    if (size >= 64) {
        painter.setPen(QPen(QColor(0x6A, 0x6A, 0x70), 0.25));
        for (double x = 27; x < 29; x += 0.6) {
            painter.drawLine(QPointF(x, 14.2), QPointF(x, 17.8));
        }
        painter.setPen(QPen(edge, canvas.Pixels(1)));
    }

    painter.setBrush(Metal(centre, 11, QColor(0xFA, 0xFA, 0xFC), QColor(0xC4, 0xC4, 0xC8),
                           QColor(0x78, 0x78, 0x80)));
    painter.drawEllipse(centre, 10.8, 10.8);
    if (size >= 48) {
        // The bezel's inner step, catching the light on the far side.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0x7A, 0x7A, 0x82), 0.5));
        painter.drawEllipse(centre, 8.9, 8.9);
        painter.setPen(QPen(QColor(0xF4, 0xF4, 0xF8), 0.3));
        painter.drawArc(QRectF(centre - QPointF(9.3, 9.3), QSizeF(18.6, 18.6)), -135 * 16,
                        180 * 16);
    }
    PaintDial(canvas, centre, size < 32 ? 8.6 : 8, QColor(0xE0, 0x10, 0x10));
    painter.end();
    return canvas.image;
}

QImage DrawAlarmClock(int size) {
    IconCanvas canvas(size);
    QPainter& painter = canvas.painter;
    const QPointF centre = canvas.Snapped(QPointF(16, 17.5));
    const QColor edge(0x5A, 0x00, 0x00);

    // Two small feet, splayed, behind the body.
    painter.setPen(QPen(QColor(0x30, 0x30, 0x34), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 25), QPointF(6.5, 30.5));
    painter.drawLine(QPointF(22, 25), QPointF(25.5, 30.5));

    // The bell knob on its stem.
    painter.setPen(QPen(QColor(0x40, 0x40, 0x44), canvas.Pixels(1)));
    painter.setBrush(QColor(0xA0, 0xA0, 0xA6));
    painter.drawRect(QRectF(14.8, 3.5, 2.4, 3.5));
    painter.setBrush(Metal(QPointF(16, 3.2), 3, QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xC8, 0xCC),
                           QColor(0x80, 0x80, 0x88)));
    painter.drawEllipse(QPointF(16, 3.2), 2.7, 2.5);

    painter.setPen(QPen(edge, canvas.Pixels(1)));
    painter.setBrush(Metal(centre, 12, QColor(0xFF, 0x8A, 0x7A), QColor(0xE0, 0x18, 0x18),
                           QColor(0x8A, 0x00, 0x00)));
    painter.drawEllipse(centre, 11.6, 11.6);
    PaintDial(canvas, centre, size < 32 ? 9 : 8.4, QColor(0xE0, 0x00, 0xE0));
    painter.end();
    return canvas.image;
}
