#pragma once
// Batches camera-facing and screen quads into one streamed vertex buffer, flushed when the
// texture, the program or the batch's capacity changes (additive and alpha quads share a
// batch and a blend function). Every quad carries its local shape (for rounded edges and
// fills) so one program draws sprites, glyphs, particles, blob shadows and UI images alike.
#include <glm/glm.hpp>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlShader.h"

namespace engine {

// Plain: texture times colour (sprites, glyphs, particles, shadows, plain UI). Shape: a
// rounded edge and radial fill over that (UI only; dearer per pixel).
enum class QuadProgram { Plain = 0, Shape = 1 };
enum class BlendMode { Alpha, Additive };

struct QuadVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;   // straight alpha
    glm::vec2 local;   // position in the shape's space (pixels for UI, -1..1 for dots)
    glm::vec4 shape;   // half width, half height, corner radius, edge softness
    glm::vec4 fill;    // method, amount, origin + 4 * clockwise, additive (1) or not (0)
};

struct QuadFill {
    int method = 0;  // 0 none, 3 radial (straight fills are cut geometrically)
    float amount = 1.0f;
    int origin = 0;
    bool clockwise = true;
};

class QuadBatch {
public:
    // A busy screen draws about 200 quads a frame (215 at most in a whole match); the ring
    // holds several frames of them, and a bigger batch is drawn in parts. Each quad is 304
    // bytes, held by the driver in the ring and by us while a batch fills.
    static constexpr int MaxQuads = 512;    // per batch
    static constexpr int RingQuads = 1024;  // in the ring (a batch always fits)
    static_assert(MaxQuads <= RingQuads, "a batch must fit the ring");
    static_assert(RingQuads * 4 <= 65536, "the ring's vertices are counted by 16-bit indices");

    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Init(std::string* error);

    // Starts a pass with its matrices and fog (fog.z 0 turns it off).
    void Begin(const glm::mat4& viewProj, const glm::vec3& camPos, const glm::vec3& fogColor, const glm::vec3& fog);
    // A quad from four corners (top left, top right, bottom right, bottom left) with the
    // matching local coordinates; uv is u0, v0 (top left), u1, v1.
    void Add(GLuint texture, BlendMode blend, QuadProgram program, const glm::vec3 corners[4], const glm::vec2 locals[4],
             const glm::vec4& uv, const glm::vec4& color, const glm::vec4& shape = glm::vec4(0.0f),
             const QuadFill& fill = {});
    void Flush();
    void End() { Flush(); }

    int drawCalls() const { return drawCalls_; }
    int quads() const { return quadsTotal_; }
    void ResetCounters() {
        drawCalls_ = 0;
        quadsTotal_ = 0;
    }

private:
    struct Program {
        GlShader shader;
        GLint uViewProj = -1, uCamPos = -1, uFogColor = -1, uFog = -1, uTex = -1;
    };
    bool BuildProgram(Program& p, const char* name, const char* fragment, std::string* error);
    void SetUniforms(Program& p);

    Program programs_[2];
    bool shapeTried_ = false;
    QuadProgram program_ = QuadProgram::Plain;
    glm::mat4 viewProj_{1.0f};
    glm::vec3 camPos_{0.0f}, fogColor_{0.0f}, fog_{0.0f};
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<QuadVertex> vertices_;
    GLuint texture_ = 0;
    int drawCalls_ = 0;
    int quadsTotal_ = 0;
    // The vertex buffer is a ring written without waiting: each batch takes the next free
    // part, and the store is renewed only when the ring is full. A software rasteriser
    // would otherwise finish every earlier draw before a buffer could change.
    std::size_t ringBytes_ = 0;
    std::size_t ringUsed_ = 0;
};

}  // namespace engine
