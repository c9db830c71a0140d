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
  bool endsHint = false;
};

constexpr std::array<Command, 4> kCommands{{
    {"itmBackward", order<FMBackward>},
    {"itmForward", order<FMForward>, true},
    {"itmSpread", order<FMSpread>},
    {"itmStandBy", order<FMStandBy>},
}};

void rest(MenuItem* button, ProgressTimer* sweep) {
  button->setEnabled(false);
  sweep->setPercentage(100);
  sweep->runAction(Sequence::create(ProgressFromTo::create(kRestSeconds, 100, 0),
                                    Call::create(button, &MenuItem::setEnabled, true)));
}

}  // namespace

CommandBar::CommandBar(const Layout& layout, Node* display, Menu* menu, FightState* fight)
    : hint_(layout.sprite(display, "sprTutorialCircle", {.tag = kTagHint})) {
  int index = 0;
  for (const Command& command : kCommands) {
    const Point place = display_parts::placeInRow(layout, "cmd", index);
    ProgressTimer* sweep = display_parts::addSweep(layout, display, "ptCommand", kTagFirstSweep + index, place);
    const auto give = [command, fight, sweep, hint = hint_](Object* button) {
      rest(static_cast<MenuItem*>(button), sweep);
      fight->onMessage(command.message());
      if (command.endsHint) setShown(hint, false);
    };
    layout.button(menu, command.entry, give, {.tag = kTagFirstButton + index++})->setPosition(place);
  }
}

void CommandBar::blinkHint() {
  replaceAction(hint_, kHideAction, Sequence::create(Blink::create(kHintSeconds, kHintBlinks), Hide::create()));
}

}  // namespace tolvar
