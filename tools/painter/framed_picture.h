#pragma once

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <cstdint>

#include "tools/painter/panel.h"

// A panel inside a marbled frame, the layout both window backgrounds share.
struct FramedPicture {
    QSize size;      // logical pixels
    QMargins frame;  // the frame's width on each side; the top one is the title band
    PanelLook panel;
    std::uint64_t seed = 0;

    QRect PanelRect() const { return QRect(QPoint(0, 0), size).marginsRemoved(frame); }
};

// Draws the picture `scale` times its logical size.
QImage DrawFramedPicture(const FramedPicture& picture, double scale);
