#pragma once

// The film look over the 3D view, as two blended passes over the window's own picture, so
// no full-size image of our own is needed (memory, and a copy a software rasteriser would
// pay for every frame). GLSL ES 3.00.
namespace eng::shaders {

inline constexpr const char* kPostVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
    vUv = aCorner;
    gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Multiplied into the picture: the grade's gain, the vignette, a darkening grain, and the
// monitor's scanlines and their roll.
inline constexpr const char* kPostShadeFragment = R"(#version 300 es
precision highp float;
uniform float uTime;
uniform vec3 uGain;
uniform float uVignette;
uniform float uGrain;
uniform float uGrainCell;
uniform float uScan;
uniform float uScanPitch;
in vec2 vUv;
out vec4 fragColor;
float hash(vec2 p) {
    p = fract(p * vec2(443.897, 441.423));
    p += dot(p, p.yx + 19.19);
    return fract((p.x + p.y) * p.x);
}
void main() {
    vec2 d = vUv - 0.5;
    float v = 1.0 - uVignette * smoothstep(0.2, 0.95, dot(d, d) * 2.0);
    float frame = floor(uTime * 24.0);
    float n = hash(floor(gl_FragCoord.xy / uGrainCell) + vec2(frame * 17.3, frame * 5.9));
    float g = 1.0 - uGrain * n;
    float s = 1.0;
    if (uScan > 0.0) {
        float line = 0.5 + 0.5 * cos(gl_FragCoord.y * 6.28318530718 / uScanPitch);
        float roll = smoothstep(0.0, 0.08, abs(fract(vUv.y * 0.5 - uTime * 0.12) - 0.5));
        s = 1.0 - uScan * (0.55 * line + 0.25 * (1.0 - roll) + 0.35 * n);
    }
    fragColor = vec4(uGain * (v * g * s), 1.0);
}
)";

// Screened over the picture: the grade's lift in the shadows, and the glow of whatever is
// brightest (lamps, his eyes) from a small blurred copy of the picture.
inline constexpr const char* kPostGlowFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uGlow;
uniform vec2 uTexel;
uniform float uBloom;
uniform float uThreshold;
uniform vec3 uLift;
in vec2 vUv;
out vec4 fragColor;
vec3 bright(vec2 uv) {
    vec3 c = texture(uGlow, uv).rgb;
    float l = max(c.r, max(c.g, c.b));
    return c * max(l - uThreshold, 0.0) / max(l * (1.0 - uThreshold), 1e-3);
}
void main() {
    vec3 b = vec3(0.0);
    if (uBloom > 0.0) {
        // A wide, soft reach: a small lamp's glow spreads well past its edge.
        b = bright(vUv) * 0.3;
        vec2 t = uTexel * 1.5;
        b += (bright(vUv + vec2(t.x, 0.0)) + bright(vUv - vec2(t.x, 0.0)) + bright(vUv + vec2(0.0, t.y)) +
              bright(vUv - vec2(0.0, t.y))) * 0.125;
        t = uTexel * 2.2;
        b += (bright(vUv + t) + bright(vUv - t) + bright(vUv + vec2(t.x, -t.y)) + bright(vUv + vec2(-t.x, t.y))) * 0.05;
        b *= uBloom;
    }
    fragColor = vec4(clamp(b + uLift, 0.0, 1.0), 1.0);
}
)";

} // namespace eng::shaders
