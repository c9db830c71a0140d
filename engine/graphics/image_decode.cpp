// Decodes straight into the buffer that is uploaded: the decoders write the rows of RGBA bytes where they end up, with
// no surface in between to convert from.
#include <png.h>

#include <csetjmp>
#include <cstdio>
// The JPEG library's header takes the standard types as given.
#include <jpeglib.h>

#include "engine/graphics/image.h"

namespace engine {
namespace {

std::optional<Image> decodePng(std::string_view bytes, PixelSize stated) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Straight alpha in sRGB bytes, as the file has them: no colour correction.
  png.format = PNG_FORMAT_RGBA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  if (static_cast<int>(png.width) != stated.width || static_cast<int>(png.height) != stated.height) {
    png_image_free(&png);
    return std::nullopt;
  }
  Image image = Image::unset(stated);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
  return image;
}

/// A progressive picture is decoded scan after scan, each over the whole picture: the usual progression has 10 scans
/// and every shipped picture has one, while a file can repeat a scan thousands of times to keep the decoder for
/// minutes.
constexpr int kMostJpegScans = 32;
/// The decoder's level for a warning; trace messages have levels from 0 up.
constexpr int kJpegWarning = -1;

struct JpegErrors {
  jpeg_error_mgr manager{};
  std::jmp_buf escape{};
};

[[noreturn]] void leaveJpeg(j_common_ptr decoder) {
  std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->escape, 1);
}

// A warning means damaged data, which the decoder would go on to show in grey (a file cut short) or in wrong
// colours: the picture is refused instead.
void refuseOnWarning(j_common_ptr decoder, int level) {
  if (level <= kJpegWarning) leaveJpeg(decoder);
}

// Called as the decoder takes in each row of blocks, of every scan.
void boundScans(j_common_ptr decoder) {
  if (reinterpret_cast<j_decompress_ptr>(decoder)->input_scan_number > kMostJpegScans) leaveJpeg(decoder);
}

// Only plain data lives in this frame, which the library's errors leave by a long jump.
bool decodeJpegInto(std::string_view bytes, PixelSize stated, Image& image) {
  jpeg_decompress_struct decoder{};
  JpegErrors errors;
  decoder.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = leaveJpeg;
  errors.manager.emit_message = refuseOnWarning;
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_create_decompress(&decoder);
  // Set after the creation, which clears every field but the error handler.
  jpeg_progress_mgr progress{};
  progress.progress_monitor = boundScans;
  decoder.progress = &progress;
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  decoder.out_color_space = JCS_EXT_RGBA;
  jpeg_calc_output_dimensions(&decoder);
  if (static_cast<int>(decoder.output_width) != stated.width ||
      static_cast<int>(decoder.output_height) != stated.height) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_start_decompress(&decoder);
  const std::size_t stride = std::size_t{Image::kPixelBytes} * stated.width;
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = image.pixels.data() + stride * decoder.output_scanline;
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  return true;
}

std::optional<Image> decodeJpeg(std::string_view bytes, PixelSize stated) {
  Image image = Image::unset(stated);
  if (image.empty() || !decodeJpegInto(bytes, stated, image)) return std::nullopt;
  return image;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
  const auto stated = statedPictureSize(bytes);
  if (!stated || stated->width <= 0 || stated->height <= 0 || stated->width > kLargestPictureSide ||
      stated->height > kLargestPictureSide)
    return std::nullopt;
  return bytes.starts_with("\x89PNG") ? decodePng(bytes, *stated) : decodeJpeg(bytes, *stated);
}

}  // namespace engine
