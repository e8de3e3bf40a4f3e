/*
 * Loads the built-in pictures, icons and pointer and measures their pixels: sizes, frame borders,
 * contrast behind labels, the link's reach, colour counts and the hot spot. Each function ending
 * in _data supplies the rows that Qt Test feeds to the test of the same name, so its column names
 * and types must match what QFETCH asks for there. Some tests go through the program's own
 * loaders, the others read the resources directly. The test of the sharp twins needs a run at a
 * device pixel ratio of 2 or more.
 */
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "assets/asset_loaders.h"
#include "assets/asset_paths.h"

// Checks the pictures and icons as built into the program, against what the windows expect of them.

namespace {

QString Path(const char* resource) {
    return QString::fromLatin1(resource);
}

// The file drawn at twice the size for dense screens, "name@2x.jpg" beside "name.jpg".
QString TwinPath(const char* resource) {
    QString path = Path(resource);
    // Inserting at the last dot leaves earlier dots in the path alone.
    return path.insert(path.lastIndexOf('.'), "@2x");
}

// WCAG relative luminance.
double Luminance(QRgb pixel) {
    // Undoes the sRGB curve, since luminance adds up linear light: dark channels follow a straight
    // line, brighter ones a power, and 0 to 255 becomes 0.0 to 1.0.
    auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

// White has luminance 1, so the ratio is 1 + 0.05 over the pixel's own luminance + 0.05: 21 for
// black, 1 for white.
double ContrastWithWhite(QRgb pixel) {
    return 1.05 / (Luminance(pixel) + 0.05);
}

// Adds up the distances of the three channels, from 0 for equal colours to 765 between black and
// white; alpha does not count.
int Difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// Position and size both grow, so (21, 41, 460 x 262) at scale 2 becomes (42, 82, 920 x 524).
QRect Scaled(const QRect& rect, int scale) {
    return QRect(rect.topLeft() * scale, rect.size() * scale);
}

// Counts the distinct colours of fully opaque pixels; transparent and half-transparent ones are
// left out and cannot raise the number.
int OpaqueColours(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(pixels.pixel(x, y)) == 255) {
                colours.insert(pixels.pixel(x, y));
            }
        }
    }
    return static_cast<int>(colours.size());
}

// Reads the images in file order. One that fails to decode still goes in, as a null image, so the
// list's length shows what the file holds and a size check finds the failure.
QList<QImage> IcoImages(const char* resource) {
    QImageReader reader(Path(resource));
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        images << reader.read();
    }
    return images;
}

enum class Side { Left, Top, Right, Bottom };

// Border widths in pixels of the normal-size picture; the tests multiply them for the @2x file.
struct Frame {
    int left, top, right, bottom;
};

const Frame kMainFrame{21, 41, 19, 17};
const Frame kAlertFrame{9, 32, 8, 8};

}  // namespace

// Lets a Side travel in a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Side)

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizes_data();
    void picturesHaveTheirSizes();
    void loaderTakesTheSharpTwinOnDenseScreens_data();
    void loaderTakesTheSharpTwinOnDenseScreens();
    void frameMeetsPanelAtItsWidth_data();
    void frameMeetsPanelAtItsWidth();
    void whiteLabelsStayLegible_data();
    void whiteLabelsStayLegible();
    void addressLiesInsideTheLinkArea_data();
    void addressLiesInsideTheLinkArea();
    void windowIconsHaveSixteenColours_data();
    void windowIconsHaveSixteenColours();
    void wristwatchIconHasWindowSizes();
    void pointerHasSixteenAndManyColourImages();
    void pointerHotSpotIsOnTheWeb_data();
    void pointerHotSpotIsOnTheWeb();
};

void AssetsTest::picturesHaveTheirSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("main") << Path(AssetPaths::MainBackground) << QSize(500, 320);
    QTest::newRow("main @2x") << TwinPath(AssetPaths::MainBackground) << QSize(1000, 640);
    QTest::newRow("alert") << Path(AssetPaths::AlertBackground) << QSize(400, 250);
    QTest::newRow("alert @2x") << TwinPath(AssetPaths::AlertBackground) << QSize(800, 500);
    QTest::newRow("about") << Path(AssetPaths::AboutPicture) << QSize(300, 200);
    QTest::newRow("about @2x") << TwinPath(AssetPaths::AboutPicture) << QSize(600, 400);
}

void AssetsTest::picturesHaveTheirSizes() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // A picture that cannot be loaded is a null image of size 0 x 0, so it fails here too.
    QCOMPARE(QImage(path).size(), size);
}

void AssetsTest::loaderTakesTheSharpTwinOnDenseScreens_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("main") << Path(AssetPaths::MainBackground) << QSize(500, 320);
    QTest::newRow("alert") << Path(AssetPaths::AlertBackground) << QSize(400, 250);
    QTest::newRow("about") << Path(AssetPaths::AboutPicture) << QSize(300, 200);
}

void AssetsTest::loaderTakesTheSharpTwinOnDenseScreens() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QVERIFY2(qApp->devicePixelRatio() >= 2, "run with QT_SCALE_FACTOR=2");
    // Kept in a variable because constData() points into it for the rest of the test.
    const QByteArray resource = path.toLatin1();

    const QPixmap plain = LoadPicture(resource.constData(), 1);
    QCOMPARE(plain.size(), size);
    QCOMPARE(plain.devicePixelRatio(), 1.0);

    const QPixmap dense = LoadPicture(resource.constData(), 2);
    // Twice the pixels at ratio 2 cover the same area on screen: 1000 x 640 still shows as 500 x
    // 320.
    QCOMPARE(dense.size(), size * 2);
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    // The size would also fit an enlarged plain picture, so the pixels are compared with the twin
    // file. Both sides take one format first, as images of different formats do not compare equal.
    QCOMPARE(dense.toImage().convertToFormat(QImage::Format_RGB32),
             QImage(TwinPath(resource.constData())).convertToFormat(QImage::Format_RGB32));
}

void AssetsTest::frameMeetsPanelAtItsWidth_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("panel");
    const struct {
        const char* name;
        const char* resource;
        QSize size;
        Frame frame;
    } pictures[] = {{"main", AssetPaths::MainBackground, {500, 320}, kMainFrame},
                    {"alert", AssetPaths::AlertBackground, {400, 250}, kAlertFrame}};
    for (const auto& picture : pictures) {
        const Frame& f = picture.frame;
        // The panel is what the frame leaves over, in normal-size pixels: for the alert picture
        // 400 - 9 - 8 = 383 wide and 250 - 32 - 8 = 210 high, from (9, 32).
        const QRect panel(f.left, f.top, picture.size.width() - f.left - f.right,
                          picture.size.height() - f.top - f.bottom);
        for (int scale : {1, 2}) {
            const QString path = scale == 1 ? Path(picture.resource) : TwinPath(picture.resource);
            const QString name = QString("%1 %2x ").arg(picture.name).arg(scale);
            QTest::newRow(qPrintable(name + "left"))
                << path << scale << Side::Left << f.left << panel;
            QTest::newRow(qPrintable(name + "top")) << path << scale << Side::Top << f.top << panel;
            QTest::newRow(qPrintable(name + "right"))
                << path << scale << Side::Right << f.right << panel;
            QTest::newRow(qPrintable(name + "bottom"))
                << path << scale << Side::Bottom << f.bottom << panel;
        }
    }
}

// Across each border, the sharpest change from one line of pixels to the next is where the frame
// ends and the panel begins.
void AssetsTest::frameMeetsPanelAtItsWidth() {
    QFETCH(QString, path);
    QFETCH(int, scale);
    QFETCH(Side, side);
    QFETCH(int, width);
    QFETCH(QRect, panel);
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());

    // Lines are counted from the picture's edge inwards; each runs along the panel's side.
    auto pixel = [&](int line, int along) {
        switch (side) {
            case Side::Left:
                return picture.pixel(line, along);
            case Side::Top:
                return picture.pixel(along, line);
            case Side::Right:
                return picture.pixel(picture.width() - 1 - line, along);
            case Side::Bottom:
                return picture.pixel(along, picture.height() - 1 - line);
        }
        return QRgb();
    };
    const QRect inner = Scaled(panel, scale);
    const bool upright = side == Side::Left || side == Side::Right;
    // Keeping to the panel's own extent leaves the corners and the neighbouring borders out of the
    // average.
    const int first = upright ? inner.top() : inner.left();
    const int last = upright ? inner.bottom() : inner.right();
    auto changeToNextLine = [&](int line) {
        double sum = 0;
        for (int along = first; along <= last; ++along) {
            sum += Difference(pixel(line, along), pixel(line + 1, along));
        }
        // QRect's bottom() and right() are the last pixels inside, hence <= in the loop and + 1
        // here.
        return sum / (last - first + 1);
    };

    const int firstPanelLine = width * scale;
    int sharpest = -1;
    double sharpestChange = -1;
    for (int line = firstPanelLine - 4 * scale; line < firstPanelLine + 4 * scale; ++line) {
        // Starting from -1, the first line is taken even without a change; on a tie the outermost
        // line stays.
        if (changeToNextLine(line) > sharpestChange) {
            sharpestChange = changeToNextLine(line);
            // The change lies between this line and the next, so the next is the first one past
            // it.
            sharpest = line + 1;
        }
    }
    QCOMPARE(sharpest, firstPanelLine);
}

void AssetsTest::whiteLabelsStayLegible_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("label");
    // Rectangles are in normal-size pixels. The two halves of the main window's first line share
    // column 240 (144 + 97 = 241), and the alert's two share column 112, so no gap between them
    // goes unchecked.
    const struct {
        const char* name;
        const char* resource;
        QRect label;
    } labels[] = {
        {"main first line right", AssetPaths::MainBackground, {240, 56, 113, 17}},
        {"main first line left", AssetPaths::MainBackground, {144, 56, 97, 17}},
        {"main second line", AssetPaths::MainBackground, {160, 80, 185, 25}},
        {"main lower line", AssetPaths::MainBackground, {152, 144, 193, 25}},
        {"alert left", AssetPaths::AlertBackground, {8, 224, 105, 17}},
        {"alert right", AssetPaths::AlertBackground, {112, 224, 65, 17}},
    };
    for (const auto& entry : labels) {
        QTest::newRow(entry.name) << Path(entry.resource) << entry.label;
        QTest::newRow(qPrintable(QString(entry.name) + " @2x"))
            << TwinPath(entry.resource) << Scaled(entry.label, 2);
    }
}

// White text needs a contrast of at least 4.5:1 against every pixel behind it.
void AssetsTest::whiteLabelsStayLegible() {
    QFETCH(QString, path);
    QFETCH(QRect, label);
    const QImage picture(path);
    // Also stops a picture that failed to load: its empty rectangle contains no label.
    QVERIFY(picture.rect().contains(label));
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const double contrast = ContrastWithWhite(picture.pixel(x, y));
            // The limit allows a luminance of up to about 0.183, as 1.05 / 4.5 - 0.05. QFAIL
            // leaves the function, so just the first failing pixel is reported.
            if (contrast < 4.5) {
                QFAIL(qPrintable(QString("contrast %1 at (%2, %3)").arg(contrast).arg(x).arg(y)));
            }
        }
    }
}

void AssetsTest::addressLiesInsideTheLinkArea_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << Path(AssetPaths::AboutPicture) << 1;
    QTest::newRow("2x") << TwinPath(AssetPaths::AboutPicture) << 2;
}

// The about window's link covers (16, 168, 265 x 33); the bright letters of the web address in the
// strip below the nickname must all lie under it, or a click on them would miss.
void AssetsTest::addressLiesInsideTheLinkArea() {
    QFETCH(QString, path);
    QFETCH(int, scale);
    const QImage picture(path);
    QVERIFY(!picture.isNull());
    const QRect link = Scaled(QRect(16, 168, 265, 33), scale);
    // Reaches past the link on three sides, 10 pixels to the left, 6 above and 13 to the right, so
    // that letters outside the link are seen. Below, it ends at row 193, within the link's last
    // row 200.
    const QRect strip = Scaled(QRect(6, 162, 288, 32), scale);
    int letterPixels = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        for (int x = strip.left(); x <= strip.right(); ++x) {
            // Picks out near-white pixels: white has luminance 1, while a middle grey of 128 has
            // about 0.22 and is passed over.
            if (Luminance(picture.pixel(x, y)) > 0.6) {
                QVERIFY2(link.contains(x, y), qPrintable(QString("(%1, %2)").arg(x).arg(y)));
                ++letterPixels;
            }
        }
    }
    // Without this count, a strip with no bright pixels would pass. The minimum grows with the
    // area: more than 150 at 1x, more than 600 at 2x.
    QVERIFY(letterPixels > 150 * scale * scale);
}

void AssetsTest::windowIconsHaveSixteenColours_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("wristwatch") << Path(AssetPaths::WristwatchIcon);
    QTest::newRow("alarm clock") << Path(AssetPaths::AlarmClockIcon);
}

void AssetsTest::windowIconsHaveSixteenColours() {
    QFETCH(QString, path);
    const QList<QImage> images = IcoImages(qPrintable(path));
    // A failed QCOMPARE returns from the test, so the indexing below stays within the list.
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0].size(), QSize(16, 16));
    QCOMPARE(images[1].size(), QSize(32, 32));
    for (const QImage& image : images) {
        // The lower bound catches an image that is blank or nearly of one colour.
        QVERIFY(OpaqueColours(image) >= 4);
        QVERIFY(OpaqueColours(image) <= 16);
    }
}

void AssetsTest::wristwatchIconHasWindowSizes() {
    const QIcon icon = LoadWristwatchIcon();
    // The icon theme carries the larger sizes for the desktop.
    for (int size : {16, 32, 48, 64}) {
        // The sizes are asked for first because pixmap() can shrink a larger image to the wanted
        // size, which would hide a missing one.
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
        QCOMPARE(icon.pixmap(QSize(size, size), 1).size(), QSize(size, size));
    }
    // The window's own small sizes are the 16-colour images.
    QVERIFY(OpaqueColours(icon.pixmap(QSize(16, 16), 1).toImage()) <= 16);
    QVERIFY(OpaqueColours(icon.pixmap(QSize(32, 32), 1).toImage()) <= 16);
}

void AssetsTest::pointerHasSixteenAndManyColourImages() {
    const QList<QImage> images = IcoImages(AssetPaths::SpiderWebPointer);
    // Four sizes, each in two colour depths.
    QCOMPARE(images.size(), 8);
    for (int size : {16, 32, 48, 64}) {
        QList<int> colours;
        for (const QImage& image : images) {
            if (image.size() == QSize(size, size)) {
                colours << OpaqueColours(image);
            }
        }
        // Sorting makes the test independent of the order in the file: the image with fewer
        // colours comes first.
        std::sort(colours.begin(), colours.end());
        // Guards the indexing below and shows that each size comes exactly twice.
        QCOMPARE(colours.size(), 2);
        QVERIFY(colours[0] <= 16);
        QVERIFY(colours[1] > 16);
        QVERIFY(colours[1] <= 256);
    }
}

// Each image size is 32 times the ratio, such as 1.5 x 32 = 48.
void AssetsTest::pointerHotSpotIsOnTheWeb_data() {
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<int>("imageSize");
    QTest::newRow("1x") << 1.0 << 32;
    QTest::newRow("1.5x") << 1.5 << 48;
    QTest::newRow("2x") << 2.0 << 64;
}

// On every density the pointer is the image drawn for it, and the hot spot lands on the web's
// centre in that image.
void AssetsTest::pointerHotSpotIsOnTheWeb() {
    QFETCH(qreal, devicePixelRatio);
    QFETCH(int, imageSize);

    const QCursor pointer = LoadSpiderWebPointer(devicePixelRatio);
    const QImage image = pointer.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(imageSize, imageSize));
    // Holds only if the pixmap carries its ratio: 48 pixels at 1.5 make 32.
    QCOMPARE(pointer.pixmap().deviceIndependentSize(), QSizeF(32, 32));

    // The web is the light part of the picture (the spider hanging from it is black); the hot
    // spot is its centre, found in the picture itself, to within a pixel of the 32 pixel grid.
    QRect web;
    // The rectangle starts empty and grows by each light pixel, ending as the box around the whole
    // web.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Faint edge pixels and the dark spider fall below one of the two limits and do not
            // stretch the box.
            if (qAlpha(pixel) > 128 && qGray(pixel) > 128) {
                web |= QRect(x, y, 1, 1);
            }
        }
    }
    // A pixel's middle lies half a pixel past its index, hence the (.5, .5): a web over columns 0
    // to 31 has its centre at 16.0, and a hot spot at 16 is off by -0.5.
    const QPointF offCentre = QRectF(web).center() - QPointF(pointer.hotSpot()) - QPointF(.5, .5);
    // The distance adds both axes, and the limit grows with the image: 2 pixels at 32, 3 at 48, 4
    // at 64.
    QVERIFY2(offCentre.manhattanLength() <= 2.0 * imageSize / 32,
             qPrintable(QStringLiteral("hot spot %1,%2, web centre %3,%4")
                            .arg(pointer.hotSpot().x())
                            .arg(pointer.hotSpot().y())
                            .arg(QRectF(web).center().x())
                            .arg(QRectF(web).center().y())));
    // Where all threads meet, the picture is opaque.
    QCOMPARE(qAlpha(image.pixel(pointer.hotSpot())), 255);
}

// Supplies main() with the application object that pixmaps and cursors need. The moc file is
// included after it because the Q_OBJECT class is defined in this source, not in a header.
QTEST_MAIN(AssetsTest)
#include "tst_assets.moc"
