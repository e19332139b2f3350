/*
 * Overwrites a named resource inside a program file on disk. The languages holding it are listed
 * first, then one update per language is queued on a single handle, and the whole batch is
 * committed or discarded at the end.
 */
#include "support/ProgramResources.h"

#include <windows.h>

#include <vector>

namespace wine_test {

namespace {

constexpr char kResourceType[] = "RT_RCDATA";

BOOL CALLBACK collectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR context) {
  reinterpret_cast<std::vector<WORD>*>(context)->push_back(language);
  return TRUE;
}

// The languages under which `program` holds the named built-in resource.
std::vector<WORD> resourceLanguages(const std::string& program, const std::string& name) {
  std::vector<WORD> languages;
  HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return languages;
  EnumResourceLanguagesA(module, kResourceType, name.c_str(), collectLanguage,
                         reinterpret_cast<LONG_PTR>(&languages));
  // The mapping has to go before the update starts, because the update rewrites this same file.
  FreeLibrary(module);
  return languages;
}

}  // namespace

bool replaceResource(const std::string& program, const std::string& name, const std::string& bytes) {
  const std::vector<WORD> languages = resourceLanguages(program, name);
  if (languages.empty()) return false;
  HANDLE update = BeginUpdateResourceA(program.c_str(), FALSE);
  if (!update) return false;
  bool ok = true;
  for (WORD language : languages) {
    void* data = const_cast<char*>(bytes.data());
    ok = ok && UpdateResourceA(update, kResourceType, name.c_str(), language, data,
                               static_cast<DWORD>(bytes.size()));
  }
  // After one failed UpdateResourceA the remaining languages are skipped, and the TRUE passed here
  // discards what was queued.
  return EndUpdateResourceA(update, !ok) && ok;
}

}  // namespace wine_test
