#pragma once

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "ui/Window.h"

/// How a run of the game begins, for the two games and for the test harness alike.
namespace app {

struct LaunchOptions {
    /// Takes `--data-dir`, `--resources`, `--scene` and `--language`.
    void TakeFrom(CommandLine& commandLine);

    engine::Path dataFolder = {};
    /// Looked in before the shipped resources; may be empty.
    engine::Path resourceFolder = {};
    std::string scene;
    std::optional<common::ELanguage> language = {};
};

/// The folders of a game whose shipped files ("resources" and "data") are in `installation`.
engine::Folders FoldersOf(const LaunchOptions& options, const engine::Path& installation);

/// The window that this build opens with.
ui::WindowOptions WindowOfThisBuild();

/// Starts the run's log and opens the first scene. The folders, the window and the devices have been provided.
void Launch(engine::Application& application, const LaunchOptions& options);

}  // namespace app
