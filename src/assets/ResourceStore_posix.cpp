// Native resource store: the generated artwork table, then any entries the
// program added with BuiltInResource.
#include "assets/BuiltInResources.h"
#include "assets/ResourceStore.h"

// A function-local static, so entries constructed during the start-up of other source files find a
// valid list whatever the initialization order.
const BuiltInResource*& BuiltInResource::head() {
  static const BuiltInResource* list = nullptr;
  return list;
}

BuiltInResource::BuiltInResource(const char* name, const std::uint8_t* bytes, std::size_t size)
    : entry_{name, bytes, size}, next_(head()) {
  head() = this;
}

// The artwork table is searched first, so an added entry cannot replace artwork of the same name.
// `resource` is left untouched on failure.
ResultCode findPackedResource(const char* name, ResourceBytes& resource) {
  if (!name) return kResultFail;
  for (std::size_t i = 0; i < kBuiltInArtworkCount; ++i) {
    if (sameResourceName(kBuiltInArtwork[i].name, name)) {
      resource = {kBuiltInArtwork[i].bytes, kBuiltInArtwork[i].size};
      return kResultOk;
    }
  }
  for (const BuiltInResource* extra = BuiltInResource::first(); extra; extra = extra->next()) {
    if (sameResourceName(extra->entry().name, name)) {
      resource = {extra->entry().bytes, extra->entry().size};
      return kResultOk;
    }
  }
  return kResultFail;
}
