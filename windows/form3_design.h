/*
 * Declares the about window's constant description, which Form3 hands to its Form base.
 */
#pragma once

#include "toolkit/design.h"

extern const WindowDesign kForm3Design;
