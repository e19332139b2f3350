// The native build's stand-in for the program file's resources: a table of
// named byte blocks compiled into the program. The artwork table is generated
// from src/resources/packed/ at build time; a program can add further entries
// of its own (test fixtures) with a static BuiltInResource.
#pragma once
#include <cstddef>
#include <cstdint>

struct BuiltInResourceEntry {
  const char* name;  // upper case, as the resource compiler stores names
  const std::uint8_t* bytes;
  std::size_t size;
};

// The generated artwork table.
extern const BuiltInResourceEntry kBuiltInArtwork[];
extern const std::size_t kBuiltInArtworkCount;

// Adds one entry for the whole life of the program; the bytes are not copied.
class BuiltInResource {
 public:
  BuiltInResource(const char* name, const std::uint8_t* bytes, std::size_t size);
  BuiltInResource(const BuiltInResource&) = delete;
  BuiltInResource& operator=(const BuiltInResource&) = delete;

  static const BuiltInResource* first() { return head(); }
  const BuiltInResource* next() const { return next_; }
  const BuiltInResourceEntry& entry() const { return entry_; }

 private:
  static const BuiltInResource*& head();
  BuiltInResourceEntry entry_;
  const BuiltInResource* next_;
};
