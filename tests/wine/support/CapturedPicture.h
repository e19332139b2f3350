// A frame the picture capture driver wrote: a binary PPM of 8-bit samples, top
// row first, read back for the tests that look at what the saver drew.
#pragma once
#include <string>
#include <vector>

#include "support/CapturedProcess.h"

namespace wine_test {

struct CapturedPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // width * height pixels of red, green and blue
};

// A folder of the given name under the temporary folder, made when missing, for
// the capture driver to write its frames into.
std::string captureFolder(const std::string& name);

// Runs the capture driver beside the tests, `picture_capture.exe ARGUMENTS`,
// to its end (a minute at most).
CapturedRun runPictureCapture(const std::string& arguments);

// Reads `path` into `picture`; false, with the picture empty, when the file is
// missing, is no such PPM, has sides beyond 4096 or ends early.
bool readCapturedPicture(const std::string& path, CapturedPicture& picture);

}  // namespace wine_test
