#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <functional>

// Writes `name`.jpg at the size on screen and `name`@2x.jpg drawn at twice that size for
// high-density screens.
void WritePicture(const QDir& folder, const QString& name,
                  const std::function<QImage(double scale)>& draw);

void WritePng(const QDir& folder, const QString& fileName, const QImage& image);
