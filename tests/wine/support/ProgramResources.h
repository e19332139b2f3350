// Changing the built-in resources of a copy of the saver program, to see how
// it meets damaged artwork.
#pragma once
#include <string>

namespace wine_test {
// Replaces the named RT_RCDATA resource of `program` by `bytes` in every
// language it has; false when it has none or the update failed.
bool replaceResource(const std::string& program, const std::string& name, const std::string& bytes);
}  // namespace wine_test
