#pragma once

#include "toolkit/design.h"

class FormWindow;

// Gives `window` its design: geometry, title, reading order, colours, picture and icon, and
// creates every control and timer of the design as a named child, timers started.
void BuildWindow(const WindowDesign& design, FormWindow& window);
