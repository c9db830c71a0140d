/*
 * Plays the button click and builds menu items with a centred caption from two layout entries.
 */
#include "ui/widgets/buttons.h"

#include "platform/audio_manager.h"

namespace tolvar {

void playButtonSound() { kvo::AudioManager::sharedAudioManager()->playSE("music/Button"); }

engine::SpriteItem* createCaptionedButton(const UIConfig& layout, const std::string& itemEntry,
                                          const std::string& captionEntry, const std::string& caption,
                                          engine::MenuCallback callback) {
  auto* item = layout.createMenuItemSpriteByXml(itemEntry, std::move(callback));
  // Without an item no label is built; without a label the item is still returned, bare.
  if (auto* label = item ? layout.createLabelByXml(captionEntry, caption) : nullptr) {
    label->setPosition(item->getContentSize().center());
    item->addChild(label, 1);
  }
  return item;
}

}  // namespace tolvar
