#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

// Paper marbling in the manner of ebru: inks laid in bands on the bath, combed back and forth,
// then stirred into swirls. Each stroke is an exact deformation of the bath, so the colour at any
// point is found by undoing the strokes in reverse order: the pattern is a pure function of the
// position and looks the same at every resolution.
class Marble {
public:
    Marble(QSize logicalArea, std::uint64_t seed);

    // Fills every pixel of `image` outside `keepLogical` with marble; `scale` is device pixels per
    // logical pixel.
    void Paint(QImage& image, double scale, QRect keepLogical) const;

private:
    struct Band {
        double start;  // across the slanting bands
        QColor ink;
    };

    struct Stroke {
        enum class Kind { Comb, Stir } kind;
        double x, y;  // the stick's place; a comb tine uses only y, the line it is drawn along
        double
            amount;    // how far a tine drags the inks (its sign the direction), or the stir's turn
        double reach;  // how far from the tine or stick the effect fades
    };

    QColor ColourAt(double x, double y) const;

    std::vector<Band> bands_;
    std::vector<Stroke> strokes_;
};
