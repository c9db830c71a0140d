/*
 * Encodes silence with libvorbis until one audio packet of a long block comes out, then builds an
 * Ogg stream from the three Vorbis headers and as many copies of that packet as asked for. Encoder
 * and stream are separate stages: the packets are copied out of the first before the second wraps
 * them in pages. Only the rate written into the first header changes; the encoding itself runs at
 * kEncodedRate.
 */
#include "tests/robustness/repeated_sound.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace tolvar::test {
namespace {

constexpr long kEncodedRate = 44'100;
constexpr int kFrames = 4'096;
// Where the identification header holds the rate: type, "vorbis", version and channels come before it.
constexpr std::size_t kRateOffset = 1 + 6 + 4 + 1;

// Owns its bytes, because an ogg_packet only points into memory of the encoder, which later calls
// reuse.
struct Packet {
  std::vector<unsigned char> bytes;
};

Packet copied(const ogg_packet& packet) { return {{packet.packet, packet.packet + packet.bytes}}; }

}  // namespace

std::string repeatedSound(const RepeatedSound& sound) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, sound.channels, kEncodedRate, 0.1f) != 0) {
    throw std::runtime_error("the encoder refuses " + std::to_string(sound.channels) + " channels");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);

  ogg_packet identification, comments, books;
  vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &books);
  std::vector<Packet> headers = {copied(identification), copied(comments), copied(books)};
  const long rate = sound.statedRate;
  // Overwrites bytes 12 to 15 of the header, a 32-bit little-endian field; info keeps the rate of
  // the encoding.
  std::memcpy(headers[0].bytes.data() + kRateOffset, &rate, 4);

  // Silence, encoded until the encoder gives an audio packet of a long block, after the one that only primes it: each
  // of its repeats then gives half a long block of samples.
  const long longBlock = vorbis_info_blocksize(&info, 1);
  std::vector<Packet> audio;
  const auto isLong = [&](const Packet& packet) {
    ogg_packet probe{};
    probe.packet = const_cast<unsigned char*>(packet.bytes.data());
    probe.bytes = static_cast<long>(packet.bytes.size());
    return vorbis_packet_blocksize(&info, &probe) == longBlock;
  };
  // The inner loop below asks this before each flush, so nothing is appended after the match and
  // audio.back() stays the packet to repeat.
  const auto found = [&] { return audio.size() > 1 && isLong(audio.back()); };
  // At most 16 * 4,096 = 65,536 frames go in, so an encoder that never gives a long block ends in
  // the throw below and not in an endless loop.
  for (int round = 0; round < 16 && !found(); ++round) {
    float** buffer = vorbis_analysis_buffer(&dsp, kFrames);
    for (int channel = 0; channel < sound.channels; ++channel) std::memset(buffer[channel], 0, kFrames * sizeof(float));
    vorbis_analysis_wrote(&dsp, kFrames);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (!found() && vorbis_bitrate_flushpacket(&dsp, &packet)) audio.push_back(copied(packet));
    }
  }
  if (!found()) throw std::runtime_error("the encoder gives no long block");
  const Packet repeated = audio.back();

  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::string bytes;
  // Without flush only pages that are full come out; with it the rest comes too. A page points
  // into the stream's own memory, so it is appended before the next call.
  const auto pages = [&](bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
      bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  };
  const auto put = [&](const Packet& packet, long number, ogg_int64_t granule, bool first, bool last) {
    ogg_packet out{};
    out.packet = const_cast<unsigned char*>(packet.bytes.data());
    out.bytes = static_cast<long>(packet.bytes.size());
    out.b_o_s = first;
    out.e_o_s = last;
    out.granulepos = granule;
    out.packetno = number;
    ogg_stream_packetin(&stream, &out);
  };
  for (std::size_t index = 0; index < headers.size(); ++index) put(headers[index], index, 0, index == 0, false);
  // Vorbis wants the first audio packet to begin a fresh page, hence the flush after the headers.
  pages(true);
  const long blockFrames = longBlock / 2;
  for (int index = 0; index < sound.packets; ++index) {
    // Numbers go on from the three headers. The first packet yields no samples, so its granule is
    // 0; with half a block of 1,024, the third ends at 2,048.
    put(repeated, 3 + index, static_cast<ogg_int64_t>(index) * blockFrames, false, index + 1 == sound.packets);
    pages(false);
  }
  pages(true);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

}  // namespace tolvar::test
