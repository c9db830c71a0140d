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

struct JpegErrors {
  jpeg_error_mgr manager{};
  std::jmp_buf escape{};
};

[[noreturn]] void leaveJpeg(j_common_ptr decoder) {
  std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->escape, 1);
}

void ignoreJpegMessage(j_common_ptr /*decoder*/) {}

// Only plain data lives in this frame, which the library's errors leave by a long jump.
bool decodeJpegInto(std::string_view bytes, PixelSize stated, Image& image) {
  jpeg_decompress_struct decoder{};
  JpegErrors errors;
  decoder.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = leaveJpeg;
  errors.manager.output_message = ignoreJpegMessage;
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_create_decompress(&decoder);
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
