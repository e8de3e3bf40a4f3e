#include <QLinearGradient>
#include <QPainter>

#include <vector>

#include "tools/painter/calligraphy.h"
#include "tools/painter/framed_picture.h"
#include "tools/painter/legibility.h"
#include "tools/painter/pictures.h"

namespace {

// Where the main window's white labels stand; the two on the first line are shown dimmed.
const std::vector<QRect> kMainWhiteLabels = {
    {240, 56, 113, 17}, {144, 56, 97, 17}, {160, 80, 185, 25}, {152, 144, 193, 25}};

const QColor kPlaqueTop(0x0C, 0x2A, 0x5E);
const QColor kPlaqueBottom(0x04, 0x14, 0x33);
const QColor kPlaqueRim(0xC4, 0xDE, 0xFA);

// The eight-pointed star of two squares, as it parts verses and titles in Arabic books; its box
// sits on the baseline like a letter.
QPainterPath EightPointedStar(double size) {
    const double half = size / 2;
    QPainterPath square;
    square.addRect(QRectF(-half * 0.72, -half * 0.72, half * 1.44, half * 1.44));
    QPainterPath star = square.united(QTransform().rotate(45).map(square));
    star.addEllipse(QPointF(0, 0), half * 0.28, half * 0.28);  // a hole in the middle
    return star.translated(half, -half * 0.9);
}

// One line of white calligraphy on a dark plaque across the marble, read from the right: the
// title, an ornament, then the credit.
void PaintTitleBanner(QPainter& painter, QRect band) {
    const QPainterPath pieces[] = {
        TextOutline(QStringLiteral("تذكير"), RequireFont("Amiri", 27, QFont::Bold)),
        EightPointedStar(11),
        TextOutline(QStringLiteral("برنامج التنبيه بالمواعيد"), RequireFont("Amiri", 18)),
    };
    const double gap = 9;
    QPainterPath line;
    double right = 0;
    for (const QPainterPath& piece : pieces) {
        right -= piece.boundingRect().width();
        line.addPath(piece.translated(right, 0));
        right -= gap;
    }
    const QRectF ink = line.boundingRect();
    line.translate(band.center().x() + 0.5 - ink.center().x(),
                   band.center().y() + 0.5 - ink.center().y());

    const QRectF plaque = line.boundingRect().adjusted(-22, -4, 22, 4);
    QPainterPath plaqueShape;
    plaqueShape.addRoundedRect(plaque, plaque.height() / 2, plaque.height() / 2);
    QLinearGradient depth(plaque.topLeft(), plaque.bottomLeft());
    depth.setColorAt(0, kPlaqueTop);
    depth.setColorAt(1, kPlaqueBottom);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGlow(painter, plaqueShape, QColor(0, 0, 0, 150), 3);
    painter.fillPath(plaqueShape, depth);
    painter.strokePath(plaqueShape, QPen(kPlaqueRim, 0.8));
    PaintGlow(painter, line, QColor(0x5F, 0xA8, 0xF0, 200), 2.5);
    painter.fillPath(line, Qt::white);
    painter.restore();
}

}  // namespace

QImage DrawMainBackground(double scale) {
    FramedPicture picture;
    picture.size = QSize(500, 320);
    picture.frame = QMargins(21, 41, 19, 17);
    picture.panel.gradient = {{0, QColor(0x06, 0x25, 0x54)},
                              {0.5, QColor(0x5A, 0x68, 0x73)},
                              {1, QColor(0x9E, 0x9F, 0x91)}};
    picture.panel.branchingLines = 14;
    picture.panel.textAreas.assign(kMainWhiteLabels.begin(), kMainWhiteLabels.end());
    picture.seed = 0x7AD4B1;

    QImage image = DrawFramedPicture(picture, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintTitleBanner(painter, QRect(0, 0, picture.size.width(), picture.frame.top()));
    painter.end();
    DarkenBehindWhiteText(image, scale, kMainWhiteLabels);
    return image;
}
