// One picture in memory as tightly packed RGB or RGBA bytes in OpenGL row
// order (bottom row first), with the OpenGL texture name it was uploaded
// under. The pixels stay for the texture's whole life, so a new OpenGL context
// can be given them again.
//
// Its record (the payload of a texture resource or ".tex" file):
//   u8 magic 0x47, u8 version 1, u32 width, u32 height, u32 bytes per pixel,
//   the name's array block, then width × height × bytes per pixel pixel bytes.
// Reading refuses, with kResultFail and the texture unchanged: a wrong magic,
// a version above 1, a header or name block that runs past the payload, bytes
// per pixel other than 3 or 4, a side of 0 (unless all three sizes are 0, the
// empty texture), and pixel data that ends short. The one tolerated shortfall
// is that of records written without a name block: their first twelve pixel
// bytes read as an empty name, and when the pixels then end at most those
// twelve bytes short, the missing bytes are taken as zero.
#pragma once
#include <cstdint>
#include <memory>

#include "assets/NameString.h"
#include "assets/Serializable.h"

class Texture : public Serializable {
 public:
  static constexpr std::uint8_t kRecordMagic = 0x47;
  static constexpr std::uint8_t kRecordVersion = 1;
  static constexpr std::size_t kRecordHeaderBytes = 14;

  Texture() = default;
  // Frees the pixels and the name; the OpenGL texture is deleteGlTexture's job (render/RenderContext.h).
  ~Texture() override = default;

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t bytesPerPixel() const { return bytesPerPixel_; }
  bool hasPixels() const { return pixels_ != nullptr; }
  std::uint8_t* pixels() { return pixels_.get(); }
  const std::uint8_t* pixels() const { return pixels_.get(); }
  std::size_t pixelBytes() const;
  std::uint32_t glName() const { return glName_; }
  bool isDirty() const { return dirty_; }
  // Whether its uploads also give OpenGL the smaller levels and filter them
  // trilinearly (render/TextureBinding.cpp), for a picture drawn far smaller
  // than it is, with the choice of level moved by levelBias (negative:
  // sharper). Not part of the record; kept through loads and clears.
  bool isMipmapped() const { return mipmapped_; }
  float mipmapLevelBias() const { return mipmapLevelBias_; }
  void setMipmapped(bool mipmapped, float levelBias = 0.0f) {
    mipmapped_ = mipmapped;
    mipmapLevelBias_ = levelBias;
  }
  const NameString& name() const { return name_; }
  [[nodiscard]] ResultCode setName(const char* text) { return name_.set(text); }

  // Frees the pixels: all sizes 0, glName 0, dirty.
  void clear();
  // Replaces the picture by a black one of width × height pixels of 3 or 4
  // bytes (kResultInvalidArg otherwise); the texture is dirty.
  [[nodiscard]] ResultCode allocatePixels(std::int32_t width, std::int32_t height, std::int32_t bytesPerPixel);
  // Takes over a ready pixel buffer of width × height × bytesPerPixel bytes.
  void adoptPixels(std::unique_ptr<std::uint8_t[]> pixels, std::int32_t width, std::int32_t height,
                   std::int32_t bytesPerPixel);

  // Rescales the pixels, nearest or bilinear (see TextureResample.h). kResultFalse
  // when already that size (nothing changes), kResultFail without pixels or for a
  // side below 1, kResultOutOfMemory. Dirty afterwards.
  [[nodiscard]] ResultCode resample(std::int32_t newWidth, std::int32_t newHeight, bool bilinear, bool swapRedBlue);

  // Overwrites glName without touching OpenGL (after the context was recreated).
  void setGlName(std::uint32_t value) { glName_ = value; }
  // Records a finished upload: the name, and the pixels are no longer dirty.
  void markUploaded(std::uint32_t value) {
    glName_ = value;
    dirty_ = false;
  }

  // Image import (ImageImport.cpp): decodes a common image file, or the
  // resource of that name, into power-of-two RGB, with alpha by the naming rules.
  [[nodiscard]] ResultCode loadImage(const char* name, bool skipAlpha);
  // Turns an RGB texture into RGBA with the alpha taken from another image.
  [[nodiscard]] ResultCode mergeAlpha(const char* alphaName);

  [[nodiscard]] ResultCode serialize(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                                     std::size_t* sizeCounter, bool measureOnly) override;

 private:
  ResultCode readRecord(std::uint8_t* buffer, std::size_t length, std::size_t* sizeCounter);
  ResultCode writeRecord(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                         std::size_t* sizeCounter, bool measureOnly);

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t bytesPerPixel_ = 0;
  std::unique_ptr<std::uint8_t[]> pixels_;
  std::uint32_t glName_ = 0;
  bool dirty_ = true;
  bool mipmapped_ = false;
  float mipmapLevelBias_ = 0.0f;
  NameString name_;
};
