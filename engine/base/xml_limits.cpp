#include "engine/base/xml_limits.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The scan below walks the text as the parser does, taking each construct where the parser takes it, so that both
// meet the same openers and closers. Where the parser would stop with an error, the scan may go on in any way: the
// parser never goes deeper after an error.

constexpr std::string_view kDeclaration = "<?xml", kComment = "<!--", kCommentEnd = "-->", kSection = "<![CDATA[",
                           kSectionEnd = "]]>", kCloser = "</", kReference = "&#";
// The parser skips these three as blanks in some encodings and reads them as letters in others.
constexpr std::array<std::string_view, 3> kByteOrderMarks = {"\xEF\xBB\xBF", "\xEF\xBF\xBE", "\xEF\xBF\xBF"};
// The declaration's values whose quotes the parser honours; after any other word it looks only for '>'.
constexpr std::array<std::string_view, 3> kDeclarationValues = {"version", "encoding", "standalone"};

bool isBlank(char letter) {
  return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\v' || letter == '\f' || letter == '\r';
}

bool isAsciiLetter(char letter) { return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'); }

// The parser takes every byte from 127 up for a letter.
bool beginsName(char letter) {
  return isAsciiLetter(letter) || letter == '_' || static_cast<unsigned char>(letter) >= 127;
}

bool continuesName(char letter) {
  return beginsName(letter) || (letter >= '0' && letter <= '9') || letter == '-' || letter == '.' || letter == ':';
}

char lowerAscii(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

bool startsWithAnyCase(std::string_view text, std::string_view word) {
  return text.size() >= word.size() &&
         std::equal(word.begin(), word.end(), text.begin(), [](char a, char b) { return a == lowerAscii(b); });
}

// Whole sequences only, as the parser in its UTF-8 mode steps over a lead byte's whole announced length.
bool isUtf8(std::string_view text) {
  for (std::size_t place = 0; place < text.size();) {
    const auto lead = static_cast<unsigned char>(text[place]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || place + length > text.size()) return false;
    for (std::size_t next = place + 1; next < place + length; ++next) {
      if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return false;
    }
    place += length;
  }
  return true;
}

class ShapeScan {
 public:
  explicit ShapeScan(std::string_view text) : text_(text) {}

  // Every construct counts as a node at its level, closers and blanks too.
  XmlShape shape() {
    std::size_t place = 0;
    while (place < text_.size()) {
      shape_.levelsWalked += depth_ + 1;
      place = text_[place] == '<' ? behindMarkup(place) : behindText(place);
    }
    return shape_;
  }

  // Whether a declaration's word may be read differently by locale: the parser compares its words through the C
  // locale's lower case, in which 'I' is not always 'i'.
  bool declarationIsUnclear() const { return unclear_; }

 private:
  std::string_view rest(std::size_t place) const { return text_.substr(std::min(place, text_.size())); }

  std::size_t behind(std::size_t from, std::string_view marker) const {
    const std::size_t found = text_.find(marker, std::min(from, text_.size()));
    return found == std::string_view::npos ? text_.size() : found + marker.size();
  }

  std::size_t behindBlanks(std::size_t place) const {
    while (place < text_.size() && isBlank(text_[place])) ++place;
    return place;
  }

  // One character of a text or a quoted value. The parser takes "&#" up to the next ';', whatever lies between, for
  // one character reference.
  std::size_t behindCharacter(std::size_t place) const {
    if (rest(place).starts_with(kReference) && place + kReference.size() < text_.size()) {
      return behind(place + kReference.size(), ";");
    }
    return place + 1;
  }

  // The text runs up to the next '<' that no character reference holds.
  std::size_t behindText(std::size_t place) const {
    while (place < text_.size() && text_[place] != '<') place = behindCharacter(place);
    return place;
  }

  // From the opening quote.
  std::size_t behindQuoted(std::size_t place) const {
    const char quote = text_[place];
    for (++place; place < text_.size(); place = behindCharacter(place)) {
      if (text_[place] == quote) return place + 1;
    }
    return text_.size();
  }

  std::size_t behindMarkup(std::size_t place) {
    const std::string_view markup = rest(place);
    if (startsWithAnyCase(markup, kDeclaration)) return behindDeclaration(place + kDeclaration.size());
    if (markup.starts_with(kComment)) return behind(place + kComment.size(), kCommentEnd);
    if (markup.starts_with(kSection)) return behind(place + kSection.size(), kSectionEnd);
    if (markup.starts_with(kCloser)) {
      if (depth_ > 0) --depth_;
      return behind(place + kCloser.size(), ">");
    }
    if (markup.size() > 1 && beginsName(markup[1])) return behindElement(place + 1);
    // Any other "<!", "<?" or '<' is taken up to the first '>', quotes or not.
    return behind(place + 1, ">");
  }

  // The element counts from its '<', and what it holds is one level deeper unless it closes itself. Outside quoted
  // values a quote can only open a value, and a '/' only close the element with the '>' behind it: anything else
  // stops the parser. Each attribute has its '=' there, and an unquoted value may hold more.
  std::size_t behindElement(std::size_t place) {
    shape_.deepest = std::max(shape_.deepest, depth_ + 1);
    std::size_t attributes = 0;
    while (place < text_.size()) {
      const char letter = text_[place];
      if (letter == '=') shape_.mostAttributes = std::max(shape_.mostAttributes, ++attributes);
      if (letter == '"' || letter == '\'') {
        place = behindQuoted(place);
      } else if (letter == '>') {
        ++depth_;
        return place + 1;
      } else if (letter == '/' && rest(place + 1).starts_with('>')) {
        return place + 2;
      } else {
        ++place;
      }
    }
    return place;
  }

  // The parser reads three words' values with their quotes, and steps over any other run of letters up to a blank
  // or a '>'.
  std::size_t behindDeclaration(std::size_t place) {
    while (place < text_.size()) {
      if (text_[place] == '>') return place + 1;
      place = behindBlanks(place);
      const std::string_view word = rest(place);
      const auto valued =
          std::ranges::find_if(kDeclarationValues, [&](auto value) { return startsWithAnyCase(word, value); });
      if (valued != kDeclarationValues.end()) {
        unclear_ = unclear_ || word.substr(0, valued->size()).find('I') != std::string_view::npos;
        place = behindDeclarationValue(place);
      } else {
        while (place < text_.size() && text_[place] != '>' && !isBlank(text_[place])) ++place;
      }
    }
    return place;
  }

  // A name, '=' and a value, quoted or up to a blank, '/' or '>'.
  std::size_t behindDeclarationValue(std::size_t place) {
    while (place < text_.size() && continuesName(text_[place])) ++place;
    place = behindBlanks(place);
    if (!rest(place).starts_with('=')) return place;
    place = behindBlanks(place + 1);
    if (place < text_.size() && (text_[place] == '"' || text_[place] == '\'')) return behindQuoted(place);
    while (place < text_.size() && !isBlank(text_[place]) && text_[place] != '/' && text_[place] != '>') ++place;
    return place;
  }

  std::string_view text_;
  std::size_t depth_ = 0;
  XmlShape shape_;
  bool unclear_ = false;
};

}  // namespace

XmlShape xmlShape(std::string_view text) { return ShapeScan(text).shape(); }

std::optional<std::string> xmlRefusal(std::string_view text) {
  if (text.size() > kLargestXmlBytes) return "is larger than " + std::to_string(kLargestXmlBytes >> 20) + " MB";
  if (!isUtf8(text)) return "is not UTF-8 text";
  for (const std::string_view mark : kByteOrderMarks) {
    if (text.find(mark, 1) != std::string_view::npos) return "has a byte-order mark after its start";
  }
  ShapeScan scan(text);
  const XmlShape shape = scan.shape();
  if (shape.deepest > static_cast<std::size_t>(kDeepestXml)) {
    return "is nested deeper than " + std::to_string(kDeepestXml) + " levels";
  }
  if (shape.mostAttributes > kMostXmlAttributes) {
    return "has an element with more than " + std::to_string(kMostXmlAttributes) + " attributes";
  }
  if (shape.levelsWalked > kMostXmlLevelsWalked) {
    return "holds more markup at deeper levels than the game reads (" + std::to_string(shape.levelsWalked) +
           " levels above its nodes, added up, where " + std::to_string(kMostXmlLevelsWalked) + " are read)";
  }
  if (scan.declarationIsUnclear()) return "has a capital I in a word of its declaration, which locales read apart";
  return std::nullopt;
}

}  // namespace engine
