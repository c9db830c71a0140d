#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The parser builds its tree by recursion, compares each attribute with every one before it in its element, and
/// walks up from each node to the document, so a file beyond these limits never reaches it. The largest shipped file
/// is a fighter of about 150 KB and 10 levels; no shipped element has more than 6 attributes.
inline constexpr std::size_t kLargestXmlBytes = std::size_t{4} << 20;
inline constexpr int kDeepestXml = 256;
inline constexpr std::size_t kMostXmlAttributes = 64;
/// The levels above every node, added up: a flat file of the largest size has about 2 million, the shipped files at
/// most 160,000, and a file at this limit parses within a third of a second more than a flat one.
inline constexpr std::size_t kMostXmlLevelsWalked = std::size_t{1} << 24;

/// What the parser can meet in the text, never less than it does, whatever the text, as long as the text is UTF-8
/// without a byte-order mark after its start. One pass over the bytes.
struct XmlShape {
  /// How deeply elements nest, each counted from its '<'.
  std::size_t deepest = 0;
  /// The most attributes of one element.
  std::size_t mostAttributes = 0;
  /// The number of levels from each node (element, text, comment or other markup) up to the document, added up.
  std::size_t levelsWalked = 0;
};
XmlShape xmlShape(std::string_view text);

/// Why the text must not be parsed as XML ("is nested deeper than ..."), or nothing when it may: too large, not UTF-8
/// (the parser steps over a lead byte's whole length, whatever follows), a byte-order mark after the start (which the
/// parser reads as a blank in one encoding and as a letter in another), nested deeper than the limit, an element with
/// too many attributes, or too many nodes too deep.
std::optional<std::string> xmlRefusal(std::string_view text);

}  // namespace engine
