/*
 * Assembles an icon file in memory and then writes it out in one go. The images are encoded as
 * bitmaps first, because the directory at the front needs the size and offset of each. They must
 * be indexed, with the transparent entry last in the colour table, since the colour count is
 * derived from its position.
 */
#include "tools/painter/ico_file.h"

#include <QDataStream>
#include <QFile>

#include <stdexcept>

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;

int RowBytes(int width, int bitsPerPixel) {
    // Rows are padded to a multiple of 4 bytes: 48 pixels take 24 bytes at 4 bits each, and 8
    // rather than 6 at 1 bit.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The bitmap of one image: header, palette, colour rows, mask rows; rows run bottom to top.
QByteArray Bitmap(const QImage& image) {
    const int transparent = static_cast<int>(image.colorCount()) - 1;
    const int bitsPerPixel = transparent <= 16 ? 4 : 8;
    const int width = image.width();
    const int height = image.height();
    const int colourRow = RowBytes(width, bitsPerPixel);
    const int maskRow = RowBytes(width, 1);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The height is doubled because it counts the colour rows and the mask rows together.
    out << quint32(kBitmapHeaderSize) << qint32(width) << qint32(2 * height) << quint16(1)
        << quint16(bitsPerPixel) << quint32(0) << quint32((colourRow + maskRow) * height)
        << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    // The palette is stored at full length, 16 or 256 entries, with black after the colours in
    // use.
    for (int i = 0; i < (1 << bitsPerPixel); ++i) {
        const QRgb colour = i < transparent ? image.color(i) : qRgb(0, 0, 0);
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        const uchar* indices = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const int index = indices[x] == transparent ? 0 : indices[x];
            if (bitsPerPixel == 8) {
                row[x] = static_cast<char>(index);
            } else {
                // Two pixels share a byte, the left one in the high half: indices 3 and 10 give
                // 0x3A.
                row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            }
        }
        out.writeRawData(row.constData(), colourRow);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        const uchar* indices = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (indices[x] == transparent) {
                // The leftmost pixel is the highest bit, so x = 10 sets 0x20 in byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.writeRawData(row.constData(), maskRow);
    }
    return bytes;
}

}  // namespace

void WriteIco(const QString& path, const std::vector<QImage>& images) {
    std::vector<QByteArray> bitmaps;
    for (const QImage& image : images) {
        bitmaps.push_back(Bitmap(image));
    }

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // The bitmaps follow the directory; with three images the first starts at 6 + 3 * 16 = 54.
    quint32 offset = kDirectorySize + kEntrySize * images.size();
    for (size_t i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        const int colours = static_cast<int>(image.colorCount()) - 1;
        // Each side has a single byte, so 256 is stored as 0, as the format expects.
        out << quint8(image.width() % 256) << quint8(image.height() % 256)
            << quint8(colours <= 16 ? 16 : 0) << quint8(0) << quint16(1)
            << quint16(colours <= 16 ? 4 : 8) << quint32(bitmaps[i].size()) << offset;
        offset += bitmaps[i].size();
    }
    for (const QByteArray& bitmap : bitmaps) {
        // Written raw, because operator<< would put a length before the bytes.
        out.writeRawData(bitmap.constData(), static_cast<int>(bitmap.size()));
    }

    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(file) != file.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}
