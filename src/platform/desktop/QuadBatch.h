#pragma once
// Batches camera-facing and screen quads into one streamed vertex buffer, flushed when the
// texture, the blend mode or the batch's capacity changes. Every quad carries its local
// shape (for rounded edges and fills) so one program draws sprites, glyphs, particles,
// blob shadows and UI images alike.
#include <glm/glm.hpp>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlShader.h"

namespace engine {

enum class QuadMode { Textured = 0, SoftDot = 1, Blob = 2 };
enum class BlendMode { Alpha, Additive };

struct QuadVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;   // straight alpha
    glm::vec2 local;   // position in the shape's space (pixels for UI, -1..1 for dots)
    glm::vec4 shape;   // half width, half height, corner radius, edge softness
    glm::vec4 fill;    // method, amount, origin + 4 * clockwise, mode
};

struct QuadFill {
    int method = 0;  // 0 none, 1 horizontal, 2 vertical, 3 radial
    float amount = 1.0f;
    int origin = 0;
    bool clockwise = true;
};

class QuadBatch {
public:
    static constexpr int MaxQuads = 16384;

    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Init(std::string* error);

    // Starts a pass with its matrices and fog (fog.z 0 turns it off).
    void Begin(const glm::mat4& viewProj, const glm::vec3& camPos, const glm::vec3& fogColor, const glm::vec3& fog);
    // A quad from four corners (top left, top right, bottom right, bottom left) with the
    // matching local coordinates; uv is u0, v0 (top left), u1, v1.
    void Add(GLuint texture, BlendMode blend, const glm::vec3 corners[4], const glm::vec2 locals[4], const glm::vec4& uv,
             const glm::vec4& color, const glm::vec4& shape, QuadMode mode, const QuadFill& fill = {});
    void Flush();
    void End() { Flush(); }

    int drawCalls() const { return drawCalls_; }
    int quads() const { return quadsTotal_; }
    void ResetCounters() {
        drawCalls_ = 0;
        quadsTotal_ = 0;
    }

private:
    GlShader shader_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<QuadVertex> vertices_;
    GLuint texture_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
    int drawCalls_ = 0;
    int quadsTotal_ = 0;
    GLint uViewProj_ = -1, uCamPos_ = -1, uFogColor_ = -1, uFog_ = -1, uTex_ = -1;
};

}  // namespace engine
