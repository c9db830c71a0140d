/*
 * Places a button's caption from the main screen's language section, centred across the button's
 * width.
 */
#include "screens/city/city_parts.h"

#include "data/language_mgr.h"

namespace tolvar {

void addCaption(const Layout& layout, engine::Node* button, const std::string& key, const char* entry) {
  layout.label(button, entry, languageText("MainGameLayer", key))->setPositionX(button->getContentSize().width / 2);
}

}  // namespace tolvar
