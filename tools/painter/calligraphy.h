#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>

// Looks a font up by family and fails loudly when it is missing: a silent fallback would spoil the
// picture.
QFont RequireFont(const QString& family, double pixelSize, QFont::Weight weight = QFont::Normal,
                  bool italic = false);

// The outline of `text`, shaped by the font and laid out in reading order (right to left for
// Arabic), with its baseline at y = 0 and its left end at x = 0.
QPainterPath TextOutline(const QString& text, const QFont& font);

// A soft halo around `outline`, blurred at the device's own resolution; `strength` above 1 makes
// it denser near the letters.
void PaintGlow(QPainter& painter, const QPainterPath& outline, const QColor& colour, double radius,
               double strength = 1);

// Letters of coloured glass: pale at the top, a sharp gloss line across the middle, deep below.
void PaintGlossy(QPainter& painter, const QPainterPath& outline, const QColor& pale,
                 const QColor& middle, const QColor& deep);
