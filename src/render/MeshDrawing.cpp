// Drawing a mesh with client vertex arrays and one glDrawElements.
#include "base/OpenGL.h"
#include "render/RenderContext.h"

namespace {

void setClientArray(GLenum array, bool enabled) {
  if (enabled)
    glEnableClientState(array);
  else
    glDisableClientState(array);
}

}  // namespace

ResultCode RenderContext::drawMesh(const Mesh* mesh) {
  if (!mesh) return kResultFail;
  if (!mesh->isDrawable()) return kResultFail;

  const std::uint32_t flags = mesh->flags;
  // Client array state outlasts the call, so each array is switched off as well as on; otherwise a
  // mesh without normals would read those of the mesh before it.
  setClientArray(GL_VERTEX_ARRAY, flags & meshflags::kPositions);
  if (flags & meshflags::kPositions) glVertexPointer(3, GL_FLOAT, 0, mesh->positions.data());
  setClientArray(GL_TEXTURE_COORD_ARRAY, flags & meshflags::kTexCoords);
  if (flags & meshflags::kTexCoords) glTexCoordPointer(2, GL_FLOAT, 0, mesh->texCoords.data());
  setClientArray(GL_NORMAL_ARRAY, flags & meshflags::kNormals);
  if (flags & meshflags::kNormals) glNormalPointer(GL_FLOAT, 0, mesh->normals.data());
  setClientArray(GL_COLOR_ARRAY, flags & meshflags::kColours);
  // Three components per colour make OpenGL take alpha as 1, so the opacity given to setColor has
  // no effect on such a mesh.
  if (flags & meshflags::kColours) glColorPointer(3, GL_FLOAT, 0, mesh->colours.data());

  if (mesh->indices.size() > 0)
    glDrawElements(primitiveGlMode(mesh->kind), mesh->indices.size(), GL_UNSIGNED_INT, mesh->indices.data());
  return kResultOk;
}

// The leading :: picks the free function; without it this method would call itself without end.
ResultCode RenderContext::loadMatrix(const Matrix4* matrix) { return ::loadMatrix(matrix); }
