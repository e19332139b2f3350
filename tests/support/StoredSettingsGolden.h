// The stored set, written out once: every value a save of the defaults writes
// under HKEY_CURRENT_USER\Software\Glyph Rain, in the bulk order, with its
// registry type and data as `reg query` shows them. Users' registries hold
// these values, so none may change its name, kind, default or place; a new
// setting adds its line at the end. The native bulk tests and the Wine store
// test compare a real save against it.
#pragma once
#include <string>
#include <vector>

#include "base/ProductTexts.h"

struct GoldenValue {
  std::string name;
  std::string type;  // REG_DWORD, REG_BINARY or REG_SZ
  std::string data;  // a DWORD as 0x in lower case, binary data as upper-case hex bytes, a text as itself
};

inline std::vector<GoldenValue> savedDefaults() {
  return {
      {"000_000", "REG_DWORD", "0x1"},
      {"000_001", "REG_DWORD", "0x0"},
      {"000_002", "REG_DWORD", "0x1"},
      {"000_003", "REG_DWORD", "0x1"},
      {"000_004", "REG_DWORD", "0x0"},
      {"000_005", "REG_BINARY", "0000803F"},  // 1.0f
      {"000_007", "REG_DWORD", "0x0"},
      {"000_008", "REG_DWORD", "0x0"},
      {"000_009", "REG_DWORD", "0x0"},
      {"000_010", "REG_DWORD", "0x0"},
      {"000_011", "REG_DWORD", "0x0"},
      {"000_012", "REG_DWORD", "0x0"},
      {"000_013", "REG_DWORD", "0x0"},
      {"000_014", "REG_DWORD", "0x0"},
      {"000_015", "REG_DWORD", "0x0"},
      {"000_016", "REG_DWORD", "0x0"},
      {"000_017", "REG_SZ", ""},
      {"000_075", "REG_SZ", ""},
      {"000_076", "REG_SZ", ""},
      {"000_018", "REG_DWORD", "0x2"},  // 30 fps
      {"000_019", "REG_DWORD", "0x1"},  // every monitor
      {"000_020", "REG_DWORD", "0x1"},  // keep proportions
      {"000_021", "REG_DWORD", "0x2"},  // smooth edges: automatic
      {"000_022", "REG_DWORD", "0x1"},  // at most 30 frames a second on battery
      {"000_100", "REG_DWORD", "0x1"},
      {"000_101", "REG_DWORD", "0x1"},
      {"000_102", "REG_DWORD", "0x1"},
      {"000_103", "REG_DWORD", "0x75e164"},
      {"000_104", "REG_DWORD", "0xd9ffc8"},
      {"000_105", "REG_DWORD", "0x1800"},
      {"000_106", "REG_DWORD", "0x0"},
      {"000_107", "REG_DWORD", "0x2710"},
      {"000_108", "REG_DWORD", "0x1"},
      {"000_109", "REG_DWORD", "0x0"},
      {"000_110", "REG_DWORD", "0x0"},
      {"000_111", "REG_DWORD", "0x0"},
      {"000_112", "REG_BINARY", "0000803F"},  // 1.0f
      {"000_113", "REG_BINARY", "00002041"},  // 10.0f
      {"000_114", "REG_SZ", plainText(texts::kDefaultMessageLine1)},
      {"000_115", "REG_SZ", plainText(texts::kDefaultMessageLine2)},
      {"000_023", "REG_DWORD", "0x0"},  // Classic
      {"000_024", "REG_SZ", ""},
      // The installed font's set: its face and signs as UTF-8 with their terminator.
      {"000_025", "REG_BINARY", "417269616C00"},
      {"000_026", "REG_DWORD", "0x2bc"},
      {"000_027", "REG_DWORD", "0x0"},
      {"000_028", "REG_BINARY", "00"},
      {"000_029", "REG_DWORD", "0x0"},
      {"000_033", "REG_DWORD", "0x0"},  // the picture's own colours: off
      {"000_030", "REG_DWORD", "0x3"},  // glow: Automatic
      {"000_031", "REG_DWORD", "0x1"},  // look: Classic
      {"000_032", "REG_DWORD", "0x0"},  // a different look each run: off
  };
}
