#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// How the windows load the pictures and icons of assets/asset_paths.h.

// A window picture at its size on screen, for a screen with `devicePixelRatio` device pixels per
// logical pixel. Going through QIcon picks the sharper "@2x" file on dense screens; a plain
// QPixmap load from the resources would not.
QPixmap LoadPicture(const char* resourcePath, qreal devicePixelRatio);

// The main window's icon: the 16-colour wristwatch at 16 and 32 pixels, with full-colour 48 and 64
// pixel images for task bars and window switchers (the icon theme has the larger ones).
QIcon LoadWristwatchIcon();

// The alert window's icon: the 16-colour alarm clock at 16 and 32 pixels.
QIcon LoadAlarmClockIcon();

// The spider-web mouse pointer, 32 pixels on screen, in its 256-colour images, with its hot spot
// at the web's centre: on a screen with `devicePixelRatio` device pixels per logical pixel, the
// image drawn for that density (48 pixels at 1.5, 64 at 2) with the hot spot scaled to it.
QCursor LoadSpiderWebPointer(qreal devicePixelRatio);
