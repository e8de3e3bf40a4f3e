/*
 * Composes the background of a 400 by 250 alert, using one list of label rectangles both as the
 * panel's text areas and as the places to darken afterwards.
 */
#include <vector>

#include "tools/painter/framed_picture.h"
#include "tools/painter/legibility.h"
#include "tools/painter/pictures.h"

namespace {

// The two labels under the message.
const std::vector<QRect> kAlertWhiteLabels = {{8, 224, 105, 17}, {112, 224, 65, 17}};

}  // namespace

QImage DrawAlertBackground(double scale) {
    FramedPicture picture;
    picture.size = QSize(400, 250);
    picture.frame = QMargins(9, 32, 8, 8);
    picture.panel.gradient = {{0, QColor(0x09, 0x20, 0x40)}, {1, QColor(0x79, 0x7A, 0x6A)}};
    picture.panel.branchingLines = 9;
    picture.panel.textAreas.assign(kAlertWhiteLabels.begin(), kAlertWhiteLabels.end());
    picture.seed = 0xA1E57;

    QImage image = DrawFramedPicture(picture, scale);
    // Darkening reads finished pixels, so it has to follow the drawing.
    DarkenBehindWhiteText(image, scale, kAlertWhiteLabels);
    return image;
}
