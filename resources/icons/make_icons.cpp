// Draws an icon source (SVG) as a 32x32 Windows icon file: make_icons SOURCE.svg TARGET.ico
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    // Must precede QGuiApplication, which picks its platform plugin while it is constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons SOURCE.svg TARGET.ico\n");
        return 2;
    }
    QSvgRenderer source(QString::fromLocal8Bit(argv[1]));
    if (!source.isValid()) {
        std::fprintf(stderr, "make_icons: %s is no SVG picture\n", argv[1]);
        return 1;
    }
    QImage icon(32, 32, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so areas the drawing leaves uncovered would otherwise
    // hold garbage.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    source.render(&painter);
    // Painting has to end before the image is written.
    painter.end();
    // The format is named explicitly, so it does not depend on the target's suffix.
    QImageWriter writer(QString::fromLocal8Bit(argv[2]), "ico");
    if (!writer.write(icon)) {
        std::fprintf(stderr, "make_icons: %s: %s\n", argv[2], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
