#pragma once

#include <QImage>

// The icons in full colour with soft edges, `size` pixels square. The classic 16- and 256-colour
// images are cut down from these.
QImage DrawWristwatch(int size);
QImage DrawAlarmClock(int size);
QImage DrawSpiderWeb(int size, bool rainbowTints);
