/*
 * Turns a pair of shader bodies into a linked GL program. Build puts the context's prelude before
 * each body, asks the current program cache for a stored program, and compiles and links when
 * there is none. A program built this way is offered to the cache. The object owns one program id
 * and replaces it only after a new one is ready, so a failed Build leaves the old program usable.
 */
#include "platform/desktop/GlShader.h"

#include <vector>

#include "platform/desktop/ProgramCache.h"

namespace engine {

namespace {

// Depends on gl::IsEs, so the flag must be set before Build. ES fragment shaders have no default
// float precision, hence the extra lines there; #version has to come first in the source.
std::string Prelude() {
    return gl::IsEs() ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
                      : "#version 330 core\n";
}

// Returns 0 on failure with the shader object already deleted, so the caller has nothing to
// release.
GLuint Compile(GLenum stage, const std::string& source, std::string_view name, std::string* error) {
    const GLuint s = gl::CreateShader(stage);
    const char* text = source.c_str();
    gl::ShaderSource(s, 1, &text, nullptr);
    gl::CompileShader(s);
    GLint ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        gl::GetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte is kept, so log.data() is a valid empty string when the driver
        // reports no log.
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        gl::GetShaderInfoLog(s, len, nullptr, log.data());
        if (error)
            *error = std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                     " shader does not compile: " + log.data();
        gl::DeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlShader::~GlShader() {
    if (program_ && gl::DeleteProgram) gl::DeleteProgram(program_);
}

bool GlShader::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                     std::string* error) {
    ProgramCache* cache = gl::CurrentProgramCache();
    const std::string prelude = Prelude();
    const std::string vertex = prelude + std::string(vertexBody), fragment = prelude + std::string(fragmentBody);
    if (cache) {
        // The cache is asked with the full sources, prelude included, so ES and core variants of
        // one body differ.
        if (const GLuint stored = cache->Load(name, vertex, fragment)) {
            if (program_) gl::DeleteProgram(program_);
            program_ = stored;
            return true;
        }
    }
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name, error);
    if (!fs) {
        gl::DeleteShader(vs);
        return false;
    }
    const GLuint p = gl::CreateProgram();
    gl::AttachShader(p, vs);
    gl::AttachShader(p, fs);
    // Some drivers give a linked program's binary back only when asked before linking.
    if (cache && cache->enabled() && gl::ProgramParameteri)
        gl::ProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    gl::LinkProgram(p);
    // GL keeps attached shaders alive until their program is deleted, so both can be released here
    // whether or not the link worked.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        gl::GetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        gl::GetProgramInfoLog(p, len, nullptr, log.data());
        if (error) *error = std::string(name) + " shader does not link: " + log.data();
        gl::DeleteProgram(p);
        return false;
    }
    if (cache) cache->Store(name, vertex, fragment, p);
    if (program_) gl::DeleteProgram(program_);
    program_ = p;
    return true;
}

}  // namespace engine
