#pragma once
// GLSL bodies of the renderer's programs, shared by OpenGL ES 3.0 and OpenGL 3.3 core (the
// version line is added when they are built, see GlShader).
namespace engine::shaders {

// Full-screen sky: a vertical gradient by view direction with a soft sun glow.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// Lit meshes: wrapped diffuse key light, hemisphere ambient, soft specular and rim, fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// Quads of every kind (sprites, glyphs, particles, blob shadows, UI): textured and tinted,
// with a rounded-rectangle edge, fills (horizontal, vertical, radial) and fog.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

}  // namespace engine::shaders
