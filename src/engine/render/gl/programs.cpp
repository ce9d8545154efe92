/*
 * Assembles GLSL for a variant and builds a program from it. `Source` puts the feature bits in
 * front as macros, then the common uniforms, then the text of the sky, an effect, flat drawing or
 * a surface. The constructor compiles both stages, links them and looks up a location for each
 * `Uniform`, which `Set` later uses by index. Surfaces are lit for each vertex unless bumps, point
 * lights or burning need it for each fragment.
 */
#include "engine/render/gl/programs.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Engine::Gl {
namespace {

// In the shaders the world is moved so that the camera is at its origin, and colours leave premultiplied. As much as
// possible is done for each vertex: without a graphics processor every operation on a fragment counts.

constexpr const char* Common = R"(
precision highp float;
uniform mat4 uToClip;
uniform vec2 uFog;
uniform vec3 uSkyTop, uSkyHorizon, uSkyBelow;
uniform float uSkyScale;

// From -1 where the sky has its colour below to 1 where it has its top colour.
float Elevation(vec3 direction) {
    float t = clamp(direction.y * inversesqrt(dot(direction, direction) + 1e-9) * uSkyScale, -1.0, 1.0);
    return t * abs(t) * (3.0 - 2.0 * abs(t));
}
)";

// The locations are fixed here so that a vertex array suits whichever variant draws it. The
// attribute constants given to `Geometry::Declare` have to agree with them.
constexpr const char* Attributes = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;
)";

// `VARYING` becomes `out` in the vertex stage and `in` in the fragment stage, so one text declares
// both ends and they cannot drift apart. In `Daylight` the ambient part runs from ground to sky
// with the normal's height: a mean of 0.4 and a swing of 0.2 give 0.6 facing up, 0.4 sideways and
// 0.2 facing down.
constexpr const char* SurfaceShared = R"(
uniform vec3 uAmbientMean, uAmbientSwing, uSunColor, uSunDirection;
VARYING vec4 vColor;
VARYING vec2 vFog;
#if TEXTURED || BUMPED
VARYING vec4 vUv;
#endif
#define LIT_BY_FRAGMENT (BUMPED || POINT_LIT || BURNING)
#if LIT_BY_FRAGMENT
VARYING vec3 vPosition, vNormal;
#endif
#if BURNING
VARYING vec3 vGrain;
#endif

vec3 Daylight(vec3 normal) {
    return uAmbientMean + uAmbientSwing * normal.y + uSunColor * max(dot(normal, uSunDirection), 0.0);
}
)";

// `uCoverage` is 1 for solid surfaces, which lifts their alpha to 1 whatever the vertex colour or
// tint says, and 0 for blended ones, which keeps it. Lit colour is capped at alpha, the brightest
// a premultiplied colour can be. `vGrain` is the position in the part's own space times its scale,
// so the burn pattern sticks to a moving part and is not stretched with it. The tiny constant
// keeps a zero normal from dividing by zero.
constexpr const char* SurfaceVertex = R"(
uniform mat4 uToWorld;
uniform mat3 uNormalToWorld;
uniform vec4 uTint, uUvScales;
uniform float uCoverage;

void main() {
    vec4 position = uToWorld * vec4(aPosition, 1.0);
    vec3 normal = uNormalToWorld * aNormal;
    normal *= inversesqrt(dot(normal, normal) + 1e-30);
    gl_Position = uToClip * position;

    // Unclamped, the fog is linear in space, and so stays right across the longest triangle. Against the sky it takes
    // the sky's colour, so that nothing tall pops into view.
    vFog = vec2(gl_Position.w * uFog.x + uFog.y, max(Elevation(position.xyz), 0.0));

    vec4 color = aColor * uTint;
    color.a = max(color.a, uCoverage);
    color.rgb *= color.a;
#if LIT_BY_FRAGMENT
    vPosition = position.xyz;
    vNormal = normal;
#else
    color.rgb = min(color.rgb * Daylight(normal), color.a);
#endif
    vColor = color;
#if TEXTURED || BUMPED
    vUv = aUv.xyxy * uUvScales;
#endif
#if BURNING
    vGrain = aPosition * vec3(length(uToWorld[0].xyz), length(uToWorld[1].xyz), length(uToWorld[2].xyz));
#endif
}
)";

// `Bump` finds the directions of u and v from screen derivatives, so meshes need no tangents.
// Point light wraps round a little: a surface edge-on to the light still gets 0.25, and it fades
// to nothing a third of the way past that. Burning compares the amount with the grain: at grain
// 0.5, an amount of 0.5 gives `burnt` -0.1, which is scorched, and 0.6 gives 0.03, which is mostly
// charcoal and glowing. The fog colour is multiplied by alpha too, so that the result stays
// premultiplied.
constexpr const char* SurfaceFragment = R"(
uniform sampler2D uMainTex, uBumpMap;
uniform vec4 uLightPlaces[LIGHTS], uLightColors[LIGHTS];  // A place ends with one over the squared range.
uniform vec3 uBurn;                                       // The amount, the time, and where the pattern starts.
out vec4 result;

#if BUMPED
vec3 Bump(vec3 normal) {
    vec3 acrossY = cross(dFdy(vPosition), normal), acrossX = cross(normal, dFdx(vPosition));
    vec2 uvX = dFdx(vUv.zw), uvY = dFdy(vUv.zw);
    vec3 alongU = acrossY * uvX.x + acrossX * uvY.x, alongV = acrossY * uvX.y + acrossX * uvY.y;
    float scale = sign(dot(acrossY, dFdx(vPosition))) *
                  inversesqrt(max(dot(alongU, alongU), dot(alongV, alongV)) + 1e-30);
    vec3 bump = texture(uBumpMap, vUv.zw).xyz * 2.0 - 1.0;
    return normalize((alongU * bump.x + alongV * bump.y) * scale + normal * bump.z);
}
#endif

#if BURNING
// Blotches from 0 to 1.
float Grain(vec3 p) {
    p += 0.45 * sin(p.yzx * 2.3 + 1.0);
    p += 0.18 * sin(p.zxy * 5.9 + 2.0);
    return 0.5 + dot(sin(p * 2.1), cos(p.yzx * 1.7)) / 3.1;
}
#endif

void main() {
    vec4 color = vColor;
#if TEXTURED
    color *= texture(uMainTex, vUv.xy);
#endif
#if LIT_BY_FRAGMENT
    vec3 normal = normalize(vNormal);
#if BUMPED
    normal = Bump(normal);
#endif
    vec3 light = Daylight(normal);
#if POINT_LIT
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = uLightPlaces[i].xyz - vPosition;
        float squared = dot(toLight, toLight) + 1e-6;
        float reach = max(1.0 - squared * uLightPlaces[i].w, 0.0);
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.75 + 0.25, 0.0);
        light += uLightColors[i].rgb * (reach * reach * facing);
    }
#endif
    color.rgb *= light;
#if BURNING
    float grain = Grain(vGrain * 1.6 + uBurn.z * vec3(1.0, 1.7, 2.3));
    float burnt = uBurn.x * 1.3 - 0.25 - grain;  // Above 0 behind the front.
    // Charcoal keeps a trace of the paint's light and dark, so that the shapes stay readable.
    vec3 charcoal = light * (0.05 + 0.06 * grain) + 0.2 * color.g;
    color.rgb *= mix(vec3(1.0), vec3(0.45, 0.34, 0.26), smoothstep(-0.25, 0.0, burnt));
    color.rgb = mix(color.rgb, charcoal, smoothstep(0.0, 0.04, burnt));
    float glow = smoothstep(-0.025, 0.0, burnt) * (1.0 - smoothstep(0.0, 0.08, burnt));
    glow *= 0.7 + 0.15 * sin(uBurn.y * 6.0 + grain * 40.0 + vGrain.y * 5.0);
    color.rgb += vec3(1.3 * glow, 0.55 * glow * glow, 0.08 * glow * glow);
#endif
    color.rgb = min(color.rgb, color.a);
#endif
    vec3 fog = mix(uSkyHorizon, uSkyTop, vFog.y) * color.a;
    result = vec4(mix(color.rgb, fog, clamp(vFog.x, 0.0, 1.0)), color.a);
}
)";

// A strip over the screen from `uSkyBottom` up, at the far plane.
constexpr const char* SkyVertex = R"(
uniform mat3 uToWorld;
uniform float uSkyBottom;
out vec3 vDirection;

void main() {
    vec2 corner = vec2(gl_VertexID < 2 ? -1.0 : 1.0, (gl_VertexID & 1) == 0 ? uSkyBottom : 1.0);
    vDirection = uToWorld * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Elevation 0 is the horizon's colour; from there it goes to the top colour above and to the one
// below otherwise. The interpolated direction is not of unit length, which `Elevation` allows for.
constexpr const char* SkyFragment = R"(
in vec3 vDirection;
out vec4 result;

void main() {
    float elevation = Elevation(vDirection);
    result = vec4(mix(uSkyHorizon, elevation > 0.0 ? uSkyTop : uSkyBelow, abs(elevation)), 1.0);
}
)";

// `uCoverage` picks the blending without a change of GL state. At 1 the alpha equals the opacity
// and the effect covers what is behind it; at 0 the alpha is 0, so under the painter's blend
// function the colour is purely added.
constexpr const char* EffectVertexShader = R"(
uniform mat4 uToWorld;
uniform float uCoverage;
out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = uToClip * (uToWorld * vec4(aPosition, 1.0));
    // It fades away in the fog, which shows behind it already.
    float opacity = clamp(aColor.a, 0.0, 1.0) * clamp(1.0 - gl_Position.w * uFog.x - uFog.y, 0.0, 1.0);
    vColor = vec4(aColor.rgb, uCoverage) * opacity;
    vUv = aUv;
}
)";

// The vertex colour passes through untouched, so it has to be premultiplied already.
constexpr const char* FlatVertex = R"(
out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)";

// The product of two premultiplied colours is premultiplied as well, so nothing more has to be
// multiplied here.
constexpr const char* TintedTextureFragment = R"(
uniform sampler2D uMainTex;
in vec4 vColor;
in vec2 vUv;
out vec4 result;

void main() { result = texture(uMainTex, vUv) * vColor; }
)";

// In the order of `Uniform`, since locations are stored and fetched by its value. A name out of
// place would silently send values to another uniform.
constexpr std::array<const char*, static_cast<std::size_t>(Uniform::Count)> UniformNames{
    "uToClip",    "uToWorld",      "uNormalToWorld", "uTint",        "uCoverage",   "uAmbientMean", "uAmbientSwing",
    "uSunColor",  "uSunDirection", "uFog",           "uSkyTop",      "uSkyHorizon", "uSkyBelow",    "uSkyScale",
    "uSkyBottom", "uUvScales",     "uLightPlaces",   "uLightColors", "uBurn"};

// Each feature is defined as 0 or 1 rather than left out, because the shaders test them with
// `#if`. `Textured | PointLit` is 5: it sets `TEXTURED` and `POINT_LIT` to 1, the others to 0, and
// ends in the default case as a surface. `Sky`, `Effect` and `Flat` are matched by their exact
// value, so they cannot be combined with features. The version line has to stay first.
std::string Source(unsigned variant, bool isVertex) {
    const auto has = [variant](Variant feature) { return variant & feature ? 1 : 0; };
    std::string source = fmt::format(
        "#version 300 es\n#define VARYING {}\n#define LIGHTS {}\n#define TEXTURED {}\n#define BUMPED {}\n"
        "#define POINT_LIT {}\n#define BURNING {}\n{}{}",
        isVertex ? "out" : "in", LightsPerMesh, has(Textured), has(Bumped), has(PointLit), has(Burning), Common,
        isVertex ? Attributes : "");
    switch (variant) {
        case Sky: return source + (isVertex ? SkyVertex : SkyFragment);
        case Effect: return source + (isVertex ? EffectVertexShader : TintedTextureFragment);
        case Flat: return source + (isVertex ? FlatVertex : TintedTextureFragment);
        default: return source + SurfaceShared + (isVertex ? SurfaceVertex : SurfaceFragment);
    }
}

}  // namespace

Program::Program(unsigned variant) : name(glCreateProgram()) {
    std::string complaints;
    std::array<char, 1024> log{};
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string source = Source(variant, stage == GL_VERTEX_SHADER);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        // Compile status is not asked for: a stage that failed makes the link fail, and its
        // messages are kept for that moment.
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        complaints += log.data();
        glAttachShader(name, shader);
        // An attached shader is merely marked here and goes away with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        // The destructor does not run for an object whose constructor throws, so the name is
        // released here.
        glDeleteProgram(name);
        throw std::runtime_error(fmt::format("A shader does not compile: {}{}", complaints, log.data()));
    }
    std::ranges::transform(UniformNames, locations.begin(),
                           [this](const char* uniform) { return glGetUniformLocation(name, uniform); });
    // `glUniform1i` works on the program in use. `uMainTex` needs no such call, as samplers start
    // at unit 0.
    Use();
    glUniform1i(glGetUniformLocation(name, "uBumpMap"), 1);
}

}  // namespace Engine::Gl
