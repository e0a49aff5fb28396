#include "ui/Toolkit.h"

#include <QApplication>
#include <QFont>
#include <QQuickWindow>
#include <clocale>
#include <utility>

#include "ui/qt/Runtime.h"

namespace ui {
namespace {

/// While a story waits, the game changes a few small pictures many times a second and leaves the rest of its window
/// alone. Qt would draw each change 5 ms after the frame that made it, and before each drawing wait for the display
/// server to have read the shared memory of the last one: three wake-ups for one small picture. Drawn in the frame that
/// changed it and sent along with the request, a change costs one. A player's own setting of either is kept.
void DrawInTheFrameThatChangedIt() {
    for (const auto& [name, value] : {std::pair{"QT_QPA_UPDATE_IDLE_TIME", "0"}, std::pair{"QT_XCB_NO_MITSHM", "1"}}) {
        if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
    }
}

void ChooseBackends(Toolkit::Mode mode) {
    if (mode == Toolkit::Mode::OffScreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        for (const char* name :
             {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_IM_MODULE", "QT_QPA_PLATFORMTHEME"}) {
            qunsetenv(name);
        }
    }
    const bool chosen = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    if (mode == Toolkit::Mode::OffScreen || !chosen) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (mode == Toolkit::Mode::OnScreen && !chosen) DrawInTheFrameThatChangedIt();
}

}  // namespace

struct Toolkit::Parts {
    explicit Parts(Mode mode) : runtime(mode == Mode::OffScreen) {}

    // The program's real arguments are the game's, not Qt's.
    char name[6] = "ozira";
    char* arguments[2] = {name, nullptr};
    int argumentCount = 1;
    // The widget kind of application, for the sake of the file dialog.
    QApplication application{argumentCount, arguments};
    Runtime runtime;
};

Toolkit::Toolkit(Mode mode) {
    ChooseBackends(mode);
    parts = std::make_unique<Parts>(mode);
    // Qt takes the locale from the environment, which would change how numbers are read and written.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);

    QFont font{QStringLiteral("Noto Sans CJK SC")};
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setPointSize(10);
    QApplication::setFont(font);
}

Toolkit::~Toolkit() = default;

}  // namespace ui
