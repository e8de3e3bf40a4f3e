#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Where a window of `size` goes in `area`, the part of the screen that panels leave free: centred,
// or, given `topOffset`, centred across and that many pixels below the top of the area.
QPoint WindowPlacement(const QRect& area, const QSize& size,
                       std::optional<int> topOffset = std::nullopt);
