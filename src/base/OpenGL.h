// The one way to include OpenGL 1.1 and GLU in portable drawing code: on Windows
// their headers need <windows.h> first (WINGDIAPI, APIENTRY), elsewhere they don't.
// The only portable header allowed to include <windows.h>.
#pragma once
#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>
#include <GL/glu.h>

// The few names of later versions the drawing asks for where the context has
// them; the Windows headers stop at 1.1.
#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif
#ifndef GL_SAMPLE_BUFFERS
#define GL_SAMPLE_BUFFERS 0x80A8
#endif
#ifndef GL_TEXTURE_LOD_BIAS
#define GL_TEXTURE_LOD_BIAS 0x8501
#endif
