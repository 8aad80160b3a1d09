/*
 * Encodes a tightly packed 8-bit RGBA buffer with libpng and reports failure as text, success as
 * nothing. Every way out after the file is opened also closes it.
 */
#include "host/drive/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace host {

std::optional<std::string> writePng(const std::string& path, int width, int height,
                                    const std::vector<uint8_t>& rgba) {
    // Tested before the file is opened, as "wb" would empty an existing one. The cast makes the
    // whole product size_t; a 2 by 2 picture needs exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return "no picture";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        return "out of memory";
    }
    // libpng reports an error in the calls below by jumping back here with a nonzero value. The
    // jump runs no destructors, so create no object that owns something between here and the end
    // of the writing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return "cannot encode the picture";
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba.data() + static_cast<std::size_t>(y) * width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, so a full disk can first show here.
    if (std::fclose(file) != 0) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace host
