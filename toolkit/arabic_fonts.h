#pragma once

#include <QString>

// The installed family that stands for a face the window designs name: the face itself where it
// is installed, else the first installed of its substitutes with Arabic coverage, so that Arabic
// is always shaped and never drawn as boxes.
QString ArabicFamilyFor(const QString& face);
