/*
 * Turns the raw fields of a request into checked values. The constructor sets the checksum apart,
 * so that the signature covers the remaining fields alone. Each reader fetches its field through
 * text(), which refuses a missing one, and numbers then pass through parseId(); integer(), ids()
 * and cells() add their own limits on range, list or count.
 */
#include "sandbox/actions/form.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/md5.h"
#include "platform/utf8.h"
#include "sandbox/state/refusal.h"
#include "sandbox/state/secrets.h"

namespace sandbox {

Form::Form(Fields fields) : fields_(std::move(fields)) {
  if (auto checksum = fields_.extract("cs")) checksum_ = std::move(checksum.mapped());
}

const std::string& Form::text(const std::string& name) const {
  const auto found = fields_.find(name);
  require(found != fields_.end(), Code::BadRequest);
  return found->second;
}

bool Form::isShowable(const std::string& name, std::size_t maxLength) const {
  const std::string& value = text(name);
  const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
  // Malformed UTF-8 does not survive the trip to UTF-16 and back unchanged, so the comparison
  // exposes it.
  const bool wellFormed = kvo::utf16_to_utf8(kvo::utf8_to_utf16(value)) == value;
  return wellFormed && kvo::utf8_length(value) <= maxLength && std::ranges::none_of(value, isControl) &&
         value.find_first_not_of(' ') != std::string::npos;
}

int Form::integer(const std::string& name, int least, int most) const {
  const Uuid value = id(name);
  require(least <= value && value <= most, Code::BadRequest);
  return static_cast<int>(value);
}

std::vector<Uuid> Form::ids(const std::string& name) const {
  const std::string_view list = text(name);
  std::vector<Uuid> values;
  // The condition `start <= size` lets a trailing comma yield one last empty piece, so "1," is
  // refused by parseId and not read as a single number.
  for (std::size_t start = 0; !list.empty() && start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    values.push_back(parseId(list.substr(start, end - start)));
    start = end + 1;
  }
  return values;
}

std::array<int, rules::kFormationCells> Form::cells(const std::string& name) const {
  const auto values = ids(name);
  std::array<int, rules::kFormationCells> numbers{};
  require(values.size() == numbers.size(), Code::BadRequest);
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    require(std::in_range<int>(values[index]), Code::BadRequest);
    numbers[index] = static_cast<int>(values[index]);
  }
  return numbers;
}

bool Form::isSigned(const std::string& action, const std::string& token, const std::string& key) const {
  std::string signedText = action;
  // The map yields fields sorted by name, so the sender has to sign them in that order: b=2 and
  // a=1 add "a1b2" after the action.
  for (const auto& [name, value] : fields_) signedText += name + value;
  return sameSecret(checksum_, kvo::md5Hex(signedText + token + key));
}

Uuid Form::parseId(std::string_view text) {
  Uuid value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse has to reach the end of the text: "12x" yields 12 but stops at the x and is refused,
  // as are empty and overflowing numbers.
  require(error == std::errc() && end == text.data() + text.size(), Code::BadRequest);
  return value;
}

}  // namespace sandbox
