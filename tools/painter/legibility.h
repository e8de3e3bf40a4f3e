#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// White text needs a contrast of at least 4.5:1 against every pixel behind it. This darkens the
// picture behind each area (logical pixels) just where it is too bright, fading the darkening out
// softly around the area so no edge shows.
void DarkenBehindWhiteText(QImage& image, double scale, const std::vector<QRect>& areas);
