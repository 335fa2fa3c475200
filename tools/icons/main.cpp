// velmor-icons: renders the program's SVG icon into the PNG sizes of the desktop's icon theme,
// as OUT/hicolor/NxN/apps/velmor.png. Usage: velmor-icons ICON.svg OUT
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Loads one SVG and draws it separately at each icon size, so small icons are not scaled down from
// a larger bitmap. The exit code is 2 for a wrong argument count and 1 for an unreadable icon or a
// failed write, which ends the run but leaves the sizes already saved.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmor-icons ICON.svg OUT\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "velmor-icons: cannot read %s\n", argv[1]);
        return 1;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, which would show wherever the drawing is
        // transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString folder =
            QStringLiteral("%1/hicolor/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/velmor.png"))) {
            std::fprintf(stderr, "velmor-icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
