#pragma once

#include <QColor>
#include <QPalette>

#include "reminder/color_value.h"

class QWidget;

// The colour a stored ColorValue stands for on this desktop. System colours take the palette's
// colour for their role; roles the desktop lacks get fixed values.
QColor ToQColor(ColorValue value, const QPalette& palette);

// Paints a control's text, or its background (a button's face, a text box's field), in `value`.
// A disabled control keeps the desktop's dimmed text.
void SetForeColor(QWidget& control, ColorValue value);
void SetBackColor(QWidget& control, ColorValue value);
