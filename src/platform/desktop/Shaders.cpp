/*
 * Holds the GLSL text of the sky, mesh and quad programs as constant strings. Vertex and fragment
 * texts work in pairs whose varyings must match by name and type: each mesh fragment text fits one
 * variant of the shared mesh body, while the quad and shape fragments both follow kQuadVertex.
 * Attribute locations are fixed in the text, so the vertex buffers must be laid out to match.
 * Colours leave the fragment stage premultiplied by alpha, and the blending must expect that.
 */
#include "platform/desktop/Shaders.h"

namespace engine::shaders {

// Each vertex is unprojected onto the far plane, and the direction from the camera to that point
// picks its colour. The 17 entries of uRows are kSkyRows + 1, so the two must change together.
// Below the horizon the bottom colour is reached at dir.y = -1/3. Looking straight at the sun adds
// 0.30 + 0.10 = 0.40 of uSunColor, provided uSunDir has unit length. The fixed depth sits just
// inside the far plane.
const char* const kSkyVertex = R"(
layout(location = 0) in vec2 aGrid;  // x: 0..1 across the screen; y: the row's index
uniform float uRows[17];             // screen heights (NDC) of the rows, bottom to top
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;    // towards the sun
uniform vec3 uSunColor;
out vec3 vColor;
void main() {
    vec2 ndc = vec2(aGrid.x * 2.0 - 1.0, uRows[int(aGrid.y + 0.5)]);
    vec4 far = uInvViewProj * vec4(ndc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamPos);
    float h = dir.y;
    vec3 c;
    if (h >= 0.0) c = mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.55));
    else c = mix(uHorizon, uBottom, pow(clamp(-h * 3.0, 0.0, 1.0), 0.7));
    float s = max(dot(dir, uSunDir), 0.0);
    c += uSunColor * (pow(s, 48.0) * 0.30 + pow(s, 6.0) * 0.10);
    vColor = c;
    gl_Position = vec4(ndc, 0.99999, 1.0);
}
)";

// The dither takes four values, -0.375, -0.125, 0.125 and 0.375 of an 8-bit step, in a pattern 2
// pixels wide and 4 high. They average zero, so the overall brightness does not shift.
const char* const kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
    // A fine dither of under one step, so the gradient never bands on 8-bit screens.
    float d = fract(dot(gl_FragCoord.xy, vec2(0.5, 0.75))) - 0.5;
    fragColor = vec4(vColor + d / 255.0, 1.0);
}
)";

// Both mesh programs share this body; the textured one adds its atlas coordinates
// (DRESSUP_TEXTURED). Meshes are lit per vertex: the untextured program hands its pixels
// a finished colour (one varying), the textured one the light to multiply its texels by
// and the highlights to add. Few varyings make every triangle cheaper to set up, and the
// pixels spread over all threads have next to nothing left to do.
#define DRESSUP_MESH_VERTEX_BODY                                                                      \
    "layout(location = 0) in vec3 aPos;\n"                                                          \
    "layout(location = 1) in vec3 aNormal;\n"                                                       \
    "layout(location = 2) in vec4 aColor;\n"                                                        \
    "layout(location = 3) in vec2 aUv;\n"                                                           \
    "uniform mat4 uModel;\n"                                                                        \
    "uniform mat4 uViewProj;\n"                                                                     \
    "uniform mat3 uNormalMatrix;\n"                                                                 \
    "uniform vec4 uColor;\n"                                                                        \
    "uniform vec3 uCamPos;\n"                                                                       \
    "uniform vec3 uFog;\n"     /* start, end, on (0 or 1) */                                        \
    "uniform vec3 uFogColor;\n"                                                                     \
    "uniform vec4 uUvRect;\n"  /* atlas region: u0, v0, u1, v1 */                                   \
    "uniform vec3 uLightDir;\n"    /* towards the light */                                          \
    "uniform vec3 uLightColor;\n"  /* colour times intensity */                                     \
    "uniform vec3 uAmbient;\n"                                                                      \
    "uniform vec3 uSkyColor;\n"                                                                     \
    "uniform vec3 uGroundColor;\n"                                                                  \
    "uniform float uUnlit;\n"                                                                       \
    "#ifdef DRESSUP_TEXTURED\n"                                                                     \
    "out vec3 vLight;\n"       /* the vertex colour times the light */                              \
    "out vec3 vAdd;\n"         /* specular and rim */                                               \
    "out vec2 vAlphaFog;\n"                                                                         \
    "out vec2 vUv;\n"                                                                               \
    "#else\n"                                                                                       \
    "out vec4 vColor;\n"       /* lit and fogged, straight alpha */                                 \
    "#endif\n"                                                                                      \
    "void main() {\n"                                                                               \
    "    vec4 w = uModel * vec4(aPos, 1.0);\n"                                                      \
    "    float f = uFog.z > 0.5 ? clamp((length(uCamPos - w.xyz) - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) : 0.0;\n" \
    "    f = f * f * (3.0 - 2.0 * f);\n"                                                            \
    "    vec4 base = aColor * uColor;\n"                                                            \
    "    vec3 light = vec3(1.0);\n"                                                                 \
    "    vec3 add = vec3(0.0);\n"                                                                   \
    "    if (uUnlit < 0.5) {\n"                                                                     \
    "        vec3 n = normalize(uNormalMatrix * aNormal);\n"                                        \
    "        vec3 v = normalize(uCamPos - w.xyz);\n"                                                \
    "        float ndl = dot(n, uLightDir);\n"                                                      \
    "        float wrap = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);\n"                                    \
    "        wrap = wrap * wrap * (3.0 - 2.0 * wrap) * 0.85 + wrap * 0.15;\n"                       \
    /*       Hemisphere ambient: sky light from above, a warm bounce from below. */                 \
    "        vec3 hemi = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);\n"                          \
    "        light = uAmbient * hemi * 0.9 + uLightColor * wrap * 0.68;\n"                          \
    "        float s = max(dot(n, normalize(uLightDir + v)), 0.0);\n"                               \
    "        s *= s; s *= s; s *= s; s *= s; s *= s;\n" /* the 32nd power, in five products */      \
    "        add = uLightColor * s * 0.16 * clamp(ndl * 5.0, 0.0, 1.0);\n"                          \
    "        float r = 1.0 - max(dot(n, v), 0.0);\n"                                                \
    "        add += uSkyColor * r * r * r * 0.18 * (0.3 + 0.7 * wrap);\n"                           \
    "    }\n"                                                                                       \
    "#ifdef DRESSUP_TEXTURED\n"                                                                     \
    "    vLight = base.rgb * light;\n"                                                              \
    "    vAdd = add;\n"                                                                             \
    "    vAlphaFog = vec2(base.a, f);\n"                                                            \
    "    vUv = mix(uUvRect.xy, uUvRect.zw, vec2(clamp(aUv.x, 0.0, 1.0), 1.0 - clamp(aUv.y, 0.0, 1.0)));\n" \
    "#else\n"                                                                                       \
    "    vec3 c = base.rgb * light + add;\n"                                                        \
    /*   A soft shoulder instead of a hard clip: bright colours keep their hue. */                  \
    "    vec3 over = max(c - 0.82, 0.0);\n"                                                         \
    "    if (uUnlit < 0.5) c = min(c, 0.82) + 0.18 * over / (over + 0.18);\n"                       \
    "    vColor = vec4(mix(c, uFogColor, f), base.a);\n"                                            \
    "#endif\n"                                                                                      \
    "    gl_Position = uViewProj * w;\n"                                                            \
    "}\n"

// Without the define the body outputs one finished vColor. Fog is smoothed between start and end:
// with 25 and 140, a vertex 53.75 away has f = 0.25, smoothed to about 0.16. The wrapped light
// reaches past the edge of shadow: at ndl = 0 about 0.15 of it remains, and it ends at ndl = -0.3.
// The highlight fades in from ndl 0 to 0.2, so faces turned away get none. The shoulder bends
// colours above 0.82: 1.0 becomes 0.82 + 0.09 = 0.91.
const char* const kMeshVertex = DRESSUP_MESH_VERTEX_BODY;
// The define must come before the body, whose #ifdef tests it. Texture coordinates are clamped to
// 0..1 at the vertices, so they cannot repeat a picture or leave its atlas region, and v is
// flipped: aUv.y = 0 lands on v1, aUv.y = 1 on v0.
const char* const kMeshTexturedVertex = "#define DRESSUP_TEXTURED 1\n" DRESSUP_MESH_VERTEX_BODY;

// vColor arrives with straight alpha and is multiplied only here, after interpolation: red 0.8 at
// alpha 0.5 leaves as 0.4.
const char* const kMeshFragment =
    "in vec4 vColor;\nout vec4 fragColor;\n"
    "void main() {\n"
    "    fragColor = vec4(vColor.rgb * vColor.a, vColor.a);\n"
    "}\n";

// The texel is divided by its alpha before lighting, so 0.4 at alpha 0.5 is lit as 0.8; a fully
// clear texel skips the division and ends as zero anyway. Shoulder and fog need the finished
// colour, so here they run per pixel and must stay in step with the untextured vertex branch.
// uFogColor and uUnlit are also declared in the vertex body and must keep the same type there.
const char* const kMeshTexturedFragment =
    "in vec3 vLight;\nin vec3 vAdd;\nin vec2 vAlphaFog;\nin vec2 vUv;\nout vec4 fragColor;\n"
    "uniform sampler2D uTex;\n"
    "uniform vec3 uFogColor;\n"
    "uniform float uUnlit;\n"
    "void main() {\n"
    "    vec4 t = texture(uTex, vUv);\n"  /* premultiplied */
    "    vec3 c = (t.a > 0.0 ? t.rgb / t.a : vec3(1.0)) * vLight + vAdd;\n"
    "    vec3 over = max(c - 0.82, 0.0);\n"
    "    if (uUnlit < 0.5) c = min(c, 0.82) + 0.18 * over / (over + 0.18);\n"
    "    c = mix(c, uFogColor, vAlphaFog.y);\n"
    "    float a = vAlphaFog.x * t.a;\n"
    "    fragColor = vec4(c * a, a);\n"
    "}\n";

// Positions go straight through uViewProj with no model matrix, so the caller places the corners
// itself. An additive quad of colour 0.8 and alpha 0.5 leaves with 0.4 and alpha 0: the blend adds
// the colour and keeps all that lies behind. vShape and vFill are flat, taken from a single vertex
// per triangle, so all corners of a quad must carry the same values.
const char* const kQuadVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
uniform vec3 uFog;     // start, end, on
out vec2 vUv;
out vec4 vColor;       // premultiplied
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vFill;
out float vFog;
void main() {
    vUv = aUv;
    // Additive (aFill.w 1): the colour without alpha, so it adds under the premultiplied blend.
    vColor = vec4(aColor.rgb * aColor.a, aColor.a * (1.0 - aFill.w));
    vLocal = aLocal;
    vShape = aShape;
    vFill = aFill;
    float f = uFog.z > 0.5 ? clamp((length(aPos - uCamPos) - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) : 0.0;
    vFog = f * f * (3.0 - 2.0 * f);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The fog colour is scaled by c.a to stay premultiplied. An additive quad has c.a = 0, so fog
// fades it to nothing instead of adding the fog colour.
const char* const kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
flat in vec4 vFill;
in float vFog;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec3 uFogColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    fragColor = vec4(mix(c.rgb, uFogColor * c.a, vFog), c.a);
}
)";

// dist is the signed distance to the rounded edge, negative inside. With half size 50 x 20 and
// radius 8, the point (50, 0) gives q = (8, -12) and dist = 0, where coverage is one half. The
// minimum softness keeps the smoothstep's two bounds apart. Angles are measured after dividing by
// the half size, so corners lie on the diagonals at any aspect. For top and clockwise, vFill.z is
// 2 + 4 = 6: at amount 0.5 the right half stays and the left is discarded. Fog is not applied
// here.
const char* const kShapeFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;   // half width, half height, corner radius, edge softness (pixels)
flat in vec4 vFill;    // method (0 none, 3 radial), amount, origin + 4 * clockwise, additive
in float vFog;
out vec4 fragColor;
uniform sampler2D uTex;
const float PI = 3.14159265;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    vec2 q = abs(vLocal) - vShape.xy + vec2(vShape.z);
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    float soft = max(vShape.w, 0.6);
    c *= 1.0 - smoothstep(-soft, soft, dist);
    if (vFill.x > 2.5 && vFill.y < 1.0) {
        // Radial fill from the origin (bottom, right, top, left), clockwise or not.
        float origin = vFill.z;
        float cw = origin >= 3.5 ? 1.0 : 0.0;
        origin -= cw * 4.0;
        float start = (origin - 1.0) * 0.5 * PI;
        float a = atan(vLocal.y / max(vShape.y, 1e-3), vLocal.x / max(vShape.x, 1e-3)) - start;
        a = cw > 0.5 ? -a : a;
        a = mod(a, 2.0 * PI);
        if (a > vFill.y * 2.0 * PI) discard;
    }
    fragColor = c;
}
)";

}  // namespace engine::shaders
