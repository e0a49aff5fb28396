// A Qt Quick window with one line of text, drawn as the game's is.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application{argc, argv};
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\nWindow { width: 960; height: 960; visible: true; Text { text: 'Hello' } }");
    return QGuiApplication::exec();
}
