#include "assets/asset_loaders.h"

#include "assets/asset_paths.h"

namespace {

constexpr int kPointerSize = 32;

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
    return QCursor(pointer.pixmap(QSize(kPointerSize, kPointerSize), devicePixelRatio),
                   AssetPaths::SpiderWebHotSpotX, AssetPaths::SpiderWebHotSpotY);
}
