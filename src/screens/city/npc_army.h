#pragma once

#include "data/hero_state.h"
#include "engine/base/dictionary.h"
#include "engine/widgets/menu.h"
#include "screens/city/city_parts.h"
#include "screens/common/kit/reply_join.h"

namespace tolvar {

class CityView;

/// The roaming army before the gate: its button, its coming and going, and fighting it or winning it over.
class NpcArmy : private CityPart {
 public:
  NpcArmy(const CityContext& city, CityView& view);

  /// After the wall has been built, which moves the gate.
  void pitchCamp();
  /// Once a second: lets the army arrive or leave as the last clock check said.
  void followState();
  void setEnabled(bool enabled) { menu_->setEnabled(enabled); }
  void handle(int code);

 private:
  void showButton(int picture);
  void removeButton();
  void cityNpcCallback();
  void loadFight();
  void showReward();
  void showNotice(engine::Node* picture, engine::Point point);
  /// The button of the notices of the army's going.
  void isCityNpcCallback(engine::Object* sender);
  // On the request's worker.
  void MultGetNpcInfoCallback(int result, HeroState* leader);
  void MultLoadInfoPlayerHeroListCallback(int result, engine::Dictionary* heroes);
  void embraceNpcCallback(int result, int coin, int provisions, int stones);

  engine::Menu* menu_;
  engine::SpriteItem* button_ = nullptr;
  ReplyJoin fightReplies_;
  engine::Retained<HeroState> leader_;
  engine::Retained<engine::Dictionary> heroes_;
  struct {
    int coin = 0, provisions = 0, stones = 0;
  } reward_;
};

}  // namespace tolvar
