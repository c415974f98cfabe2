/*
 * Gathers quads on the CPU and draws each run that shares a texture and a program in one call. Add
 * appends four vertices and flushes first when the texture or program changes or the batch is
 * full; Flush copies what is pending into the next stretch of a ring in one vertex buffer and
 * draws it with a fixed index pattern. Init has to succeed before the first quad. Begin sets
 * camera and fog for the quads after it, and the last ones need a closing Flush, since Add leaves
 * them pending.
 */
#include "platform/desktop/QuadBatch.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Log.h"
#include "platform/desktop/Shaders.h"

namespace engine {

QuadBatch::~QuadBatch() {
    // Where GL was never loaded there is nothing to free; otherwise the context must still be
    // current here.
    if (!gl::DeleteBuffers) return;
    if (vbo_) gl::DeleteBuffers(1, &vbo_);
    if (ibo_) gl::DeleteBuffers(1, &ibo_);
    if (vao_) gl::DeleteVertexArrays(1, &vao_);
}

// Uniform locations belong to one linked program, so each program keeps its own set, looked up
// once after the build.
bool QuadBatch::BuildProgram(Program& p, const char* name, const char* fragment, std::string* error) {
    if (!p.shader.Build(name, shaders::kQuadVertex, fragment, error)) return false;
    p.uViewProj = p.shader.Uniform("uViewProj");
    p.uCamPos = p.shader.Uniform("uCamPos");
    p.uFogColor = p.shader.Uniform("uFogColor");
    p.uFog = p.shader.Uniform("uFog");
    p.uTex = p.shader.Uniform("uTex");
    return true;
}

void QuadBatch::SetUniforms(Program& p) {
    // Uniforms are written to the program in use, so this comes first. They are sent at every
    // flush, because Begin only stores the values.
    p.shader.Use();
    gl::UniformMatrix4fv(p.uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
    gl::Uniform3f(p.uCamPos, camPos_.x, camPos_.y, camPos_.z);
    gl::Uniform3f(p.uFogColor, fogColor_.x, fogColor_.y, fogColor_.z);
    gl::Uniform3f(p.uFog, fog_.x, fog_.y, fog_.z);
    gl::Uniform1i(p.uTex, 0);
}

bool QuadBatch::Init(std::string* error) {
    // The shape program waits for the first rounded or radially filled quad.
    if (!BuildProgram(programs_[0], "quad", shaders::kQuadFragment, error)) return false;
    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &vbo_);
    gl::GenBuffers(1, &ibo_);
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    ringBytes_ = static_cast<std::size_t>(RingQuads) * 4 * sizeof(QuadVertex);
    ringUsed_ = 0;
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ringBytes_), nullptr, GL_STREAM_DRAW);
    std::vector<std::uint16_t> idx(static_cast<std::size_t>(RingQuads) * 6u);
    for (std::size_t q = 0; q < static_cast<std::size_t>(RingQuads); ++q) {
        // Indices are 16 bits wide, so RingQuads must not exceed 16384 (65536 vertices), or this
        // would wrap.
        const auto b = static_cast<std::uint16_t>(q * 4u);
        // Quad 2 starts at vertex 8 and gives 8, 9, 10 and 10, 11, 8; the corners must therefore
        // go round the edge in order.
        const std::uint16_t tri[6] = {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2),
                                      static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3), b};
        for (std::size_t k = 0; k < 6; ++k) idx[q * 6u + k] = tri[k];
    }
    // The vertex array records this binding, so it has to be made while vao_ is bound; Flush then
    // gets the indices by binding vao_ alone.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint16_t)), idx.data(),
                   GL_STATIC_DRAW);
    const GLsizei stride = sizeof(QuadVertex);
    const auto attrib = [&](GLuint i, GLint n, std::size_t off) {
        gl::EnableVertexAttribArray(i);
        gl::VertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(off));
    };
    attrib(0, 3, offsetof(QuadVertex, position));
    attrib(1, 2, offsetof(QuadVertex, uv));
    attrib(2, 4, offsetof(QuadVertex, color));
    attrib(3, 2, offsetof(QuadVertex, local));
    attrib(4, 4, offsetof(QuadVertex, shape));
    attrib(5, 4, offsetof(QuadVertex, fill));
    gl::BindVertexArray(0);
    vertices_.reserve(static_cast<std::size_t>(MaxQuads) * 4u);
    return true;
}

// What is pending was added under the old camera and fog, so it is drawn before they change.
void QuadBatch::Begin(const glm::mat4& viewProj, const glm::vec3& camPos, const glm::vec3& fogColor, const glm::vec3& fog) {
    Flush();
    viewProj_ = viewProj;
    camPos_ = camPos;
    fogColor_ = fogColor;
    fog_ = fog;
}

void QuadBatch::Add(GLuint texture, BlendMode blend, QuadProgram program, const glm::vec3 corners[4],
                    const glm::vec2 locals[4], const glm::vec4& uv, const glm::vec4& color, const glm::vec4& shape,
                    const QuadFill& fill) {
    // Blend does not split a batch, because it travels inside each vertex.
    if (!vertices_.empty() && (texture != texture_ || program != program_)) Flush();
    // A batch stops at MaxQuads, which must not be above RingQuads, or Flush could not fit it in
    // the ring.
    if (vertices_.size() >= static_cast<std::size_t>(MaxQuads) * 4u) Flush();
    texture_ = texture;
    program_ = program;
    // Additive quads are premultiplied with no alpha (fill.w 1): under the one blend function
    // they add their colour and leave what is behind them whole.
    const glm::vec4 f(static_cast<float>(fill.method), fill.amount,
                      static_cast<float>(fill.origin + (fill.clockwise ? 4 : 0)), blend == BlendMode::Additive ? 1.0f : 0.0f);
    // Origin and direction share one number in f: origin 2 is sent as 2, or as 6 when clockwise,
    // so origins must stay within 0 to 3. The texture rectangle's corners are listed in the same
    // turn as `corners`.
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color, locals[i], shape, f});
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    Program& program = programs_[static_cast<int>(program_)];
    // Built on first use and tried only once, so a shader that fails does not cost a compile at
    // every flush.
    if (program_ == QuadProgram::Shape && !shapeTried_) {
        shapeTried_ = true;
        std::string error;
        if (!BuildProgram(program, "ui shape", shaders::kShapeFragment, &error))
            Log::Error("rounded and radially filled UI is drawn plain: " + error);
    }
    // Without its own program a shape draws as a plain quad: square, whole.
    SetUniforms(program.shader.id() ? program : programs_[0]);
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices_.size() * sizeof(QuadVertex);
    // With room for 1000 quads, 900 used and 200 pending, the batch starts again at 0. Asking for
    // fresh storage first leaves the old one to draws still under way; that is why the
    // unsynchronised mapping below never writes over vertices the GPU may be reading.
    if (ringUsed_ + bytes > ringBytes_) {
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ringBytes_), nullptr, GL_STREAM_DRAW);
        ringUsed_ = 0;
    }
    void* dst = gl::MapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(ringUsed_), static_cast<GLsizeiptr>(bytes),
                                   GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    // This batch is lost, but the ring position has not moved, so the next flush starts cleanly.
    if (!dst) {
        vertices_.clear();
        return;
    }
    std::memcpy(dst, vertices_.data(), bytes);
    gl::UnmapBuffer(GL_ARRAY_BUFFER);
    // Quads are drawn from the first quad of this part: the static index pattern counts
    // vertices from the start of the buffer, so the indices start at that quad too.
    const std::size_t firstQuad = ringUsed_ / (4 * sizeof(QuadVertex));
    ringUsed_ += bytes;
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    // One blend function for every quad (and blended mesh): each new one would be compiled.
    gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GLsizei quadCount = static_cast<GLsizei>(vertices_.size() / 4);
    gl::DrawElements(GL_TRIANGLES, quadCount * 6, GL_UNSIGNED_SHORT,
                     reinterpret_cast<void*>(firstQuad * 6 * sizeof(std::uint16_t)));
    // Unbound, so that an index buffer bound elsewhere later does not replace the one recorded in
    // vao_.
    gl::BindVertexArray(0);
    ++drawCalls_;
    quadsTotal_ += quadCount;
    vertices_.clear();
}

}  // namespace engine
