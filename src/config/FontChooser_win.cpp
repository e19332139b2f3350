/*
 * Carries the settings' face, weight and italic into a LOGFONTW, lets the system's font dialog
 * edit it and writes the pick back. A cancelled or failed dialog returns before any setting is
 * written.
 */
#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/UnicodeText.h"
#include "config/FontChooser.h"
#include "effect/GlyphRainSettings.h"

bool chooseGlyphFont(WindowHandle owner, GlyphRainSettings& settings) {
  LOGFONTW font{};
  font.lfHeight = -24;
  font.lfWeight = std::clamp(settings.fontWeight, static_cast<int>(kFontWeightRange.minimum),
                             static_cast<int>(kFontWeightRange.maximum));
  font.lfItalic = settings.fontItalic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  const std::u16string face = utf16OfUtf8(settings.fontName);
  // At most LF_FACESIZE - 1 units are copied, 31 of 32, so the zeroed structure still closes the
  // name with a zero.
  std::memcpy(font.lfFaceName, face.data(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1) * sizeof(wchar_t));

  CHOOSEFONTW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = static_cast<HWND>(owner);
  chooser.lpLogFont = &font;
  chooser.Flags = CF_SCREENFONTS | CF_SCALABLEONLY | CF_INITTOLOGFONTSTRUCT | CF_FORCEFONTEXIST | CF_NOVERTFONTS;
  if (!ChooseFontW(&chooser)) return false;

  const std::string chosen = utf8OfUtf16(reinterpret_cast<const char16_t*>(font.lfFaceName));
  std::snprintf(settings.fontName, sizeof settings.fontName, "%s", chosen.c_str());
  // GDI reads a weight of 0 as "don't care", so FW_NORMAL, 400, is stored in its place.
  settings.fontWeight = font.lfWeight > 0 ? static_cast<int>(font.lfWeight) : FW_NORMAL;
  settings.fontItalic = font.lfItalic ? 1 : 0;
  return true;
}
