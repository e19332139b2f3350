// Reads a PNG file held in memory one row at a time: its compressed data is
// inflated as a stream and each row unfiltered against the one before, turned
// into 8-bit B, G, R, A pixels (16-bit samples keep their high byte, grey
// levels are spread over 0 to 255, palette entries take the tRNS alpha) and
// handed on, so that neither the inflated data nor the whole picture is held.
// Every chunk's length and CRC is checked. Interlaced files and the rare
// colour and depth pairs outside the PNG standard are left to the image kit.
#pragma once
#include <cstddef>
#include <cstdint>

class PngRowSink {
 public:
  virtual ~PngRowSink() = default;
  // The picture's size, told once before its first row; false stops the read.
  // `alphaChannel`: the file has alpha of its own (an alpha channel or a palette's tRNS).
  virtual bool begin(int width, int height, bool alphaChannel) = 0;
  // Row `y`, from 0 at the top, of `width` pixels; false stops the read.
  virtual bool row(int y, const std::uint8_t* bgra) = 0;
};

enum class PngRowResult {
  Read,       // every row was handed on
  Stopped,    // the sink said no
  Damaged,    // not a PNG, or broken
  NotStreamed,  // a PNG this reader leaves to the whole-image decoder (interlaced, say)
};

// The file starts as every PNG does.
bool hasPngSignature(const std::uint8_t* bytes, std::size_t size);

PngRowResult readPngRows(const std::uint8_t* bytes, std::size_t size, PngRowSink& sink);
