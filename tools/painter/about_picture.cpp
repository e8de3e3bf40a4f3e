#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <numbers>

#include "assets/maker_address.h"
#include "tools/painter/branching_lines.h"
#include "tools/painter/calligraphy.h"
#include "tools/painter/pictures.h"
#include "tools/painter/seeded_random.h"

namespace {

const QSize kSize(300, 200);
// The rows of the picture: the makers' name, their nickname and the web address, which must stay
// inside the window's clickable link area (16, 168, 265 x 33).
const QRectF kNameRow(18, 25, 264, 60);
const QRectF kNicknameRow(40, 95, 220, 60);
const QRectF kAddressRow(20, 173, 245, 20);

const QColor kFieldMiddle(0x3A, 0x06, 0x42);
const QColor kFieldEdge(0x1A, 0x00, 0x1E);
const QColor kLightning(0xB7, 0x7C, 0xE8, 70);
const QColor kRim(0xD9, 0xB8, 0xF5);
const QColor kGlow(0xFF, 0xD8, 0xF4);

// Scales `outline` to the largest size that fits `box` and centres it there.
QPainterPath FittedInto(const QPainterPath& outline, const QRectF& box) {
    const QRectF ink = outline.boundingRect();
    const double factor = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(factor, factor);
    fit.translate(-ink.center().x(), -ink.center().y());
    return fit.map(outline);
}

void PaintField(QPainter& painter) {
    QRadialGradient glow(QPointF(150, 90), 190);
    glow.setColorAt(0, kFieldMiddle);
    glow.setColorAt(1, kFieldEdge);
    painter.fillRect(QRect(QPoint(0, 0), kSize), glow);

    BranchLook lightning;
    lightning.colour = kLightning;
    lightning.trunkWidth = 1.2;
    lightning.jaggedness = 0.3;
    lightning.spread = 0.7;
    lightning.depth = 6;
    SeededRandom random(0xAB0077);
    for (int bolt = 0; bolt < 5; ++bolt) {
        // Spread along the edges, alternately falling from the top and rising from the bottom.
        const bool fromTop = bolt % 2 == 0;
        const QPointF root(30 + bolt * 60 + random.Between(-20, 20), fromTop ? 0 : kSize.height());
        const double heading = fromTop ? std::numbers::pi / 2 : -std::numbers::pi / 2;
        DrawBranchingLine(painter, random, root, heading + random.Between(-0.6, 0.6),
                          random.Between(45, 70), lightning);
    }

    painter.setPen(QPen(kRim, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(4.5, 4.5, kSize.width() - 9, kSize.height() - 9));
}

// Glossy letters in `middle` with a white-pink glow and a dark rim.
void PaintGlassLetters(QPainter& painter, const QPainterPath& outline, const QColor& middle) {
    PaintGlow(painter, outline, kGlow, 5, 1.6);
    PaintGlossy(painter, outline, QColor(0xF6, 0xD2, 0xFF), middle, middle.darker(260));
    painter.strokePath(outline, QPen(QColor(0x33, 0x00, 0x4A), 0.6));
}

// The nickname between double round brackets; the brackets are set smaller than the word so it
// stays the heart of the line.
QPainterPath Nickname(const QString& word) {
    const QPainterPath letters = TextOutline(word, RequireFont("Amiri", 48, QFont::Bold));
    const QFont bracketFont = RequireFont("Amiri", 30, QFont::Bold);
    const QPainterPath opening = TextOutline(QStringLiteral("(("), bracketFont);
    const QPainterPath closing = TextOutline(QStringLiteral("))"), bracketFont);
    const double gap = 10;
    const double middle = letters.boundingRect().center().y();
    QPainterPath line = opening.translated(0, middle - opening.boundingRect().center().y());
    double left = opening.boundingRect().width() + gap;
    line.addPath(letters.translated(left, 0));
    left += letters.boundingRect().width() + gap;
    line.addPath(closing.translated(left, middle - closing.boundingRect().center().y()));
    return line;
}

void PaintAddress(QPainter& painter) {
    QPainterPath address = TextOutline(QString::fromLatin1(kMakerAddress),
                                       RequireFont("Noto Serif", 15, QFont::Normal, true));
    const QRectF ink = address.boundingRect();
    address.translate(kAddressRow.left() - ink.left(), kAddressRow.bottom() - 4);
    PaintGlow(painter, address, QColor(0x9A, 0x5C, 0xD8, 200), 2);
    painter.fillPath(address, Qt::white);
}

}  // namespace

QImage DrawAboutPicture(double scale) {
    QImage image(kSize * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    PaintField(painter);
    PaintGlassLetters(
        painter,
        FittedInto(TextOutline(QStringLiteral("فريق تذكير"), RequireFont("Amiri", 56, QFont::Bold)),
                   kNameRow),
        QColor(0xA8, 0x2E, 0xD6));
    PaintGlassLetters(painter, FittedInto(Nickname(QStringLiteral("تذكير")), kNicknameRow),
                      QColor(0xC2, 0x2E, 0xB4));
    PaintAddress(painter);
    return image;
}
