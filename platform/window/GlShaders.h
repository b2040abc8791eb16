#pragma once
// Shader bodies, without their version line (GlProgram adds "330 core" or "300 es").
namespace platform::shaders {

// What every copy of a mesh brings to its vertices, the same for both ways of lighting them:
// it goes in front of either vertex body below (see GlRenderer::initialise).
inline constexpr const char* kMeshVertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColour;
layout(location = 12) in vec4 iEmissiveGlow;
uniform mat4 uViewProjection;
)";

// Lit meshes: one directional light, ambient, emissive and linear fog. Drawn instanced:
// every copy of a mesh brings its own place, normal matrix, colour, and emissive colour with
// its glow, so a crowd of copies is one draw call.
inline constexpr const char* kMeshVertex = R"(out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out vec2 vUv;
out vec4 vEmissiveGlow;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColour = iColour * aColour;
    vEmissiveGlow = iEmissiveGlow;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// How the scene lights a surface, the same whether it is worked out per pixel or per vertex:
// it goes in front of the stage that lights (the fragment body of kMeshFragment, the vertex
// body of kVertexLitMeshVertex).
inline constexpr const char* kMeshLighting = R"(
uniform vec3 uTowardsLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFog;  // start, end, on (0 or 1)
// What a surface facing `n` (unit length) multiplies its colour by: the light with a little
// wrap-around, so the shadowed side does not go flat, and ambient; a glowing surface (glow 1)
// shows its own colour whatever the light.
vec3 lightFactor(vec3 n, float glow) {
    float diffuse = clamp((dot(n, uTowardsLight) + 0.15) / 1.15, 0.0, 1.0);
    return mix(uAmbient + uLightColour * diffuse, vec3(1.0), glow);
}
// 0 near, 1 fully fogged: linear between start and end, a hard edge when they meet.
float fogAmount(vec3 world) {
    if (uFog.z < 0.5) return 0.0;
    float d = distance(world, uCameraPosition);
    return uFog.y > uFog.x ? clamp((d - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : step(uFog.y, d);
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
in vec2 vUv;
in vec4 vEmissiveGlow;
uniform vec3 uFogColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    // Untextured meshes sample the white picture: one path, no branch per pixel.
    vec4 base = vColour * texture(uTexture, vUv);
    vec3 lit = base.rgb * lightFactor(normalize(vNormal), vEmissiveGlow.a) + vEmissiveGlow.rgb;
    fragColour = vec4(mix(lit, uFogColour, fogAmount(vWorld)), base.a);
}
)";

// The same surfaces lit at their corners instead of at every pixel, for a software renderer,
// whose frame is bound by the work per pixel: the light and the fog are worked out per vertex
// and blended across each triangle, leaving a pixel one texture look-up and a blend. The parts
// are smooth and the light is distant, so the picture hardly changes.
inline constexpr const char* kVertexLitMeshVertex =
    R"(out vec4 vColour;  // lit colour before the texture, and alpha
out vec3 vEmissive;
out vec2 vUv;
out float vFog;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec4 colour = iColour * aColour;
    vColour = vec4(colour.rgb * lightFactor(n, iEmissiveGlow.a), colour.a);
    vEmissive = iEmissiveGlow.rgb;
    vUv = aUv;
    vFog = fogAmount(world.xyz);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kVertexLitMeshFragment = R"(
in vec4 vColour;
in vec3 vEmissive;
in vec2 vUv;
in float vFog;
uniform vec3 uFogColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    // Untextured meshes sample the white picture: one path, no branch per pixel.
    vec4 t = texture(uTexture, vUv);
    fragColour = vec4(mix(vColour.rgb * t.rgb + vEmissive, uFogColour, vFog), vColour.a * t.a);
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

// QUAD_MODE (0 flat colour, 1 textured, 2 soft disc, 3 the texture copied as it is) and
// QUAD_RADIAL (1: cut to a share of a turn) are defined in front, one program each (see
// GlQuadShader).
inline constexpr const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform vec4 uRadial;   // origin direction (xy), amount, clockwise
out vec4 fragColour;
const float kTwoPi = 6.28318530718;
void main() {
#if QUAD_MODE == 3
    // Nothing but the texture read, so a software renderer sees a copy.
    fragColour = texture(uTexture, vUv);
#else
    vec4 c = vColour;
#if QUAD_MODE == 1
    c *= texture(uTexture, vUv);
#elif QUAD_MODE == 2
    float r = length(vLocal * 2.0 - 1.0);
    c.a *= 1.0 - smoothstep(0.35, 1.0, r);
#endif
#if QUAD_RADIAL
    vec2 p = vLocal - 0.5;
    vec2 o = uRadial.xy;
    float ccw = atan(o.x * p.y - o.y * p.x, dot(o, p));
    float angle = mod(uRadial.w > 0.5 ? -ccw : ccw, kTwoPi);
    if (angle > uRadial.z * kTwoPi) discard;
#endif
    if (c.a <= 0.002) discard;
    fragColour = c;
#endif
}
)";

}  // namespace platform::shaders
