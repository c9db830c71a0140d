/*
 * Shows the player's arena hero, standing and a row of opponents, and leads from a touched
 * portrait to a fight. Drawing reads from the shared arenaModel(). Menu handlers send the
 * requests; a reply callback keeps what it was given in fields and posts a code, and handleUpdate
 * moves the fields into the model and redraws. init must create the tagged children before the
 * update methods run, because those find them by tag. Two clocks drive the rest: a one-second tick
 * for the cool-down, and update, which polls for a changed hero and a finished fight.
 */
#include "screens/campaign/arena/ranking_battle_layer.h"

#include <cstdio>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "data/or_empty.h"
#include "engine/widgets/label.h"
#include "net/game_state.h"
#include "screens/campaign/arena/portrait_tile.h"
#include "screens/campaign/arena/re_selected_my_hero_layer.h"
#include "screens/campaign/face_off/face_off.h"
#include "screens/campaign/running_scene.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

using engine::Node;

constexpr char kLayoutFile[] = "RankingBattleLayerUIConfig.xml";
constexpr char kSection[] = "RankingBattleLayer";
constexpr int kRowSet = 1;
constexpr int kTileSet = 2;
constexpr char kNoSkillIcon[] = "u_03_0000.png";
constexpr char kGemsIcon[] = "u_01_245.png";
constexpr engine::Point kGemsAt{378, 200};
// Limits opponents to indexes 0 to 5, which serve as tile tags and as keys of the id maps. The
// player's own tile takes an index of the same row.
constexpr int kMostPortraits = 6;
constexpr int kPurchaseBase = 10;
constexpr int kPurchaseStep = 5;
constexpr int kSkillSlots = 3;

// The tags start at 11, above the 0 to 5 of the opponents' tiles. Skill tags must keep alternating
// icon and back, since slot n is reached as kSkill1Tag + 2 * n: slot 2 gives 15 + 4 = 19, which is
// kSkill3Tag.
enum Tag {
  kPictureTag = 11,
  kShadeTag,
  kPictureFrameTag,
  kNamePlateTag,
  kSkill1Tag,
  kSkill1BackTag,
  kSkill2Tag,
  kSkill2BackTag,
  kSkill3Tag,
  kSkill3BackTag,
  kNameTag = 24,
  kLevelTag = 26,
  kVitTag = 28,
  kLeadTag = 30,
  kStrTag = 32,
  kIntTag = 34,
  kWaitTag = 36,
  kRankTag = 39,
  kHighestRankTag = 41,
  kCurrentWinTag = 43,
  kHighestWinTag = 45,
  kBattlesLeftTag = 47,
  kMenuTag = 56,
  kDialogTag = 57,
  kToastTag = 58,
  kBusyTag = 59,
};

// Posted with a result by the reply callbacks; handleUpdate branches on it to know which fields to
// read.
enum Code {
  kHeroesLoaded = 1,
  kCoolDownCleared = 2,
  kStandingLoaded = 4,
  kBattleBought = 6,
  kEnemyHeroLoaded = 7,
  kStartAccepted = 8,
};

// One captioned value: the caption's layout entry with its key, then the entry and tag of the
// value label. That label starts empty and is filled later through its tag.
struct Figure {
  const char* captionEntry;
  const char* key;
  const char* valueEntry;
  int tag;
};

constexpr Figure kFigures[] = {
    {"LevelTextLabel", "Level", "LevelLabel", kLevelTag},
    {"VitTextLabel", "Vit", "VitLabel", kVitTag},
    {"LeadTextLabel", "Lead", "LeadLabel", kLeadTag},
    {"STRTextLabel", "STR", "STRLabel", kStrTag},
    {"IntTextLabel", "Int", "IntLabel", kIntTag},
    {"WaitTimeTextLabel", "WaitTimeText", "WaitTimeLabel", kWaitTag},
    {"CurRankTextLabel", "CurRank", "CurRankLabel", kRankTag},
    {"HighestRankTextLabel", "HighestRank", "HighestRankLabel", kHighestRankTag},
    {"CurrentWinTextLabel", "CurrentWin", "CurrentWinLabel", kCurrentWinTag},
    {"HighestWinTextLabel", "HighestWin", "HighestWinLabel", kHighestWinTag},
    {"BattleCountRemainTextLabel", "BattleCountRemain", "BattleCountRemainLabel", kBattlesLeftTag},
};

GameState& server() { return *GameState::shareState(); }

// Falls back to the placeholder icon for a slot beyond the hero's list, an id of 0, an unknown
// skill or a skill without an icon. The name is therefore never empty, and _setSprite does not
// hide the slot.
std::string skillIcon(const HeroState& hero, std::size_t slot) {
  const std::vector<int>& skills = hero.getVecSkillId();
  const int id = slot < skills.size() ? skills[slot] : 0;
  const SkillInfo* skill = id ? GameInfo::sharedInfo()->getSkillInfo(id) : nullptr;
  return skill && !skill->getIcon().empty() ? skill->getIcon() : kNoSkillIcon;
}

}  // namespace

bool RankingBattleLayer::init() {
  const Layout layout(kLayoutFile, kSection);
  layout.addAll(this, {"scale9SpriteLeftTop", "scale9SpriteRightTop"});
  layout.sprite(this, "MyPicSprite", {.tag = kPictureTag});
  layout.sprite(this, "ShadeSprite", {.tag = kShadeTag});
  layout.sprite(this, "MyPicFrameSprite", {.tag = kPictureFrameTag});
  layout.sprite(this, "MyNameBgSprite", {.tag = kNamePlateTag});
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    const std::string number = std::to_string(slot + 1);
    layout.sprite(this, "Skill" + number + "Sprite", {.tag = kSkill1Tag + 2 * slot});
    layout.sprite(this, "Skill" + number + "BgSprite", {.tag = kSkill1BackTag + 2 * slot});
  }
  layout.label(this, "NameLabel", {}, {.tag = kNameTag});
  for (const Figure& figure : kFigures) {
    layout.caption(this, figure.captionEntry, figure.key);
    layout.label(this, figure.valueEntry, {}, {.tag = figure.tag});
  }

  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kMenuTag});
  layout.button(menu, "misSelectedHeroMenuItem", {this, &RankingBattleLayer::menuSelectedHeroMenuItemCallback},
                "SelectedHeroLabel", "SelectedHeroButton");
  layout.button(menu, "misIncreaseMenuItem", {this, &RankingBattleLayer::menuIncreaseMenuItemCallback}, "IncreaseLabel",
                "IncreaseButton");
  layout.button(menu, "misupdateMenuItem", {this, &RankingBattleLayer::menuupdateMenuItemCallback}, "UpdateLabel",
                "UpdateButton");
  addToast({100, kToastTag});
  addBusyIndicator({100, kBusyTag});

  // These draw what the model already holds; init itself sends no request. The children above must
  // exist by now, since a setter that finds no child for its tag does nothing.
  _setAllPlayerHeroMsg();
  _updateMyHeroInfo();
  _updateCurStateMsg();
  scheduleUpdate();
  schedule(&RankingBattleLayer::updateCdTime, 1.0f);
  return true;
}

// Lays out one row of left opponents, the player's own tile and right opponents, with the running
// index as tag. With two on the left, indexes 0 and 1 are opponents, 2 is the player and 3 is the
// first on the right.
void RankingBattleLayer::_setAllPlayerHeroMsg() {
  const Layout row(kLayoutFile, kSection, kRowSet);
  const float x = row.number("x");
  const float y = row.number("y");
  const float dx = row.number("dx");
  const float scaleAll = row.number("scaleAll");
  const float scale = row.number("scale");
  const RankingBattleModele3Object& model = arenaModel();
  // The ids are keyed by row index, so those of an earlier, longer row must not linger.
  playerIds_.clear();
  heroIds_.clear();
  const auto left =
      model.getLeftArray() ? model.getLeftArray()->all<engine::Dictionary>() : std::vector<engine::Dictionary*>{};
  const auto right =
      model.getRightArray() ? model.getRightArray()->all<engine::Dictionary>() : std::vector<engine::Dictionary*>{};
  const int leftCount = static_cast<int>(left.size());
  const auto drawOpponent = [&](const engine::Dictionary* entry, int index, float at) {
    // From index 6 on, an opponent gets neither stored ids nor a tile.
    if (index >= kMostPortraits) return;
    playerIds_[index] = intOf(entry, "player_id");
    heroIds_[index] = intOf(entry, "general_id");
    _setOnePlayerHeroMsg(entry, at, y, scale, index, true, 1);
  };
  for (int index = 0; index < leftCount; ++index) drawOpponent(left[index], index, x + dx * index);
  _setOnePlayerHeroMsg(nullptr, x + dx * leftCount, y, scale, leftCount, false, scaleAll);
  leftCount_ = leftCount;
  for (int index = leftCount + 1; index <= leftCount + static_cast<int>(right.size()); ++index) {
    // The player's tile is drawn larger by scaleAll, so the right side moves over by the extra
    // width. With dx 100, scaleAll 1.5 and two on the left, index 3 lands at x + 300 + 50.
    drawOpponent(right[index - leftCount - 1], index, x + dx * index + dx * (scaleAll - 1));
  }
}

// A null entry stands for the player's own tile, which is filled from the model instead. Its
// nickname comes from the player state, or from GameState directly when there is none.
void RankingBattleLayer::_setOnePlayerHeroMsg(const engine::Dictionary* entry, float x, float y, float scale, int tag,
                                              bool touchable, float factor) {
  const RankingBattleModele3Object& model = arenaModel();
  PortraitTile tile{.at = {x, y}, .scale = scale, .factor = factor, .tag = tag};
  if (entry) {
    tile.rank = intOf(entry, "rank");
    tile.nickname = textOf(entry, "player_nickname");
    tile.heroType = intOf(entry, "general_type");
    tile.level = intOf(entry, "general_level");
  } else {
    tile.rank = model.getRank();
    const PlayerState* player = server().getPlayerState();
    tile.nickname = player ? player->getNickname() : server().getNickName();
    tile.heroType = orEmpty(model.getMyHeroState(), &HeroState::getId);
    tile.level = orEmpty(model.getMyHeroState(), &HeroState::getLv);
  }
  // The handler finds the opponent through the sender's tag. The player's own tile gets no
  // handler, so its index does not reach the fight callback from here.
  if (touchable) tile.touched = [this](engine::Object* sender) { menuFightWithPlayerMenuItemCallback(sender); };
  addPortraitTile(Layout(kLayoutFile, kSection, kTileSet), this, tile);
}

void RankingBattleLayer::_updateAllPlayerHeroRanking() {
  // The redraw uses the same tags again, so the old tiles have to go first or both rows would stay
  // on screen.
  for (int tag = 0; tag < kMostPortraits; ++tag) removeChildByTag(tag);
  _setAllPlayerHeroMsg();
}

// Without a hero in the model, whatever was drawn before stays as it is.
void RankingBattleLayer::_updateMyHeroInfo() {
  const HeroState* hero = arenaModel().getMyHeroState();
  if (!hero) return;
  _setSprite(kPictureTag, hero->getPicture());
  _setSprite(kShadeTag, hero->getShade());
  for (int slot = 0; slot < kSkillSlots; ++slot) _setSprite(kSkill1Tag + 2 * slot, skillIcon(*hero, slot));
  _setLabel(kNameTag, hero->getName(), hero->getColor());
  _setBMF(kLevelTag, hero->getLv());
  _setLabel(kVitTag, hero->getTotalVit());
  _setLabel(kLeadTag, hero->getTotalLead());
  _setLabel(kStrTag, hero->getTotalStr());
  _setLabel(kIntTag, hero->getTotalInt());
}

void RankingBattleLayer::_updateCurStateMsg() {
  const RankingBattleModele3Object& model = arenaModel();
  _updateCdTime();
  _setLabel(kRankTag, model.getRank());
  _setLabel(kHighestRankTag, model.getHighest_rank());
  _setLabel(kCurrentWinTag, model.getCurrent_win());
  _setLabel(kHighestWinTag, model.getHighest_win());
  _updateBattleCountRemain();
}

void RankingBattleLayer::_updateCdTime() { _setLabel(kWaitTag, getTimeFormat(arenaModel().getCd_remain())); }

void RankingBattleLayer::_updateBattleCountRemain() {
  _setLabel(kBattlesLeftTag, arenaModel().getBattle_count_remain());
}

// 3725 seconds give 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 3725 % 60 = 5 seconds. Hours do
// not wrap at 24.
std::string RankingBattleLayer::getTimeFormat(int seconds) {
  constexpr int kHour = 3600;
  constexpr int kMinute = 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
  return text;
}

// The cast makes a missing child, or one of another type, a silent no-op. The colour is set on
// each call, so leaving it out turns the label white again.
void RankingBattleLayer::_setLabel(int tag, const std::string& text, engine::Color3 colour) {
  if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag))) {
    label->setString(text);
    label->setColor(colour);
  }
}

void RankingBattleLayer::_setLabel(int tag, int number, engine::Color3 colour) {
  _setLabel(tag, std::to_string(number), colour);
}

// Changes the text alone, so unlike _setLabel it leaves the label's colour as it was.
void RankingBattleLayer::_setBMF(int tag, int number) {
  if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag))) label->setString(std::to_string(number));
}

// An empty frame name hides the sprite and keeps its last frame; a later call with a name shows it
// again.
void RankingBattleLayer::_setSprite(int tag, const std::string& frame, bool visible) {
  auto* sprite = dynamic_cast<engine::Sprite*>(getChildByTag(tag));
  if (!sprite) return;
  if (!frame.empty()) sprite->setFrameName(frame);
  sprite->setVisible(visible && !frame.empty());
}

void RankingBattleLayer::showSimpleTipDialog(const std::string& text, int result) {
  text.empty() ? showErrorTip(result) : showTip(text);
}

// A lost session is left to the base class. Other failures pass an empty text, which makes
// showSimpleTipDialog choose the error tip for the result.
void RankingBattleLayer::handleFailure(int result) {
  if (result == result::kSessionLost) return Screen::handleFailure(result);
  showSimpleTipDialog("", result);
}

// Does nothing once the wait is at 0, so the label is not rewritten each second. The step from 1
// to 0 still redraws, which clear_cd_remain depends on.
void RankingBattleLayer::updateCdTime(float) {
  RankingBattleModele3Object& model = arenaModel();
  if (model.getCd_remain() < 1) return;
  model.decrease_cd_remain();
  _updateCdTime();
}

// Records the choice in the model before asking, since the yes handler and enterFight read it back
// from there. The sender's tag is the row index, and an index below leftCount_ lies on the left.
void RankingBattleLayer::menuFightWithPlayerMenuItemCallback(engine::Object* sender) {
  playButtonSound();
  RankingBattleModele3Object& model = arenaModel();
  const int index = tagOf(sender);
  model.setEnemyPlayerId(playerIds_[index]);
  model.setEnemyHeroId(heroIds_[index]);
  touchedIndex_ = index;
  model.setIsChallengeLeft(index < leftCount_ ? 1 : 0);
  // During a cool-down the question becomes one about paying, with an icon beside it; otherwise
  // gems stays null and the plain question is asked.
  const bool resting = model.getCd_remain() >= 1;
  const auto yes = [this] { menuFightYESMenuItemCallback(); };
  const auto no = [this] { menuFightNOMenuItemCallback(); };
  Node* gems = nullptr;
  if (resting) {
    gems = engine::Sprite::createWithFrameName(kGemsIcon);
    gems->setPosition(kGemsAt);
  }
  addTo(runningScene(),
        CustomDialog::create(gems, languageText(kSection, resting ? "SpendMoneyToFight" : "AreYouSureToAttackHim"), yes,
                             no, CustomDialogVariant::OkAndCancel),
        {0, kDialogTag});
}

void RankingBattleLayer::menuFightYESMenuItemCallback() {
  playStartSound();
  const RankingBattleModele3Object& model = arenaModel();
  awaitReply(server().doRankBattleStart(server().getPlayerId(), model.getEnemyPlayerId(), model.getEnemyHeroId(),
                                        model.getIsChallengeLeft() ? 1 : 0, this,
                                        &RankingBattleLayer::RankBattleStartCallback));
  // The dialog was added to the running scene and not to this layer, so it has to be removed
  // there.
  runningScene()->removeChildByTag(kDialogTag);
}

void RankingBattleLayer::menuFightNOMenuItemCallback() {
  playButtonSound();
  runningScene()->removeChildByTag(kDialogTag);
}

void RankingBattleLayer::menuIncreaseMenuItemCallback() {
  // The price grows with the purchases already made: the first costs 0 * 5 + 10 = 10, the fourth 3
  // * 5 + 10 = 25. handleUpdate raises the count when the purchase reply arrives.
  const int price = arenaModel().getAdd_count_today() * kPurchaseStep + kPurchaseBase;
  Node* gems = engine::Sprite::createWithFrameName(kGemsIcon);
  gems->setPosition(kGemsAt);
  addTo(runningScene(),
        CustomDialog::create(
            gems, formatText(languageText(kSection, "SpendMoneyToIncreaseBattleCount"), {price}),
            [this] { menuIncreaseYESMenuItemCallback(); }, [this] { menuIncreaseNOMenuItemCallback(); },
            CustomDialogVariant::OkAndCancel),
        {kOverScreenZ, kDialogTag});
}

void RankingBattleLayer::menuIncreaseYESMenuItemCallback() {
  runningScene()->removeChildByTag(kDialogTag);
  playButtonSound();
  awaitReply(server().doRankBattleAddBattleCount(server().getPlayerId(), this,
                                                 &RankingBattleLayer::RankBattleAddBattleCountCallback));
}

void RankingBattleLayer::menuIncreaseNOMenuItemCallback() { runningScene()->removeChildByTag(kDialogTag); }

void RankingBattleLayer::menuupdateMenuItemCallback() { callServer_doGetRankBattle(); }

void RankingBattleLayer::menuSelectedHeroMenuItemCallback() {
  // When the request returns false, the failure is posted here under the code that the callback
  // uses, so both cases end in the same handling.
  if (!server().doLoadInfoPlayerHeroList(this, &RankingBattleLayer::LoadInfoPlayerHeroListCallback)) {
    postBackgroundReply(result::kFailed, kHeroesLoaded);
  }
}

void RankingBattleLayer::menuUpdateRightNowMenuItemCallback() {
  playButtonSound();
  awaitReply(server().doRankBattleClearCdTime(server().getPlayerId(), this,
                                              &RankingBattleLayer::RankBattleClearCdTimeCallback));
}

void RankingBattleLayer::menubackMenuItemCallback() {
  playButtonSound();
  close();
}

void RankingBattleLayer::callServer_doGetRankBattle() {
  awaitReply(server().doGetRankBattle(server().getPlayerId(), this, &RankingBattleLayer::GetRankBattleCallback));
}

void RankingBattleLayer::LoadInfoPlayerHeroListCallback(int result, engine::Dictionary* heroes) {
  heroes_ = heroes;
  postBackgroundReply(result, kHeroesLoaded);
}

// The objects are kept in retaining fields because handleUpdate reads them later, when the posted
// code reaches it.
void RankingBattleLayer::GetRankBattleCallback(int result, engine::Dictionary* standing, engine::Array* left,
                                               engine::Array* right, HeroState* hero) {
  standing_ = standing;
  left_ = left;
  right_ = right;
  hero_ = hero;
  postReply(result, kStandingLoaded);
}

void RankingBattleLayer::RankBattleAddBattleCountCallback(int result) { postReply(result, kBattleBought); }

// The token and combo rates wait in fields for enterFight, together with the two heroes that the
// reply brought for this fight.
void RankingBattleLayer::RankBattleStartCallback(int result, const std::string& token, HeroState* mine,
                                                 HeroState* enemy, int heroComboRate, int soldierComboRate) {
  token_ = token;
  myFighter_ = mine;
  enemyFighter_ = enemy;
  heroComboRate_ = heroComboRate;
  soldierComboRate_ = soldierComboRate;
  postReply(result, kStartAccepted);
}

void RankingBattleLayer::RankBattleClearCdTimeCallback(int result) { postReply(result, kCoolDownCleared); }

void RankingBattleLayer::GetGeneralCallback(int result, HeroState* hero) {
  enemyHero_ = hero;
  postBackgroundReply(result, kEnemyHeroLoaded);
}

// Applies a reply according to its code. Where something is redrawn, the model is changed first,
// because the drawing methods read from it.
void RankingBattleLayer::handleUpdate(int code) {
  RankingBattleModele3Object& model = arenaModel();
  switch (code) {
    case kHeroesLoaded:
      model.setMapPlayerHeroList(heroes_);
      addTo(runningScene(), ReSelectedMyHeroLayer::create(), {kOverScreenZ});
      return;
    case kCoolDownCleared:
      model.clear_cd_remain();
      return postToCity(city_code::kRefreshPanel);
    case kStandingLoaded:
      // Standing, both arrays and the hero all go in before the first redraw; the row takes its
      // ranks, sides and own tile from them, and a partial update would mix old and new data.
      model.setBaseMsgDictionary(standing_);
      model.setLeftArray(left_);
      model.setRightArray(right_);
      model.setMyHeroState(hero_.get());
      _updateAllPlayerHeroRanking();
      _updateMyHeroInfo();
      return _updateCurStateMsg();
    case kBattleBought:
      // The purchase is counted locally, without fetching the standing again: one more battle
      // remains, and the next price is 5 higher.
      model.setAdd_count_today(model.getAdd_count_today() + 1);
      model.increase_battle_count_remain();
      _updateBattleCountRemain();
      // The city's bar above the window shows the cash that the fight cost, which only the player's record knows.
      return postToCity(city_code::kReloadPlayer);
    case kEnemyHeroLoaded:
      return model.setEnemyHeroState(enemyHero_.get());
    case kStartAccepted:
      return enterFight();
  }
}

// Turns an accepted start into a fight scene. The heroes from the reply go into the model first,
// because the fight's parameters are read back from it.
void RankingBattleLayer::enterFight() {
  RankingBattleModele3Object& model = arenaModel();
  model.setMyHeroState(myFighter_.get());
  model.setEnemyHeroState(enemyFighter_.get());
  const engine::Array* list = model.getIsChallengeLeft() ? model.getLeftArray() : model.getRightArray();
  // The right array begins after the left opponents and the player's tile. Touched index 4 with
  // two on the left gives 4 - 2 - 1 = 1, the second entry on the right.
  const int entry = model.getIsChallengeLeft() ? touchedIndex_ : touchedIndex_ - leftCount_ - 1;
  const std::string rival = textOf(list ? list->at<engine::Dictionary>(entry) : nullptr, "player_nickname");

  auto fight = engine::makeRetained<FightParams>();
  fight->initWithParams(FightType::RankBattle, server().getPlayerState(), nullptr, model.getMyHeroState(),
                        engine::Array::create(), engine::Array::create(), rival, model.getEnemyHeroState(),
                        engine::Array::create(), engine::Array::create(), heroComboRate_, soldierComboRate_);
  fight->setRankBattleToken(token_);
  engine::Scene* scene = routes().fightScene(fight);
  // Without a scene fight_ keeps its earlier value, so update does not start watching a fight that
  // was never opened.
  if (!scene) return;
  fight_ = fight;
  engine::Director::shared().pushScene(scene);
}

void RankingBattleLayer::update(float dt) {
  Screen::update(dt);
  RankingBattleModele3Object& model = arenaModel();
  // The flag lives in the shared model, and clearing it here makes one hero change cause one
  // redraw instead of one per frame.
  if (model.getChangeHero()) {
    model.setChangeHero(false);
    _updateMyHeroInfo();
    _updateAllPlayerHeroRanking();
  }
  // Clearing the flag before the request means that a finished fight asks for the new standing
  // once.
  if (fight_ && fight_->getIsFinished()) {
    fight_->setIsFinished(false);
    callServer_doGetRankBattle();
  }
}

}  // namespace tolvar
