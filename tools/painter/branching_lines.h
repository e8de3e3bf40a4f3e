#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <vector>

#include "tools/painter/seeded_random.h"

// Thin jagged lines that fork again and again, like frost, cracks or lightning.
struct BranchLook {
    QColor colour;          // of the trunk; twigs grow thinner and fainter
    double trunkWidth = 1;  // logical pixels
    double jaggedness = 0.18;
    double spread = 0.6;  // radians between a branch and its fork
    int depth = 6;
    // Areas the lines stop short of, such as the places where text stands.
    std::vector<QRectF> avoid;
};

// Draws one branching line from `root`, heading `angle` radians (0 points right, y grows down).
void DrawBranchingLine(QPainter& painter, SeededRandom& random, QPointF root, double angle,
                       double length, const BranchLook& look);
