/*
 * Holds the GLSL text of the program that shades meshes and builds one variant of it for each set
 * of feature bits. The constructor has Defines turn the bits into preprocessor lines and gives
 * them to Program along with both sources. The vertex stage applies the bone, the wind, the sun,
 * the ambient light, the sky's reflection and a surface's own glow; the pixel stage adds shadow,
 * lamps, texture, cutout and fog. Both stages must be built from the same defines: with SHADOWED
 * the vertex stage leaves direct sunlight out of `shade`, and the pixel stage adds it back from
 * `sunlit`.
 */
#include "engine/render/gl/surface_shader.h"

#include "engine/render/mesh.h"

#include <fmt/format.h>

namespace vex::gl {
namespace {

// Light is worked out for each vertex, which is exact for flat faces and leaves next to nothing for each pixel.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 traits; // Finish, tint, bone, sway.

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform vec4 fogPlane;
uniform vec3 eye;
uniform vec3 towardsLight;
uniform vec3 light;
uniform vec3 ambient;
uniform vec3 zenith;
uniform vec3 horizon;
uniform float night;
uniform float time;
uniform float shadowTexel;

uniform mat4 toWorld[BONES != 0 ? MAX_BONES : 1];
uniform vec4 tints[TINT_COUNT + 1]; // The last is for vertices without a tint.
uniform vec3 emission;
uniform vec4 style; // Unlit, gloss, translucency, wind.
uniform vec4 uvTransform;

out vec4 shade; // The fourth value is the fog, still unclamped so that it holds across huge triangles.
out float alpha;
out vec2 texel;
out vec3 sunlit;
out vec3 shadowPoint;
out vec3 worldPoint;
out vec3 worldNormal;
out vec3 surface;

const float kGlossy = 1.0, kWindow = 2.0, kLamp = 3.0, kUnlit = 4.0;
const vec3 kLamplight = vec3(1.0, 0.83, 0.47);

vec3 Wind(vec3 point)
{
    vec2 phase = time * vec2(0.27, 0.19) + point.x * 0.021 + point.z * 0.034;
    vec2 wave = smoothstep(0.0, 1.0, abs(fract(phase) * 2.0 - 1.0)) - 0.5;
    return vec3(wave.x, 0.0, wave.y * 0.6) * 0.45;
}

void main()
{
    mat4 place = toWorld[BONES != 0 ? int(traits.z) : 0];
    vec3 point = (place * vec4(position, 1.0)).xyz;
    vec3 n = normalize(mat3(place) * normal);
    point += Wind(point) * (style.w * traits.w / 255.0);
    gl_Position = worldToClip * vec4(point, 1.0);
    texel = uv * uvTransform.xy + uvTransform.zw;

    vec4 base = color * tints[min(int(traits.y), TINT_COUNT)];
    float finish = traits.x;
    float facing = dot(n, towardsLight);
    // Walls in the shade still differ a little, so that corners read.
    vec3 indirect = base.rgb * ambient * (0.95 + 0.07 * n.y + 0.05 * n.x * n.x + 0.09 * facing);
    vec3 direct = base.rgb * light * mix(max(facing, 0.0), 0.5 + 0.4 * facing, style.z);

    float gloss = finish == kGlossy || finish == kWindow ? 1.0 : style.y;
    vec3 sight = normalize(point - eye);
    vec3 bounce = reflect(sight, n);
    float grazing = 1.0 - abs(dot(sight, n));
    vec3 sky = mix(horizon, zenith, clamp(bounce.y * 1.5, 0.0, 1.0));
    indirect = mix(indirect, sky, gloss * (0.05 + 0.25 * grazing * grazing * grazing));
    float glint = max(dot(bounce, towardsLight), 0.0);
    glint *= glint;
    glint *= glint;
    direct += light * (glint * glint * gloss * 0.45);

    float glow = max(style.x, finish == kUnlit ? 1.0 : finish == kWindow || finish == kLamp ? min(night * 3.0, 1.0) : 0.0);
    vec3 ownLight = finish == kWindow ? kLamplight * (0.88 + 0.2 * base.g) : base.rgb;
    indirect = mix(indirect, ownLight, glow) + emission;
    direct *= 1.0 - glow;

    shade = vec4(SHADOWED != 0 ? indirect : indirect + direct, dot(fogPlane, vec4(point, 1.0)));
    alpha = base.a;
    sunlit = direct;
    shadowPoint = (worldToShadow * vec4(point + n * shadowTexel * 1.5, 1.0)).xyz;
    worldPoint = point;
    worldNormal = n;
    surface = base.rgb * (1.0 - glow);
}
)";

// Shadows fade out towards the rim of the map, so that they don't end in a hard line: `fade` is 0
// up to 0.4375 from the centre and reaches 1 at the edge, 0.5. A lamp falls off smoothly to
// nothing at its range: at half of it `reach` is 1 - 0.25 = 0.75, which squared gives 0.56.
// Blended colour leaves already multiplied by its alpha, so the blend function must not multiply
// it again. With a `coverage` of 0 the fog fades such a surface to black, which adds nothing to
// the picture.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 fogColor;
uniform float coverage; // How much a blended surface hides what is behind it: 0 when it only adds light.
uniform vec4 lampPlaces[MAX_LAMPS]; // Position, and 1 / range squared.
uniform vec4 lampAims[MAX_LAMPS];   // Its dot product with (direction, 1) runs from 0 at the cone's edge.
uniform vec3 lampColors[MAX_LAMPS];

in vec4 shade;
in float alpha;
in vec2 texel;
in vec3 sunlit;
in vec3 shadowPoint;
in vec3 worldPoint;
in vec3 worldNormal;
in vec3 surface;

out vec4 result;

float Sunshine()
{
    vec2 offCentre = abs(shadowPoint.xy - 0.5);
    float fade = clamp(max(offCentre.x, offCentre.y) * 16.0 - 7.0, 0.0, 1.0);
    return max(texture(shadowMap, shadowPoint), fade);
}

vec3 Lamplight(int lamp)
{
    vec3 offset = worldPoint - lampPlaces[lamp].xyz;
    float squared = dot(offset, offset);
    vec3 direction = offset * inversesqrt(squared);
    float reach = max(1.0 - squared * lampPlaces[lamp].w, 0.0);
    float cone = clamp(dot(lampAims[lamp], vec4(direction, 1.0)), 0.0, 1.0);
    return lampColors[lamp] * (reach * reach * cone * clamp(0.6 - dot(direction, worldNormal), 0.0, 1.0));
}

void main()
{
    vec4 color = vec4(shade.rgb, alpha);
#if SHADOWED
    color.rgb += sunlit * Sunshine();
#endif
#if LAMP_LIT
    vec3 lamplight = Lamplight(0) + Lamplight(1);
    color.rgb += surface * lamplight / (0.8 + 0.7 * max(lamplight.r, lamplight.b)); // Levels off without losing its hue.
#endif
#if TEXTURED
    color *= texture(picture, texel);
#endif
#if CUTOUT
    if (color.a < 0.5)
        discard;
#endif
    float fog = clamp(shade.a, 0.0, 1.0);
    fog *= fog * (3.0 - 2.0 * fog);
#if DEPTH_ONLY
    result = vec4(1.0);
#elif BLENDED
    result = vec4(mix(color.rgb, fogColor * coverage, fog), coverage) * clamp(color.a, 0.0, 1.0);
#else
    result = vec4(mix(color.rgb, fogColor, fog), 1.0);
#endif
}
)";

// Writes one #define for each limit and feature. Features that are off are still defined, as 0,
// because the sources use the names in ordinary expressions such as `BONES != 0` as well as in
// #if.
std::string Defines(unsigned features)
{
    // A feature's value is its bit and not 1: kTextured | kShadowed gives TEXTURED 2, SHADOWED 16
    // and 0 for the other features. The GLSL may therefore test for zero or not zero, but never
    // for 1. The limits come from the C++ constants, so that the uniform arrays have the lengths
    // the engine counts with. A new feature needs a line here before the GLSL can test it.
    const std::pair<const char*, int> values[] = {
        {"MAX_BONES", kMaxBones},           {"TINT_COUNT", kTintCount},
        {"MAX_LAMPS", kMaxLamps},           {"BONES", features & kBones},
        {"TEXTURED", features & kTextured}, {"CUTOUT", features & kCutout},
        {"BLENDED", features & kBlended},   {"SHADOWED", features & kShadowed},
        {"LAMP_LIT", features & kLampLit},  {"DEPTH_ONLY", features & kDepthOnly},
    };
    std::string defines;
    // The newline matters, since a preprocessor directive runs to the end of its line.
    for (const auto& [name, value] : values)
        defines += fmt::format("#define {} {}\n", name, value);
    return defines;
}

} // namespace

// `program` is declared before the uniform locations, whose initializers ask it for them, so it
// must stay the first member. `pass` starts at -1, which marks a new program as holding no pass's
// view and lighting yet.
SurfaceShader::SurfaceShader(unsigned features) : program(kVertexSource, kFragmentSource, Defines(features)) {}

} // namespace vex::gl
