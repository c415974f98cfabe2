#include "platform/desktop/Shaders.h"

namespace engine::shaders {

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle covering the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;    // towards the sun
uniform vec3 uSunColor;
uniform vec2 uSunDisc;   // on (0 or 1), angular radius
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamPos);
    float h = dir.y;
    vec3 c;
    if (h >= 0.0) {
        float t = pow(clamp(h, 0.0, 1.0), 0.55);
        c = mix(uHorizon, uTop, t);
    } else {
        float t = pow(clamp(-h * 3.0, 0.0, 1.0), 0.7);
        c = mix(uHorizon, uBottom, t);
    }
    float s = max(dot(dir, uSunDir), 0.0);
    c += uSunColor * (pow(s, 64.0) * 0.35 + pow(s, 6.0) * 0.10);
    if (uSunDisc.x > 0.5) {
        float edge = cos(uSunDisc.y);
        c = mix(c, uSunColor * 1.1 + 0.15, smoothstep(edge - 0.0008, edge + 0.0004, s));
    }
    // A whisper of noise so the gradient never bands on 8-bit screens.
    float n = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    c += (n - 0.5) / 255.0;
    fragColor = vec4(c, 1.0);
}
)";

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * w;
}
)";

const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uLightDir;     // towards the light
uniform vec3 uLightColor;   // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec3 uFog;          // start, end, on (0 or 1)
uniform float uUnlit;
uniform float uTextured;
uniform vec4 uUvRect;       // atlas region: u0, v0, u1, v1
uniform sampler2D uTex;
void main() {
    vec4 base = vColor * uColor;
    if (uTextured > 0.5) {
        vec2 uv = mix(uUvRect.xy, uUvRect.zw, vec2(clamp(vUv.x, 0.0, 1.0), 1.0 - clamp(vUv.y, 0.0, 1.0)));
        vec4 t = texture(uTex, uv);
        base.rgb *= t.a > 0.0 ? t.rgb / t.a : vec3(1.0);
        base.a *= t.a;
    }
    vec3 c;
    vec3 toCam = uCamPos - vWorld;
    float dist = length(toCam);
    if (uUnlit > 0.5) {
        c = base.rgb;
    } else {
        vec3 n = normalize(vNormal);
        vec3 v = toCam / max(dist, 1e-4);
        float ndl = dot(n, uLightDir);
        float wrap = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
        wrap = wrap * wrap * (3.0 - 2.0 * wrap) * 0.85 + wrap * 0.15;
        // Hemisphere ambient: sky light from above, a warm bounce from below.
        vec3 hemi = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
        vec3 diffuse = base.rgb * (uAmbient * hemi * 0.9 + uLightColor * wrap * 0.68);
        vec3 h = normalize(uLightDir + v);
        float spec = pow(max(dot(n, h), 0.0), 48.0) * 0.16 * smoothstep(0.0, 0.2, ndl);
        float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.18;
        c = diffuse + uLightColor * spec + uSkyColor * rim * (0.3 + 0.7 * wrap);
        // A soft shoulder instead of a hard clip: bright colours keep their hue.
        vec3 over = max(c - 0.82, 0.0);
        c = min(c, 0.82) + 0.18 * (1.0 - exp(-over / 0.18));
    }
    if (uFog.z > 0.5) {
        float f = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        c = mix(c, uFogColor, f * f * (3.0 - 2.0 * f));
    }
    fragColor = vec4(c * base.a, base.a);
}
)";

const char* const kQuadVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vFill;
out float vDist;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vFill = aFill;
    vDist = length(aPos - uCamPos);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;   // half width, half height, corner radius, edge softness
flat in vec4 vFill;    // method (0 none, 1 horizontal, 2 vertical, 3 radial), amount, origin + 4 * clockwise, mode
in float vDist;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec3 uFogColor;
uniform vec3 uFog;     // start, end, on
const float PI = 3.14159265;

float roundedBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

bool insideFill(vec2 n) {   // n: 0..1 across the element, y up
    int method = int(vFill.x + 0.5);
    float amount = vFill.y;
    int origin = int(vFill.z + 0.5);
    bool clockwise = origin >= 4;
    origin = origin - (clockwise ? 4 : 0);
    if (method == 1) return origin == 0 ? n.x <= amount : n.x >= 1.0 - amount;
    if (method == 2) return origin == 0 ? n.y <= amount : n.y >= 1.0 - amount;
    if (method == 3) {
        if (amount >= 1.0) return true;
        vec2 d = n - 0.5;
        // Start direction by origin: bottom, right, top, left.
        float start = origin == 0 ? -0.5 * PI : origin == 1 ? 0.0 : origin == 2 ? 0.5 * PI : PI;
        float a = atan(d.y, d.x) - start;
        if (clockwise) a = -a;
        a = mod(a, 2.0 * PI);
        return a <= amount * 2.0 * PI;
    }
    return true;
}

void main() {
    int mode = int(vFill.w + 0.5);
    vec4 c;
    if (mode == 1) {
        // Particle: a soft glowing dot.
        float d = length(vLocal);
        float a = clamp(1.0 - d, 0.0, 1.0);
        a = a * a * (0.6 + 0.4 * a) + smoothstep(0.45, 0.0, d) * 0.5;
        c = vec4(vColor.rgb, vColor.a * min(a, 1.0));
    } else if (mode == 2) {
        // Blob shadow: dense in the middle, fading to nothing at the rim.
        float d = length(vLocal);
        float a = 1.0 - smoothstep(0.15, 1.0, d);
        c = vec4(vColor.rgb, vColor.a * a * a);
    } else {
        c = texture(uTex, vUv);
        c = vec4(c.a > 0.0 ? c.rgb / c.a : vec3(0.0), c.a) * vColor;
        if (vShape.z > 0.0 || vShape.w > 0.0) {
            // Rounded edge: about a pixel of anti-aliasing, or a wide soft edge for shadows.
            float dist = roundedBox(vLocal, vShape.xy, vShape.z);
            float soft = max(vShape.w, 0.6);
            c.a *= 1.0 - smoothstep(-soft, soft, dist);
        }
        if (vFill.x > 0.5) {
            vec2 n = vLocal / max(vShape.xy * 2.0, vec2(1e-4)) + 0.5;
            if (!insideFill(n)) discard;
        }
    }
    vec3 rgb = c.rgb;
    if (uFog.z > 0.5) {
        float f = clamp((vDist - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        rgb = mix(rgb, uFogColor, f * f * (3.0 - 2.0 * f));
    }
    if (c.a <= 0.002) discard;
    fragColor = vec4(rgb * c.a, c.a);
}
)";

}  // namespace engine::shaders
