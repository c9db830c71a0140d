/*
 * Loads the player, heroes, soldiers and formations into the shared game state, then shows the
 * hero screen built from them. A test calls openHeroes before it drives the screen. The screen's
 * exits are counted through a callback, and its postings are taken from the shared mailbox.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "net/game_state.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"
#include "screens/heroes/hero_layer.h"
#include "screens/heroes/hero_model.h"
#include "tests/support/drawing_order.h"
#include "tests/support/journey.h"

namespace tolvar::test {

/// Opens the hero screen without a city, so that what is posted to the city's mailbox stays there.
class HeroJourney : public Journey {
 public:
  void openHeroes() {
    GameState* state = GameState::shareState();
    PhalanxMap* formations = nullptr;
    state->doLoadInfoPlayer(nullptr, nullptr);
    state->doLoadInfoPlayerHeroList(nullptr, nullptr);
    state->doLoadInfoPlayerSoldierList(nullptr, nullptr);
    state->doLoadInfoPlayerPhalanx(nullptr, [&](int, PhalanxMap* loaded) { formations = loaded; });
    // The formations arrive through a callback, so the pointer is null until the loads have
    // settled.
    settle();
    MainGameLayerViewState::initMainGameLayerViewState();
    show(routes().heroScreen(state->getMapPlayerHeroList(), state->getMapSoldierCount(), state->getPlayerState(),
                             formations, [this] { ++exits; }));
    runFrames(2);
  }

  int takeCityCode() {
    const auto posting = MainGameLayerViewState::shareViewState()->take();
    // An empty mailbox gives 0, the same as a posting whose code is 0.
    return posting ? posting->code : 0;
  }

  int exits = 0;
};

}  // namespace tolvar::test
