#pragma once

#include <QGradientStops>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <vector>

#include "tools/painter/seeded_random.h"

// The plain field inside a frame: a vertical gradient crossed by faint white branching lines, with
// a shadow along its right and bottom edges.
struct PanelLook {
    QGradientStops gradient;  // from the panel's top (0) to its bottom (1)
    int branchingLines = 0;
    std::vector<QRectF> textAreas;  // the lines keep clear of these
};

void PaintPanel(QPainter& painter, QRect panel, const PanelLook& look, SeededRandom& random);
