#include "toolkit/placement.h"

QPoint WindowPlacement(const QRect& area, const QSize& size, std::optional<int> topOffset) {
    // Centres as QRect::center() does, so that a screen without panels places a window exactly
    // where centring on the whole screen always has.
    const QPoint centred = area.center() - QRect(QPoint(0, 0), size).center();
    return {centred.x(), topOffset ? area.top() + *topOffset : centred.y()};
}
