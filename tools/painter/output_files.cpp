/*
 * Saves pictures and icons through one shared writer, which turns a failed write into an
 * exception, so the first failure ends the run of files.
 */
#include "tools/painter/output_files.h"

#include <QImageWriter>

#include <stdexcept>

namespace {

void Write(const QImage& image, const QString& path, int quality) {
    // With no format set, the writer takes it from the path's extension.
    QImageWriter writer(path);
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
    }
}

}  // namespace

void WritePicture(const QDir& folder, const QString& name,
                  const std::function<QImage(double scale)>& draw) {
    // Each size is drawn afresh, not enlarged from the other.
    Write(draw(1), folder.filePath(name + ".jpg"), 94);
    Write(draw(2), folder.filePath(name + "@2x.jpg"), 92);
}

void WritePng(const QDir& folder, const QString& fileName, const QImage& image) {
    Write(image, folder.filePath(fileName), -1);
}
