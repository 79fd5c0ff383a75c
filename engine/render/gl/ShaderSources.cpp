#include "engine/render/gl/ShaderSources.h"

namespace engine::gl::shaders {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
invariant gl_Position;  // overlays redraw the same triangles at exactly the same depth
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

// Flat shading: the normal is the face's, the same at every pixel of a triangle. Ambient light
// blends from the ground's to the sky's with the normal's height, so that faces turned away from
// the sun still read; fog eases distant things into the horizon's colour.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform float uAlpha;
uniform int uPattern;
uniform vec4 uPatternColor;
uniform vec4 uTexST;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 base = uColor;
  if (uPattern != 0) {
    vec2 t = vUv * uTexST.xy + uTexST.zw;
    float m = uPattern == 1 ? step(0.5, fract(t.x))
                            : mod(floor(t.x * 2.0) + floor(t.y * 2.0), 2.0);
    base = mix(base, uPatternColor, m);
  }
  float sun = max(dot(n, uSunDir), 0.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 lit = base.rgb * (ambient + uSunColor * sun) + uEmission.rgb;
  float fog = clamp((distance(vWorldPos, uCameraPos) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
  fragColor = vec4(mix(lit, uFogColor.rgb, fog), base.a * uAlpha);
}
)";

const char* const kUnlitFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform float uAlpha;
uniform float uFill;
out vec4 fragColor;
void main() {
  if (vUv.x > uFill) discard;
  fragColor = vec4(uColor.rgb, uColor.a * uAlpha);
}
)";

// Over the object's own surface: a flat wash of colour, or with rim toward the edges only, which
// reads as a glowing silhouette.
const char* const kOverlayFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform float uAlpha;
uniform float uRim;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float facing = abs(dot(n, normalize(uCameraPos - vWorldPos)));
  float edge = clamp(pow(1.0 - facing, 2.0) * 1.6 + 0.2, 0.0, 1.0);
  float strength = mix(1.0, edge, clamp(uRim, 0.0, 1.0));
  fragColor = vec4(uColor.rgb, clamp(uColor.a * uAlpha * strength, 0.0, 1.0));
}
)";

// The glow picture is a soft diagonal band across a unit square; the square is laid over the
// object's screen rectangle and slid by the texture offset, so that moving the offset sweeps it.
const char* const kGlowFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uBound;
uniform vec2 uViewport;
uniform vec2 uGlowOffset;
uniform vec4 uColor;
uniform float uAlpha;
out vec4 fragColor;
void main() {
  vec2 viewport = gl_FragCoord.xy / uViewport;
  vec2 extent = max(vec2(uBound.y - uBound.x, uBound.w - uBound.z), vec2(0.0001));
  vec2 t = (viewport - uBound.xz) / extent + uGlowOffset;
  if (any(lessThan(t, vec2(0.0))) || any(greaterThan(t, vec2(1.0)))) discard;
  float d = (t.x + t.y - 1.0) / 0.22;
  float band = exp(-d * d);
  fragColor = vec4(uColor.rgb, clamp(uColor.a * uAlpha * band, 0.0, 1.0));
}
)";

const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vNdc = corner * 2.0 - 1.0;
  gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec4 uSkyTop;
uniform vec4 uSkyHorizon;
out vec4 fragColor;
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPos);
  float up = clamp(dir.y, 0.0, 1.0);
  fragColor = vec4(mix(uSkyHorizon.rgb, uSkyTop.rgb, pow(up, 0.55)), 1.0);
}
)";

const char* const kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec3 aAxisX;
layout(location = 2) in vec3 aAxisY;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aShapeFill;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
flat out int vShape;
out float vFill;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
  vUv = corner;
  vColor = aColor;
  vShape = int(aShapeFill.x + 0.5);
  vFill = aShapeFill.y;
  vec3 world = aCenter + aAxisX * (corner.x - 0.5) + aAxisY * (corner.y - 0.5);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Shapes as distance fields over the quad, with edges softened by a pixel's width. The numbers
// follow engine::SpriteShape; 7 is the blob shadow's soft disc.
const char* const kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vShape;
in float vFill;
out vec4 fragColor;
float edge(float d) { float w = max(fwidth(d), 0.0001); return clamp(0.5 - d / w, 0.0, 1.0); }
void main() {
  if (vUv.x > vFill) discard;
  vec2 p = vUv * 2.0 - 1.0;
  float r = length(p);
  float a = 1.0;
  if (vShape == 1) a = edge(r - 1.0);
  else if (vShape == 2) a = edge(abs(r - 0.82) - 0.18);
  else if (vShape == 3) a = edge(max(abs(p.x) * 0.866 + p.y * 0.5, -p.y) - 0.5);
  else if (vShape == 4) a = edge(abs(p.x) + abs(p.y) - 1.0);
  else if (vShape == 5) a = pow(clamp(1.0 - r, 0.0, 1.0), 1.6);
  else if (vShape == 6) { vec2 q = abs(p) - vec2(0.6); a = edge(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - 0.4); }
  else if (vShape == 7) a = 1.0 - smoothstep(0.0, 1.0, r);
  float alpha = vColor.a * a;
  if (alpha <= 0.002) discard;
  fragColor = vec4(vColor.rgb, alpha);
}
)";

const char* const kRibbonVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kRibbonFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace engine::gl::shaders
