// The one way to include OpenGL 1.1 and GLU in portable drawing code: on Windows
// their headers need <windows.h> first (WINGDIAPI, APIENTRY), elsewhere they don't.
// The only portable header allowed to include <windows.h>.
#pragma once
#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>
#include <GL/glu.h>
