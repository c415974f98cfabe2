#include "platform/desktop/Shaders.h"

namespace engine::shaders {

const char* const kSkyVertex = R"(
layout(location = 0) in vec2 aNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;    // towards the sun
uniform vec3 uSunColor;
out vec3 vColor;
void main() {
    vec4 far = uInvViewProj * vec4(aNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamPos);
    float h = dir.y;
    vec3 c;
    if (h >= 0.0) c = mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.55));
    else c = mix(uHorizon, uBottom, pow(clamp(-h * 3.0, 0.0, 1.0), 0.7));
    float s = max(dot(dir, uSunDir), 0.0);
    c += uSunColor * (pow(s, 48.0) * 0.30 + pow(s, 6.0) * 0.10);
    vColor = c;
    gl_Position = vec4(aNdc, 0.99999, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
    // A fine dither of under one step, so the gradient never bands on 8-bit screens.
    float d = fract(dot(gl_FragCoord.xy, vec2(0.5, 0.75))) - 0.5;
    fragColor = vec4(vColor + d / 255.0, 1.0);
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
uniform vec4 uColor;
uniform vec3 uLightDir;     // towards the light
uniform vec3 uLightColor;   // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uCamPos;
uniform vec3 uFog;          // start, end, on (0 or 1)
uniform float uUnlit;
uniform vec4 uUvRect;       // atlas region: u0, v0, u1, v1
out vec4 vColor;
out vec2 vUv;
out float vFog;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec4 base = aColor * uColor;
    vec3 toCam = uCamPos - w.xyz;
    float dist = length(toCam);
    vec3 c = base.rgb;
    if (uUnlit < 0.5) {
        vec3 n = normalize(uNormalMatrix * aNormal);
        vec3 v = toCam / max(dist, 1e-4);
        float ndl = dot(n, uLightDir);
        float wrap = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
        wrap = wrap * wrap * (3.0 - 2.0 * wrap) * 0.85 + wrap * 0.15;
        // Hemisphere ambient: sky light from above, a warm bounce from below.
        vec3 hemi = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
        vec3 diffuse = base.rgb * (uAmbient * hemi * 0.9 + uLightColor * wrap * 0.68);
        vec3 h = normalize(uLightDir + v);
        float spec = pow(max(dot(n, h), 0.0), 40.0) * 0.16 * smoothstep(0.0, 0.2, ndl);
        float r = 1.0 - max(dot(n, v), 0.0);
        float rim = r * r * r * 0.18;
        c = diffuse + uLightColor * spec + uSkyColor * rim * (0.3 + 0.7 * wrap);
        // A soft shoulder instead of a hard clip: bright colours keep their hue.
        vec3 over = max(c - 0.82, 0.0);
        c = min(c, 0.82) + 0.18 * (1.0 - exp(-over / 0.18));
    }
    vColor = vec4(c, base.a);
    float f = uFog.z > 0.5 ? clamp((dist - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) : 0.0;
    vFog = f * f * (3.0 - 2.0 * f);
    vUv = mix(uUvRect.xy, uUvRect.zw, vec2(clamp(aUv.x, 0.0, 1.0), 1.0 - clamp(aUv.y, 0.0, 1.0)));
    gl_Position = uViewProj * w;
}
)";

const char* const kMeshFragment = R"(
in vec4 vColor;
in vec2 vUv;
in float vFog;
out vec4 fragColor;
uniform vec3 uFogColor;
void main() {
    fragColor = vec4(mix(vColor.rgb, uFogColor, vFog) * vColor.a, vColor.a);
}
)";

const char* const kMeshTexturedFragment = R"(
in vec4 vColor;
in vec2 vUv;
in float vFog;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec3 uFogColor;
void main() {
    vec4 t = texture(uTex, vUv);   // premultiplied
    vec3 c = mix(vColor.rgb * t.rgb, uFogColor * t.a, vFog);
    fragColor = vec4(c * vColor.a, vColor.a * t.a);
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
uniform vec3 uFog;     // start, end, on
out vec2 vUv;
out vec4 vColor;       // premultiplied
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vFill;
out float vFog;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vLocal = aLocal;
    vShape = aShape;
    vFill = aFill;
    float f = uFog.z > 0.5 ? clamp((length(aPos - uCamPos) - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) : 0.0;
    vFog = f * f * (3.0 - 2.0 * f);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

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

const char* const kShapeFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;   // half width, half height, corner radius, edge softness (pixels)
flat in vec4 vFill;    // method (0 none, 3 radial), amount, origin + 4 * clockwise, unused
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
