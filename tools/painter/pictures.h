#pragma once

#include <QImage>

// The windows' pictures, each drawn `scale` times its size on screen.
QImage DrawMainBackground(double scale);
QImage DrawAlertBackground(double scale);
QImage DrawAboutPicture(double scale);
