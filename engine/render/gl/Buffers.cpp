/*
 * Owns the OpenGL vertex arrays and buffers for static meshes and for per-frame data. MeshBuffers
 * fills a slot per mesh-cache index on first request and then reuses it. StreamBuffer fixes its
 * layout once and takes new contents with each Upload. Constructors, uploads and destructors call
 * OpenGL, so its context must be current for them.
 */
#include "engine/render/gl/Buffers.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/MeshCache.h"

namespace engine::gl {

namespace {
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }
}  // namespace

MeshBuffers::~MeshBuffers() {
  for (const GpuMesh& m : meshes_) {
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
  }
}

const GpuMesh& MeshBuffers::Get(std::size_t meshIndex) {
  // Growing may move the elements, so a reference from an earlier Get holds only until a higher
  // index is requested.
  if (meshIndex >= meshes_.size()) meshes_.resize(meshIndex + 1);
  GpuMesh& m = meshes_[meshIndex];
  if (m.vao) return m;
  const MeshData& data = MeshCache::Global().At(meshIndex);
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  // Records the buffer bound at this moment in the vertex array, so the bind above must come
  // first.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
  glBindVertexArray(0);
  m.vertexCount = static_cast<GLsizei>(data.vertices.size());
  return m;
}

StreamBuffer::StreamBuffer(std::size_t stride, std::initializer_list<Attribute> attributes, bool perInstance)
    : stride_(stride) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  GLuint index = 0;
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, a.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), Offset(a.offset));
    // Advances the attribute once per instance rather than once per vertex.
    if (perInstance) glVertexAttribDivisor(index, 1);
    ++index;
  }
  glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void StreamBuffer::Upload(const void* data, std::size_t count) {
  const std::size_t bytes = count * stride_;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Grows at least twofold: from 1000 bytes, a need of 1200 gives 2000 and a need of 5000 gives
  // 5000. It never shrinks.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine::gl
