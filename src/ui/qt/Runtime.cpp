/*
 * Compiles layout files for the QML engine, keeps the results, and recolours the shared theme from
 * style sheets. A resource path is resolved to a file, which is compiled on first request and
 * reused afterwards. Applying a style sheet compiles it the same way, instantiates it briefly and
 * copies its properties to `Theme`. Problems from compiling and from running QML go to the
 * engine's log.
 */
#include "ui/qt/Runtime.h"

#include <QMetaProperty>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/qt/Convert.h"

/// Generated from the `QML_ELEMENT` classes. Nothing else would make the linker take it from a static library.
void qml_register_types_Ozira_Native();

namespace ui {
namespace {

constexpr std::string_view LayoutExtensions[] = {".qml"};
constexpr std::string_view BaseStyleSheet = "Layouts/Ozira/StyleSheet";

// Like Qt's own application object, there is one for the process.
Runtime* current = nullptr;

void LogProblems(const QList<QQmlError>& problems) {
    for (const QQmlError& problem : problems) engine::LogError("{}", problem.toString().toStdString());
}

QString Absolute(const engine::Path& path) {
    return ToQt(std::filesystem::absolute(path).lexically_normal().string());
}

}  // namespace

Runtime::Runtime(bool offScreen) : offScreen(offScreen) {
    qml_register_types_Ozira_Native();
    qml.setOutputWarningsToStandardError(false);
    QObject::connect(&qml, &QQmlEngine::warnings, LogProblems);
    current = this;
}

Runtime::~Runtime() {
    // The components were created with `qml`, so they are deleted here, before that member is
    // destroyed.
    qDeleteAll(compiled);
    current = nullptr;
}

Runtime* Runtime::Current() {
    return current;
}

// The cache key is the absolute, normalized file, so different resource paths that lead to one
// file share a blueprint. A faulty one stays cached too: asking again logs its errors again
// without recompiling.
Blueprint* Runtime::Compile(std::string_view path) {
    const auto found = engine::Resources::Find(path, LayoutExtensions);
    if (!found) {
        engine::LogError("There is no layout \"{}\"", path);
        return nullptr;
    }

    const QString file = Absolute(found->file);
    Blueprint*& blueprint = compiled[file];
    if (!blueprint) {
        // The base types are the module "Ozira", a folder of Layouts/.
        if (const auto base = engine::Resources::Find(BaseStyleSheet, LayoutExtensions)) {
            // Going up twice leads from Layouts/Ozira/StyleSheet.qml to Layouts, since an import
            // path names the folder that contains the module's folder.
            qml.addImportPath(Absolute(base->file.parent_path().parent_path()));
        }
        blueprint = new Blueprint{&qml, QUrl::fromLocalFile(file), QQmlComponent::PreferSynchronous};
    }
    if (blueprint->isReady()) return blueprint;
    LogProblems(blueprint->errors());
    return nullptr;
}

void Runtime::ApplyStyleSheet(std::string_view path) {
    Blueprint* blueprint = Compile(path);
    const std::unique_ptr<QObject> sheet{blueprint ? blueprint->create() : nullptr};
    // A sheet that can't be compiled or created leaves the current colours in place.
    if (!sheet) return;
    CopyToTheme(*sheet);
    hasStyleSheet = true;
}

void Runtime::ResetStyleSheet() {
    if (hasStyleSheet) ApplyStyleSheet(BaseStyleSheet);
    // Has to follow the call above, which sets the flag to true even for the base sheet.
    hasStyleSheet = false;
}

void Runtime::CopyToTheme(const QObject& sheet) {
    QQmlComponent finder{&qml};
    // `Theme` is reached by letting a tiny QML object refer to it. The holder is freed on return,
    // while the theme lives on in the engine.
    finder.setData("import QtQml\nimport Ozira\nQtObject { property QtObject theme: Theme }", {});
    const std::unique_ptr<QObject> holder{finder.create()};
    if (!holder) return LogProblems(finder.errors());

    auto* theme = holder->property("theme").value<QObject*>();
    const QMetaObject& colors = *theme->metaObject();
    // Starts past the properties that `QObject` itself declares, so `objectName` is not copied.
    for (int index = QObject::staticMetaObject.propertyCount(); index < colors.propertyCount(); ++index) {
        const char* name = colors.property(index).name();
        theme->setProperty(name, sheet.property(name));
    }
}

}  // namespace ui
