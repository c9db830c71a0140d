/*
 * Pressing an order's button disables it, starts a sweep from 100 down to 0 over it and sends the
 * fight a new message. The end of the sweep enables the button again, so the sweep's action is
 * also the timer of the rest. Button, sweep and table row share one index, from which their tags
 * and their place in the row are worked out.
 */
#include "fight_view/display/command_bar.h"

#include <array>

#include "fight/fight_messages.h"
#include "fight/fight_state.h"
#include "fight_view/display/display_parts.h"
#include "fight_view/view_helpers.h"

namespace tolvar {
namespace {

using namespace engine;

enum Tag { kTagFirstButton = 11, kTagFirstSweep = 35, kTagHint = 39 };

constexpr float kRestSeconds = 2;
constexpr float kHintSeconds = 3;
constexpr int kHintBlinks = 6;

template <class Message>
FightMessage* order() {
  return Message::create();
}

struct Command {
  const char* entry;
  FightMessage* (*message)();
  void (CommandBar::*callback)(Object* button);
};

// Indexed by CommandBar::Order, so the rows must stay in that enum's sequence: kSpread is 2 and
// has to find the spread message and callback in the third row.
constexpr std::array<Command, 4> kCommands{{
    {"itmBackward", order<FMBackward>, &CommandBar::backwardCallback},
    {"itmForward", order<FMForward>, &CommandBar::forwardCallback},
    {"itmSpread", order<FMSpread>, &CommandBar::spreadCallback},
    {"itmStandBy", order<FMStandBy>, &CommandBar::standByCallback},
}};

}  // namespace

CommandBar::CommandBar(const Layout& layout, Node* display, Menu* menu, FightState* fight)
    : fight_(fight), menu_(menu) {
  for (int index = 0; index < kOrderCount; ++index) {
    const Point place = display_parts::placeInRow(layout, "cmd", index);
    sweeps_[index] = display_parts::addSweep(layout, display, "ptCommand", kTagFirstSweep + index, place);
    const auto callback = [this, method = kCommands[index].callback](Object* button) { (this->*method)(button); };
    layout.button(menu, kCommands[index].entry, callback, {.tag = kTagFirstButton + index})->setPosition(place);
  }
}

void CommandBar::addHint(const Layout& layout, Node* display) {
  hint_ = layout.sprite(display, "sprTutorialCircle", {.tag = kTagHint});
}

void CommandBar::forwardCallback(Object* button) {
  give(kForward, button);
  setShown(hint_, false);
}

void CommandBar::give(Order order, Object* button) {
  static_cast<MenuItem*>(button)->setEnabled(false);
  ProgressTimer* sweep = sweeps_[order];
  sweep->setPercentage(100);
  sweep->runAction(Sequence::create(ProgressFromTo::create(kRestSeconds, 100, 0),
                                    Call::create([this, sweep] { toolbarItemCallback(sweep); })));
  fight_->onMessage(kCommands[order].message());
}

void CommandBar::toolbarItemCallback(Node* sweep) {
  // The sweep's tag leads back to its button: the sweep of kSpread has 35 + 2 = 37, and 37 - 35 +
  // 11 = 13 is the button's tag.
  const int button = sweep->getTag() - kTagFirstSweep + kTagFirstButton;
  if (auto* item = menu_->getChildByTag<MenuItem>(button)) item->setEnabled(true);
}

void CommandBar::blinkHint() {
  // The closing Hide takes the hint away after its three seconds even if Forward is not pressed.
  replaceAction(hint_, kHideAction, Sequence::create(Blink::create(kHintSeconds, kHintBlinks), Hide::create()));
}

}  // namespace tolvar
