/*
 * Renders one still picture of falling glyph streams with fixed-function OpenGL, through an OSMesa
 * context that draws into memory. previewScene() uploads the textures, builds a glyph list from a
 * fixed random seed, sorts it, and draws the flat glyphs, then the solid ones, then the optional
 * overlays. The helpers share state through the current GL context: cellQuad() and text() use
 * whatever texture, colour and matrices the caller has set. Depth testing is never enabled, so
 * drawing order decides what covers what.
 */
#include "ScenePreview.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/osmesa.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "GlyphSets.h"
#include "PreviewTexture.h"
#include "ToolRandom.h"

namespace {

constexpr float kBase[3] = {100 / 255.0f, 225 / 255.0f, 117 / 255.0f};
constexpr float kHighlight[3] = {200 / 255.0f, 255 / 255.0f, 217 / 255.0f};
constexpr float kCameraZ = -520.0f;  // -500 - 2 x the default zoom speed

// Row 0 of the 12 x 8 cells is at the top of the texture (v = 1). Code 13 is column 1, row 1: u
// runs from 1/12 to 2/12 and v from 0.875 down to 0.75. Codes must stay within 0 to 95.
void cellQuad(int code, float half) {
  const float u0 = (code % 12) / 12.0f, u1 = u0 + 1 / 12.0f;
  const float vTop = 1.0f - (code / 12) * 0.125f, vBottom = vTop - 0.125f;
  glBegin(GL_QUADS);
  glTexCoord2f(u0, vBottom), glVertex2f(-half, -half);
  glTexCoord2f(u1, vBottom), glVertex2f(half, -half);
  glTexCoord2f(u1, vTop), glVertex2f(half, half);
  glTexCoord2f(u0, vTop), glVertex2f(-half, half);
  glEnd();
}

// One line of bitmap-font text: one unit per character, cells by the font's table.
void text(const std::string& line, float x, float y) {
  const std::u32string table = fontCharacterTable();
  glBegin(GL_QUADS);
  for (std::size_t j = 0; j < line.size(); ++j) {
    const std::size_t k = table.rfind(char32_t(line[j]));
    // A character without a cell draws nothing but still takes up its unit, because x0 is computed
    // from j.
    if (k == std::u32string::npos) continue;
    const float s0 = (k % 12) / 12.0f, s1 = s0 + 1 / 12.0f, tTop = 1.0f - (k / 12) / 8.0f, tBottom = tTop - 0.125f;
    const float x0 = x + j;
    glTexCoord2f(s0, tBottom), glVertex2f(x0, y);
    glTexCoord2f(s1, tBottom), glVertex2f(x0 + 1, y);
    glTexCoord2f(s1, tTop), glVertex2f(x0 + 1, y + 1);
    glTexCoord2f(s0, tTop), glVertex2f(x0, y + 1);
  }
  glEnd();
}

// Sets up a plane of w x h units with the origin at the bottom left. Culling and coordinate
// generation may still be on from the solid pass, and generated coordinates would replace those
// given per vertex. Blending becomes additive, so a caller that wants ordinary alpha blending must
// set it afterwards.
void begin2D(float w, float h) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, w, 0, h, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_CULL_FACE);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

const ArtTexture& textureByResource(const Artwork& art, const std::string& resource) {
  for (const ArtTexture& t : art.textures)
    if (t.resource == resource) return t;
  // An unknown name falls back to the first texture, so art.textures must not be empty.
  return art.textures.front();
}

}  // namespace

ArtImage previewScene(const Artwork& art, const SceneChoice& choice, int width, int height) {
  // OSMesa renders straight into this buffer, so it must stay alive and unmoved while the context
  // draws; 4 bytes per pixel match OSMESA_RGBA.
  std::vector<std::uint8_t> frame(std::size_t(width) * height * 4);
  OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 0, nullptr);
  if (!context || !OSMesaMakeCurrent(context, frame.data(), GL_UNSIGNED_BYTE, width, height)) {
    std::fprintf(stderr, "no offscreen OpenGL context for the scene preview\n");
    if (context) OSMesaDestroyContext(context);
    return ArtImage(width, height, 3);
  }
  const GLuint glyphs = uploadPreviewTexture(art.textures[choice.glyphTexture].image);
  const GLuint reflection = uploadPreviewTexture(textureByResource(art, "reflection").image);
  const GLuint spark = uploadPreviewTexture(textureByResource(art, "spark").image);
  const std::vector<ArtMesh>& meshes = art.meshSets[choice.meshSet].meshes;

  glViewport(0, 0, width, height);
  glClearColor(0.0f, 24 / 255.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(50.0, 1.33, 1.0, 2500.0);
  glMatrixMode(GL_MODELVIEW);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // This selects the generation mode; the solid pass switches generation on, glyph by glyph.
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  // Streams: 70 % flat (z -1000 to 0, spacing 10), 30 % solid (z -100 to 100,
  // spacing 15), drawn far to near like the saver's sort by distance.
  struct Glyph {
    // angle is in radians about the vertical axis; brightness ends up as the alpha.
    float x, y, z, brightness, angle;
    bool head, solid, spark;
    // An atlas cell for a flat glyph, an index into the mesh set for a solid one.
    int code;
  };
  std::vector<Glyph> list;
  ToolRandom random(7);
  for (int s = 0; s < 260; ++s) {
    const bool solid = random.below(100) < 30;
    const float spacing = solid ? 15.0f : 10.0f;
    const float z = solid ? float(random.unit() * 200 - 100) : float(random.unit() * -1000);
    // What a 50-degree angle spans at this depth. For z = 0 that is 2 x tan(25 degrees) x 520,
    // about 485, taken as the width: hx is about 242 and hy, through the 1.33 aspect ratio, about
    // 182.
    const float h = 2.0f * std::tan(25.0f * float(M_PI) / 180.0f) * std::fabs(z + kCameraZ);
    const float hx = h / 2, hy = h / 1.33f / 2;
    const float x = float((random.unit() * 2 - 1) * hx);
    const int n = solid ? 7 + random.below(18) : 10 + random.below(90);
    const int steps = random.below(int(2 * hy / spacing) + 1);
    const bool sparking = random.below(100) < 20;
    const float angle = random.below(100) < 10 ? float(random.unit() * 2 - 1) : 0.0f;
    // Glyph 0 is the head and the lowest; i = steps lies on the top edge hy, so nothing is placed
    // above it.
    for (int i = 0; i < n && i <= steps; ++i) {
      // Falls from 1 at the head to 0 halfway along: with n = 10, glyph 1 gets 1 - 1/9 = 0.89,
      // glyph 4 gets 0.33 and glyph 5 gets 0, which ends the stream. The i < n test keeps the
      // divisor at 1 or more.
      const float brightness = 1.0f - float(i) / float(n - i);
      if (brightness <= 0) break;
      const float y = hy - (steps - i) * spacing;
      list.push_back({x, y, z, brightness, angle, i == 0, solid, sparking && i == 0,
                      random.below(solid ? int(meshes.size()) : choice.codeCount)});
    }
  }
  // Squared distances give the same order without a root. They are measured from the origin of the
  // glyph coordinates, before place() shifts the scene.
  std::sort(list.begin(), list.end(), [](const Glyph& a, const Glyph& b) {
    return a.x * a.x + a.y * a.y + a.z * a.z > b.x * b.x + b.y * b.y + b.z * b.z;
  });
  // The eye depth becomes g.z - 220, so between -120 and -1220, inside the near and far planes.
  // The rotation comes last in the calls and thus acts first on the vertices, turning a glyph
  // about its own centre.
  auto place = [&](const Glyph& g) {
    glLoadIdentity();
    glTranslatef(0, 0, kCameraZ + 300.0f);
    glTranslatef(g.x, g.y, g.z);
    glRotatef(g.angle * 180.0f / float(M_PI), 0, 1, 0);
  };
  auto colour = [&](const Glyph& g, float scale) {
    const float* c = g.head ? kHighlight : kBase;
    glColor4f(c[0], c[1], c[2], g.brightness * scale);
  };
  // Draws in the matrix left by place(), so it must follow that call for the same glyph. It leaves
  // coordinate generation off and texturing on, and binds `rebind` again so that the next glyph
  // does not show the spark texture.
  auto sparkle = [&](const Glyph& g, GLuint rebind) {
    colour(g, 0.5f);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, spark);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(-20, -20);
    glTexCoord2f(1, 0), glVertex2f(20, -20);
    glTexCoord2f(1, 1), glVertex2f(20, 20);
    glTexCoord2f(0, 1), glVertex2f(-20, 20);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, rebind);
  };

  // Flat pass.
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, glyphs);
  for (const Glyph& g : list) {
    if (g.solid) continue;
    place(g);
    colour(g, 1.0f);
    cellQuad(g.code, 5.0f);
    if (g.spark) sparkle(g, glyphs);
  }
  // Solid pass.
  glEnable(GL_CULL_FACE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  for (const Glyph& g : list) {
    if (!g.solid) continue;
    // Set again for each glyph, since sparkle() changes this state.
    if (choice.mirrored) {
      glEnable(GL_TEXTURE_2D);
      glEnable(GL_TEXTURE_GEN_S);
      glEnable(GL_TEXTURE_GEN_T);
      glBindTexture(GL_TEXTURE_2D, reflection);
    } else {
      glDisable(GL_TEXTURE_2D);
    }
    place(g);
    colour(g, 1.0f);
    const ArtMesh& m = meshes[g.code];
    // GL keeps just the pointers and reads the arrays during glDrawElements, so the mesh must not
    // change in between. No lighting is set up here; the normals serve the sphere map.
    glVertexPointer(3, GL_FLOAT, 0, m.positions.data());
    glNormalPointer(GL_FLOAT, 0, m.normals.data());
    glDrawElements(GL_TRIANGLES, GLsizei(m.indices.size()), GL_UNSIGNED_INT, m.indices.data());
    if (g.spark) sparkle(g, reflection);
  }
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);

  if (choice.withOverlays) {
    const GLuint overlay = uploadPreviewTexture(textureByResource(art, "overlay_font").image);
    const GLuint message = uploadPreviewTexture(textureByResource(art, "message_font").image);
    const GLuint logo = uploadPreviewTexture(textureByResource(art, "logo").image);
    glColor4f(kHighlight[0], kHighlight[1], kHighlight[2], 1.0f);
    begin2D(100, 50);
    glBindTexture(GL_TEXTURE_2D, overlay);
    text("12/18/2026", 89, 48);
    text("2:47:09 PM", 89, 47);
    text("Frames: 60", 1, 48);
    // One unit is one character, so 15 units centre the 8 characters of the first line at (15 - 8)
    // / 2 = 3.5 and the 9 of the second at 3.
    begin2D(15, 7);
    glBindTexture(GL_TEXTURE_2D, message);
    text("Sit back", 3.5f, 3.5f);
    text("and watch", 3.0f, 2.7f);
    begin2D(80, 60);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // White leaves the logo's own colours unchanged under GL_MODULATE.
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, logo);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(29.76f, 45.44f);
    glTexCoord2f(1, 0), glVertex2f(50.24f, 45.44f);
    glTexCoord2f(1, 1), glVertex2f(50.24f, 50.56f);
    glTexCoord2f(0, 1), glVertex2f(29.76f, 50.56f);
    glEnd();
  }
  // The buffer is read directly below, so rendering has to be complete first.
  glFinish();

  ArtImage picture(width, height, 3);
  // GL's rows run from the bottom up, so picture row 0 takes frame row height - 1; the alpha byte
  // is dropped.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) std::copy_n(&frame[(std::size_t(height - 1 - y) * width + x) * 4], 3, picture.at(x, y));
  OSMesaDestroyContext(context);
  return picture;
}
