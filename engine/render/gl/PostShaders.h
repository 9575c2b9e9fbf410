#pragma once

// The film look over the 3D view, as blended passes over the window's own picture, so no
// full-size image of our own is needed (memory, and a copy a software rasteriser would pay
// for every frame). GLSL ES 3.00, at high precision: Mesa's software rasteriser turns
// medium precision into half floats and pays for converting them, over twice the cost of
// the whole pass.
namespace eng::shaders {

inline constexpr const char* kPostVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
    vUv = aCorner;
    gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One triangle over the whole window, with no seam along a diagonal for the rasteriser to
// walk twice.
inline constexpr const char* kPostWindowVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 c = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = c;
    gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The grade with the vignette, a darkening grain, and the monitor's scanlines and their
// roll, in one pass of a few operations a pixel. The picture itself is read by the blend,
// not by the shader: with the source factor the constant lift / (gain - lift) and the
// destination factor this colour, k * (gain - lift), the blend leaves
// k * (lift + (gain - lift) * picture), where k is the darkening. With FROM_PICTURE the
// same sum is taken of the still image, read a pixel each, and written without a blend:
// the frame's view is that image alone, so the window needs no copy of it first.
// Follows a version line, the precision and, for the still image, FROM_PICTURE's define.
inline constexpr const char* kPostShadeBody = R"(uniform vec2 uSeed;
uniform vec3 uSlope;  // gain - lift
uniform vec3 uLift;   // lift / (gain - lift)
uniform float uVignette;
uniform float uGrain;
uniform float uGrainCell;
uniform float uScan;
uniform float uScanPitch;
uniform float uRoll;
#ifdef FROM_PICTURE
uniform sampler2D uPicture;
#endif
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 d = vUv - 0.5;
    float k = 1.0 - uVignette * clamp(dot(d, d) * 2.4 - 0.12, 0.0, 1.0);
    vec2 cell = floor(gl_FragCoord.xy / uGrainCell) + uSeed;
    // Interleaved gradient noise: no sine, which a software rasteriser pays dearly for.
    float n = fract(52.9829189 * fract(dot(cell, vec2(0.06711056, 0.00583715))));
    k *= 1.0 - uGrain * n;
    if (uScan > 0.0) {
        float line = fract(gl_FragCoord.y / uScanPitch);
        float roll = clamp(abs(fract(vUv.y * 0.5 - uRoll) - 0.5) * 12.0, 0.0, 1.0);
        k *= 1.0 - uScan * (0.55 * step(0.5, line) + 0.25 * (1.0 - roll) + 0.3 * n);
    }
#ifdef FROM_PICTURE
    vec3 picture = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
    fragColor = vec4(uSlope * k * (uLift + picture), 1.0);
#else
    fragColor = vec4(uSlope * k, 1.0);
#endif
}
)";
inline constexpr const char* kPostShadeHead = "#version 300 es\nprecision highp float;\n";
inline constexpr const char* kPostPictureDefine = "#define FROM_PICTURE\n";

// The bright parts of a small copy of the picture, blurred wide, into another small image.
inline constexpr const char* kPostBlurFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uGlow;
uniform vec2 uTexel;
uniform float uThreshold;
in vec2 vUv;
out vec4 fragColor;
vec3 bright(vec2 uv) {
    vec3 c = texture(uGlow, uv).rgb;
    float l = max(c.r, max(c.g, c.b));
    return c * max(l - uThreshold, 0.0) / max(l * (1.0 - uThreshold), 1e-3);
}
void main() {
    vec3 b = bright(vUv) * 0.3;
    vec2 t = uTexel * 1.5;
    b += (bright(vUv + vec2(t.x, 0.0)) + bright(vUv - vec2(t.x, 0.0)) + bright(vUv + vec2(0.0, t.y)) +
          bright(vUv - vec2(0.0, t.y))) * 0.125;
    t = uTexel * 2.2;
    b += (bright(vUv + t) + bright(vUv - t) + bright(vUv + vec2(t.x, -t.y)) + bright(vUv + vec2(-t.x, t.y))) * 0.05;
    fragColor = vec4(b, 1.0);
}
)";

// The blurred glow screened over the whole picture: one look-up a pixel.
inline constexpr const char* kPostGlowFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uGlow;
uniform float uBloom;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uGlow, vUv).rgb * uBloom, 1.0); }
)";

} // namespace eng::shaders
