#pragma once

// For source files of the platform layer only. There is one context, and it lives to the end of the process.
#include <GLES3/gl3.h>
