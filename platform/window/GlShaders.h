#pragma once
// Shader bodies, without their version line (GlProgram adds "330 core" or "300 es").
namespace platform::shaders {

// Lit meshes: one directional light, ambient, emissive and linear fog.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vColour = aColour;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
in vec2 vUv;
uniform vec4 uColour;
uniform vec3 uEmissive;
uniform float uGlow;
uniform vec3 uTowardsLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec3 uFog;  // start, end, on (0 or 1)
uniform sampler2D uTexture;
uniform int uTextured;
out vec4 fragColour;
void main() {
    vec3 n = normalize(vNormal);
    vec4 base = uColour * vColour;
    if (uTextured != 0) base *= texture(uTexture, vUv);
    // A little wrap-around keeps the shadowed side from going flat.
    float diffuse = clamp((dot(n, uTowardsLight) + 0.15) / 1.15, 0.0, 1.0);
    vec3 lit = mix(base.rgb * (uAmbient + uLightColour * diffuse), base.rgb, uGlow) + uEmissive;
    float fog = 0.0;
    if (uFog.z > 0.5) {
        float d = distance(vWorld, uCameraPosition);
        fog = uFog.y > uFog.x ? clamp((d - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0)
                              : step(uFog.y, d);
    }
    fragColour = vec4(mix(lit, uFogColour, fog), base.a);
}
)";

// Quads: particles and blob shadows in the world, widgets on the screen. `aLocal` runs
// 0..1 across the quad for round shapes and radial fills.
inline constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aLocal;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vColour = aColour;
    vLocal = aLocal;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform int uMode;      // 0 flat colour, 1 textured, 2 soft disc
uniform vec4 uRadial;   // origin direction (xy), amount, clockwise; amount < 0 turns it off
out vec4 fragColour;
const float kTwoPi = 6.28318530718;
void main() {
    vec4 c = vColour;
    if (uMode == 1) c *= texture(uTexture, vUv);
    if (uMode == 2) {
        float r = length(vLocal * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(0.35, 1.0, r);
    }
    if (uRadial.z >= 0.0) {
        vec2 p = vLocal - 0.5;
        vec2 o = uRadial.xy;
        float ccw = atan(o.x * p.y - o.y * p.x, dot(o, p));
        float angle = mod(uRadial.w > 0.5 ? -ccw : ccw, kTwoPi);
        if (angle > uRadial.z * kTwoPi) discard;
    }
    if (c.a <= 0.002) discard;
    fragColour = c;
}
)";

}  // namespace platform::shaders
