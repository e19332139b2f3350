/*
 * Copies the picture into a flipped buffer and hands that to OpenGL, changing the current texture
 * binding and unpack alignment.
 */
#include "PreviewTexture.h"

#include <algorithm>
#include <vector>

GLuint uploadPreviewTexture(const ArtImage& image) {
  std::vector<std::uint8_t> rows(image.pixels.size());
  const std::size_t rowBytes = std::size_t(image.width) * image.channels;
  for (int y = 0; y < image.height; ++y)
    std::copy_n(image.at(0, image.height - 1 - y), rowBytes, rows.begin() + y * rowBytes);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows are packed without padding; at the default alignment of 4, a 30-byte row would be read as
  // 32.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, image.channels, image.width, image.height, 0,
               image.channels == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, rows.data());
  return name;
}
