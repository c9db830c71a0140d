#pragma once

#include <string>

#include "ui/layout/ui_config.h"

namespace tolvar {

/// The click of every button and list tap.
void playButtonSound();

/// The menu item of one layout entry, with the label of another centred on it. Null when the item's entry is missing.
engine::SpriteItem* createCaptionedButton(const UIConfig& layout, const std::string& itemEntry,
                                          const std::string& captionEntry, const std::string& caption,
                                          engine::MenuCallback callback);

}  // namespace tolvar
