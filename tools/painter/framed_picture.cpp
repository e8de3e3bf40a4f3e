/*
 * Paints the marbled frame first and the panel over it; the frame function is handed the scale,
 * while the panel gets an already scaled painter.
 */
#include "tools/painter/framed_picture.h"

#include <QPainter>

#include "tools/painter/marble_frame.h"
#include "tools/painter/seeded_random.h"

QImage DrawFramedPicture(const FramedPicture& picture, double scale) {
    QImage image(picture.size * scale, QImage::Format_RGB32);
    PaintMarbleFrame(image, scale, picture.PanelRect(), picture.seed);
    QPainter painter(&image);
    painter.scale(scale, scale);
    SeededRandom random(picture.seed);
    PaintPanel(painter, picture.PanelRect(), picture.panel, random);
    return image;
}
