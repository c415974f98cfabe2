#pragma once
// GLSL bodies of the renderer's programs, shared by OpenGL ES 3.0 and OpenGL 3.3 core (the
// version line is added when they are built, see GlShader). They are kept lean per pixel:
// on a software rasteriser every instruction of a fragment shader runs for every pixel
// whatever its branches, and vertices are shaded on one thread while pixels spread over
// all of them; and every varying costs each triangle's set-up. So meshes are lit and fogged
// per vertex with cheap maths (no pow, no exp), and quads mostly sample and blend.
namespace engine::shaders {

// The sky: a coarse grid over the screen whose vertices carry the gradient by view direction
// and the sun's glow; the pixels only interpolate. Its rows crowd towards the horizon, where
// the gradient turns fastest (SceneRenderer places them each frame): few triangles, whose
// edges a software rasteriser pays for, and next to no work per pixel.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// Lit meshes: wrapped diffuse key light, hemisphere ambient, soft specular and rim, a soft
// highlight shoulder and fog, per vertex; an optional texture (its texels lit per pixel).
extern const char* const kMeshVertex;
extern const char* const kMeshTexturedVertex;
extern const char* const kMeshFragment;          // untextured: colour and fog only
extern const char* const kMeshTexturedFragment;

// Plain quads: sprites, glyphs, particles and blob shadows (their soft shapes are
// pictures in the atlas), UI images without rounding: texture times colour, with fog.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
// UI shapes: a rounded-rectangle edge (or a wide soft edge for shadows) and radial fills.
extern const char* const kShapeFragment;

}  // namespace engine::shaders
