#include "ui/FileDialog.h"

#include <QFileDialog>
#include <QWindow>

#include "engine/Log.h"
#include "ui/qt/Convert.h"
#include "ui/qt/Surface.h"

namespace ui {
namespace {

/// "Pictures (*.png *.jpg)"
QString NameFilter(const FileFilter& filter) {
    QStringList patterns;
    for (const std::string& extension : filter.extensions) patterns << ToQt(extension == "*" ? "*" : "*." + extension);
    return ToQt(filter.name) + " (" + patterns.join(' ') + ")";
}

}  // namespace

struct FileDialog::Shown {
    /// Null once it has been answered.
    std::unique_ptr<QFileDialog> dialog = std::make_unique<QFileDialog>();
};

FileDialog::FileDialog() = default;

FileDialog::~FileDialog() = default;

void FileDialog::Open(const OpenFileRequest& request, Answer answer) {
    if (shown && shown->dialog && shown->dialog->isVisible()) return shown->dialog->activateWindow();

    shown = std::make_unique<Shown>();
    QFileDialog& dialog = *shown->dialog;
    dialog.setWindowTitle(ToQt(request.title));
    if (!request.directory.empty()) dialog.setDirectory(ToQt(request.directory));
    dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << NameFilter(filter);
    dialog.setNameFilters(filters);

    const auto finish = [this, &dialog, answer = std::move(answer)](int result) {
        std::vector<std::string> paths;
        if (result == QDialog::Accepted) {
            for (const QString& path : dialog.selectedFiles()) paths.push_back(path.toStdString());
        }
        // A closed dialog that is still reading a folder would pop its list of completions up over the game.
        shown->dialog.release()->deleteLater();
        engine::LogFailureOf([&] { answer(std::move(paths)); });
    };
    QObject::connect(&dialog, &QDialog::finished, &dialog, finish, Qt::SingleShotConnection);

    dialog.setWindowModality(Qt::WindowModal);
    dialog.winId();  // makes the native window, which can then be tied to the game's
    dialog.windowHandle()->setTransientParent(Surface::Current());
    dialog.show();
}

}  // namespace ui
