#pragma once
// GLSL 330 core sources of the renderer's programs.

namespace engine::gl::shaders {

// Meshes: world position, normal and texture coordinates for the fragment stage.
extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kOverlayFragment;
extern const char* const kGlowFragment;
// A full-screen triangle with the sky's gradient.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Instanced quads (sprites, particles, blob shadows): each instance a centre, two axes, a colour,
// a generated shape and a fill.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
// Coloured triangles built on the CPU (trails and lines).
extern const char* const kRibbonVertex;
extern const char* const kRibbonFragment;

}  // namespace engine::gl::shaders
