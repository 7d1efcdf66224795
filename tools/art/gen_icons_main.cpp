// tools/art/gen_icons_main.cpp -- writes the program's icon at every size the
// icon theme uses, as ferrowick-<size>.png.
//   gen_icons <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "tools/art/app_icon.h"
#include "tools/art/paint_common.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_icons <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    for (int size : appIconSizes()) {
        const QString path = QStringLiteral("%1/ferrowick-%2.png").arg(out).arg(size);
        if (!paintAppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "gen_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
