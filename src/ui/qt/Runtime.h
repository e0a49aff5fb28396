#pragma once

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <string_view>

namespace ui {

class Surface;

/// A compiled QML file, under a name that the public headers can mention.
class Blueprint final : public QQmlComponent {
public:
    using QQmlComponent::QQmlComponent;
};

/// What the windows of a process share, owned by the `Toolkit`: the QML engine and the layouts that it has compiled.
class Runtime {
public:
    explicit Runtime(bool offScreen);
    ~Runtime();

    /// Null without a toolkit.
    static Runtime* Current();

    bool IsOffScreen() const { return offScreen; }
    /// The QML file at a resource path. Logs an error and gives null when it is missing or faulty.
    Blueprint* Compile(std::string_view path);

    /// Gives `Theme` the colours of the style sheet at a resource path.
    void ApplyStyleSheet(std::string_view path);
    void ResetStyleSheet();

    /// The open window, if any.
    Surface* surface = nullptr;

private:
    void CopyToTheme(const QObject& sheet);

    bool offScreen;
    QQmlEngine qml;
    QHash<QString, Blueprint*> compiled;
    bool hasStyleSheet = false;
};

}  // namespace ui
