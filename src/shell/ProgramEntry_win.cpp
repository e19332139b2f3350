// The platform's entry point for the saver program.
#include <windows.h>

#include "shell/Entry.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  return runEntry(instance, showCommand);
}
