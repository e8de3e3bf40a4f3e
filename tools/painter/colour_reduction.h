#pragma once

#include <QImage>

// Cuts a drawing down to at most `colours` opaque colours, as the classic 16- and 256-colour icon
// images store it, with every pixel either opaque or fully transparent. The result is an indexed
// image whose last colour-table entry is the transparent one.
QImage ReduceColours(const QImage& drawing, int colours);
