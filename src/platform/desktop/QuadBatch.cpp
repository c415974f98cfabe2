#include "platform/desktop/QuadBatch.h"

#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/Shaders.h"

namespace engine {

QuadBatch::~QuadBatch() {
    if (!gl::DeleteBuffers) return;
    if (vbo_) gl::DeleteBuffers(1, &vbo_);
    if (ibo_) gl::DeleteBuffers(1, &ibo_);
    if (vao_) gl::DeleteVertexArrays(1, &vao_);
}

bool QuadBatch::Init(std::string* error) {
    if (!shader_.Build("quad", shaders::kQuadVertex, shaders::kQuadFragment, error)) return false;
    uViewProj_ = shader_.Uniform("uViewProj");
    uCamPos_ = shader_.Uniform("uCamPos");
    uFogColor_ = shader_.Uniform("uFogColor");
    uFog_ = shader_.Uniform("uFog");
    uTex_ = shader_.Uniform("uTex");
    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &vbo_);
    gl::GenBuffers(1, &ibo_);
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(MaxQuads * 4 * sizeof(QuadVertex)), nullptr, GL_STREAM_DRAW);
    std::vector<std::uint32_t> idx(static_cast<std::size_t>(MaxQuads) * 6u);
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(MaxQuads); ++q) {
        const std::uint32_t b = q * 4u;
        const std::uint32_t tri[6] = {b, b + 1, b + 2, b + 2, b + 3, b};
        for (int k = 0; k < 6; ++k) idx[q * 6u + static_cast<std::uint32_t>(k)] = tri[k];
    }
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data(),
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

void QuadBatch::Begin(const glm::mat4& viewProj, const glm::vec3& camPos, const glm::vec3& fogColor, const glm::vec3& fog) {
    Flush();
    shader_.Use();
    gl::UniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    gl::Uniform3f(uCamPos_, camPos.x, camPos.y, camPos.z);
    gl::Uniform3f(uFogColor_, fogColor.x, fogColor.y, fogColor.z);
    gl::Uniform3f(uFog_, fog.x, fog.y, fog.z);
    gl::Uniform1i(uTex_, 0);
}

void QuadBatch::Add(GLuint texture, BlendMode blend, const glm::vec3 corners[4], const glm::vec2 locals[4],
                    const glm::vec4& uv, const glm::vec4& color, const glm::vec4& shape, QuadMode mode,
                    const QuadFill& fill) {
    if (!vertices_.empty() && (texture != texture_ || blend != blend_)) Flush();
    if (vertices_.size() >= static_cast<std::size_t>(MaxQuads) * 4u) Flush();
    texture_ = texture;
    blend_ = blend;
    const glm::vec4 f(static_cast<float>(fill.method), fill.amount,
                      static_cast<float>(fill.origin + (fill.clockwise ? 4 : 0)), static_cast<float>(mode));
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color, locals[i], shape, f});
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    shader_.Use();
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Orphan the buffer so the driver never waits on the previous batch.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(MaxQuads * 4 * sizeof(QuadVertex)), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)), vertices_.data());
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    if (blend_ == BlendMode::Additive) gl::BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GLsizei quadCount = static_cast<GLsizei>(vertices_.size() / 4);
    gl::DrawElements(GL_TRIANGLES, quadCount * 6, GL_UNSIGNED_INT, nullptr);
    gl::BindVertexArray(0);
    ++drawCalls_;
    quadsTotal_ += quadCount;
    vertices_.clear();
}

}  // namespace engine
