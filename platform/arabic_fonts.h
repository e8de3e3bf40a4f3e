#pragma once

// Maps the faces the window designs name to installed faces with Arabic coverage, so that
// Arabic is always shaped and never drawn as boxes.
void InstallArabicFontSubstitutes();
