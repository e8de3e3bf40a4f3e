/*
 * Grows a random tree of jagged strokes on a painter. The recursion starts at level 0; each step
 * jags one stroke, paints it, then continues from its tip and perhaps forks from one of its
 * points. All choices draw on one shared generator, so the order of the calls shapes the picture.
 */
#include "tools/painter/branching_lines.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Midpoint displacement: each halving pushes the middle sideways a little.
void Jag(QPolygonF& line, QPointF from, QPointF to, double reach, int halvings,
         SeededRandom& random) {
    if (halvings == 0) {
        line << to;
        return;
    }
    const QPointF along = to - from;
    const QPointF across(-along.y(), along.x());
    // `across` is as long as the segment, so `reach` is a fraction of its length: 0.18 moves the
    // middle of a 40-pixel segment by at most 7.2 pixels.
    const QPointF middle = (from + to) / 2 + across * random.Between(-reach, reach);
    Jag(line, from, middle, reach, halvings - 1, random);
    Jag(line, middle, to, reach, halvings - 1, random);
}

bool Blocked(QPointF point, const BranchLook& look) {
    return std::any_of(look.avoid.begin(), look.avoid.end(),
                       [point](const QRectF& area) { return area.contains(point); });
}

void Grow(QPainter& painter, SeededRandom& random, QPointF from, double angle, double length,
          int level, const BranchLook& look) {
    if (level > look.depth || length < 1.5) {
        return;
    }
    const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
    // A blocked branch ends here with its whole subtree, before it draws any random numbers.
    if (Blocked(to, look) || Blocked((from + to) / 2, look)) {
        return;
    }
    QPolygonF line{from};
    // Jag adds no starting point, so the line already holds it; three halvings give 8 segments and
    // 9 points.
    Jag(line, from, to, look.jaggedness, 3, random);

    QColor colour = look.colour;
    colour.setAlphaF(colour.alphaF() * std::pow(0.82, level));
    painter.setPen(QPen(colour, look.trunkWidth * std::pow(0.78, level), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);

    Grow(painter, random, to, angle + random.Between(-0.35, 0.35), length * 0.82, level + 1, look);
    if (random.Chance(0.75)) {
        const QPointF fork = line[random.Next() % line.size()];
        const double side = random.Chance(0.5) ? 1 : -1;
        Grow(painter, random, fork, angle + side * look.spread * random.Between(0.6, 1.3),
             length * random.Between(0.45, 0.7), level + 1, look);
    }
}

}  // namespace

void DrawBranchingLine(QPainter& painter, SeededRandom& random, QPointF root, double angle,
                       double length, const BranchLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    Grow(painter, random, root, angle, length, 0, look);
    painter.restore();
}
