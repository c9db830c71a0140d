#include "screens/entry/binding_screen.h"

#include "data/language_mgr.h"
#include "net/result_code.h"
#include "screens/entry/setting_model.h"

namespace tolvar {
namespace {

/// By platform id.
constexpr int kLabelTags[] = {24, 21, 23, 25, 22, 26};

}  // namespace

// Binds and unbinds go to the game server, where a lost session leads back to the title as on every game screen,
// whether it comes as a failure or, through the account service's road, as a refusal.
BindingScreen::BindingScreen(std::string section) : section_(std::move(section)) {
  leaveOnLostSession();
  makeModal();
}

int BindingScreen::get_label_tag(int platform) {
  return platform >= 0 && platform < std::ssize(kLabelTags) ? kLabelTags[platform] : -1;
}

void BindingScreen::_updatePlatform() {
  const engine::Node* menu = getChildByTag(kTagMenu);
  for (int platform = 0; platform < std::ssize(kLabelTags); ++platform) {
    if (auto* item = menu ? menu->getChildByTag<engine::MenuItem>(platform) : nullptr) {
      showSelected(item, settingModel().isBound(get_domain_type(platform)));
    }
    _updatePlatformLabel(platform);
  }
}

void BindingScreen::_updatePlatformLabel(int platform) {
  auto* label = getChildByTag<engine::Label>(get_label_tag(platform));
  if (!label) return;
  const DomainMap& bound = *settingModel().getMapDomainList();
  const auto record = bound.find(get_domain_type(platform));
  const std::string text = record == bound.end() ? languageText(section_, "Unbinding") : record->second.name;
  if (label->getString() != text) label->setString(text);
}

void BindingScreen::handleUpdate(int code) {
  switch (code) {
    case kPlatformLoginBegan:
      return setBusy(true);
    case kPlatformLoginFailed:
      return showTip(loginFailedText());
    case kAccountRefused:
      // Only the game server, which binds and unbinds, loses a session.
      if (lastResult() == result::kSessionLost) return returnToTitle();
      return EntryScreen::handleUpdate(code);
    default:
      return EntryScreen::handleUpdate(code);
  }
}

}  // namespace tolvar
