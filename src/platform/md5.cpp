#include "platform/md5.h"

#include <md5.h>

#include <cstdint>

namespace kvo {

std::string md5Hex(std::string_view bytes) {
  char digest[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest);
}

}  // namespace kvo
