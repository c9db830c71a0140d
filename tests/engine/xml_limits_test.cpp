// The shape check beside the parser itself: whatever it lets through is read within a small fixed stack, and the
// parser never nests deeper, meets more attributes in an element or walks more levels than the check says.
#include <gmock/gmock.h>
#include <pthread.h>
#include <tinyxml.h>

#include <functional>
#include <random>

#include "engine/base/xml_limits.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Enough for the parser at the limit, also under the sanitizers; far too little for the nesting of a refused file.
constexpr std::size_t kStackBytes = std::size_t{4} << 20;
// Texts that the check puts this deep are parsed to see that the parser stays within; deeper ones are not parsed.
constexpr std::size_t kDeepestParsed = std::size_t{4} * kDeepestXml;

std::size_t attributeCount(const TiXmlElement& element) {
  std::size_t count = 0;
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) ++count;
  return count;
}

// The shape of the parsed tree, found without recursion.
XmlShape treeShape(const TiXmlNode& root) {
  XmlShape shape;
  std::size_t depth = 0;
  const TiXmlNode* node = root.FirstChild();
  while (node) {
    shape.levelsWalked += depth + 1;
    if (const TiXmlElement* element = node->ToElement()) {
      shape.deepest = std::max(shape.deepest, depth + 1);
      shape.mostAttributes = std::max(shape.mostAttributes, attributeCount(*element));
    }
    if (node->FirstChild()) {
      node = node->FirstChild();
      ++depth;
      continue;
    }
    while (node && !node->NextSibling()) {
      node = node->Parent();
      if (node == &root) node = nullptr;
      if (node) --depth;
    }
    if (node) node = node->NextSibling();
  }
  return shape;
}

// Runs the work on a thread of its own with a stack of kStackBytes: a parse that recursed too deep ends the program.
void onSmallStack(const std::function<void()>& work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackBytes);
  pthread_t thread;
  auto run = [](void* given) -> void* {
    (*static_cast<const std::function<void()>*>(given))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

std::string repeated(std::string_view unit, int times) {
  std::string text;
  text.reserve(unit.size() * static_cast<std::size_t>(times));
  for (int time = 0; time < times; ++time) text += unit;
  return text;
}

// Pieces of every kind of markup the parser knows, whole and cut off: declarations, processing instructions,
// comments, sections, document types, bare "<!", elements with quoted and unquoted values holding markup,
// character references that swallow what lies up to their ';', and loose quotes, blanks and brackets.
const std::vector<std::string> kPieces = {
    "<a>",
    "</a>",
    "<a/>",
    "<a ",
    "<a b=\"",
    "<a b='",
    " c=",
    " d=''",
    "<a b=c=d ",
    "<b c=\"1\">",
    "</b>",
    "<a b='>'>",
    "<a b=\"</a>\">",
    "<a b=c>",
    "<a b=c/>",
    "<_x>",
    "<\xC3\xA9>",
    "</\xC3\xA9>",
    "<a\n>",
    "</a >",
    "<?x>",
    "<?x",
    "?>",
    "<?xml",
    "<?xml version=\"",
    "<?XML ",
    " encoding='",
    " standalone=",
    "version=\"1\"",
    "<!--",
    "-->",
    "--",
    "<!-- <a> -->",
    "<![CDATA[",
    "]]>",
    "<![CDATA[<a>]]>",
    "<!DOCTYPE a [",
    "<!DOCTYPE a [<!ENTITY e \"<a>\">]>",
    "<!",
    "<!>",
    "<",
    ">",
    "/",
    "/>",
    "\"",
    "'",
    "=",
    " ",
    "\t",
    "text",
    "&#",
    "&#x",
    "x;",
    "#;",
    ";",
    "&#60;",
    "&#x3c;",
    "&amp;",
    "&lt;",
    "&",
    "&#x</a>x;",
    "&#</a>#;",
    "<a b=\"&#x\" c=\"x;\">",
    "\xEF\xBB\xBF",
};

std::string randomText(std::mt19937& dice, int pieces) {
  std::string text;
  for (int piece = 0; piece < pieces; ++piece) text += kPieces[dice() % kPieces.size()];
  return text;
}

struct Finding {
  std::string text;
  const char* what;
  std::size_t bound, parsed;
};

// Every text that the check puts within kDeepestParsed is parsed on the small stack.
std::vector<Finding> underEstimates(const std::vector<std::string>& texts, int& parsedCount) {
  std::vector<Finding> found;
  onSmallStack([&] {
    for (const std::string& text : texts) {
      const XmlShape bound = xmlShape(text);
      const bool refused = xmlRefusal(text).has_value();
      if (!refused && bound.deepest > static_cast<std::size_t>(kDeepestXml)) {
        found.push_back({text, "refused for depth", bound.deepest, 0});
      }
      if (bound.deepest > kDeepestParsed) continue;
      TiXmlDocument document;
      document.Parse(text.c_str());
      ++parsedCount;
      const XmlShape parsed = treeShape(document);
      for (const auto& [what, checked, met] : {std::tuple{"depth", bound.deepest, parsed.deepest},
                                               std::tuple{"attributes", bound.mostAttributes, parsed.mostAttributes},
                                               std::tuple{"levels walked", bound.levelsWalked, parsed.levelsWalked}}) {
        if (met > checked) found.push_back({text, what, checked, met});
      }
    }
  });
  return found;
}

TEST(XmlShapeCheck, NeverCountsLessThanTheParserMeets) {
  const unsigned seed = 35;
  std::mt19937 dice(seed);
  std::vector<std::string> texts;
  // Short mixtures of everything.
  for (int text = 0; text < 30'000; ++text) texts.push_back(randomText(dice, 1 + static_cast<int>(dice() % 24)));
  // A short beginning, then one mixture repeated up to 200,000 times, then a short end.
  for (int text = 0; text < 600; ++text) {
    const int times = std::array{3, 40, 300, 5'000, 200'000}[dice() % 5];
    const std::string unit = randomText(dice, 1 + static_cast<int>(dice() % 4));
    texts.push_back(randomText(dice, static_cast<int>(dice() % 3)) + repeated(unit, times) +
                    randomText(dice, static_cast<int>(dice() % 3)));
  }
  // Nestings that the parser reads where a scan for pairs of markers would not.
  for (const std::string_view unit :
       {"<a>", "<a>&#x</a>x;", "<a>&#</a>#;", "<a b=\"&#x\" c=\"x;\"></a>x;\">", "<a b='</a>'>", "<a b=\"></a>\">",
        "<a><!-- --></a -->", "<a><?x></a>?>", "<a><!x></a>>"}) {
    for (const int times : {kDeepestXml - 1, kDeepestXml + 1, 150'000}) {
      for (const std::string_view around : {"", "<?x>", "<?xml version='?>'", "<!DOCTYPE x [<!ENTITY y '>'>]>"}) {
        texts.push_back(std::string(around) + repeated(unit, times) + "?>");
      }
    }
  }
  int parsed = 0;
  const std::vector<Finding> found = underEstimates(texts, parsed);
  EXPECT_GT(parsed, 20'000) << "seed " << seed;
  for (const Finding& finding : std::vector(found.begin(), found.begin() + std::min<std::size_t>(found.size(), 5))) {
    ADD_FAILURE() << "seed " << seed << ": the check says " << finding.bound << " for " << finding.what
                  << ", the parser met " << finding.parsed << " in \"" << finding.text.substr(0, 200) << "\"";
  }
  EXPECT_TRUE(found.empty()) << found.size() << " texts";
}

TEST(XmlShapeCheck, RefusesWhatTheParserMayReadAnotherWay) {
  const struct {
    std::string text;
    const char* refusal;
  } cases[] = {
      {"<?x>" + repeated("<a>", 150'000) + "?>", "nested deeper"},
      {"<a>&#x" + repeated("</a>x;<a>&#x", 300) + "</a>x;", "nested deeper"},
      {"<a b=\"\xC3\">", "not UTF-8"},
      {"<a b=\"\xF0\"></a><a>", "not UTF-8"},
      {"<a>\xEF\xBB\xBF</a>", "byte-order mark"},
      {"<?xml VERSION=\"a>\"?><a/>", "capital I"},
  };
  for (const auto& [text, refusal] : cases) {
    EXPECT_THAT(xmlRefusal(text).value_or("accepted"), HasSubstr(refusal)) << text.substr(0, 40);
  }
  for (const std::string text : {"\xEF\xBB\xBF<a>\xC3\xA9</a>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>",
                                 "<?XML version=\"a\"?><a/>", "<a b=\"I\">VERSION</a>"}) {
    EXPECT_FALSE(xmlRefusal(text)) << text;
  }
}

// An element with this many distinct attributes: " a=''", " b=''" and on.
std::string withAttributes(std::size_t count) {
  std::string text = "<e";
  for (std::size_t index = 0; index < count; ++index) {
    text += ' ';
    for (std::size_t rest = index;; rest /= 26) {
      text += static_cast<char>('a' + rest % 26);
      if (rest < 26) break;
    }
    text += "=''";
  }
  return text + "/>";
}

// Files that the parser would take seconds or minutes over: a megabyte of attributes in one element, whose each
// attribute it compares with those before it, and many nodes deep down, from each of which it walks up to the top.
TEST(XmlShapeCheck, RefusesWhatWouldKeepTheParserLong) {
  constexpr int kDeep = kDeepestXml - 6;
  const std::string deepest = repeated("<a>", kDeep);
  // Each at the level below the deepest.
  const std::size_t fewestRefusedNodes = kMostXmlLevelsWalked / (kDeep + 1) + 1;
  const struct {
    std::string text;
    const char* refusal;
  } cases[] = {
      {withAttributes(100'000), "more than 64 attributes"},
      {withAttributes(kMostXmlAttributes + 1), "more than 64 attributes"},
      {withAttributes(kMostXmlAttributes), nullptr},
      {"<r>" + repeated(withAttributes(kMostXmlAttributes), 5'000) + "</r>", nullptr},
      {deepest + repeated("<b/>", static_cast<int>(fewestRefusedNodes)), "deeper levels"},
      {deepest + repeated("<b/>", 1'000), nullptr},
      {"<r>" + repeated("<b/>", (kLargestXmlBytes - 16) / 4) + "</r>", nullptr},
  };
  for (const auto& [text, refusal] : cases) {
    const auto found = xmlRefusal(text);
    if (refusal) {
      EXPECT_THAT(found.value_or("accepted"), HasSubstr(refusal)) << text.substr(0, 60);
    } else {
      EXPECT_FALSE(found) << *found << ": " << text.substr(0, 60);
    }
  }
}

}  // namespace
}  // namespace engine
