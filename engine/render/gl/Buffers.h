#pragma once
// GPU buffers: the cached meshes (one vertex array each, uploaded on first use) and a stream
// buffer refilled every frame for instanced quads and ribbons.

#include <cstddef>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"

namespace engine::gl {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLsizei vertexCount = 0;
};

class MeshBuffers {
 public:
  MeshBuffers() = default;
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;
  ~MeshBuffers();
  // The GPU copy of the mesh-cache entry with that index.
  const GpuMesh& Get(std::size_t meshIndex);

 private:
  std::vector<GpuMesh> meshes_;
};

// A vertex buffer and its vertex array for data written once per frame. Its storage is orphaned
// before each write, so the driver never waits for last frame's draw.
class StreamBuffer {
 public:
  struct Attribute {
    GLint components;
    std::size_t offset;  // bytes into a record
  };
  // Records of `stride` bytes; perInstance: each record feeds one instance instead of one vertex.
  StreamBuffer(std::size_t stride, std::initializer_list<Attribute> attributes, bool perInstance);
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;
  ~StreamBuffer();

  // Uploads count records and binds the vertex array.
  void Upload(const void* data, std::size_t count);
  void Bind() const { glBindVertexArray(vao_); }

 private:
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  std::size_t stride_;
  std::size_t capacity_ = 0;  // bytes
};

}  // namespace engine::gl
