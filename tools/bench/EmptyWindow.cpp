// The yardstick of `playtest speed`: a Qt Quick window of the game's size, with one line of Chinese text.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 540; height: 960; visible: true
            Text { text: "一寸光阴一寸金"; font.family: "LXGW WenKai"; font.pixelSize: 21 }
        })");
    return QGuiApplication::exec();
}
