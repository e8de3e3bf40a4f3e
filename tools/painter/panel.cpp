/*
 * Paints a panel in three layers, each over the last: the gradient, the branching lines, then the
 * edge shadow, which therefore darkens the lines too. The lines take their random numbers from the
 * caller's generator, so a change in how many are drawn also alters whatever the caller draws from
 * it next.
 */
#include "tools/painter/panel.h"

#include <QLinearGradient>

#include <cmath>
#include <numbers>

#include "tools/painter/branching_lines.h"

namespace {

constexpr double kShadowWidth = 7;

void PaintLines(QPainter& painter, QRect panel, const PanelLook& look, SeededRandom& random) {
    BranchLook lines;
    lines.colour = QColor(255, 255, 255, 120);
    lines.trunkWidth = 1.1;
    lines.depth = 7;
    for (const QRectF& area : look.textAreas) {
        // Four units of margin on every side keep the lines from touching the text.
        lines.avoid.push_back(area.adjusted(-4, -4, 4, 4));
    }

    painter.save();
    painter.setClipRect(panel);
    // Line length follows the panel's diagonal: 460 by 262 gives a reach of about 85, and the
    // lines get 0.6 to 1.2 times that.
    const double reach = std::hypot(panel.width(), panel.height()) * 0.16;
    for (int i = 0; i < look.branchingLines; ++i) {
        // Each line starts on one of the panel's edges and grows inwards.
        const int edge = static_cast<int>(random.Next() % 4);
        const double along = random.Unit();
        // Both arrays go left, top, right, bottom and must keep the same order, as one index picks
        // from both. Angles are in radians with y pointing down, so half of pi heads down from the
        // top edge.
        const double inward[] = {0, std::numbers::pi / 2, std::numbers::pi, -std::numbers::pi / 2};
        const QPointF starts[] = {
            {double(panel.left()), panel.top() + along * panel.height()},
            {panel.left() + along * panel.width(), double(panel.top())},
            {double(panel.right() + 1), panel.top() + along * panel.height()},
            {panel.left() + along * panel.width(), double(panel.bottom() + 1)},
        };
        DrawBranchingLine(painter, random, starts[edge], inward[edge] + random.Between(-0.7, 0.7),
                          reach * random.Between(0.6, 1.2), lines);
    }
    painter.restore();
}

void PaintShadow(QPainter& painter, QRect panel) {
    // QRect::right() is the last column inside, so the true edge lies one further. The strip stays
    // within the panel and overlaps the bottom one in the corner, which comes out darkest.
    const QRectF right(panel.right() + 1 - kShadowWidth, panel.top(), kShadowWidth, panel.height());
    const QRectF bottom(panel.left(), panel.bottom() + 1 - kShadowWidth, panel.width(),
                        kShadowWidth);
    QLinearGradient toRight(right.topLeft(), right.topRight());
    QLinearGradient toBottom(bottom.topLeft(), bottom.bottomLeft());
    for (QLinearGradient* shade : {&toRight, &toBottom}) {
        shade->setColorAt(0, QColor(0, 0, 0, 0));
        shade->setColorAt(0.6, QColor(0, 0, 0, 70));
        shade->setColorAt(1, QColor(0, 0, 0, 200));
    }
    painter.fillRect(right, toRight);
    painter.fillRect(bottom, toBottom);
}

}  // namespace

void PaintPanel(QPainter& painter, QRect panel, const PanelLook& look, SeededRandom& random) {
    QLinearGradient fall(panel.topLeft(), QPointF(panel.left(), panel.bottom() + 1));
    fall.setStops(look.gradient);
    painter.fillRect(panel, fall);
    PaintLines(painter, panel, look, random);
    PaintShadow(painter, panel);
}
