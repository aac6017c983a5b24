// A bare Qt Widgets window of the main menu's size: what the desktop program's start is compared
// with. With --furnished it also carries what any main menu shows (a menu bar, a caption and
// buttons with text), which shows how much of the start is Qt's own for those.

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(800, 600);
    if (QApplication::arguments().contains(QStringLiteral("--furnished"))) {
        auto* layout = new QVBoxLayout(&window);
        auto* menuBar = new QMenuBar(&window);
        menuBar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
        layout->setMenuBar(menuBar);
        layout->addWidget(new QLabel(QStringLiteral("Caption"), &window));
        for (const char* caption : {"First", "Second", "Third", "Exit"})
            layout->addWidget(new QPushButton(QString::fromLatin1(caption), &window));
    }
    window.show();
    return QApplication::exec();
}
