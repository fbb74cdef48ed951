/*
 * Decodes a JPEG into RGBA rows: `readJpeg` sets up the library's state and the jump target,
 * `decode` runs the library's steps in order, and a fatal error in them jumps back to where that
 * state is freed.
 */
#include "platform/render/jpegFile.hpp"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>

namespace render {
namespace {

constexpr JDIMENSION maxSide = 8192;

struct Errors {
  // First, so that the library's `err` pointer is also the address of the whole `Errors`.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }
void onMessage(j_common_ptr) {}

// Only plain C objects live here: a jump out of the decoder skips no destructor.
bool decode(jpeg_decompress_struct& info, std::string_view file, Bitmap& bitmap) {
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
  jpeg_read_header(&info, TRUE);
  // After the header, whose reading sets a default, and before the start, which fixes the row
  // layout.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  // Checked before the bitmap is allocated: a side of 8192 passes, 8193 does not.
  if (info.output_width > maxSide || info.output_height > maxSide) return false;
  bitmap = Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, static_cast<int>(info.output_scanline)));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

bool readJpeg(std::string_view file, Bitmap& bitmap) {
  jpeg_decompress_struct info{};
  Errors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = onError;
  errors.manager.output_message = onMessage;
  jpeg_create_decompress(&info);
  bool isRead = false;
  // A jump returns here with 1 and leaves `isRead` false, though the bitmap may already hold some
  // rows.
  if (setjmp(errors.jump) == 0) isRead = decode(info, file, bitmap);
  jpeg_destroy_decompress(&info);
  return isRead;
}

}  // namespace render
