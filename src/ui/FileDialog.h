#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

struct FileFilter {
    std::string name;
    /// Without the dot; "*" stands for any file.
    std::vector<std::string> extensions;
};

struct OpenFileRequest {
    std::string title;
    std::string directory;
    std::vector<FileFilter> filters;
    bool multiple = false;
};

/// Asks the player for files with the desktop's dialog. Reached as `engine::Service<FileDialog>()`, where a test
/// puts a subclass.
class FileDialog {
public:
    /// Gets no paths when the player cancels.
    using Answer = std::function<void(std::vector<std::string> paths)>;

    FileDialog();
    virtual ~FileDialog();

    /// Returns at once, and the game runs on. `answer` is called on the main thread, perhaps after the scene that
    /// asked has gone, so it should hold a weak handle.
    virtual void Open(const OpenFileRequest& request, Answer answer);

private:
    struct Shown;

    std::unique_ptr<Shown> shown;
};

}  // namespace ui
