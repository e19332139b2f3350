/*
 * Draws each mesh into its own square viewport of one offscreen frame, then copies that frame into
 * a picture. The OpenGL state is set once before the loop, while viewport, projection and view are
 * rebuilt for each mesh. The frame vector is the memory OpenGL draws into, so it has to outlive
 * the context's drawing.
 */
#include "MeshPreview.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/osmesa.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "PreviewTexture.h"

ArtImage previewMeshes(const std::vector<ArtMesh>& meshes, const ArtImage& reflectionMap, int columns,
                       int cellPixels, bool mirrored) {
  const int rows = int((meshes.size() + columns - 1) / columns);
  // The row count is rounded up: 13 meshes in 6 columns give (13 + 5) / 6 = 3 rows. An empty list
  // still gets one row, so the frame is never without height for that reason.
  const int width = columns * cellPixels, height = std::max(1, rows) * cellPixels;
  std::vector<std::uint8_t> frame(std::size_t(width) * height * 4);
  OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
  if (!context || !OSMesaMakeCurrent(context, frame.data(), GL_UNSIGNED_BYTE, width, height)) {
    std::fprintf(stderr, "no offscreen OpenGL context for the mesh previews\n");
    if (context) OSMesaDestroyContext(context);
    return ArtImage(width, height, 3);
  }

  const GLuint texture = uploadPreviewTexture(reflectionMap);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);

  glClearColor(0.0f, 24 / 255.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_NORMALIZE);
  if (mirrored) {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
  }
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);

  for (std::size_t i = 0; i < meshes.size(); ++i) {
    const ArtMesh& mesh = meshes[i];
    const int column = int(i % columns), row = int(i / columns);
    // Viewports count from the bottom, so row 0 is placed at the top of the frame.
    glViewport(column * cellPixels, height - (row + 1) * cellPixels, cellPixels, cellPixels);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(30.0, 1.0, 1.0, 200.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const auto lo = mesh.boundsMin(), hi = mesh.boundsMax();
    // Every mesh fills its view: the distance follows its largest side.
    const float extent = std::max({hi[0] - lo[0], hi[1] - lo[1], 4.0f});
    // At 3.2 extents a 30 degree view is about 1.71 extents high. The minimum extent of 4 keeps
    // the camera at least 12.8 units away, so smaller meshes look smaller.
    glTranslatef(0.0f, 0.0f, -3.2f * extent);
    // Turned by a different amount each, as the rotating rain shows them.
    glRotatef(-12.0f, 1.0f, 0.0f, 0.0f);
    // The angle runs from -35 to 35 degrees in steps of 14, then starts again. Vertices meet these
    // calls in reverse: centred first, then turned, tilted and moved away.
    glRotatef(-35.0f + 14.0f * float(i % 6), 0.0f, 1.0f, 0.0f);
    glTranslatef(-(lo[0] + hi[0]) / 2, -(lo[1] + hi[1]) / 2, -(lo[2] + hi[2]) / 2);
    glColor4f(100 / 255.0f, 225 / 255.0f, 117 / 255.0f, 1.0f);
    glVertexPointer(3, GL_FLOAT, 0, mesh.positions.data());
    glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, mesh.indices.data());
  }
  glFinish();

  ArtImage picture(width, height, 3);
  // The frame has its bottom row first and four bytes per pixel; the copy flips the rows and drops
  // alpha.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      std::copy_n(&frame[(std::size_t(height - 1 - y) * width + x) * 4], 3, picture.at(x, y));
  glDeleteTextures(1, &texture);
  OSMesaDestroyContext(context);
  return picture;
}
