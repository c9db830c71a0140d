/*
 * Reads one tutorial step from an ini section whose name is the step's number, including its text
 * lines and the picture names to leave in sight.
 */
#include "screens/common/tutorial/new_player_info.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "platform/ini_file.h"
#include "platform/ui_utilities.h"

namespace tolvar {

NewPlayerInfo::NewPlayerInfo(const kvo::KVOIniFile& file, const std::string& section)
    : id_(engine::parseInt(section)),
      type_(static_cast<TutorialStepType>(file.getInt(section, "Type"))),
      radius_(file.getFloat(section, "Radius")),
      focus_(file.getPoint(section, "Focus")),
      focusPicScale_(file.getFloat(section, "FocusPicScale")),
      picPos_(file.getPoint(section, "PicPos")),
      needToSaveScene_(file.getInt(section, "NeedToSaveScene")),
      needToGetScene_(file.getInt(section, "NeedToGetScene")),
      dir_(static_cast<ArrowDirection>(file.getInt(section, "ArrowDir"))),
      next_(file.getInt(section, "Next")) {
  // The key count caps a Size that is too large: 1000 in a section of 12 keys reads 12 lines. Zero
  // or less reads none.
  const int lineCount = std::min(file.getInt(section, "Size"), static_cast<int>(file.getKeyList(section).size()));
  for (int line = 0; line < lineCount; ++line) {
    words_.push_back(kvo::UIUtilities::getSplitLanguage(file.getString(section, std::to_string(line))));
  }
  const std::string shown = file.getString(section, "Shows");
  for (std::size_t from = 0; from < shown.size();) {
    // Without a further comma the end of the text closes the last name. Empty names are skipped,
    // so "a,,b" gives "a" and "b".
    const std::size_t comma = std::min(shown.find(',', from), shown.size());
    if (comma > from) shown_.push_back(shown.substr(from, comma - from));
    from = comma + 1;
  }
}

}  // namespace tolvar
