#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/text_style.h"

namespace engine {
class FontLabel;
}

namespace tolvar {

inline constexpr char kLanguageFile[] = "ini/languageText.ini";

/// Looks up the texts that the game shows, by section and key of the language file.
class LanguageMgr {
 public:
  static LanguageMgr* sharedLanguageMgr();
  static void deleteInstance();
  virtual ~LanguageMgr() = default;

  /// Until this is called, every text is empty.
  void init(std::string path);

  /// The first quoted text of the value; empty, with a content warning, when there is none.
  std::string textWithSectionAndKey(const std::string& section, const std::string& key) const;
  /// Silent, for callers that probe.
  bool hasText(const std::string& section, const std::string& key) const;

  /// A new autoreleased label that shows that text.
  engine::FontLabel* labelTTFWithSectionAndKey(const std::string& section, const std::string& key, float fontSize,
                                               engine::Color3 color) const;
  engine::FontLabel* labelTTFWithSectionAndKey(const std::string& section, const std::string& key, engine::Size box,
                                               engine::HAlign alignment, float fontSize, engine::Color3 color) const;

  /// The empty name selects the default font.
  static std::string getFontName() { return {}; }
  int getCurLanguage() const { return 1; }

 private:
  std::string path_;
};

/// Short for the shared manager's textWithSectionAndKey.
std::string languageText(const std::string& section, const std::string& key);

}  // namespace tolvar
