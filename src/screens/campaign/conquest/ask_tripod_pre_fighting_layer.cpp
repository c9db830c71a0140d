/*
 * Builds the face-off screen shown before a conquest fight, sends the start request and hands the
 * reply to the fight scene. The conquest model holds the selected hero and the state's record; the
 * labels are redrawn from it, so a change takes effect only once the model has it. Server answers
 * arrive in two steps: a callback stores the data in fields, then a posted code reaches
 * handleUpdate, which acts on those fields. Two things are polled in update instead: the end of
 * the pushed fight, and the flag that the hero picker raises when the player chooses another hero.
 */
#include "screens/campaign/conquest/ask_tripod_pre_fighting_layer.h"

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/campaign/conquest/ask_tripod_pre_fighting_selected_hero_layer.h"
#include "screens/campaign/running_scene.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

using engine::Dictionary;
using Model = AskTripodModel3Object;

constexpr char kLayoutFile[] = "AskTripodPreFightingLayerUIConfig.xml";
constexpr char kSection[] = "AskTripodPreFightingLayer";
constexpr char kNoHeroPicture[] = "u_06_00.png";
constexpr int kMenuZ = 7;
constexpr int kPickerZ = 1000;
constexpr int kTopZ = 100;
constexpr int kSecondsPerMinute = 60;

// Each value selects one set of entries in the layout file, and init builds the three sets in this
// order.
enum Set { kBaseSet, kOwnSet, kProtectorSet };
// The numbers run on from each explicit value: kFoodTag is 1, kBusyTag is 9 and kHeroIconTag is
// 10. A new entry in the middle shifts the tags after it up to the next explicit value.
enum Tag {
  kFoodIconTag,
  kFoodTag,
  kCloseTag = 5,
  kToastTag = 8,
  kBusyTag,
  kHeroIconTag,
  kHeroFrameTag,
  kPlayerNamePlateTag,
  kHeroNamePlateTag,
  kHeroNameTag,
  kPlayerNameTag,
  kSoldiersTag,
  kProtectorIconTag,
  kProtectorFrameTag,
  kProtectorNamePlateTag,
  kOwnerNamePlateTag,
  kProtectorNameTag,
  kOwnerNameTag,
  kProtectorSoldiersTag,
  kProtectorWordsTag,
};
// Codes that tell handleUpdate which request was answered. Each one is handed over when its
// request is made, except kFightStarted, which FightStateStartCallback posts itself.
enum Update { kFightStarted = 1, kEditLoaded, kReloaded, kRecovered };

GameState& server() { return *GameState::shareState(); }
Model& model() { return conquestModel(); }
// Looks the hero up afresh on each call, so the result follows the model's current selection. It
// can be null, and the callers test for that.
HeroState* chosenHero() { return model().hero(model().GetSelectedUuid()); }

// The nickname in the state's record, or the section's "DefaultOwner" text when it is missing or
// empty. The section is a parameter because the face-off and the fight take that default from
// different sections.
std::string ownerName(const std::string& section) {
  std::string owner = Model::GetStringValue(model().GetStateInfo(), "nick_name").value_or("");
  return owner.empty() ? languageText(section, "DefaultOwner") : owner;
}

}  // namespace

// The order matters. The selection is calculated first because the player's side is drawn from it,
// and buildBase comes before buildOwnSide because the latter calls showFood, which writes to the
// food label that buildBase creates.
bool AskTripodPreFightingLayer::init() {
  addShade();
  model().CaculateAndReturnSelectedUuid();
  buildBase(Layout(kLayoutFile, kSection, kBaseSet));
  buildOwnSide(Layout(kLayoutFile, kSection, kOwnSet));
  buildProtector(Layout(kLayoutFile, kSection, kProtectorSet));
  makeModal();
  return true;
}

void AskTripodPreFightingLayer::buildBase(const Layout& layout) {
  layout.addAll(this, {"scale9sprite_background", "scale9sprite_inside", "sprite_title_icon"});
  layout.caption(this, "bmf_need_food", "NeedFood");
  layout.sprite(this, "sprite_need_food", {.tag = kFoodIconTag});
  food_ = layout.label(this, "label_need_food_number", {}, {.tag = kFoodTag});
  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {kMenuZ});
  // With a chosen hero, the recovery helper makes the request for that hero; without one, the
  // server is asked directly with 0 as the second argument. Both paths end in kRecovered, so the
  // redraw is the same.
  const auto recover = [this] {
    const HeroState* hero = chosenHero();
    if (hero) return recovery_.request(*this, kRecovered, *hero);
    awaitReply(server().doFastRecover(server().getPlayerId(), 0, this, replyWith(kRecovered)));
  };
  layout.button(menu, "mis_recover", recover, "bmf_recover", "Recover");
  // The heroes are loaded first, and the hero screen opens only when kEditLoaded arrives. Nothing
  // is requested while the hero screen's route is unavailable.
  const auto edit = [this] {
    if (routes().heroScreen.available()) editing_.load(*this, kEditLoaded, model().GetDictHeroList());
  };
  layout.button(menu, "mis_edit", edit, "bmf_edit", "Edit");
  // The picker returns nothing to this layer. It writes the chosen id and a flag into the model,
  // and update picks them up. Its z of 1000 puts it above the toast and the busy indicator, which
  // are at 100.
  const auto choose = [this] { addTo(this, AskTripodPreFightingSelectedHeroLayer::create(), {kPickerZ}); };
  layout.button(menu, "mis_selected_hero", choose, "bmf_selected_hero", "SelectedHero");
  layout.button(menu, "mis_close", [this] { close(); }, {.tag = kCloseTag});
  Node* start = layout.item(menu, "mis_start_fighting", [this] { this->start(); });
  centered(layout.caption(start, "bmf_start_fighting", "StartBattle"));
  addToast({kTopZ, kToastTag});
  addBusyIndicator({kTopZ, kBusyTag});
}

void AskTripodPreFightingLayer::buildOwnSide(const Layout& layout) {
  heroIcon_ = layout.icon(this, "sprite_my_hero_icon", kNoHeroPicture, {.tag = kHeroIconTag});
  layout.add(this, "sprite_my_hero_frame", {.tag = kHeroFrameTag});
  layout.add(this, "sprite_my_player_name_background", {.tag = kPlayerNamePlateTag});
  layout.add(this, "sprite_my_hero_name_background", {.tag = kHeroNamePlateTag});
  heroName_ = layout.label(this, "label_my_hero_name", {}, {.tag = kHeroNameTag});
  playerName_ = layout.label(this, "label_my_player_name", {}, {.tag = kPlayerNameTag});
  layout.caption(this, "bmf_my_hero_soldier_number_name", "SoldierNumber");
  soldiers_ = layout.label(this, "label_my_hero_soldier_number", "0", {.tag = kSoldiersTag});
  showFood(false);
  showOwnHero();
}

// Draws the defending side once, from the state's record; no later redraw touches it, so its
// labels are not kept in fields. The tests are for a value being present, not for it being
// nonzero: a stored soldier count of 0 shows "0", while a missing one shows "?".
void AskTripodPreFightingLayer::buildProtector(const Layout& layout) {
  const Dictionary* record = model().GetStateInfo();
  const auto type = Model::GetIntValue(record, "general_type");
  const HeroInfo* hero = type ? GameInfo::sharedInfo()->getHeroInfo(*type) : nullptr;
  layout.icon(this, "sprite_protect_hero_icon", hero ? hero->getPicture() : kNoHeroPicture, {.tag = kProtectorIconTag});
  layout.add(this, "sprite_protect_hero_frame", {.tag = kProtectorFrameTag});
  layout.add(this, "sprite_protect_hero_name_background", {.tag = kProtectorNamePlateTag});
  layout.add(this, "sprite_protect_player_name_background", {.tag = kOwnerNamePlateTag});
  layout.add(this, "sprite_protect_hero_word_background");
  layout.label(this, "label_protect_hero_name", hero ? hero->getName() : "", {.tag = kProtectorNameTag});
  layout.label(this, "label_protect_player_name", ownerName("AskTripodLayer"), {.tag = kOwnerNameTag});
  layout.caption(this, "bmf_protect_hero_soldier_number_name", "SoldierNumber");
  const auto soldiers = Model::GetIntValue(record, "soldier_num");
  layout.label(this, "label_protect_hero_soldier_number", soldiers ? std::to_string(*soldiers) : "?",
               {.tag = kProtectorSoldiersTag});
  layout.caption(this, "label_protect_hero_word", "ProtectHeroWord", {.tag = kProtectorWordsTag});
  // The screen still opens on an incomplete record, with the placeholder picture or "?" in the
  // gaps, and the tip tells the player that the data is wrong.
  if (!hero || !soldiers) showTip(languageText("AskTripodLayer", "OccupyHeroDataError"));
}

// Writes the food cost of the selected hero. The result of GetAvaiableHeroUuid is ignored, since
// the selection is read again from the model right after it. When the selection is 0 or its hero
// is not found, the label keeps the text it had.
void AskTripodPreFightingLayer::showFood(bool rechoose) {
  if (rechoose && !model().IsTheHeroExist(model().GetSelectedUuid())) model().GetAvaiableHeroUuid();
  if (model().GetSelectedUuid() == 0) return;
  if (const HeroState* hero = chosenHero()) food_->setString(foodCostText(*hero));
}

// Fills the player's side from the model and the server's player state. Without a hero it shows
// the placeholder picture, an empty name and "0" soldiers, so it can be called whatever the
// selection is.
void AskTripodPreFightingLayer::showOwnHero() {
  const HeroState* hero = chosenHero();
  const PlayerState* player = server().getPlayerState();
  heroIcon_->setFrameName(hero ? hero->getPicture() : kNoHeroPicture);
  heroName_->setString(hero ? hero->getName() : "");
  playerName_->setString(player ? player->getNickname() : "");
  soldiers_->setString(std::to_string(hero ? hero->getSoldierCount() : 0));
}

void AskTripodPreFightingLayer::start() {
  playStartSound();
  awaitReply(server().doFightStateStart(server().getPlayerId(), model().getSelectStateId(), model().GetSelectedUuid(),
                                        this, &AskTripodPreFightingLayer::FightStateStartCallback));
}

// The values are stored before postReply because handleUpdate takes no data except the code:
// enterFight and notOpenText read these fields. The objects go into Retained fields, as they are
// used after this call has returned.
void AskTripodPreFightingLayer::FightStateStartCallback(int result, int openTimeRemain, int fightId,
                                                        PlayerState* player, Dictionary* playerGlobalStates,
                                                        HeroState* hero, engine::Array* phalanxes, HeroState* otherHero,
                                                        engine::Array* otherPhalanxes, int heroComboRate,
                                                        int soldierComboRate) {
  openTimeRemain_ = openTimeRemain;
  fightId_ = fightId;
  fightPlayer_ = player;
  statuses_ = playerGlobalStates;
  hero_ = hero;
  phalanxes_ = phalanxes;
  otherHero_ = otherHero;
  otherPhalanxes_ = otherPhalanxes;
  heroComboRate_ = heroComboRate;
  soldierComboRate_ = soldierComboRate;
  // A state that is not open yet is passed on like a success, so that handleUpdate can show the
  // time left; it tells the two apart by lastResult.
  postReply(result, kFightStarted, result == result::kGameOk || result == result::kStateNotOpen);
}

// The join is set up for two parts before either request is made, because both callbacks come from
// it. The && means that the player is not requested when the hero list request returns false, and
// awaitReply then gets false.
void AskTripodPreFightingLayer::AfterCloseHeroLayerCallback() {
  joinReplies(reloads_, 2, kReloaded);
  awaitReply(server().doLoadInfoPlayerHeroList(this, reloads_.part([this](Dictionary* heroes) {
    loadInfoPlayerHeroList2(heroes);
  })) && server().doLoadInfoPlayer(this,
                                   reloads_.part([this](PlayerState* player) { loadInfoPlayerCallback2(player); })));
}

// Splits the time into minutes and seconds and leaves out a part that is zero: 120 gives 2
// minutes, 125 gives 2 minutes and 5 seconds, 45 gives 45 seconds. Hours are not split off, so
// 3700 reads as 61 minutes and 40 seconds. Zero and negative times get the default text.
std::string AskTripodPreFightingLayer::notOpenText(int secondsToOpening) {
  const int seconds = secondsToOpening % kSecondsPerMinute;
  const int minutes = secondsToOpening / kSecondsPerMinute;
  const auto text = [](const char* key) { return languageText(kSection, key); };
  if (seconds == 0 && minutes >= 1) return formatText(text("FightMinutesCountDown"), {minutes});
  if (minutes >= 1 && seconds >= 1) return formatText(text("FightMinutesAndSecondsCountDown"), {minutes, seconds});
  if (seconds < 1) return text("FightCountDownDefault");
  return formatText(text("FightSecondsCountDown"), {seconds});
}

// Copies the stored reply into the model, then builds the fight's parameters by reading the model
// back, so the setters must run before initWithParams.
void AskTripodPreFightingLayer::enterFight() {
  AskTripodModel3Object& conquest = model();
  conquest.setFightId(fightId_);
  conquest.setPlayerState(fightPlayer_);
  conquest.setDictPlayerGlobalStatus(statuses_);
  conquest.setMyHeroState(hero_);
  conquest.setArrayMyPhalanx(phalanxes_);
  conquest.setEnemyHeroState(otherHero_);
  conquest.setArrayEnemyPhalanx(otherPhalanxes_);
  conquest.setHeroComboRate(heroComboRate_);
  conquest.setSoldierComboRate(soldierComboRate_);
  rememberFightingHero(conquest.GetSelectedUuid());

  auto* fight = engine::make<FightParams>();
  fight->initWithParams(FightType::Conquest, conquest.getPlayerState(), conquest.getDictPlayerGlobalStatus(),
                        conquest.getMyHeroState(), nullptr, conquest.getArrayMyPhalanx(), ownerName(kSection),
                        conquest.getEnemyHeroState(), nullptr, conquest.getArrayEnemyPhalanx(),
                        conquest.getHeroComboRate(), conquest.getSoldierComboRate());
  fight->setFightUuid(conquest.getFightId());
  fight->setEnemyHeroName(conquest.getEnemyHeroState() ? conquest.getEnemyHeroState()->getName() : "");
  engine::Scene* scene = routes().fightScene(fight);
  // Without a scene, fight_ stays unset and this layer stays open, so update has no fight to wait
  // for.
  if (!scene) return;
  fight_ = fight;
  engine::Director::shared().pushScene(scene);
}

void AskTripodPreFightingLayer::update(float dt) {
  Screen::update(dt);
  // fight_ is set only while a started fight is being waited for. Clearing it before closing keeps
  // the result from being handled again on a later frame. Only a win asks the map to refresh, but
  // the layer closes after any result.
  if (fight_ && fight_->getIsFinished()) {
    if (fight_->getResult() == FightParams::kWon) model().setIsNeedUpdateAskTripodmapLayer(true);
    fight_ = nullptr;
    return close();
  }
  // The flag is cleared before the redraw, so one choice in the picker causes one redraw. showFood
  // gets false because the hero was just picked and needs no replacement.
  if (!model().GetIsNeedToUpdateMyHeroInfo()) return;
  model().SetIsNeedToUpdateMyHeroInfo(false);
  showFood(false);
  showOwnHero();
}

void AskTripodPreFightingLayer::handleUpdate(int code) {
  switch (code) {
    case kFightStarted:
      return lastResult() == result::kGameOk ? enterFight() : showTip(notOpenText(openTimeRemain_));
    case kEditLoaded:
      editing_.open(kOverScreenZ, {this, &AskTripodPreFightingLayer::AfterCloseHeroLayerCallback});
      return;
    case kReloaded:
      // The new list must be in the model before showFood(true), which asks the model whether the
      // selected hero still exists and may change the selection. showOwnHero comes last so that it
      // draws the hero finally selected.
      model().SetDictHeroList(heroes_);
      showFood(true);
      showOwnHero();
      return;
    case kRecovered:
      showFood(false);
      showOwnHero();
      return showTip(recovery_.preFightTip());
  }
}

}  // namespace tolvar
