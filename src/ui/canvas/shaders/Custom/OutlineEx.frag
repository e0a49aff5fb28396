#version 440

// Draws the picture over a band of the outline colour that reaches _OutlineWidth texels beyond its visible part.
layout(location = 0) in vec4 tint;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 pictureBox;

layout(location = 0) out vec4 fragColour;

layout(std140, binding = 0) uniform Properties {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 _OutlineColor;
    vec2 _TexelSize;
    int _OutlineWidth;
    float _AlphaThres;
};
layout(binding = 1) uniform sampler2D _MainTex;

const int Directions = 16;
const float FullTurn = 6.2831853;

// Outside its own rectangle the texture may hold other pictures, so there the picture is transparent.
vec4 Picture(vec2 at) {
    vec2 inside = step(pictureBox.xy, at) * step(at, pictureBox.zw);
    return texture(_MainTex, at) * inside.x * inside.y;
}

float NearVisiblePart() {
    vec2 reach = _TexelSize * float(_OutlineWidth);
    float strongest = 0.0;
    for (int i = 0; i < Directions; ++i) {
        float angle = FullTurn * float(i) / float(Directions);
        vec2 offset = vec2(cos(angle), sin(angle)) * reach;
        strongest = max(strongest, max(Picture(uv + offset).a, Picture(uv + offset * 0.5).a));
    }
    return _OutlineWidth > 0 && strongest > _AlphaThres ? 1.0 : 0.0;
}

void main() {
    // Colours are premultiplied by their alpha.
    vec4 picture = Picture(uv) * vec4(tint.rgb, 1.0);
    vec4 outline = vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a * NearVisiblePart();
    fragColour = (picture + outline * (1.0 - picture.a)) * tint.a * qt_Opacity;
}
