#pragma once
// The one include for OpenGL ES 3.0 in the engine. Everything drawn here
// sticks to what WebGL 2 also offers: no desktop-GL calls, `#version 300 es`
// shaders, no client-side arrays, no mapped buffers.

#include <GLES3/gl3.h>
