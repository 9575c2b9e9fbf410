/*
 * Holds the GLSL sources for lit meshes, UI quads and the noise overlay, with the attribute slots
 * and uniform names that the C++ side must match. In the lit pair the vertex stage places each
 * instance in the world; the fragment stage sums ambient, diffuse and highlight over the lights,
 * adds emission, and mixes in fog last, so that glow fades with distance too. The UI and noise
 * vertex stages stretch a quad with corners from 0 to 1 over a pixel rectangle or the whole
 * viewport.
 */
#pragma once

// GLSL ES 3.00 only, so the same shaders run on phones.
namespace eng::shaders {

// The lit fragment source repeats this as a literal 8 in its light arrays and loop bound, so both
// must change together. Point and spot lights fade as the square of 1 - r * r, r being distance
// over range: at half range 0.75 squared, or 0.5625, and exactly 0 from the range on, so leaving
// out a light that cannot reach a mesh changes nothing. A spot's edge eases in over a quarter of
// the cosine left: with 0.8 at the edge, full strength comes at 0.85.
inline constexpr int kMaxLights = 8;

// A matrix attribute takes one location per column: aModel fills 3 to 6 and aNormalMat 7 to 9,
// which is why the colour starts at 10. One instance is 16 + 9 + 4 + 3 = 32 floats. Normals have a
// matrix of their own because a model matrix with uneven scale would tilt them off the surface;
// they leave here at any length, and the fragment stage normalizes them.
inline constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance: meshes of one shape, texture and shading share a draw call.
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMat;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec3 aEmission;
uniform mat4 uViewProj;
uniform vec2 uUvScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = aNormalMat * aNormal;
    vUv = aUv * uUvScale;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProj * w;
}
)";

// The lit fragment program follows a version line and SHADOW_MAPS, the number of shadow
// maps it looks up: a software rasteriser fetches a map even where the condition that skips
// it is false, and scenes without shadows would pay three look-ups a pixel for nothing.
inline constexpr const char* kLitFragmentBody = R"(precision highp float;
uniform sampler2D uTex;
uniform float uUnlit;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uLightCount;
uniform vec4 uLightPos[8];    // xyz position, w kind: 0 directional, 1 point, 2 spot
uniform vec4 uLightDir[8];    // xyz direction of travel, w cosine of the half cone
uniform vec4 uLightColor[8];  // rgb times intensity, w range
uniform vec3 uFog;            // start, end, on
uniform vec3 uFogColor;
uniform highp sampler2DShadow uShadow0;
uniform highp sampler2DShadow uShadow1;
uniform highp sampler2DShadow uShadow2;
uniform int uShadowLight[3];  // the light each shadow map darkens, -1 none
uniform mat4 uShadowMat[3];
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
out vec4 fragColor;
// One filtered tap: the comparison's own blend of four texels softens the edge, at a
// quarter of the cost of four taps on a software rasteriser.
float shadowIn(highp sampler2DShadow map, mat4 m, vec3 p) {
    vec4 c = m * vec4(p, 1.0);
    if (c.w <= 0.0) return 1.0;
    vec3 q = c.xyz / c.w * 0.5 + 0.5;
    if (q.x < 0.0 || q.y < 0.0 || q.x > 1.0 || q.y > 1.0 || q.z > 1.0) return 1.0;
    return texture(map, q);
}
void main() {
    vec4 base = vColor * texture(uTex, vUv);
    vec3 c = base.rgb;
    if (uUnlit < 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 v = normalize(uEye - vWorld);
        vec3 diffuse = uAmbient;
        vec3 spec = vec3(0.0);
        // Each map looked up once, a little off the surface so that a face does not shade
        // itself; the lights' loop below only picks them up.
        vec3 off = vWorld + n * 0.04;
        float shade0 = 1.0, shade1 = 1.0, shade2 = 1.0;
#if SHADOW_MAPS > 0
        if (uShadowLight[0] >= 0) shade0 = shadowIn(uShadow0, uShadowMat[0], off);
#endif
#if SHADOW_MAPS > 1
        if (uShadowLight[1] >= 0) shade1 = shadowIn(uShadow1, uShadowMat[1], off);
#endif
#if SHADOW_MAPS > 2
        if (uShadowLight[2] >= 0) shade2 = shadowIn(uShadow2, uShadowMat[2], off);
#endif
        for (int i = 0; i < 8; ++i) {
            if (i >= uLightCount) break;
            vec3 l;
            float att = 1.0;
            if (uLightPos[i].w < 0.5) {
                l = -uLightDir[i].xyz;
            } else {
                vec3 d = uLightPos[i].xyz - vWorld;
                float dist = length(d);
                l = d / max(dist, 1e-4);
                float r = dist / max(uLightColor[i].w, 1e-4);
                att = clamp(1.0 - r * r, 0.0, 1.0);
                att *= att;
                if (uLightPos[i].w > 1.5) {
                    float cd = dot(-l, uLightDir[i].xyz);
                    float edge = uLightDir[i].w;
                    att *= smoothstep(edge, mix(edge, 1.0, 0.25), cd);
                }
            }
            float ndl = max(dot(n, l), 0.0);
            att *= i == uShadowLight[0] ? shade0 : (i == uShadowLight[1] ? shade1 : (i == uShadowLight[2] ? shade2 : 1.0));
            diffuse += uLightColor[i].rgb * ndl * att;
            vec3 h = normalize(l + v);
            // The 32nd power by five squarings: a software rasteriser makes pow() of a
            // logarithm and an exponential, several times the cost, for the same highlight.
            float shine = max(dot(n, h), 0.0);
            shine *= shine;
            shine *= shine;
            shine *= shine;
            shine *= shine;
            shine *= shine;
            spec += uLightColor[i].rgb * shine * 0.15 * att * step(0.0001, ndl);
        }
        c = base.rgb * diffuse + spec;
    }
    c += vEmission;
    if (uFog.z > 0.5) {
        float dist = length(uEye - vWorld);
        float f = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        c = mix(c, uFogColor, f);
    }
    fragColor = vec4(c, base.a);
}
)";

// Pixels become clip space by p / uScreen * 2 - 1: on a window 800 wide, x = 200 lands at -0.5.
// vLocal keeps the position within the quad whatever part of the texture uUvRect picks, so the
// radial fill does not depend on the texture coordinates.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;    // x, y, width, height in pixels (origin bottom-left)
uniform vec4 uUvRect;  // u0, v0, u1, v1
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
void main() {
    vec2 p = uRect.xy + aCorner * uRect.zw;
    vLocal = aCorner;
    vUv = mix(uUvRect.xy, uUvRect.zw, aCorner);
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The radial fill measures each pixel's angle about the quad's centre as a fraction of a turn past
// the start angle, and discards those beyond the amount. With start 0 and amount 0.25, the lower
// left corner is at 0.125 and stays, while the middle of the right side is at 0.75 and goes.
inline constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uRadial;  // on, amount, start angle (radians clockwise from the bottom)
in vec2 vUv;
in vec2 vLocal;
out vec4 fragColor;
void main() {
    if (uRadial.x > 0.5) {
        vec2 d = vLocal - 0.5;
        float a = atan(-d.x, -d.y);
        float f = fract((a - uRadial.z) / 6.28318530718 + 1.0);
        if (f > uRadial.y) discard;
    }
    fragColor = texture(uTex, vUv) * uColor;
}
)";

// The same picture as kUiFragment for the common cases, without the work a software
// rasteriser would spend per pixel on them: a textured quad with no radial fill, and a
// plain one (the white texture) with neither.
inline constexpr const char* kUiTexturedFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTex;
uniform vec4 uColor;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * uColor; }
)";

// Samples no texture, so it matches the others only where the texture would be white.
inline constexpr const char* kUiPlainFragment = R"(#version 300 es
precision highp float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

inline constexpr const char* kNoiseVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
void main() { gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0); }
)";

inline constexpr const char* kNoiseFragment = R"(#version 300 es
precision highp float;
uniform float uTime;
uniform float uStrength;
uniform float uGrain;
out vec4 fragColor;
float hash(vec2 p) {
    p = fract(p * vec2(443.897, 441.423));
    p += dot(p, p.yx + 19.19);
    return fract((p.x + p.y) * p.x);
}
void main() {
    vec2 cell = floor(gl_FragCoord.xy / uGrain);
    float frame = floor(uTime * 30.0);
    float n = hash(cell + vec2(frame * 13.1, frame * 7.7));
    float band = 0.85 + 0.15 * sin(gl_FragCoord.y * 0.7 + uTime * 40.0);
    fragColor = vec4(vec3(n * band), uStrength);
}
)";

} // namespace eng::shaders
