#pragma once

#include "ui/canvas/Image.h"

namespace dlc {

/// Outlines the visible part of a canvas image. It grows the image's quads to make room; the shader
/// "Custom/OutlineEx" draws the outline there.
class OutlineEx final : public ui::canvas::MeshEffect {
public:
    void Fields(auto& field) {
        field("outlineColor", outlineColor);
        field("outlineWidth", outlineWidth);
        field("alphaThres", alphaThres);
    }

    /// In mesh units.
    int OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(int width);

    void ModifyMesh(ui::canvas::Mesh& vh) override;

    engine::Color outlineColor = engine::Color::White();
    /// What is more opaque than this gets the outline.
    float alphaThres = 0.01f;

private:
    void OnStart() override;
    void Refresh();

    int outlineWidth = 0;
};

}  // namespace dlc
