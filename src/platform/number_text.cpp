#include "platform/number_text.h"

#include <locale>
#include <sstream>

namespace kvo {

std::string to_string(double value) {
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  stream << value;
  return stream.str();
}

template <typename T>
T from_string(std::string_view text) {
  std::istringstream stream{std::string(text)};
  stream.imbue(std::locale::classic());
  T value{};
  stream >> value;
  return value;
}

template int from_string<int>(std::string_view);
template unsigned from_string<unsigned>(std::string_view);
template long from_string<long>(std::string_view);
template long long from_string<long long>(std::string_view);
template float from_string<float>(std::string_view);
template double from_string<double>(std::string_view);

}  // namespace kvo
