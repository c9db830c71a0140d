/*
 * Runs the button of the army at the city gate. state_.npcState drives it: zero means no army, and
 * any other number picks the button's frames. Tapping the button opens a dialog, and handle takes
 * the codes that lead on to a fight or to winning the army over. Request callbacks put their
 * results into leader_, heroes_ and reward_, which the screen steps started by handle read
 * afterwards.
 */
#include "screens/city/npc_army.h"

#include "data/game_info.h"
#include "data/ids.h"
#include "data/language_mgr.h"
#include "engine/scene/director.h"
#include "engine/widgets/font_label.h"
#include "net/game_state.h"
#include "screens/city/choose_dialog.h"
#include "screens/city/city_codes.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_view.h"
#include "screens/common/kit/frame_loop.h"
#include "screens/common/routes.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

using namespace city_code;
using engine::Node;
using engine::Point;
using engine::Sprite;

constexpr Place kMenuPlace{11004, 46};
constexpr int kTagButton = 45;
constexpr int kTagHeroSelection = 50;
constexpr float kFontSize = 18;

/// The number of an army's pair of frames, when it is there as the ground is built and when it arrives later.
struct ArmyPictures {
  int waiting;
  int arriving;
};

// Number 800001 yields 403 for an army that is there already, thus the frames u_01_403_00.png and
// u_01_403_01.png, and 402 for one that arrives later. An unlisted number falls back to 403 for
// both.
ArmyPictures picturesOf(int npcState) {
  switch (npcState) {
    case 800001:
      return {403, 402};
    case 800002:
      return {406, 403};
    case 800003:
      return {402, 404};
    case 800004:
      return {405, 405};
    case 800005:
      return {404, 406};
    default:
      return {403, 403};
  }
}

Sprite* addPicture(Node* parent, const std::string& frame, Point position, int z = 0) {
  Sprite* sprite = addTo(parent, Sprite::createWithFrameName(frame), {z});
  sprite->setPosition(position);
  return sprite;
}

Node* addText(Node* parent, const std::string& text, Point position, Point anchor, float width = 0) {
  Node* label = addTo(parent, engine::FontLabel::create(text, "", kFontSize, {width, 0}));
  label->setAnchorPoint(anchor);
  label->setPosition(position);
  return label;
}

// The anchor {0, 1} pins the text's upper-left corner, so longer text grows downwards from
// textCorner. The picture comes back without a parent, for showNotice to hand to its dialog.
Sprite* noticePicture(const char* frame, const char* textKey, Point textCorner) {
  Sprite* picture = Sprite::createWithFrameName(frame);
  addText(picture, languageText("refreshNPC", textKey), textCorner, {0, 1}, 255);
  return picture;
}

void addStone(Node* picture) {
  const BaseItemInfo* stone = GameInfo::sharedInfo()->getBaseItemInfo(treasure_id::kShiftStone);
  // Without a record of the stone the notice still appears, only without this part.
  if (!stone) return;
  // The falling z values stack the frame over the shade and the shade over the icon.
  Sprite* frame = addPicture(picture, "u_01_205.png", {232, 40}, -1);
  addPicture(picture, stone->getShade(), {232, 37}, -2);
  addPicture(picture, stone->getIcon(), {232, 37}, -3);
  const float middle = frame->getContentSize().width / 2;
  addPicture(frame, "u_01_286.png", {middle, -9});
  addText(frame, stone->getName(), {middle, -8}, {0.5, 0.5})->setColor(stone->getColor());
}

}  // namespace

NpcArmy::NpcArmy(const CityContext& city, CityView& view)
    : CityPart(city), menu_(layout_.menu(view.map().node(), "pNpcMenu", kMenuPlace)) {}

// The old button has to go first, because showButton overwrites button_ without removing what it
// pointed to. Building it anew also places it by the gate's present position, which showButton
// reads only once.
void NpcArmy::pitchCamp() {
  removeButton();
  if (state_.npcState != 0) showButton(picturesOf(state_.npcState).waiting);
}

// Compares the button with the state and acts only when they disagree. A button that already
// stands keeps its picture while the number stays nonzero.
void NpcArmy::followState() {
  const int npcState = state_.npcState;
  if (!button_ && npcState != 0) return showButton(picturesOf(npcState).arriving);
  if (!button_ || npcState != 0) return;
  removeButton();
  // Reached only when a button stood and the state has fallen to zero, so the notice comes once
  // for each departure.
  showNotice(noticePicture("u_01_177.png", "tip4", {78, 127}), {230, 196});
}

void NpcArmy::showButton(int picture) {
  const std::string stem = "u_01_" + std::to_string(picture);
  const std::vector frames{stem + "_00.png", stem + "_01.png"};
  Sprite* normal = Sprite::createWithFrameName(frames.front());
  // Only the normal sprite is animated; the pressed one stays on the first frame, in gray.
  loopFrames(normal, frames, 0.5f);
  Sprite* pressed = Sprite::createWithFrameName(frames.front());
  pressed->setColor(engine::kGray);

  // The callback holds this object's bare pointer, so the object must outlive the button.
  button_ =
      layout_.cell(menu_, "pNpcMenuItemSprite", normal, pressed, [this] { cityNpcCallback(); }, {.tag = kTagButton});
  // The constants are subtracted: positive values put the button to the left of the gate and below
  // it.
  button_->setPosition(mailbox_.getCityGate() -
                       Point(layout_.constant("npcMenuItemPosX"), layout_.constant("npcMenuItemPosY")));
}

void NpcArmy::removeButton() {
  // button_ is cleared before the node leaves its parent, so no stale pointer remains. Calling
  // this without a button does nothing.
  if (button_) std::exchange(button_, nullptr)->removeFromParent();
}

void NpcArmy::cityNpcCallback() {
  ChooseDialog* dialog = ChooseDialog::create(state_.player(), state_.npcState);
  dialog->setPosition(engine::kDesignSize.center());
  sink_.openOverlay(dialog, CitySink::kTagQuestion);
}

// Codes without a case here are ignored.
void NpcArmy::handle(int code) {
  switch (code) {
    case kFightArmy:
      return loadFight();
    case kArmyLoaded:
      return sink_.openOverlay(routes().heroSelection(leader_, nullptr, heroes_, FightType::Npc, nullptr, 1),
                               kTagHeroSelection);
    case kWinArmyOver:
      return requests_.awaitReply(
          GameState::shareState()->doEmbraceNpc(requests_.cityNode(), calling(this, &NpcArmy::embraceNpcCallback)));
    case kArmyWonOver:
      return showReward();
    case kArmyNoticeRead:
      return engine::Director::shared().getRunningScene()->removeChildByTag(CitySink::kTagQuestion);
  }
}

void NpcArmy::loadFight() {
  if (!routes().heroSelection.available()) return;
  GameState& server = *GameState::shareState();
  // The join is set up before either request starts, since a reply may arrive on a worker at once.
  // Its count of 2 must match the number of callbacks joined below.
  requests_.joinReplies(fightReplies_, 2, kArmyLoaded);
  // If the first request does not start, && skips the second and awaitReply receives false.
  requests_.awaitReply(
      server.doGetNpcInfo(state_.player()->getUuid(), requests_.cityNode(),
                          joining(fightReplies_, this, &NpcArmy::MultGetNpcInfoCallback)) &&
      server.doLoadInfoPlayerHeroList(requests_.cityNode(),
                                      joining(fightReplies_, this, &NpcArmy::MultLoadInfoPlayerHeroListCallback)));
}

void NpcArmy::MultGetNpcInfoCallback(int result, HeroState* leader) {
  if (result == result::kGameOk) leader_ = leader;
}

void NpcArmy::MultLoadInfoPlayerHeroListCallback(int result, engine::Dictionary* heroes) {
  if (result == result::kGameOk) heroes_ = heroes;
}

void NpcArmy::embraceNpcCallback(int result, int coin, int provisions, int stones) {
  // Stored before the reply is posted, so that showReward finds the amounts in place when
  // kArmyWonOver is handled.
  if (result == result::kGameOk) reward_ = {coin, provisions, stones};
  requests_.postReply(result, kArmyWonOver);
}

void NpcArmy::isCityNpcCallback(engine::Object*) {
  playButtonSound();
  requests_.postUpdate(kArmyNoticeRead);
}

void NpcArmy::showReward() {
  // Clearing the state together with the button keeps followState from showing the departure
  // notice as well.
  state_.npcState = 0;
  removeButton();
  Sprite* picture = noticePicture("u_01_176.png", "tip5", {98, 93});
  // Amounts of zero are left out: coin 500, provisions 0 and stones 1 show the stone and the 500
  // only.
  if (reward_.stones > 0) addStone(picture);
  if (reward_.provisions > 0) {
    addText(addPicture(picture, "u_01_04.png", {124, 50}), std::to_string(reward_.provisions), {40, 17}, {0, 0.5});
  }
  if (reward_.coin > 0) {
    addText(addPicture(picture, "u_01_05.png", {123, 18}), std::to_string(reward_.coin), {35, 13}, {0, 0.5});
  }
  showNotice(picture, {227, 197});
  sink_.playerChanged();
}

void NpcArmy::showNotice(Node* picture, Point point) {
  // Goes to the running scene, where kArmyNoticeRead looks for the tag to remove it.
  addTo(engine::Director::shared().getRunningScene(),
        ConfirmDialog::create(ConfirmDialogType::OneButton, picture, point, calling(this, &NpcArmy::isCityNpcCallback),
                              languageText("tipDialogTitle", "title3")),
        {.tag = CitySink::kTagQuestion});
}

}  // namespace tolvar
