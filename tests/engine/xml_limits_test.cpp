// The depth check beside the parser itself: whatever it lets through is read within a small fixed stack, and the
// parser never nests deeper than the check says.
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

// The deepest element of the parsed tree, found without recursion.
std::size_t treeDepth(const TiXmlNode& root) {
  std::size_t deepest = 0;
  std::size_t depth = 0;
  const TiXmlNode* node = root.FirstChild();
  while (node) {
    if (node->ToElement()) deepest = std::max(deepest, depth + 1);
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
  return deepest;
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
  std::size_t bound, parsed;
};

// Every text that the check puts within kDeepestParsed is parsed on the small stack.
std::vector<Finding> underEstimates(const std::vector<std::string>& texts, int& parsedCount) {
  std::vector<Finding> found;
  onSmallStack([&] {
    for (const std::string& text : texts) {
      const std::size_t bound = deepestXmlNesting(text);
      const bool refused = xmlRefusal(text).has_value();
      if (!refused && bound > static_cast<std::size_t>(kDeepestXml)) found.push_back({text, bound, 0});
      if (bound > kDeepestParsed) continue;
      TiXmlDocument document;
      document.Parse(text.c_str());
      ++parsedCount;
      if (const std::size_t depth = treeDepth(document); depth > bound) found.push_back({text, bound, depth});
    }
  });
  return found;
}

TEST(XmlDepthCheck, NeverPutsTheParserShallowerThanItGoes) {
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
    ADD_FAILURE() << "seed " << seed << ": the check says " << finding.bound << ", the parser went " << finding.parsed
                  << " deep in \"" << finding.text.substr(0, 200) << "\"";
  }
  EXPECT_TRUE(found.empty()) << found.size() << " texts";
}

TEST(XmlDepthCheck, RefusesWhatTheParserMayReadAnotherWay) {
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

}  // namespace
}  // namespace engine
