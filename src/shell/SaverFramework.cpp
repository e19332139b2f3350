/*
 * Gives a new framework its default settings and formats the program's version into the caller's
 * buffer.
 */
#include "shell/SaverFramework.h"

#include <cstdio>

#include "base/ProductTexts.h"
#include "shell/FrameworkSettings.h"

SaverFramework::SaverFramework(const SaverServices& services) : services(services) {
  applyDefaults(frameworkSettings(), *this);
}

SaverFramework::~SaverFramework() = default;

TextBuffer<32>& SaverFramework::versionText(TextBuffer<32>& text) {
  // A text too long for the buffer is cut but still null-terminated.
  std::snprintf(text.data, sizeof text.data, plainText(texts::kVersionFormat).c_str(),
                versionNumberText(programVersion).c_str());
  return text;
}
