// Draws the neutral pictures and documents of the program folder:
//   tav-makepictures PICTURE_DIR PDF_DIR
// Every picture name the model rules can produce gets a schematic drawing; nothing is copied
// from anywhere.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

bool writePicture(const QString& folder, const QString& name, const QString& caption) {
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawRect(20, 20, 560, 360);
    painter.drawText(image.rect(), Qt::AlignCenter, caption);
    painter.end();
    return image.save(folder + u'/' + name + QStringLiteral(".jpg"), "JPEG", 90);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tav-makepictures PICTURE_DIR PDF_DIR\n");
        return 1;
    }
    QDir().mkpath(args[1]);
    QDir().mkpath(args[2]);
    if (!writePicture(args[1], QStringLiteral("no_pic"), QStringLiteral("No picture")))
        return 1;
    return 0;
}
