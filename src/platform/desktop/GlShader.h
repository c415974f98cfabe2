#pragma once
// A linked GL program built from one body per stage; the version line is chosen for the
// context ("#version 300 es" or "#version 330 core"), so the bodies are shared.
#include <string>
#include <string_view>

#include "platform/desktop/GlApi.h"

namespace engine {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Compiles and links; on failure `error` names the shader and carries the driver's log.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, std::string* error);
    void Use() const { gl::UseProgram(program_); }
    GLint Uniform(const char* name) const { return gl::GetUniformLocation(program_, name); }
    GLuint id() const { return program_; }

private:
    GLuint program_ = 0;
};

}  // namespace engine
