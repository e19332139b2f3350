// The built-in resource store: the packed artwork compiled into the program,
// found by name (letter case does not matter) among the resources of the
// string type "RT_RCDATA". On Windows these are the program file's own
// resources; natively a table compiled into the program (BuiltInResources.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/ResultCode.h"

struct ResourceBytes {
  const std::uint8_t* data = nullptr;  // read-only, lives as long as the program
  std::size_t size = 0;
};

// kResultOk and the resource's bytes, or kResultFail when the program has no
// resource of that name (or a null name) or it cannot be loaded.
[[nodiscard]] ResultCode findPackedResource(const char* name, ResourceBytes& resource);

// True when `a` and `b` are the same name, ignoring the case of ASCII letters.
bool sameResourceName(const char* a, const char* b);
