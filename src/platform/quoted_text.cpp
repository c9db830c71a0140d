#include "platform/quoted_text.h"

namespace kvo {

std::vector<std::string> quotedTexts(std::string_view text) {
  std::vector<std::string> pieces = split(text, '"');
  std::vector<std::string> texts;
  for (std::size_t i = 1; i + 1 < pieces.size(); i += 2) texts.push_back(std::move(pieces[i]));
  return texts;
}

std::string firstQuotedText(std::string_view text) {
  const std::vector<std::string> texts = quotedTexts(text);
  return texts.empty() ? std::string() : texts.front();
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace kvo
