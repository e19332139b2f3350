/*
 * Makes the folder for captured frames, runs the driver that writes them, and parses a frame back
 * into memory, turning down anything but a complete binary PPM.
 */
#include "support/CapturedPicture.h"

#include <windows.h>

#include <fstream>

#include "support/SaverProcess.h"

namespace wine_test {

std::string captureFolder(const std::string& name) {
  char temporary[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temporary);
  const std::string folder = std::string(temporary) + name;
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

CapturedRun runPictureCapture(const std::string& arguments) {
  return runCaptured("\"" + besideTestProgram("picture_capture.exe") + "\" " + arguments, 60000);
}

bool readCapturedPicture(const std::string& path, CapturedPicture& picture) {
  picture = CapturedPicture{};
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  if (!(file >> magic >> width >> height >> maximum) || magic != "P6" || maximum != 255) return false;
  // The single newline after the maximum has to be consumed here, since the samples start at the
  // very next byte. The limit on the sides keeps the buffer below at 4096 * 4096 * 3 = 50331648
  // bytes at most.
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || file.get() != '\n') return false;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  if (!file.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()))) return false;
  picture.width = width;
  picture.height = height;
  picture.rgb = std::move(rgb);
  return true;
}

}  // namespace wine_test
