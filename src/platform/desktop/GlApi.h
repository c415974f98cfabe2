#pragma once
// The OpenGL entry points the renderer uses, loaded through SDL from whichever context was
// made (OpenGL ES 3.0, or a 3.3 core context where ES is missing): the same calls serve
// both, so nothing links against one GL library in particular.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

namespace engine {
class ProgramCache;
}

namespace engine::gl {

#define DRESSUP_GL_FUNCTIONS(X)                                   \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                      \
    X(PFNGLATTACHSHADERPROC, AttachShader)                        \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)            \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                            \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                          \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                  \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                  \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)              \
    X(PFNGLBUFFERDATAPROC, BufferData)                            \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                      \
    X(PFNGLCLEARPROC, Clear)                                      \
    X(PFNGLCLEARCOLORPROC, ClearColor)                            \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                      \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                      \
    X(PFNGLCREATESHADERPROC, CreateShader)                        \
    X(PFNGLCULLFACEPROC, CullFace)                                \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                      \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                      \
    X(PFNGLDELETESHADERPROC, DeleteShader)                        \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                    \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)            \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                              \
    X(PFNGLDEPTHMASKPROC, DepthMask)                              \
    X(PFNGLDISABLEPROC, Disable)                                  \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                            \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                        \
    X(PFNGLENABLEPROC, Enable)                                    \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)  \
    X(PFNGLFINISHPROC, Finish)                                    \
    X(PFNGLFLUSHPROC, Flush)                                      \
    X(PFNGLFRONTFACEPROC, FrontFace)                              \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                            \
    X(PFNGLGENTEXTURESPROC, GenTextures)                          \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                  \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                    \
    X(PFNGLGETERRORPROC, GetError)                                \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                          \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)              \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                        \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                          \
    X(PFNGLGETSTRINGPROC, GetString)                              \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)            \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                          \
    X(PFNGLMAPBUFFERRANGEPROC, MapBufferRange)                    \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                          \
    X(PFNGLREADPIXELSPROC, ReadPixels)                            \
    X(PFNGLSCISSORPROC, Scissor)                                  \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                        \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                            \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                      \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                      \
    X(PFNGLUNMAPBUFFERPROC, UnmapBuffer)                          \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                              \
    X(PFNGLUNIFORM1FVPROC, Uniform1fv)                            \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                              \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                              \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                              \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                              \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                            \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)          \
    X(PFNGLVIEWPORTPROC, Viewport)

#define DRESSUP_GL_DECLARE(type, name) extern type name;
DRESSUP_GL_FUNCTIONS(DRESSUP_GL_DECLARE)
#undef DRESSUP_GL_DECLARE

// Optional entry points: null when the context lacks them (program binaries are core in
// OpenGL ES 3.0 but not in OpenGL 3.3).
extern PFNGLPROGRAMBINARYPROC ProgramBinary;
extern PFNGLGETPROGRAMBINARYPROC GetProgramBinary;
extern PFNGLPROGRAMPARAMETERIPROC ProgramParameteri;

// Loads every entry point from the current context. False (with the first missing name in
// `missing`) when the context lacks one.
bool Load(const char** missing);

// True when the current context is OpenGL ES (shaders then start with "#version 300 es").
bool IsEs();
void SetIsEs(bool es);

// The program cache of the current context, or null: set by the window that made the
// context and cleared when it goes, so programs built in between can be kept.
ProgramCache* CurrentProgramCache();
void SetProgramCache(ProgramCache* cache);

}  // namespace engine::gl
