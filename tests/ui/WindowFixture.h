/*
 * Gives UI tests a window, a robot to operate it, a document for the layout and a sandbox for
 * resource files. Show wraps the content in a root box, Layout stores it as a resource and loads
 * it, and Find searches the document's current root.
 */
#pragma once

#include <gtest/gtest.h>

#include "support/LogWatch.h"
#include "support/OffScreen.h"
#include "support/Sandbox.h"
#include "ui/Controls.h"
#include "ui/Document.h"
#include "ui/Robot.h"
#include "ui/Window.h"

/// An off-screen window of 400 x 400 that shows a few lines of layout.
class WindowFixture : public testing::Test {
protected:
    ui::Template Layout(const std::string& name, const std::string& body) {
        sandbox.AddResource(name + ".qml", "import QtQuick\nimport Ozira\n" + body);
        return ui::Template::Load(name);
    }

    /// `content` is what the root box holds.
    void Show(const std::string& content) { document.SetLayout(Layout("Screen", "Box {\n" + content + "\n}")); }

    template <class T = ui::Element>
    T Find(std::string_view name) {
        return document.Root().Find<T>(name);
    }

    // Runs before the suite's first fixture is built, so the toolkit is started before the window
    // member is constructed.
    static void SetUpTestSuite() { support::StartOffScreenToolkit(); }

    support::Sandbox sandbox;
    // Must stay above hands, which is constructed from it.
    ui::Window window{{.title = "Test", .icon = "", .width = 400, .height = 400}};
    ui::Robot hands{window};
    ui::Document document;
    engine::Scope scope;
};
