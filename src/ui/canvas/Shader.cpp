/*
 * Reads a shader's two compiled stages from the Qt resources and hands out a shared, constant
 * result only when neither stage is empty.
 */
#include "ui/canvas/Shader.h"

#include <QFile>

#include "engine/Log.h"

namespace ui::canvas {
namespace {

std::string ReadStage(std::string_view name, std::string_view stage) {
    QFile file{QString::fromStdString(fmt::format(":/Shaders/{}.{}.qsb", name, stage))};
    // A file that cannot be opened gives an empty string, which `Find` treats as a missing stage.
    return file.open(QFile::ReadOnly) ? file.readAll().toStdString() : std::string{};
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    Shader shader{std::string(name), ReadStage(name, "vert"), ReadStage(name, "frag")};
    if (shader.vertexStage.empty() || shader.fragmentStage.empty()) {
        engine::LogError("There is no shader named \"{}\".", name);
        return nullptr;
    }
    return std::make_shared<const Shader>(std::move(shader));
}

}  // namespace ui::canvas
