#include "art/MeshPreview.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {

namespace {

struct ViewBasis {
    glm::vec3 right, up, forward;
};

ViewBasis Basis(float yawDegrees, float pitchDegrees) {
    const float yaw = glm::radians(yawDegrees), pitch = glm::radians(pitchDegrees);
    const glm::vec3 toCamera(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    ViewBasis b;
    b.forward = -toCamera;
    b.right = glm::normalize(glm::cross(b.forward, glm::vec3(0, 1, 0)));
    b.up = glm::cross(b.right, b.forward);
    return b;
}

}  // namespace

PreviewCamera FitCamera(std::span<const PreviewItem> items, float yawDegrees, float pitchDegrees, float margin,
                        float aspect) {
    const ViewBasis b = Basis(yawDegrees, pitchDegrees);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    float depth = 0.0f;
    int count = 0;
    for (const auto& it : items) {
        if (!it.mesh) continue;
        for (const auto& v : it.mesh->vertices) {
            const glm::vec3 p(it.model * glm::vec4(v.position, 1.0f));
            const glm::vec2 s(glm::dot(p, b.right), glm::dot(p, b.up));
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
            depth += glm::dot(p, b.forward);
            ++count;
        }
    }
    PreviewCamera cam;
    cam.yawDegrees = yawDegrees;
    cam.pitchDegrees = pitchDegrees;
    if (count == 0) return cam;
    const glm::vec2 c = (lo + hi) * 0.5f;
    cam.target = b.right * c.x + b.up * c.y + b.forward * (depth / static_cast<float>(count));
    const glm::vec2 ext = hi - lo;
    cam.viewHeight = std::max({ext.y, ext.x / std::max(aspect, 1e-3f), 1e-3f}) * (1.0f + 2.0f * margin);
    return cam;
}

namespace {

struct Projected {
    glm::vec2 s;
    float z;
    glm::vec3 n;
    glm::vec4 c;
};

// One band of sample rows with an apron above and below (the outline looks that far): the
// picture's working buffers hold only a band at a time, so a 250 px picture needs ~1 MiB
// instead of ~9 (the game paints pictures while a level starts, at its memory peak). Every
// sample is computed exactly as in one big pass: the bands join without a seam.
struct Band {
    int W = 0, y0 = 0, y1 = 0;  // sample rows [y0, y1) are held
    std::vector<float> depth, rowMax;
    std::vector<glm::vec3> color, normals;
    std::vector<int> ids;
    int bx0 = 0, by0 = 0, bx1 = -1, by1 = -1;  // covered samples' bounds

    void Reset(int width, int rowFrom, int rowTo) {
        W = width;
        y0 = rowFrom;
        y1 = rowTo;
        const std::size_t count = static_cast<std::size_t>(W) * static_cast<std::size_t>(y1 - y0);
        depth.assign(count, std::numeric_limits<float>::max());
        color.assign(count, glm::vec3(0.0f));
        normals.resize(count);
        ids.assign(count, -1);
        bx0 = W;
        by0 = y1;
        bx1 = by1 = -1;
    }
    std::size_t At(int x, int y) const {
        return static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x);
    }
};

void Rasterise(Band& band, const std::vector<std::vector<Projected>>& projected, std::span<const PreviewItem> items) {
    const int W = band.W;
    for (std::size_t item = 0; item < items.size(); ++item) {
        const PreviewItem& it = items[item];
        if (!it.mesh) continue;
        const std::vector<Projected>& proj = projected[item];
        const auto& idx = it.mesh->indices;
        for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
            const Projected &A = proj[idx[t]], &B = proj[idx[t + 1]], &C = proj[idx[t + 2]];
            const float area = (B.s.x - A.s.x) * (C.s.y - A.s.y) - (B.s.y - A.s.y) * (C.s.x - A.s.x);
            // Like the game's renderer, draw only triangles wound counter-clockwise towards the
            // camera (clockwise in these y-down pixel coordinates).
            if (area > -1e-9f) continue;
            const float invArea = 1.0f / area;
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({A.s.x, B.s.x, C.s.x}))));
            const int x1 = std::min(W - 1, static_cast<int>(std::ceil(std::max({A.s.x, B.s.x, C.s.x}))));
            const int y0 = std::max(band.y0, static_cast<int>(std::floor(std::min({A.s.y, B.s.y, C.s.y}))));
            const int y1 = std::min(band.y1 - 1, static_cast<int>(std::ceil(std::max({A.s.y, B.s.y, C.s.y}))));
            if (x0 > x1 || y0 > y1) continue;
            band.bx0 = std::min(band.bx0, x0);
            band.by0 = std::min(band.by0, y0);
            band.bx1 = std::max(band.bx1, x1);
            band.by1 = std::max(band.by1, y1);
            // Edge functions stepped along each row (one add per pixel instead of products).
            const float e0dx = -(C.s.y - B.s.y) * invArea, e1dx = -(A.s.y - C.s.y) * invArea;
            for (int y = y0; y <= y1; ++y) {
                const glm::vec2 p(static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f);
                float w0 = ((B.s.x - p.x) * (C.s.y - p.y) - (B.s.y - p.y) * (C.s.x - p.x)) * invArea;
                float w1 = ((C.s.x - p.x) * (A.s.y - p.y) - (C.s.y - p.y) * (A.s.x - p.x)) * invArea;
                const std::size_t row = band.At(0, y);
                for (int x = x0; x <= x1; ++x, w0 += e0dx, w1 += e1dx) {
                    const float w2 = 1.0f - w0 - w1;
                    if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                    const float z = A.z * w0 + B.z * w1 + C.z * w2;
                    const std::size_t k = row + static_cast<std::size_t>(x);
                    if (z >= band.depth[k]) continue;
                    band.depth[k] = z;
                    band.normals[k] = A.n * w0 + B.n * w1 + C.n * w2;
                    band.color[k] = glm::vec3(A.c * w0 + B.c * w1 + C.c * w2);
                    band.ids[k] = static_cast<int>(item);
                }
            }
        }
    }
}

// The light of a picture: towards the light, towards the camera and halfway between.
struct Lighting {
    glm::vec3 light, toCamera, halfway;
};

// Shades each covered sample of the band's rows [y0, y1] once (overdraw cost only the depth
// test): toon diffuse over the ambient, a rim and a small highlight.
void Shade(Band& band, int y0, int y1, const Lighting& l, const PreviewStyle& style) {
    for (int ky = y0; ky <= y1; ++ky)
        for (int kx = band.bx0; kx <= band.bx1; ++kx) {
            const std::size_t k = band.At(kx, ky);
            if (band.ids[k] < 0) continue;
            glm::vec3 n = band.normals[k];
            const float len = glm::length(n);
            n = len > 1e-6f ? n / len : l.toCamera;
            if (glm::dot(n, l.toCamera) < 0.0f) n = -n;
            const float diffuse = std::max(0.0f, glm::dot(n, l.light));
            const float toon = 0.7f * glm::smoothstep(0.05f, 0.45f, diffuse) + 0.3f * diffuse;
            const float facing = 1.0f - std::max(0.0f, glm::dot(n, l.toCamera));
            const float rimT = facing * facing * facing;
            float sp = std::max(0.0f, glm::dot(n, l.halfway));
            sp *= sp;                                  // ^2
            const float s5 = sp * sp * std::sqrt(sp);  // ^5
            const float s10 = s5 * s5, s20 = s10 * s10;
            const float specular = s20 * s20 * 0.18f;  // ^40
            glm::vec3 c = band.color[k] * (style.ambient + (1.0f - style.ambient) * toon);
            c += glm::vec3(style.rim * rimT + specular);
            band.color[k] = glm::clamp(c, 0.0f, 1.0f);
        }
}

// Outline: darkens the covered samples of rows [y0, y1] that lie within `r` of background or
// of something `gap` farther away, found with a separable maximum of the depth around each
// sample (background counts as infinitely far, and so does the outside of the `H` rows).
void Outline(Band& band, int y0, int y1, int r, int H, float gap, float darken) {
    const float far = std::numeric_limits<float>::max();
    const int W = band.W, bx0 = band.bx0, bx1 = band.bx1;
    band.rowMax.resize(band.depth.size());
    // The column pass reads rows up to r around the covered rows; rows without cover hold
    // nothing but background, as far as the outside of the picture.
    const int ry0 = std::max(band.y0, std::max(band.by0, y0 - r)), ry1 = std::min(band.y1 - 1, std::min(band.by1, y1 + r));
    for (int y = ry0; y <= ry1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float m = (x - r < 0 || x + r >= W) ? far : -far;
            for (int dx = std::max(0, x - r); dx <= std::min(W - 1, x + r); ++dx) m = std::max(m, band.depth[band.At(dx, y)]);
            band.rowMax[band.At(x, y)] = m;
        }
    for (int y = y0; y <= y1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            const std::size_t k = band.At(x, y);
            if (band.ids[k] < 0) continue;
            // Rows without cover inside the reach are background: as far as can be.
            float m = (y - r < 0 || y + r >= H || y - r < ry0 || y + r > ry1) ? far : -far;
            for (int dy = std::max(ry0, y - r); dy <= std::min(ry1, y + r); ++dy) m = std::max(m, band.rowMax[band.At(x, dy)]);
            if (m > band.depth[k] + gap) band.color[k] *= darken;
        }
}

// Averages the samples of the band's rows [y0, y1] into the picture's pixels, `ss` x `ss`
// samples a pixel; the colour of what covers a pixel, its share as alpha.
void Resolve(const Band& band, int y0, int y1, int ss, Image& img) {
    for (int y = y0 / ss; y <= std::min(img.height - 1, y1 / ss); ++y)
        for (int x = band.bx0 / ss; x <= std::min(img.width - 1, band.bx1 / ss); ++x) {
            glm::vec4 sum(0.0f);
            for (int dy = 0; dy < ss; ++dy)
                for (int dx = 0; dx < ss; ++dx) {
                    const std::size_t k = band.At(x * ss + dx, y * ss + dy);
                    if (band.ids[k] >= 0) sum += glm::vec4(band.color[k], 1.0f);
                }
            sum /= static_cast<float>(ss * ss);
            const glm::vec3 rgb = sum.w > 0.0f ? glm::vec3(sum) / sum.w : glm::vec3(0.0f);
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4;
            img.rgba[i] = static_cast<std::uint8_t>(rgb.x * 255.0f + 0.5f);
            img.rgba[i + 1] = static_cast<std::uint8_t>(rgb.y * 255.0f + 0.5f);
            img.rgba[i + 2] = static_cast<std::uint8_t>(rgb.z * 255.0f + 0.5f);
            img.rgba[i + 3] = static_cast<std::uint8_t>(sum.w * 255.0f + 0.5f);
        }
}

}  // namespace

Image RenderPreview(std::span<const PreviewItem> items, const PreviewCamera& camera, int width, int height,
                    const PreviewStyle& style) {
    const int ss = std::clamp(style.supersample, 1, 4);
    const int W = std::max(1, width) * ss, H = std::max(1, height) * ss;
    const ViewBasis b = Basis(camera.yawDegrees, camera.pitchDegrees);
    const float scale = static_cast<float>(H) / std::max(camera.viewHeight, 1e-4f);
    const glm::vec3 light = glm::normalize(style.lightDirection);
    const Lighting lighting{light, -b.forward, glm::normalize(light - b.forward)};

    // Every item's vertices in sample coordinates, once for all the bands.
    std::vector<std::vector<Projected>> projected(items.size());
    float top = static_cast<float>(H), bottom = 0.0f;  // sample rows any vertex reaches
    for (std::size_t item = 0; item < items.size(); ++item) {
        const PreviewItem& it = items[item];
        if (!it.mesh) continue;
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(it.model)));
        std::vector<Projected>& proj = projected[item];
        proj.resize(it.mesh->vertices.size());
        for (std::size_t i = 0; i < proj.size(); ++i) {
            const auto& v = it.mesh->vertices[i];
            const glm::vec3 p = glm::vec3(it.model * glm::vec4(v.position, 1.0f)) - camera.target;
            proj[i].s = glm::vec2(static_cast<float>(W) * 0.5f + glm::dot(p, b.right) * scale,
                                  static_cast<float>(H) * 0.5f - glm::dot(p, b.up) * scale);
            proj[i].z = glm::dot(p, b.forward);
            proj[i].n = nm * v.normal;
            proj[i].c = v.color * it.tint;
            top = std::min(top, proj[i].s.y);
            bottom = std::max(bottom, proj[i].s.y);
        }
    }

    Image img;
    img.width = std::max(1, width);
    img.height = std::max(1, height);
    img.rgba.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4, 0);

    const int r = style.outline ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * static_cast<float>(ss)))) : 0;
    // Bands of whole output rows; only the rows the meshes reach are visited.
    const int bandRows = std::max(1, style.bandRows) * ss;
    const int firstRow = std::clamp(static_cast<int>(std::floor(top)) / ss * ss, 0, H);
    const int lastRow = std::clamp(static_cast<int>(std::ceil(bottom)) + 1, 0, H);
    Band band;
    for (int c0 = firstRow; c0 < lastRow; c0 += bandRows) {
        const int c1 = std::min(H, c0 + bandRows);  // the band's own rows [c0, c1), a multiple of ss
        band.Reset(W, std::max(0, c0 - r), std::min(H, c1 + r));
        Rasterise(band, projected, items);
        if (band.bx1 < band.bx0) continue;
        const int sy0 = std::max(c0, band.by0), sy1 = std::min(c1 - 1, band.by1);  // covered own rows
        Shade(band, sy0, sy1, lighting, style);
        if (style.outline && sy0 <= sy1) Outline(band, sy0, sy1, r, H, camera.viewHeight * 0.03f, style.outlineDarken);
        Resolve(band, sy0, sy1, ss, img);
    }
    return img;
}

}  // namespace art
