// The floor for a window's first frame: SDL2 opens a window of the size asked for (pixels) with an
// OpenGL 3.3 core context, clears it, shows it once and quits. Nothing of the game is in it.
//
// With "lit", the floor is the least a program must do to show a lit world: it asks for the window
// the game asks for (resizable, high-DPI), and its first frame draws one lit, depth-tested mesh (a
// box shaded by a sun and an ambient term) over the clear. The game multisamples into a picture of
// its own where the renderer is not a software one; the floor, like the game under a software
// renderer, draws straight into the window.
//
//   minimal-first-frame [WIDTH HEIGHT [lit]]

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
out vec3 vNormal;
void main() {
  vNormal = aNormal;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
})";

constexpr const char* kFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec3 uSunDir;
out vec4 fragColor;
void main() {
  float sun = max(dot(normalize(vNormal), uSunDir), 0.0);
  fragColor = vec4(vec3(0.35, 0.6, 0.3) * (0.35 + 0.65 * sun), 1.0);
})";

GLuint Stage(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// A unit box: six faces of two triangles, position and normal per vertex.
void DrawLitBox() {
  float vertices[36 * 6];
  int n = 0;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.f, 1.f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
      for (const auto& c : corners) {
        float p[3], normal[3] = {0, 0, 0};
        p[axis] = side;
        p[u] = c[0] * side;
        p[v] = c[1];
        normal[axis] = side;
        for (float x : p) vertices[n++] = x * 0.5f;
        for (float x : normal) vertices[n++] = x;
      }
    }
  const GLuint vs = Stage(GL_VERTEX_SHADER, kVertex);
  const GLuint fs = Stage(GL_FRAGMENT_SHADER, kFragment);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glUseProgram(program);
  // A view from above and to the side, as a fixed matrix (column major): enough to show three faces.
  const float viewProj[16] = {0.9f, -0.3f, 0.f, 0.f, 0.f, 0.9f, 0.3f, 0.f, 0.5f, 0.4f, -0.5f, 0.f, 0.f, 0.f, 0.5f, 1.f};
  glUniformMatrix4fv(glGetUniformLocation(program, "uViewProj"), 1, GL_FALSE, viewProj);
  glUniform3f(glGetUniformLocation(program, "uSunDir"), 0.48f, 0.8f, 0.36f);
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnable(GL_DEPTH_TEST);
  glDrawArrays(GL_TRIANGLES, 0, 36);
}

}  // namespace

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 540;
  const int height = argc > 2 ? std::atoi(argv[2]) : 960;
  const bool lit = argc > 3 && std::strcmp(argv[3], "lit") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags = SDL_WINDOW_OPENGL | (lit ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
  SDL_Window* window =
      SDL_CreateWindow("first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "no OpenGL context: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  glViewport(0, 0, width, height);
  glClearColor(0.4f, 0.7f, 0.9f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (lit) DrawLitBox();
  SDL_GL_SwapWindow(window);
  glFinish();
  // When the frame was shown (wall clock, ns), for the start-up script; the game's log line after
  // its first frame is the game's mark.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("first frame shown at %lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
