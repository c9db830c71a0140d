/*
 * Steps through the launch, the title and the login, each built from the shorter ones, with
 * playerId keeping the account that the server made.
 */
#include "tests/entry/entry_journey.h"

#include "data/game_info.h"
#include "screens/city/main_game_layer.h"
#include "tests/support/java_vm.h"

namespace tolvar::test {

void EntryJourney::launchToTitle() {
  launch();
  waitForTitleButtons();
}

void EntryJourney::enter(const std::string& background, const std::string& text) {
  tap(background);
  // Clears the input first, so that the text replaces what it held instead of joining it.
  erase(30);
  type(text);
}

void EntryJourney::submitLogin(const std::string& name, const std::string& password) {
  enter("sprAccountInput", name);
  enter("sprPasswordInput", password);
  tap("mitLogin");
}

void EntryJourney::logInAsVeteran() {
  playerId = server->createPlayer(kName, kPassword, sandbox::Stage::Veteran);
  launchToTitle();
  // This tap opens the form; submitLogin taps the same item again to send it.
  tap("mitLogin");
  submitLogin(kName, kPassword);
}

void EntryJourney::waitForCity() {
  waitFor<MainGameLayer>();
  settle();
}

void EntryJourney::tapPlatform(const std::string& item) {
  tap(item);
  withoutGate(JavaVm::awaitHostTasks);
  settle();
}

bool EntryJourney::showsServiceTip(const std::string& section, int result) const {
  return shows(GameInfo::sharedInfo()->getServersTip(section, result));
}

}  // namespace tolvar::test
