// Writes the floor's 500 x 320 background: a plain gradient saved as JPEG.
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);  // for the image plugins
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor-picture OUTPUT.jpg\n");
        return 2;
    }
    QImage image(500, 320, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 500, 320);
    gradient.setColorAt(0, QColor(40, 70, 60));
    gradient.setColorAt(1, QColor(190, 180, 120));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "JPEG", 90) ? 0 : 1;
}
