#version 440

// The quad arrives grown by the outline's width; uv1 and uv2 are the corners of the picture's own texture rectangle.
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec4 uv0;
layout(location = 3) in vec4 uv1;
layout(location = 4) in vec4 uv2;

layout(location = 0) out vec4 tint;
layout(location = 1) out vec2 uv;
layout(location = 2) out vec4 pictureBox;

layout(std140, binding = 0) uniform Properties {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 _OutlineColor;
    vec2 _TexelSize;
    int _OutlineWidth;
    float _AlphaThres;
};

void main() {
    tint = colour;
    uv = uv0.xy;
    pictureBox = vec4(uv1.xy, uv2.xy);
    gl_Position = qt_Matrix * position;
}
