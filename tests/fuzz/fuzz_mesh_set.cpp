// The mesh set reader on raw payloads. A set that reads must write back to
// bytes that read again to the same size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assets/MeshSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> payload(data, data + size);
  MeshSet set;
  if (failed(set.serialize(SerializeDirection::Read, payload.data(), payload.size(), nullptr, false))) return 0;
  std::vector<std::uint8_t> written(measure(set));
  if (failed(set.serialize(SerializeDirection::Write, written.data(), written.size(), nullptr, false))) std::abort();
  MeshSet again;
  std::size_t counted = 0;
  if (failed(again.serialize(SerializeDirection::Read, written.data(), written.size(), &counted, false)) ||
      counted != written.size() || again.count() != set.count())
    std::abort();
  for (std::int32_t i = 0; i < set.count(); ++i)
    if (set.mesh(i)->drawableVertexCount() < 0) std::abort();
  return 0;
}
