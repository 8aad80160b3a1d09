#pragma once
// The one place that includes the GL ES 2 header.

#include <GLES2/gl2.h>
