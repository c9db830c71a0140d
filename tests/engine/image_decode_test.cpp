// JPEG files that are damaged or made to keep the decoder long are refused, wherever a picture is decoded.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
// The JPEG library's header takes the standard types as given.
#include <jpeglib.h>

#include "engine/graphics/image.h"

namespace engine {
namespace {

constexpr int kSide = 64;
constexpr int kLastCoefficient = 63;

// A grey gradient in JPEG: baseline when `scans` is 0, else progressive in that many scans of its one component, the
// first of the mean values and each other of a band of the remaining coefficients, all as the standard allows.
std::string gradientJpeg(int scans) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &buffer, &size);
  encoder.image_width = encoder.image_height = kSide;
  encoder.input_components = 1;
  encoder.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&encoder);
  std::vector<jpeg_scan_info> script;
  if (scans > 0) {
    script.push_back({.comps_in_scan = 1, .component_index = {0}, .Ss = 0, .Se = 0, .Ah = 0, .Al = 0});
    const int bands = scans - 1;
    for (int band = 0; band < bands; ++band) {
      script.push_back({.comps_in_scan = 1,
                        .component_index = {0},
                        .Ss = 1 + band * kLastCoefficient / bands,
                        .Se = (band + 1) * kLastCoefficient / bands,
                        .Ah = 0,
                        .Al = 0});
    }
    encoder.scan_info = script.data();
    encoder.num_scans = static_cast<int>(script.size());
  }
  jpeg_start_compress(&encoder, TRUE);
  std::vector<JSAMPLE> row(kSide);
  while (encoder.next_scanline < encoder.image_height) {
    for (int x = 0; x < kSide; ++x) row[x] = static_cast<JSAMPLE>(x * 2 + encoder.next_scanline);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&encoder, rows, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

// The file with its last scan, from its marker to the end of the picture, repeated: each copy the decoder takes for a
// scan that refines nothing further.
std::string withLastScanRepeated(const std::string& jpeg, int times) {
  const std::size_t last = jpeg.rfind("\xFF\xDA");
  const std::size_t end = jpeg.size() - 2;
  std::string bytes = jpeg.substr(0, end);
  for (int time = 1; time < times; ++time) bytes += jpeg.substr(last, end - last);
  return bytes + jpeg.substr(end);
}

TEST(JpegDecoding, RefusesDamagedFilesAndBoundsTheScans) {
  const std::string baseline = gradientJpeg(0), progressive = gradientJpeg(10);
  const struct {
    const char* what;
    std::string bytes;
    bool decoded;
  } cases[] = {
      {"baseline", baseline, true},
      {"ten scans", progressive, true},
      {"32 scans", gradientJpeg(32), true},
      {"33 scans", gradientJpeg(33), false},
      {"a scan repeated 2,000 times", withLastScanRepeated(progressive, 2'000), false},
      {"baseline cut in half", baseline.substr(0, baseline.size() / 2), false},
      {"progressive cut in half", progressive.substr(0, progressive.size() / 2), false},
      {"baseline without its end", baseline.substr(0, baseline.size() - 2), false},
  };
  for (const auto& [what, bytes, decoded] : cases) {
    const auto image = Image::decode(bytes);
    EXPECT_EQ(image.has_value(), decoded) << what;
    if (image && decoded) {
      // The gradient comes out as it went in, near enough for the format's loss.
      EXPECT_NEAR(image->pixelAt(kSide - 1, kSide - 1).r, (kSide - 1) * 3, 8) << what;
    }
  }
}

}  // namespace
}  // namespace engine
