// The object through which the effect drives OpenGL. This part holds what the
// assets need: the texture cache, texture binding with its upload, the slot
// textures of meshes and mesh drawing; the OpenGL state helpers and the 2D
// overlay projection come from GlStateHelpers. (Text drawing is in BitmapText.h.)
// All of it runs on the thread that owns the OpenGL context.
#pragma once
#include "render/GlStateHelpers.h"
#include "assets/Matrix4.h"
#include "assets/Mesh.h"
#include "render/TextureCache.h"

class RenderContext : public GlStateHelpers {
 public:
  RenderContext() = default;
  virtual ~RenderContext() = default;
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  // Binds `texture` for drawing, uploading it first when it is new or dirty.
  // A side above maxTextureSize() is first cut to it (bilinear), with a line
  // to the debugger output. kResultPointer for no texture, kResultFail for one
  // without pixels (the previous binding stays). An upload OpenGL rejects is
  // not reported: the texture stays not uploaded and the next bind tries again.
  // A mipmapped texture (Texture::isMipmapped) is uploaded with all its
  // smaller levels and filtered trilinearly, or as one level where OpenGL
  // refuses a smaller one.
  [[nodiscard]] ResultCode bindTexture(Texture* texture);

  // Loads the texture named in slot 0 of `mesh` through the cache: kResultFalse
  // when the slot already has one or has no name, kResultOk, or the failure.
  [[nodiscard]] ResultCode ensureSlotTexture(Mesh* mesh);
  // Removes slot 0's texture from the cache and clears the slot: kResultFalse
  // when the slot has no texture or no name. Several meshes may share one
  // texture: the first release removes it, the later ones only clear.
  [[nodiscard]] ResultCode releaseSlotTexture(Mesh* mesh);

  // Draws `mesh` with client arrays (switched on and off by its flags) and one
  // glDrawElements. Binds no texture and sets no colour or matrix.
  // kResultFail for no mesh, an unknown kind, or indices that name a vertex
  // the mesh's arrays do not hold (nothing is drawn then).
  [[nodiscard]] ResultCode drawMesh(const Mesh* mesh);

  // glLoadMatrixf of `matrix` on the current matrix stack.
  [[nodiscard]] ResultCode loadMatrix(const Matrix4* matrix);

  // The largest texture side OpenGL accepts (GL_MAX_TEXTURE_SIZE); 0 = no limit.
  virtual int maxTextureSize() const;

  TextureCache textureCache;
};

// glDeleteTextures of the texture's uploaded name (kResultFalse when it has none), then glName 0.
[[nodiscard]] ResultCode deleteGlTexture(Texture& texture);
