/*
 * Turns each text into a strip that starts at the centre, moves to the resting place, waits and is
 * removed. `strips_` holds those on screen in order of arrival, and the action built for a strip
 * calls back here to take strips out. A new tip pushes the previous one up if they would overlap,
 * and a strip about to rest evicts the oldest.
 */
#include "ui/dialogs/simple_tip_dialog.h"

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/actions/actions.h"
#include "engine/widgets/font_label.h"

namespace tolvar {
namespace {

using engine::Point;

constexpr Point kStart = engine::kDesignSize.center();
constexpr Point kRest{kStart.x, 384};
constexpr int kLabelTag = 0;
constexpr int kStripTag = 1;

// The strip is as wide as the label and higher by the padding above and below: a text 40 points
// high with padding 2 gives 44. The label is centred again, since the strip's centre moves with
// its size.
void fitStrip(engine::Node& strip, engine::Node& label, float padding) {
  const engine::Size text = label.getContentSize();
  strip.setContentSize({text.width, text.height + 2 * padding});
  label.setPosition(strip.getContentSize().center());
}

}  // namespace

SimpleTipDialog::SimpleTipDialog(float fontSize, engine::Color4 background, engine::Color3 textColor, float speed)
    : fontSize_(fontSize), background_(background), textColor_(textColor), speed_(speed) {
  setName("SimpleTipDialog");
}

SimpleTipDialog* SimpleTipDialog::dialogWithFontSize(float fontSize, engine::Color4 background,
                                                     engine::Color3 textColor, float speed) {
  return engine::make<SimpleTipDialog>(fontSize, background, textColor, speed);
}

void SimpleTipDialog::showWithTips(const std::string& text) {
  Node* strip = createLayerWithString(text);
  strip->setPosition(kStart);
  // The action is timed from the strip's position and height, so both must be set by now.
  strip->runAction(actionAboutShowDialog(*strip));
  if (!strips_.empty()) {
    Node* last = strips_.back();
    // Strips are positioned by their centres, so they just touch at half the sum of their heights.
    // Two of 44 points need 44 between centres; if the last has risen only 30, it is lifted to 44
    // above the start.
    const float clearance = (strip->getContentSize().height + last->getContentSize().height) / 2;
    if (last->getPositionY() - kStart.y < clearance) {
      last->stopAllActions();
      last->setPositionY(kStart.y + clearance);
      // The old action was timed for the old position, so a new one is built. Its delay starts
      // afresh too.
      last->runAction(actionAboutShowDialog(*last));
    }
  }
  strips_.emplace_back(strip);
  // Undoes an earlier `hide`.
  setVisible(true);
}

void SimpleTipDialog::showWithTips(const std::string& section, const std::string& key) {
  showWithTips(languageText(section, key));
}

void SimpleTipDialog::showWithErrorCode(int code) { showWithTips(GameInfo::sharedInfo()->getErrorTip(code)); }

void SimpleTipDialog::showWithErrorState(int code, const std::string& text) {
  showWithTips("Error: " + std::to_string(code) + '\n' + text);
}

void SimpleTipDialog::setTips(const std::string& text) {
  if (strips_.empty()) return;
  auto* label = strips_.front()->getChildByTag<engine::Label>(kLabelTag);
  label->setString(text);
  fitStrip(*strips_.front(), *label, 0);
}

engine::Node* SimpleTipDialog::createLayerWithString(const std::string& text) {
  auto* label = engine::FontLabel::create(text, "", fontSize_, {engine::kDesignSize.width, 0}, engine::HAlign::Center);
  label->setName("tip");
  label->setColor(textColor_);
  auto* strip = engine::ColorLayer::create(background_);
  // Position has to mean the centre here, as the clearance and the resting place are reckoned from
  // it.
  strip->setIgnoreAnchorForPosition(false);
  strip->setAnchorPoint({0.5f, 0.5f});
  strip->addChild(label, 0, kLabelTag);
  fitStrip(*strip, *label, padding_);
  addChild(strip, 0, kStripTag);
  return strip;
}

engine::Action* SimpleTipDialog::actionAboutShowDialog(const Node& strip) {
  using engine::Call, engine::MoveTo, engine::Sequence;
  const float height = strip.getContentSize().height;
  const Point belowRest{kRest.x, kRest.y - height};
  engine::Action* rise = nullptr;
  // The rise pauses one strip height below the rest, where the callback can clear the place. At
  // speed 300, a strip 44 high starting at y 240 takes 100 / 300 seconds to y 340 and 44 / 300
  // more to 384.
  if (strip.getPositionY() < kRest.y) {
    rise = Sequence::create(MoveTo::create((belowRest.y - strip.getPositionY()) / speed_, belowRest),
                            Call::create([this](Node* arrived) { beforeDelayCallback(arrived); }),
                            MoveTo::create(height / speed_, kRest));
  } else {
    rise = MoveTo::create(belowRest.y / speed_, kRest);
  }
  return Sequence::create(rise, engine::Delay::create(delay_),
                          Call::create([this](Node* rested) { showedCallBack(rested); }));
}

void SimpleTipDialog::beforeDelayCallback(Node* strip) {
  // The list cannot be empty, since the arriving strip stays in it until its own removal. If that
  // strip is itself the oldest, nothing has to make room.
  if (strips_.front() != strip) showedCallBack(strips_.front());
}

void SimpleTipDialog::showedCallBack(Node* strip) {
  // The list still retains the strip during this call. Erasing it afterwards may destroy it, so
  // the pointer is no longer used except for comparison.
  removeChild(strip);
  std::erase_if(strips_, [strip](const Node* shown) { return shown == strip; });
}

}  // namespace tolvar
