/*
 * Shows an army flag building: a row of places for its members, a caption with a countdown, and
 * the action that fits the viewer. A press starts a request; its callback stores the reply and
 * posts a code, on which handleUpdate acts. Places, buttons and caption are drawn from flag_, so
 * after it is replaced both refreshArmyFlagMenu and refreshTime have to run. The hero picker and a
 * recall get there by loading the building again.
 */
#include "screens/city/dialogs/army_flag_dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "data/rules/city_rules.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/font_label.h"
#include "engine/widgets/nine_slice.h"
#include "net/game_state.h"
#include "net/schedule.h"
#include "platform/ui_utilities.h"
#include "screens/city/dialogs/card_face.h"
#include "screens/city/dialogs/dialog_tags.h"
#include "screens/common/heroes/select_hero_view_state.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

using engine::Node;
using engine::Point;
using engine::Sprite;

// Compared with the building's state. Resting and away have a period that runs out; gathering has
// none.
enum FlagState { kGathering = 1, kResting = 2, kAway = 3 };

constexpr Point kCorner{0, 0};
constexpr Point kMiddle{0.5f, 0.5f};
constexpr int kTextSize = 18;
constexpr float kCaptionScale = 0.684f;
constexpr float kPortraitScale = 0.643f;
constexpr float kShadeScale = 1.63f;
constexpr float kVeilScale = 2000;
constexpr int kVeilZ = 100;

std::string text(const std::string& key) { return languageText("armyFlagBuilding", key); }

template <class T>
T* put(Node* parent, T* node, Point position, Point anchor, Place place = {}) {
  node->setAnchorPoint(anchor);
  node->setPosition(position);
  return addTo(parent, node, place);
}

void addPlate(Node* place, const std::string& frame, float y, const std::string& words, float wordsY,
              engine::Color3 color) {
  // Centred on the parent's width. The words have a height of their own, as they may sit off the
  // plate's middle: the hero's name is at -11 on a plate at -13.
  const float x = place->getContentSize().width / 2;
  put(place, Sprite::createWithFrameName(frame), {x, y}, kMiddle);
  put(place, engine::FontLabel::create(words, kTextSize), {x, wordsY}, kMiddle)->setColor(color);
}

/// Null leaves the place empty.
Sprite* createPlace(const ArmyFlagPlayerInfo* member) {
  Sprite* place = Sprite::createWithFrameName("u_01_23.png");
  const CardFace face = CardFace::of(member ? GameInfo::sharedInfo()->getHeroInfo(member->heroType) : nullptr);
  // A negative z puts the portrait behind the place's own picture. In a taken place it lies at -2,
  // which leaves -1 for the shade between the two.
  put(place, Sprite::createWithFrameName(member ? face.picture : "u_06_00.png"), {}, kCorner, {member ? -2 : -1})
      ->setScale(kPortraitScale);
  if (!member) return place;
  centered(addTo(place, Sprite::createWithFrameName(face.shade), {-1}))->setScale(kShadeScale);
  addPlate(place, "u_01_135.png", 120, member->nickname, 120, {0, 0, 0});
  addPlate(place, "u_01_289.png", -13, face.name, -11, face.color);
  return place;
}

void setOffered(engine::MenuItem* button, bool offered) {
  button->setVisible(offered);
  button->setEnabled(offered);
}

}  // namespace

ArmyFlagDialog::ArmyFlagDialog(int ownerId, BuildingState* flag) : flag_(flag), ownerId_(ownerId) {
  addShade();
  addFrame();
  menu_ = addTo(this, engine::Menu::createAtOrigin(), {dialog_z::kMenu, dialog_tag::kMenu});
  engine::MenuItem* closeButton = addButton("u_02_21.png", {745, 413}, dialog_tag::kCancel);
  closeButton->setName("close");
  start_ = addAction("buttonTip1", dialog_tag::kStartConquest);
  join_ = addAction("buttonTip3", dialog_tag::kJoin);
  recall_ = addAction("buttonTip2", dialog_tag::kRecall);

  stateCaption_ = put(this, engine::BitmapLabel::create("", "font/NewWord1.fnt"), {137, 370}, kCorner,
                      {.tag = dialog_tag::kFlagState});
  stateCaption_->setScale(kvo::UIUtilities::fontScale(kTextSize));
  countdown_ = put(this, engine::FontLabel::create("00:00:00", kTextSize), {191, 359}, kCorner,
                   {dialog_z::kValue, dialog_tag::kCountdown});
  spareMenu_ = addTo(this, engine::Menu::createAtOrigin(), {dialog_z::kMenu, dialog_tag::kSpareMenu});
  addToast({dialog_z::kToast, dialog_tag::kToast});
  addBusyIndicator({dialog_z::kBusy, dialog_tag::kBusy});

  // Both write to the buttons and labels made above, so they come after them.
  refreshArmyFlagMenu();
  refreshTime();
  makeModal();
}

void ArmyFlagDialog::addFrame() {
  put(this, Sprite::createWithFrameName("u_01_329.png"), {65, 412}, kCorner);
  Node* panel = put(this, engine::NineSlice::createWithFrameName("u_03_001.png", {694, 384}), {53, 30}, kCorner);
  put(panel, engine::NineSlice::createWithFrameName("u_03_002.png", {481, 197}), {97, 99}, kCorner);
}

engine::MenuItem* ArmyFlagDialog::addButton(const std::string& picture, Point position, int tag) {
  const auto callback = withButtonSound({this, &ArmyFlagDialog::menuCallback});
  return put(menu_, engine::SpriteItem::createWithFrameNames(picture, "", callback), position, kMiddle,
             {dialog_z::kItem, tag});
}

// All three actions share one spot, which works because refreshArmyFlagMenu shows at most one of
// them at a time.
engine::MenuItem* ArmyFlagDialog::addAction(const std::string& key, int tag) {
  engine::MenuItem* button = addButton("u_02_154.png", {596, 87}, tag);
  button->setName(key);
  centered(addTo(button, engine::BitmapLabel::create(text(key), "font/NewButtonFont.fnt"), {1}))
      ->setScale(kCaptionScale);
  return button;
}

void ArmyFlagDialog::setBackGroundGray() {
  Sprite* veil = put(this, Sprite::create("png/point.png"), {}, kCorner, {kVeilZ});
  veil->setColor(engine::kGray);
  veil->setScale(kVeilScale);
}

bool ArmyFlagDialog::isOwner() const { return ownerId_ == GameState::shareState()->getPlayerId(); }

void ArmyFlagDialog::refreshArmyFlagMenu() {
  spareMenu_->removeAllChildren();
  const auto listed = flag_->get(building_property::kVecPlayerInfo);
  // A copy, so that the member pointers below stay valid for the whole loop. A flag without a list
  // counts as empty.
  const ArmyFlagPlayers members = listed ? *listed : ArmyFlagPlayers{};
  bool joined = false;
  for (int index = 0; index < rules::kArmyFlagPlaces; ++index) {
    const ArmyFlagPlayerInfo* member = index < std::ssize(members) ? &members[index] : nullptr;
    const int tag = dialog_tag::kFirstPlace + index;
    // The place drawn last time has the same tag, and would stay beneath the new one.
    if (Node* old = getChildByTag(tag)) old->removeFromParent();
    // Places are 155 apart: index 0 stands at x 190, index 1 at 345.
    put(this, createPlace(member), {190 + 155 * static_cast<float>(index), 173}, kCorner, {dialog_z::kValue, tag});
    // The viewer is recognised by nickname. The hero's id is kept for the recall, which is offered
    // only to a player found here.
    if (member && member->nickname == GameState::shareState()->getNickName()) {
      ownHeroId_ = member->heroUuid;
      joined = true;
    }
  }

  const int state = flag_->get(building_property::kState);
  // The owner sees the start button at all times, but it is enabled only while the flag is
  // gathering and has a member. Others see join, or recall once they have joined; while the army
  // is away, those who joined see neither.
  start_->setVisible(isOwner());
  setButtonEnabled(start_, isOwner() && state == kGathering && !members.empty());
  setOffered(join_, !isOwner() && !joined);
  setOffered(recall_, !isOwner() && joined && state != kAway);
}

// Sets the period that update counts down: one begun at 1000 with a length of 600 has 400 seconds
// left at 1200. Gathering gets a length of 0, so the countdown stands at 0 once the begin time is
// past.
void ArmyFlagDialog::refreshTime() {
  periodBegin_ = flag_->get(building_property::kBeginTime);
  const int state = flag_->get(building_property::kState);
  if (state == kResting || state == kAway) {
    stateCaption_->setString(text(state == kAway ? "armyTime" : "armyCDTime"));
    periodLength_ = flag_->get(building_property::kCd);
  } else if (state == kGathering) {
    stateCaption_->setString(text(isOwner() ? "armyCDTime" : "armyRecallTime"));
    periodLength_ = 0;
  } else {
    stateCaption_->setString("");
  }
}

void ArmyFlagDialog::menuCallback(engine::Object* item) {
  GameState* state = GameState::shareState();
  switch (tagOf(item)) {
    case dialog_tag::kCancel:
      return close();
    case dialog_tag::kStartConquest:
      return startConquest();
    case dialog_tag::kJoin:
      return awaitReply(state->doLoadInfoPlayerHeroList(this, &ArmyFlagDialog::loadInfoPlayerHeroListCallback));
    case dialog_tag::kRecall:
      return awaitReply(state->doRecallArmyflag(ownHeroId_, ownerId_, flag_->getUuid(), this,
                                                &ArmyFlagDialog::recallArmyflagCallback));
  }
}

// This one request shows no busy indicator.
void ArmyFlagDialog::startConquest() {
  // When the call returns false, the callback is run here with a failure, so that this case takes
  // the same path as a reply.
  if (!GameState::shareState()->doStartConquest(flag_->getUuid(), this, &ArmyFlagDialog::startConquestCallback)) {
    startConquestCallback(result::kFailed);
  }
}

void ArmyFlagDialog::recallArmyflagCallback(int result) { postReply(result, kRecalled); }
void ArmyFlagDialog::startConquestCallback(int result) { postBackgroundReply(result, kConquestStarted); }

// Serves two callers: the hero picker gets it as its callback, and a finished recall runs it from
// handleUpdate.
void ArmyFlagDialog::refreshArmyFlagCallback() {
  awaitReply(
      GameState::shareState()->doLoadInfoBuilding(flag_->getUuid(), this, &ArmyFlagDialog::loadBuildingInfoCallback));
}

void ArmyFlagDialog::update(float dt) {
  // The 1.0 makes the sum a double, so large values are not added up in an integer type.
  const double left = 1.0 * periodBegin_ + periodLength_ - std::floor(Schedule::shareSchedule()->getServerTime());
  // Once a period is over, the flag is read again at each update until it shows a new one.
  // Gathering is left out, as it has no period to wait for.
  if (left < 0 && flag_->get(building_property::kState) != kGathering) refreshTime();
  // Clamped before the cast, because converting a double beyond the range of int is undefined.
  countdown_->setString(countdownText(static_cast<int>(std::clamp<double>(left, 0, std::numeric_limits<int>::max()))));
  Screen::update(dt);
}

void ArmyFlagDialog::handleUpdate(int code) {
  switch (code) {
    case kHeroesLoaded:
      addTo(this,
            routes().heroPicker(heroes_, kPickForArmyFlag, {this, &ArmyFlagDialog::refreshArmyFlagCallback},
                                flag_->getUuid()),
            {dialog_z::kPopUp, dialog_tag::kHeroPicker});
      return;
    case kFlagLoaded:
      refreshArmyFlagMenu();
      return refreshTime();
    case kConquestStarted:
      // This case loads no building, so the button is switched off directly and not through
      // refreshArmyFlagMenu.
      setButtonEnabled(start_, false);
      return refreshTime();
    case kRecalled:
      return refreshArmyFlagCallback();
  }
}

void ArmyFlagDialog::loadInfoPlayerHeroListCallback(int result, engine::Dictionary* heroes) {
  // Stored before the code is posted, as the picker is built from it.
  if (result == result::kGameOk) heroes_ = heroes;
  postReply(result, kHeroesLoaded);
}

void ArmyFlagDialog::loadBuildingInfoCallback(int result, BuildingState* flag) {
  // The dialog uses flag_ without a check, so a failed or empty reply must not replace it.
  if (result == result::kGameOk && flag) flag_ = flag;
  postReply(result, kFlagLoaded);
}

}  // namespace tolvar
