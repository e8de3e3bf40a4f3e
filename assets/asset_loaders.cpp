#include "assets/asset_loaders.h"

#include "assets/asset_paths.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPointerSize = 32;
constexpr int kPointerImageSizes[] = {16, 32, 48, 64};

// The smallest pointer image that covers the pointer's size in device pixels, or the largest.
int PointerImageSize(qreal devicePixelRatio) {
    const int wanted = static_cast<int>(std::lround(kPointerSize * devicePixelRatio));
    const auto covering =
        std::ranges::find_if(kPointerImageSizes, [wanted](int size) { return size >= wanted; });
    return covering != std::end(kPointerImageSizes) ? *covering : std::end(kPointerImageSizes)[-1];
}

}  // namespace

QPixmap LoadPicture(const char* resourcePath, qreal devicePixelRatio) {
    // QIcon also loads the "@2x" twin on dense screens and hands it out for ratios above 1.
    // The plain file comes first; its size is the picture's size on screen.
    const QIcon picture(QString::fromLatin1(resourcePath));
    return picture.pixmap(picture.availableSizes().value(0), devicePixelRatio);
}

QIcon LoadWristwatchIcon() {
    QIcon icon(QString::fromLatin1(AssetPaths::WristwatchIcon));
    for (const char* larger : {AssetPaths::ApplicationIcon48, AssetPaths::ApplicationIcon64}) {
        icon.addFile(QString::fromLatin1(larger));
    }
    return icon;
}

QIcon LoadAlarmClockIcon() {
    return QIcon(QString::fromLatin1(AssetPaths::AlarmClockIcon));
}

QCursor LoadSpiderWebPointer(qreal devicePixelRatio) {
    // For each size QIcon takes the image with the most colours, so the 256-colour ones.
    const QIcon pointer(QString::fromLatin1(AssetPaths::SpiderWebPointer));
    const int size = PointerImageSize(devicePixelRatio);
    QPixmap image = pointer.pixmap(QSize(size, size), 1);
    image.setDevicePixelRatio(static_cast<qreal>(size) / kPointerSize);
    // The window system places the image pixel for pixel, so the hot spot is in image pixels.
    return QCursor(image, AssetPaths::SpiderWebHotSpotX * size / kPointerSize,
                   AssetPaths::SpiderWebHotSpotY * size / kPointerSize);
}
