#pragma once

#include <cstdint>
#include <vector>

// Pixels in rows from the top, four bytes each: red, green and blue multiplied by alpha, then alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};
