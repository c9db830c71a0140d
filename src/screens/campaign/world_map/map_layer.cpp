/*
 * Draws a set of other players' cities at positions read from an ini file, and opens the owner's
 * card when a city is tapped. Each city's tag is its owner's index in players_, and taps and the
 * badge pulse both rely on that, so the list and the drawn cities must change together. A refresh
 * therefore parks its reply in arrivedPlayers_ until handleUpdate moves it over and calls
 * initWithCity. While the tutorial runs, an extra city with an invented owner joins them.
 */
#include "screens/campaign/world_map/map_layer.h"

#include <algorithm>

#include "data/building_info.h"
#include "data/language_mgr.h"
#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "platform/ini_file_cache.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/tutorial.h"

namespace tolvar {
namespace {

enum Tag {
  kTagCard = 1,
  kTagPicture = 4,
  kTagBack,
  kTagRefresh = 7,
  kTagSearch,  // No button carries it at present.
  kTagSearchDialog,
  kTagCities,
  kTagBusy,
  kTagBadge,
  kTagToast,
  kTagExit,
  // Ordinary cities use their index as tag, so this value has to stay above any index that can be
  // drawn.
  kTagTutorialCity = 9999,
};
enum Update { kCitiesArrived = 1, kSearchArrived };

constexpr const char* kPositionsFile = "ini/WorldMapWithCityPosition.ini";
constexpr int kArrangements = 5;
constexpr int kDialogZ = 2;
constexpr int kExitZ = 90000;

constexpr const char* kTruceBadge = "u_01_377.png";
constexpr const char* kOpenBadge = "u_01_378.png";
constexpr engine::Point kBadgePlace{-26, 79};
constexpr float kBadgeScale = 0.8f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr int kPulses = 3;
// Must outlast a whole pulse: three rounds of 0.3 seconds up and 0.3 down take 1.8 seconds, so one
// pulse is over before the next can start on the same badge.
constexpr float kPulseInterval = 3;
constexpr int kPulsingCities = 6;

std::string cityLabel(const std::string& owner, int level) { return owner + " Lv" + std::to_string(level); }

/// The owner of the tutorial's city, whom no server knows.
// His record calls him a friend, so his card offers to end a friendship rather than to begin one.
FriendState* tutorialRival() {
  // Makes a new record on each call, one for the city's label and another for the card.
  auto* rival = engine::make<FriendState>();
  rival->initWithParams(/*uuid*/ 0, languageText("newPlayerInfo", "newPlayerName"), /*photo*/ 12, /*lv*/ 1, /*vip*/ 0,
                        /*grade*/ 0, /*prestige*/ 0, /*heroes*/ 1, /*of*/ 5, /*soldiers*/ 0, /*palace*/ 1,
                        /*isFriend*/ true, /*truce*/ 0);
  return rival;
}

}  // namespace

MapLayer::MapLayer(const engine::Array* players) : players_(snapshotOf(players)) {
  layout_.sprite(this, "sprWorldMapBG", {0, kTagPicture});
  engine::Menu* menu = layout_.menu(this, "pMenu", {1});
  layout_.button(menu, "mitBack", {this, &MapLayer::menuBackCallback}, {.tag = kTagBack});
  // The layout's search button carries the refresh tag, so pressing it loads the map again. Both
  // buttons share one callback, which goes by the tag.
  layout_.button(menu, "mitSearch", {this, &MapLayer::menuBackCallback}, {.tag = kTagRefresh});
  cities_ = layout_.menu(this, "pCityMenu", {1, kTagCities});
  initWithCity();
  addBusyIndicator({3, kTagBusy});
  addToast({4, kTagToast});
  makeModal();
  setBackKeyEnabled(true);
  tutorial::follow(step::kOpenMap, step::kPickRival, this);
}

// The next reply, even a failed one, rebuilds the gateway's array in place.
MapLayer::Players MapLayer::snapshotOf(const engine::Array* players) {
  if (!players) return {};
  const auto all = players->all<FriendState>();
  return {all.begin(), all.end()};
}

// Can be called again at any time: it clears the old cities, draws one of the arrangements at
// random and restarts the pulse timer.
void MapLayer::initWithCity() {
  cities_->removeAllChildren();
  const kvo::KVOIniFile& positions = *kvo::KVOIniFileCache::sharedKVOIniFileCache()->getIniFileByPath(kPositionsFile);
  const std::string section = "city" + std::to_string(engine::nextRandom() % kArrangements);
  // The shorter list decides: 8 positions and 5 players give 5 cities, while 8 positions and 20
  // players give 8.
  const int count = std::min(positions.getInt(section, "count"), static_cast<int>(players_.size()));
  for (int index = 0; index < count; ++index) {
    const std::string key = "city_" + std::to_string(index);
    addCity(index, {positions.getFloat(section, key + "_X"), positions.getFloat(section, key + "_Y")});
  }
  if (tutorial::isRunning()) addTutorialCity();

  // The old timer is dropped first so that a refresh leaves no more than one running. With no
  // players none is started, because actionUpdate would divide by zero.
  unschedule(&MapLayer::actionUpdate);
  if (!players_.empty()) schedule(&MapLayer::actionUpdate, kPulseInterval);
}

void MapLayer::addCity(int index, engine::Point position) {
  const FriendState& owner = *players_[index];
  auto* city = engine::SpriteItem::createWithFrameNames(BuildingInfo::getCityIcon(owner.getPalaceLevel()), "",
                                                        withButtonSound({this, &MapLayer::cityCallback}));
  addTo(cities_, city, {.tag = index})->setPosition(position);

  auto* badge = engine::Sprite::createWithFrameName(owner.getTruceTime() > 0 ? kTruceBadge : kOpenBadge);
  addTo(city, badge, {1, kTagBadge})->setPosition(kBadgePlace);
  badge->setScale(kBadgeScale);
  layout_.sprite(city, "sprBG3", {-1});
  layout_.label(city, "pTtfName", cityLabel(owner.getNickname(), owner.getLv()));
}

void MapLayer::addTutorialCity() {
  Node* city = layout_.button(cities_, "pMenuItem", {this, &MapLayer::cityCallback}, {.tag = kTagTutorialCity});
  layout_.sprite(city, "sprBG");
  layout_.sprite(city, "sprBG4", {-1});
  const FriendState* rival = tutorialRival();
  layout_.label(city, "pTtfName", cityLabel(rival->getNickname(), rival->getLv()));
}

void MapLayer::actionUpdate() {
  // Picks among the first six players at most: with 4 players the index is 0 to 3, with 20 it is 0
  // to 5. The tutorial's city is never picked, as its tag is out of range.
  const int index = static_cast<int>(engine::nextRandom() % std::min<long>(std::ssize(players_), kPulsingCities));
  Node* city = cities_->getChildByTag(index);
  // An arrangement may have fewer places than there are players, so the chosen one may have no
  // city. That turn, like one that falls on a city under truce, passes without a pulse.
  if (!city || players_[index]->getTruceTime() > 0) return;
  // Ends at the badge's resting scale of 0.8, so repeated pulses do not make it grow.
  auto* pulse = engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                         engine::ScaleTo::create(kPulseSeconds, kBadgeScale));
  city->getChildByTag(kTagBadge)->runAction(engine::Repeat::create(pulse, kPulses));
}

void MapLayer::menuBackCallback(Object* button) {
  GameState* state = GameState::shareState();
  switch (tagOf(button)) {
    case kTagBack:
      return engine::Director::shared().popScene();
    case kTagRefresh:
      return awaitReply(state->doLoadWorldMap(this, &MapLayer::loadWorldMapCallback));
    case kTagSearch:
      return awaitReply(state->doSearchByName("KVO", 1, this, &MapLayer::searchByNameCallback));
  }
}

void MapLayer::cityCallback(Object* city) {
  const bool isTutorialCity = tagOf(city) == kTagTutorialCity;
  // The tutorial's city answers at its step alone, and no other city does then.
  if (isTutorialCity != tutorial::isAt(step::kPickRival)) return;
  addTo(this, routes().playerCard(isTutorialCity ? tutorialRival() : players_[tagOf(city)].get()),
        {kDialogZ, kTagCard});
  tutorial::advance(step::kPickRival, step::kAttack, this);
}

void MapLayer::onBackKey() {
  // Whatever window stands over the map. Not in the tutorial, whose overlay would hold the question's buttons out of
  // reach.
  if (tutorial::isRunning()) return;
  askToLeave({kExitZ, kTagExit});
}

void MapLayer::loadWorldMapCallback(int result, engine::Array* players) {
  // players_ is left alone here: the cities on screen still carry indexes into it, and a tap
  // before the redraw would open the wrong card.
  arrivedPlayers_ = snapshotOf(players);
  postReply(result, kCitiesArrived);
}

void MapLayer::searchByNameCallback(int result, engine::Array* players) {
  searchResults_ = players;
  postReply(result, kSearchArrived);
}

void MapLayer::handleUpdate(int code) {
  if (code == kCitiesArrived) {
    // The new list must be in place before initWithCity, which reads it to draw and tag the
    // cities.
    players_ = std::move(arrivedPlayers_);
    removeChildByTag(kTagPicture);
    layout_.sprite(this, "sprWorldMapBG", {0, kTagPicture});
    initWithCity();
  } else if (code == kSearchArrived) {
    addTo(this, routes().playerSearch(searchResults_), {kDialogZ, kTagSearchDialog});
  }
}

void MapLayer::handleFailure(int result) {
  errorCode_ = result;
  Screen::handleFailure(getErrorCode());
}

}  // namespace tolvar
