#include "net/player_scope.h"

#include <set>
#include <vector>

#include "net/game_state.h"

namespace tolvar {
namespace {

std::vector<std::function<void()>>& keepers() {
  // Never destroyed: a model may still be asked for while the process ends.
  static auto* const all = new std::vector<std::function<void()>>;
  return *all;
}

}  // namespace

void PlayerScope::add(std::function<void()> forget) { keepers().push_back(std::move(forget)); }

void PlayerScope::addOnce(void (*forget)()) {
  static auto* const added = new std::set<void (*)()>;
  if (added->insert(forget).second) add(forget);
}

void PlayerScope::startAfresh() {
  GameState::shareState()->forgetPlayer();
  // A keeper may make another's state on its way out, which that one then forgets too.
  for (std::size_t index = 0; index < keepers().size(); ++index) {
    const std::function<void()> forget = keepers()[index];
    forget();
  }
}

}  // namespace tolvar
