#include "net/game_state.h"

#include "engine/base/scheduler.h"
#include "net/announcement_manager.h"
#include "net/chat_manager.h"
#include "net/parsers/player_parsers.h"
#include "net/request_workers.h"
#include "net/schedule.h"
#include "net/server_cache.h"

namespace tolvar {

GameState* GameState::s_shareState = nullptr;
std::mutex GameState::s_mutex;

GameState* GameState::shareState() {
  if (!s_shareState) s_shareState = new GameState;
  return s_shareState;
}

void GameState::purgeSharedState() {
  RequestWorkers::shared().dismiss();
  delete std::exchange(s_shareState, nullptr);
}

int GameState::requestsInFlight() { return RequestWorkers::shared().count(); }

GameState::GameState()
    : session_(std::make_unique<ServerSession>()),
      cache_(std::make_unique<ServerCache>()),
      announcementManager_(AnnouncementManager::create()),
      chatManager_(ChatManager::create()) {
  if (const auto& deviceFacts = GatewayHooks::shared().deviceFacts) session_->device = deviceFacts();
  Schedule::shareSchedule()->runSchedule();
}

GameState::~GameState() {
  Schedule::purgeSharedState();
  // The pool may keep a manager for another frame, in which it must not poll a new gateway into being.
  engine::Scheduler::shared().unscheduleAll(announcementManager_);
  engine::Scheduler::shared().unscheduleAll(chatManager_);
}

void GameState::forgetPlayer() {
  // The two managers live as long as the process, but what they have heard was heard for the last player: a log-in that
  // does not come through the account switch must not show it to the next.
  cache_->forget();
  chatManager_->forgetPlayer();
  announcementManager_->clearBuffer();
}

int GameState::getPlayerId() const { return session_->playerId; }

void GameState::setPlayerId(int playerId) { session_->playerId = playerId; }

int GameState::getSelectedServerId() const { return session_->selectedServerId; }

void GameState::setSelectedServerId(int serverId) { session_->selectedServerId = serverId; }

PlayerState* GameState::getPlayerState() const { return cache_->player; }

std::string GameState::getNickName() const { return cache_->player ? cache_->player->getNickname() : ""; }

int GameState::getPlayerPackageRemainCount() const {
  return cache_->player ? cache_->player->getPackageRemainCount() : 0;
}

engine::Dictionary* GameState::getMapPlayerHeroList() const { return cache_->heroes; }

engine::Dictionary* GameState::getMapPlayerBuildingList() const { return cache_->buildings; }

engine::Dictionary* GameState::getMapInjureSoldierList() const { return cache_->injuredSoldiers; }

engine::Dictionary* GameState::getMapInjureHeroList() const { return cache_->injuredHeroes; }

SoldierCounts* GameState::getMapSoldierCount() const { return &cache_->soldierCounts; }

}  // namespace tolvar
