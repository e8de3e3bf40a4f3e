/*
 * Declares the main window's constant design, which Form1's constructor passes to Form.
 */
#pragma once

#include "toolkit/design.h"

extern const WindowDesign kForm1Design;
