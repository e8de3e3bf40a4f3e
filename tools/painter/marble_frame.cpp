#include "tools/painter/marble_frame.h"

#include <QLinearGradient>
#include <QPainter>

#include "tools/painter/marble.h"

namespace {

const QColor kGleam(0xFF, 0xFF, 0xFF);
// The gleam dies away into this towards the bottom, so the light seems to come from the top left
// and the corner under the panel's bottom shadow stays dark.
const QColor kDimEdge(0x0B, 0x1F, 0x40);

}  // namespace

void PaintMarbleFrame(QImage& image, double scale, QRect panel, std::uint64_t seed) {
    const QSize logicalSize(qRound(image.width() / scale), qRound(image.height() / scale));
    Marble(logicalSize, seed).Paint(image, scale, panel);

    QPainter painter(&image);
    painter.scale(scale, scale);
    const QRectF left(panel.left() - 1, panel.top() - 1, 1, panel.height() + 1);
    QLinearGradient fade(left.topLeft(), left.bottomLeft());
    fade.setColorAt(0, kGleam);
    fade.setColorAt(0.55, QColor(0xC8, 0xDD, 0xF5));
    fade.setColorAt(0.85, kDimEdge);
    painter.fillRect(left, fade);
    painter.fillRect(QRectF(panel.left(), panel.top() - 1, panel.width(), 1), kGleam);
}
