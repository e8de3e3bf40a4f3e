#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

// Marbles everything around `panel` (logical pixels) and lays the frame's gleaming inner line
// along the panel's top and left edges; `scale` is device pixels per logical pixel.
void PaintMarbleFrame(QImage& image, double scale, QRect panel, std::uint64_t seed);
