#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/city_defence.h"
#include "data/fight_enums.h"
#include "engine/base/array.h"
#include "engine/base/callback.h"
#include "engine/base/dictionary.h"
#include "engine/scene/scene.h"
#include "net/request_types.h"

namespace tolvar {

class BuildingState;
class FightParams;
class FriendState;
class HeroState;
class OccupyState;
class PlayerState;

void showNotAvailableTip();

/// Makes a screen of another feature. An unfilled route shows the "not available yet" tip and gives null, which
/// `addChild` and `addTo` ignore: test for null only before hiding the caller or changing the scene.
template <class Result, class... Args>
class Route {
 public:
  void operator=(std::function<Result*(Args...)> make) { make_ = std::move(make); }
  explicit operator bool() const { return static_cast<bool>(make_); }

  Result* operator()(Args... args) const {
    if (make_) return make_(std::forward<Args>(args)...);
    showNotAvailableTip();
    return nullptr;
  }
  /// False, with the tip, when there is no such screen: ask before sending the requests that it would need.
  bool available() const {
    if (!make_) showNotAvailableTip();
    return static_cast<bool>(make_);
  }

 private:
  std::function<Result*(Args...)> make_;
};

/// How a feature opens another feature's screen. The application fills it at start-up, in `app/routes/`.
struct Routes {
  using Array = engine::Array;
  using Dictionary = engine::Dictionary;
  using Handler = engine::Callback<engine::Object*>;
  using Text = const std::string&;
  using Ints = const std::vector<int>&;
  template <class... Args>
  using ToLayer = Route<engine::Node, Args...>;
  template <class... Args>
  using ToScene = Route<engine::Scene, Args...>;

  // Entry.
  ToScene<> titleScene;
  ToLayer<> loading;
  ToLayer<const DomainMap*> settings;
  ToLayer<> platformBinding;

  // The city, from what the loading screen left in the pre-game model.
  ToScene<> cityScene;

  // Building dialogs.
  ToLayer<PlayerState*, BuildingState*, Dictionary* /*heroes*/> tavern;
  ToLayer<BuildingState*, PlayerState*, Dictionary* /*items*/, Dictionary* /*equipment*/, Dictionary* /*treasures*/>
      academy;
  ToLayer<int /*level*/, SoldierType, int /*coin*/, SoldierCounts*> soldiers;
  ToLayer<int /*palaceId*/, Dictionary* /*heroes*/, PlayerState*, CityDefence, int /*level*/> garrison;
  ToLayer<SoldierCounts*, int /*coin*/, int /*level*/> trainingGround;
  ToLayer<BuildingState*, PlayerState*> hospital;
  ToLayer<int /*playerId*/, BuildingState*> armyFlag;

  // Fights; each gives the fight's loading scene.
  ToScene<FightParams*> fightScene;
  ToScene<> demoFightScene;
  ToScene<> testFightScene;

  // Heroes and items.
  ToLayer<Dictionary* /*heroes*/, SoldierCounts*, PlayerState*, PhalanxMap*, Handler /*exit*/> heroScreen;
  ToLayer<Dictionary* /*heroes*/, int /*mode*/, Handler, int /*extra*/> heroPicker;
  ToLayer<Dictionary* /*items*/, Dictionary* /*equipment*/, Dictionary* /*treasures*/, PlayerState*,
          bool /*fromAcademy*/>
      bag;
  ToLayer<Dictionary* /*heroes*/, Dictionary* /*equipment*/, Dictionary* /*treasures*/> equipment;
  /// The timed refinement at a state of the conquest, the second tab of its window.
  ToLayer<int /*stateId*/, bool /*isOwner*/> refinement;

  // Campaign, arena and conquest.
  ToLayer<Dictionary* /*heroes*/, PlayerState*, Dictionary* /*battles*/> campaign;
  ToLayer<HeroState* /*enemy*/, FriendState*, Dictionary* /*heroes*/, FightType, OccupyState*, int /*towerLevel*/>
      heroSelection;
  /// The hero selection for striking back at the attacker whom a mail names.
  ToLayer<HeroState* /*enemy*/, FriendState*, Dictionary* /*heroes*/, OccupyState*> revenge;
  ToLayer<> tower;
  /// The hero selection for a tower level, opened over the last fight, whose scene the next one replaces.
  ToLayer<Dictionary* /*heroes*/, int /*level*/, bool /*fightAgain*/> nextTowerFight;
  ToLayer<PlayerState*, SoldierCounts*, CityDefence> king;
  ToLayer<std::shared_ptr<RankingPage>, const PlayerRanks&> ranking;
  ToLayer<Dictionary* /*ranked*/, Dictionary* /*own*/, Dictionary* /*owners*/> famousHeroes;
  ToLayer<Dictionary* /*standing*/, Array* /*left*/, Array* /*right*/, HeroState*> arena;
  ToScene<Dictionary* /*states*/, Dictionary* /*heroes*/> conquestScene;
  ToScene<Array* /*buildings*/, FriendState*, HeroState* /*defender*/, int /*cityDefence*/, int /*destroyCoin*/,
          bool /*occupied*/>
      visitScene;

  // The world map.
  ToScene<Array* /*players*/> worldMapScene;

  // Social and services.
  ToLayer<Dictionary* /*entries*/> shop;
  ToLayer<Ints /*packIds*/, Ints /*amounts*/, const std::vector<double>& /*prices*/, bool /*firstPay*/> recharge;
  ToLayer<Dictionary* /*claimed*/, Array* /*counters*/> achievements;
  ToLayer<int /*loginDays*/, int /*vipLevel*/, int /*salary*/, Text /*rankTitle*/> salary;
  ToLayer<FriendState*> playerCard;
  ToLayer<Array* /*players*/> playerSearch;
  ToLayer<Dictionary* /*friends*/> friends;
  ToLayer<Dictionary* /*mails*/> mail;
  ToLayer<int /*receiverId*/, Text /*receiverName*/, bool /*hideAddFriend*/, Handler /*closed*/> mailComposer;
  /// The chat beside the city.
  ToLayer<> chat;
  ToLayer<> invitation;
};

Routes& routes();

}  // namespace tolvar
