#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Writes a Windows icon file holding several images, each stored the classic way: a 16- or
// 256-colour bitmap with a one-bit transparency mask. Every image comes from ReduceColours.
void WriteIco(const QString& path, const std::vector<QImage>& images);
