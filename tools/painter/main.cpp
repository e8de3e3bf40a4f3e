#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <exception>
#include <vector>

#include "tools/painter/colour_reduction.h"
#include "tools/painter/ico_file.h"
#include "tools/painter/icons.h"
#include "tools/painter/output_files.h"
#include "tools/painter/pictures.h"

namespace {

void WriteIcons(const QDir& folder) {
    WriteIco(folder.filePath("wristwatch.ico"),
             {ReduceColours(DrawWristwatch(16), 16), ReduceColours(DrawWristwatch(32), 16)});
    WriteIco(folder.filePath("alarm-clock.ico"),
             {ReduceColours(DrawAlarmClock(16), 16), ReduceColours(DrawAlarmClock(32), 16)});
    // The pointer is 32 pixels on screen; 48 and 64 serve screens at 1.5 and 2 device pixels a
    // pixel.
    std::vector<QImage> pointers;
    for (int size : {16, 32, 48, 64}) {
        pointers.push_back(ReduceColours(DrawSpiderWeb(size, false), 16));
        pointers.push_back(ReduceColours(DrawSpiderWeb(size, true), 256));
    }
    WriteIco(folder.filePath("spider-web-pointer.ico"), pointers);
    // The wristwatch in full colour: the window icon's larger sizes and the desktop's icon theme.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        WritePng(folder, QString("tadhkir-%1.png").arg(size), DrawWristwatch(size));
    }
}

}  // namespace

// Draws every picture and icon of the program into the folder given as the only argument.
int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        errors << "usage: tadhkir-painter OUTPUT-FOLDER\n";
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!folder.mkpath(".")) {
        errors << "cannot create " << arguments[1] << "\n";
        return 1;
    }
    try {
        WritePicture(folder, "main-background", DrawMainBackground);
        WritePicture(folder, "alert-background", DrawAlertBackground);
        WritePicture(folder, "about-credits", DrawAboutPicture);
        WriteIcons(folder);
    } catch (const std::exception& failure) {
        errors << failure.what() << "\n";
        return 1;
    }
    return 0;
}
