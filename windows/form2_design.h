/*
 * Declares the alert window's constant description, defined once in its source file.
 */
#pragma once

#include "windows/design.h"

extern const WindowDesign kForm2Design;
