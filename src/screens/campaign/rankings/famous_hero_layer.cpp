/*
 * Shows a ranking of famous heroes, loaded page by page, beside a detail area with one hero's
 * name, level, equipment, skills and figure. shownHero decides whose details these are:
 * showingOwnHero chooses between ownHeroes_ at ownRankShown_ and heroes_ at chosenRank_, so code
 * that changes one of these calls changeHeroInfo afterwards. The list's lower callback asks for
 * the next page; the reply is parked in the arrived members, merged by handleUpdate and turned
 * into rows by refreshRankingMenu. The equipment and skills pop-ups share openPopup_ and one
 * countdown, which update runs down.
 */
#include "screens/campaign/rankings/famous_hero_layer.h"

#include "data/game_info.h"
#include "data/item_state.h"
#include "data/player_state.h"
#include "engine/actions/actions.h"
#include "fight_view/field/fight_unit_node.h"
#include "fight_view/scenes/fight_sheets.h"
#include "net/game_state.h"
#include "screens/common/kit/scroll_arrows.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

using engine::Node;

constexpr char kLayoutFile[] = "FamousHeroLayerUIConfig.xml";
constexpr char kSection[] = "FamousHeroLayer";
constexpr char kSlotSection[] = "equipLayer";
constexpr int kEntrySet = 1;
constexpr float kPopupSeconds = 3.0f;
constexpr float kPreviewScale = 0.85f;
constexpr engine::Point kPreviewAt{88, 174};
constexpr float kPreviewDelay = 0.1f;
// Stands for "no such rank" when changeMyHeroRank looks for a minimum, so real ranks have to stay
// below it.
constexpr int kNoOwnHero = 999;
constexpr int kTopRanks = 3;
constexpr int kMostVip = 6;
constexpr int kSkillSlots = 4;
constexpr char kEmptySkillFrame[] = "u_01_205.png";

// Tags 1 to 4 are also the equipment types, in the order of kSlots, and loops run from kWeaponTag
// to kMountTag, so the three must change together. 0 also means "no pop-up" in openPopup_, so no
// button of the equipment menu may carry it.
enum Tag {
  kCloseTag = 0,
  kWeaponTag = 1,
  kMountTag = 4,
  kSkillsTag = 5,
  kEquipmentMenuTag = 6,
  kAddFriendTag = 7,
  kOwnHeroesTag = 8,
  kMenuTag = 9,
  kHeroNameTag = 10,
  kLevelTag = 11,
  kListTag = 12,
  kUpArrowTag = 13,
  kDownArrowTag = 14,
  kSlotIconTag = 15,
  kSlotShadeTag = 16,
  kPreviewTag = 17,
  kBorderTag = 18,
  kEquipmentPopupTag = 19,
  kEquipmentNameTag = 20,
  kEquipmentInfoTag = 21,
  kSkillsPopupTag = 22,
  kPopupShadeTag = 23,
  kOwnRankTag = 24,
  kOwnFightingTag = 25,
  kBusyTag = 26,
  kToastTag = 27,
};
// The pop-up shade at 5 lies over the list, the menu and the border. The equipment buttons at 10
// stay above it, so another slot can be pressed while a pop-up is open.
enum Z { kShadeZ = -1, kMenuZ = 1, kBorderZ = 3, kPopupShadeZ = 5, kPopupZ = 6, kPreviewZ = 8, kEquipmentZ = 10 };
enum Code { kPageArrived = 2, kFriendAsked = 3 };

struct Slot {
  const char* button;
  const char* background;
  const char* caption;
  const char* key;
};

// By equipment type, 1 first.
constexpr Slot kSlots[] = {{"pWeaponMenuItem", "sprWeaponBG", "pTtfWeapon", "weapon"},
                           {"pHelmMenuItem", "sprHelmBG", "pTtfHelm", "helm"},
                           {"pArmorMenuItem", "sprArmorBG", "pTtfArmor", "armor"},
                           {"pMountsMenuItem", "sprMountsBG", "pTtfMounts", "mounts"}};
constexpr const char* kRankIcons[kTopRanks] = {"u_01_433.png", "u_01_434.png", "u_01_435.png"};

// A missing child, or one that is not a label, is passed over silently.
void setText(Node* parent, int tag, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Label*>(parent->getChildByTag(tag))) label->setString(text);
}

}  // namespace

bool FamousHeroLayer::init(engine::Dictionary* heroes, engine::Dictionary* ownHeroes, engine::Dictionary* owners) {
  // Null dictionaries become empty ones, so later code checks only the entries it looks up. These
  // are also the dictionaries that later pages are merged into.
  heroes_ = heroes ? heroes : engine::Dictionary::create();
  ownHeroes_ = ownHeroes ? ownHeroes : engine::Dictionary::create();
  owners_ = owners ? owners : engine::Dictionary::create();
  layout_ = std::make_unique<Layout>(kLayoutFile, kSection);
  entryLayout_ = std::make_unique<Layout>(kLayoutFile, kSection, kEntrySet);
  const Layout& layout = *layout_;
  addShade();

  layout.add(this, "sprBGHead");
  layout.addAll(this, {"pBG", "pBG2", "pBG3"});
  menu_ = layout.menu(this, "pMenu", {kMenuZ, kMenuTag});
  layout.button(menu_, "pCancelMenuItem", {this, &FamousHeroLayer::menuCallback}, {.tag = kCloseTag});
  layout.button(menu_, "pAddFriendMenuItem", {this, &FamousHeroLayer::menuCallback}, "pBMFontAddFriend", "addFriend",
                {.tag = kAddFriendTag});
  layout.button(menu_, "pMyPositionMenuItem", {this, &FamousHeroLayer::menuCallback}, "pBMFontMyPosition", "myPosition",
                {.tag = kOwnHeroesTag});

  const Layout slots(kLayoutFile, kSlotSection);
  equipment_ = layout.menu(this, "pHeroEquipmentMenu", {kEquipmentZ, kEquipmentMenuTag});
  // Type 2 takes kSlots[1], the helm, and its button gets tag 2, under which changeHeroInfo and
  // the press callback find it again.
  for (int type = 1; type <= static_cast<int>(std::size(kSlots)); ++type) {
    const Slot& slot = kSlots[type - 1];
    Node* button =
        layout.button(equipment_, slot.button, {this, &FamousHeroLayer::heroEquipmentMenuItemCallback}, {.tag = type});
    layout.sprite(button, slot.background);
    slots.caption(button, slot.caption, slot.key);
  }
  layout.button(equipment_, "pSkillsMenuItem", {this, &FamousHeroLayer::heroEquipmentMenuItemCallback},
                {.tag = kSkillsTag});

  layout.add(this, "sprNameBG");
  layout.label(this, "pTtfHeroName", {}, {.tag = kHeroNameTag});
  layout.label(this, "pBMFontLv", {}, {.tag = kLevelTag});
  layout.caption(this, "pBMFontRankTip", "rankTip");
  layout.caption(this, "pBMFontPlayerNameTip", "playerNameTip");
  layout.caption(this, "pBMFontHeroNameTip", "heroNameTip");
  layout.caption(this, "pBMFontFightingTip", "fightingTip");
  layout.add(this, "sprMyInfoBG");
  layout.caption(this, "pBMFontMyRankTip", "myRank");
  layout.label(this, "pMyHeroRank", {}, {.tag = kOwnRankTag});
  layout.caption(this, "pBMFontMyHeroFightingTip", "fightingTip");
  layout.label(this, "pMyHeroFighting", {}, {.tag = kOwnFightingTag});

  list_ = layout.scrollMenu(this, "pRankingMenu", {kMenuZ, kListTag});
  list_->setLowerCallback([this] { loadRankingInfoCallback(); });
  ScrollArrows::attach(list_, layout.sprite(this, "sprArrowUp", {.tag = kUpArrowTag}),
                       layout.sprite(this, "sprArrowDown", {.tag = kDownArrowTag}));
  // The border has to exist before the first changeMyHeroRank and refreshRankingMenu below, since
  // one clears it and the other moves it to rank 1.
  border_ = std::make_unique<SelectionBorder>(*entryLayout_, "pBorder", Place{kBorderZ, kBorderTag});

  Node* popup = layout.add(this, "pEquipmentInfoBG", {kPopupZ, kEquipmentPopupTag});
  layout.sprite(popup, "sprEquipNameBG");
  layout.label(popup, "pTtfHeroEquipName", {}, {.tag = kEquipmentNameTag});
  layout.label(popup, "pTtfHeroEquipInfo", {}, {.tag = kEquipmentInfoTag});
  Node* shade = addTo(this, ShadeLayer::create(), {kPopupShadeZ, kPopupShadeTag});
  shade->setContentSize(engine::kDesignSize);
  shade->setVisible(false);
  layout.add(this, "pSkillsInfoBG", {kPopupZ, kSkillsPopupTag});

  addBusyIndicator({13, kBusyTag});
  addToast({12, kToastTag});

  // The labels show the player's best hero, and the detail area then the list's first, both before anything is drawn:
  // the figure is made once, of the hero shown last.
  opening_ = true;
  changeMyHeroRank();
  // changeMyHeroRank turns this on if the player has a hero. Left on, the changeHeroInfo below
  // would show that hero again and not the one from the list.
  showingOwnHero = false;
  refreshRankingMenu();
  changeHeroInfo();
  opening_ = false;
  // openingHero_ is the last hero that changeHeroInfo found. If the list gave none, it is still
  // the player's own, and if neither did, no figure is made.
  if (const engine::Retained<HeroState> hero = std::move(openingHero_)) replacePreview(hero.get());
  makeModal();
  scheduleUpdate();
  return true;
}

// Adds rows only for the last loaded page. With ten rows a page and 23 ranks loaded, first is 22 /
// 10 * 10 + 1 = 21, so ranks 21 to 23 are added. With nothing loaded, first is 1 and loaded is 0,
// so no rank passes.
void FamousHeroLayer::refreshRankingMenu() {
  const int loaded = owners_->count() > 0 ? owners_->count() : heroes_->count();
  const int first = (loaded - 1) / TenRowPager::kRowsPerPage * TenRowPager::kRowsPerPage + 1;
  for (const int rank : heroes_->keys<int>()) {
    // The insert comes last on purpose: a rank outside the page is not marked as listed and can
    // still get its row later. A rank already listed is not added twice.
    if (rank < first || rank > loaded || !listed_.insert(rank).second) continue;
    Node* entry = entryLayout_->cell(list_, "pRankingMenuItem", createSprite(rank), createSprite(rank),
                                     {this, &FamousHeroLayer::rankingMenuCallback}, {.tag = rank});
    if (rank == 1) border_->moveTo(entry);
  }
}

// The rank has to be at least 1, as it indexes kRankIcons from rank - 1; refreshRankingMenu lets
// no lower one through. A missing hero or owner leaves the texts blank.
Node* FamousHeroLayer::createSprite(int rank) const {
  const Layout& layout = *entryLayout_;
  const HeroState* hero = heroes_->get<HeroState>(rank);
  const FriendState* owner = owners_->get<FriendState>(rank);
  Node* background = layout.sprite(nullptr, "sprMenuItemBG");
  if (rank <= kTopRanks) {
    layout.icon(background, "sprRankIcon", kRankIcons[rank - 1]);
  } else {
    layout.label(background, "pBMFontRank", std::to_string(rank));
  }
  const int vip = owner ? owner->getVipLv() : 0;
  // The icon names count from 0: VIP 3 uses u_01_438_02.png. Levels outside 1 to 6 get no icon.
  if (vip >= 1 && vip <= kMostVip)
    layout.icon(background, "sprVipIcon", "u_01_438_0" + std::to_string(vip - 1) + ".png");
  layout.label(background, "pTtfPlayerName", owner ? owner->getNickname() : "");
  layout.label(background, "pTtfMenuItemHeroName", hero ? hero->getName() : "");
  layout.label(background, "pTtfHeroFighting", hero ? std::to_string(hero->getFighting()) : "");
  return background;
}

void FamousHeroLayer::rankingMenuCallback(engine::Object* entry) {
  showingOwnHero = false;
  border_->moveTo(static_cast<Node*>(entry));
  // The row's tag is its rank, and shownHero looks the hero up by it, so it has to be set before
  // changeHeroInfo.
  chosenRank_ = tagOf(entry);
  changeHeroInfo();
}

HeroState* FamousHeroLayer::shownHero() const {
  return showingOwnHero ? ownHeroes_->get<HeroState>(ownRankShown_) : heroes_->get<HeroState>(chosenRank_);
}

// Fills the detail area from shownHero. If there is no such hero, it returns at once and whatever
// was shown before stays.
void FamousHeroLayer::changeHeroInfo() {
  HeroState* hero = shownHero();
  if (!hero) return;
  if (auto* name = dynamic_cast<engine::Label*>(getChildByTag(kHeroNameTag))) {
    name->setString(hero->getName());
    name->setColor(hero->getColor());
  }
  setText(this, kLevelTag, "Lv" + std::to_string(hero->getLv()));

  if (opening_) {
    openingHero_ = hero;
  } else {
    replacePreview(hero);
  }

  // All four slots are emptied first, since the new hero may wear fewer pieces than the last one
  // and would otherwise seem to wear the rest.
  for (int type = kWeaponTag; type <= kMountTag; ++type) {
    Node* button = equipment_->getChildByTag(type);
    button->removeChildByTag(kSlotIconTag);
    button->removeChildByTag(kSlotShadeTag);
  }
  const engine::Dictionary* worn = hero->getMapEquipmentState();
  for (const auto& [type, piece] :
       worn ? worn->entries<EquipmentState>() : std::vector<std::pair<int, EquipmentState*>>{}) {
    Node* button = equipment_->getChildByTag(type);
    // The range test is needed besides the null test: the skills button hangs in the same menu
    // with tag 5, so a piece of type 5 would find it and be drawn there.
    if (!button || type < kWeaponTag || type > kMountTag) continue;
    centered(addTo(button, engine::Sprite::createWithFrameName(piece->getIcon()), {-2, kSlotIconTag}));
    centered(addTo(button, engine::Sprite::createWithFrameName(piece->getShade()), {-1, kSlotShadeTag}));
  }
}

// Steps through the player's heroes by rising rank and starts over after the last. With ranks 4, 9
// and 30 and 9 shown, next is 30; after 30 nothing is higher, so 4 follows. While
// firstOwnHeroPress is set and a hero has already been shown, the lowest comes up once more
// instead of the next, so the hero from the opening is not skipped.
void FamousHeroLayer::changeMyHeroRank() {
  const std::vector<int> ranks = ownHeroes_->keys<int>();
  // The test for empty guards the dereference, as min_element gives the end iterator for an empty
  // range.
  const int first = ranks.empty() ? kNoOwnHero : *std::ranges::min_element(ranks);
  int next = kNoOwnHero;
  for (const int rank : ranks) {
    if (rank > ownRankShown_) next = std::min(next, rank);
  }
  if (ownRankShown_ == 0 && next == kNoOwnHero) {
    setText(this, kOwnRankTag, layout_->text("noRank"));
    setText(this, kOwnFightingTag, layout_->text("noRank"));
  } else if (next == kNoOwnHero || (firstOwnHeroPress && ownRankShown_ != 0)) {
    firstOwnHeroPress = false;
    showOwnHero(first);
  } else {
    showOwnHero(next);
  }
}

// Clears the border because no list row stands for this hero. ownRankShown_ and showingOwnHero
// have to be set before changeHeroInfo, which finds the hero through them.
void FamousHeroLayer::showOwnHero(int rank) {
  ownRankShown_ = rank;
  const HeroState* hero = ownHeroes_->get<HeroState>(rank);
  setText(this, kOwnRankTag, hero ? std::to_string(hero->getRank()) : "");
  setText(this, kOwnFightingTag, hero ? std::to_string(hero->getFighting()) : "");
  border_->clear();
  showingOwnHero = true;
  changeHeroInfo();
}

// A press on the button whose pop-up is open closes it. Any other press that has something to show
// switches the pop-up and starts the countdown anew.
void FamousHeroLayer::heroEquipmentMenuItemCallback(engine::Object* button) {
  const HeroState* hero = shownHero();
  if (!hero) return;
  const int tag = tagOf(button);
  if (openPopup_ == tag) return closePopup();
  if (tag == kSkillsTag) {
    showSkillsInfo(true, hero->getVecSkillId());
    showEquipmentInfo(false, nullptr);
  } else if (const EquipmentState* piece = hero->getWornEquipment(tag)) {
    showEquipmentInfo(true, piece);
    showSkillsInfo(false, {});
  } else {
    // An empty slot has nothing to show, so it leaves before the shade, the countdown and the lock
    // are touched.
    return showSkillsInfo(false, {});
  }
  openPopup_ = tag;
  popupTimeLeft_ = kPopupSeconds;
  getChildByTag(kPopupShadeTag)->setVisible(true);
  // With the list and the own-heroes button locked, the player cannot switch to another hero while
  // the pop-up describes this one.
  setMenuTouchEnabled(false);
}

// Undoes all that opening a pop-up did, whichever of the two was open. Both the second press and
// the countdown end here, so anything new that opening locks has to be released here.
void FamousHeroLayer::closePopup() {
  openPopup_ = 0;
  popupTimeLeft_ = kPopupSeconds;
  showEquipmentInfo(false, nullptr);
  showSkillsInfo(false, {});
  getChildByTag(kPopupShadeTag)->setVisible(false);
  setMenuTouchEnabled(true);
}

void FamousHeroLayer::showEquipmentInfo(bool show, const EquipmentState* equipment) {
  Node* popup = getChildByTag(kEquipmentPopupTag);
  popup->setVisible(show);
  if (!show || !equipment) return;
  // A piece strengthened three times reads as its name with "+3"; at 0 or below the name stands
  // alone.
  const int strengthen = equipment->getStrengthen();
  auto* name = dynamic_cast<engine::Label*>(popup->getChildByTag(kEquipmentNameTag));
  if (name) {
    name->setString(equipment->getName() + (strengthen > 0 ? "+" + std::to_string(strengthen) : ""));
    name->setColor(equipment->getColor());
  }
  setText(popup, kEquipmentInfoTag, equipment->getEquipmentInformation());
}

// Refills the pop-up on each showing with at most four frames, one per skill id; further ids are
// ignored.
void FamousHeroLayer::showSkillsInfo(bool show, const std::vector<int>& skillIds) {
  Node* popup = getChildByTag(kSkillsPopupTag);
  popup->setVisible(show);
  if (!show) return;
  // Frames carry their slot number, 0 to 3, as tag. Removing them takes their icons and plates
  // along, so a hero with fewer skills shows no leftovers.
  for (int slot = 0; slot < kSkillSlots; ++slot) popup->removeChildByTag(slot);
  const Layout& layout = *layout_;
  const float a = static_cast<float>(layout.constant("sprFramePosParamA"));
  const float b = static_cast<float>(layout.constant("sprFramePosParamB"));
  const float c = static_cast<float>(layout.constant("sprFramePosParamC"));
  for (int slot = 0; slot < static_cast<int>(skillIds.size()) && slot < kSkillSlots; ++slot) {
    // The slots stand in a row: slot 2 lies at A + 2 * B across, and all share the height C.
    const engine::Point at{a + static_cast<float>(slot) * b, c};
    // Ids below 1 are never looked up. They get the empty frame and a bare name plate, as does an
    // id for which no skill is found.
    const SkillInfo* skill = skillIds[slot] >= 1 ? GameInfo::sharedInfo()->getSkillInfo(skillIds[slot]) : nullptr;
    // The name plate lies on the frame, so that it goes with the frame when the pop-up is filled again.
    Node* frame = skill ? layout.sprite(popup, "sprSkillFrame", {.tag = slot})
                        : addTo(popup, engine::Sprite::createWithFrameName(kEmptySkillFrame), {.tag = slot});
    frame->setPosition(at);
    if (skill) {
      centered(layout.icon(frame, "sprSkillIcon", skill->getIcon(), {.z = -2}));
      centered(layout.icon(frame, "sprSkillShade", skill->getShade(), {.z = -1}));
    }
    Node* plate = layout.sprite(frame, "sprSkillNameBG");
    plate->setPosition({frame->getContentSize().width / 2, plate->getPosition().y});
    if (!skill) continue;
    Node* name = layout.label(frame, "pTtfSkillName", skill->getName());
    name->setPosition({frame->getContentSize().width / 2, name->getPosition().y});
  }
}

// The close button is left out, so the screen can be left while a pop-up is open.
void FamousHeroLayer::setMenuTouchEnabled(bool enabled) {
  for (const int tag : {kAddFriendTag, kOwnHeroesTag}) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(menu_->getChildByTag(tag))) item->setEnabled(enabled);
  }
  list_->setEnabled(enabled);
}

void FamousHeroLayer::menuCallback(engine::Object* item) {
  switch (tagOf(item)) {
    case kCloseTag:
      return close();
    case kAddFriendTag: {
      const FriendState* owner = owners_->get<FriendState>(chosenRank_);
      if (!owner) return;
      GameState* state = GameState::shareState();
      // The player may stand in the ranking himself; he gets a tip here and no request is sent.
      if (owner->getUuid() == state->getPlayerId()) return showTip(layout_->text("errorTip"));
      return awaitReply(
          state->doSendFriendRequest(owner->getUuid(), this, &FamousHeroLayer::sendFriendRequestCallback));
    }
    case kOwnHeroesTag:
      return changeMyHeroRank();
  }
}

void FamousHeroLayer::loadRankingInfoCallback() {
  // The pager decides whether a page may be asked for; if it declines, reaching the end of the
  // list sends nothing.
  if (!pager_.askNext()) return;
  awaitReply(GameState::shareState()->doGetGeneralRank(pager_.nextPage(), TenRowPager::kRowsPerPage, this,
                                                       &FamousHeroLayer::getGeneralRankCallback));
}

// Only parks the page. It has to be stored before postReply, because handleUpdate takes it from
// these members when the code arrives.
void FamousHeroLayer::getGeneralRankCallback(int result, engine::Dictionary* heroes, engine::Dictionary*,
                                             engine::Dictionary* owners, bool isEnd) {
  arrivedHeroes_ = heroes;
  arrivedOwners_ = owners;
  arrivedLast_ = isEnd;
  postReply(result, kPageArrived);
}

void FamousHeroLayer::sendFriendRequestCallback(int result) { postReply(result, kFriendAsked); }

void FamousHeroLayer::handleUpdate(int code) {
  if (code == kFriendAsked) return showTip(layout_->text("sendFriendRequestSuccess"));
  if (code != kPageArrived) return;
  if (arrivedHeroes_) {
    // Entries are keyed by rank, so a page that brings a known rank replaces the hero stored
    // there, though a row already listed is not rebuilt.
    for (const auto& [rank, hero] : arrivedHeroes_->entries<HeroState>()) heroes_->set(rank, hero);
  }
  if (arrivedOwners_) {
    for (const auto& [rank, owner] : arrivedOwners_->entries<FriendState>()) owners_->set(rank, owner);
  }
  arrivedHeroes_ = nullptr;
  arrivedOwners_ = nullptr;
  pager_.arrived(arrivedLast_);
  // Runs after both merges, since it counts the loaded ranks by owners_ and reads both
  // dictionaries for each row.
  refreshRankingMenu();
}

void FamousHeroLayer::handleFailure(int result) {
  // loadRankingInfoCallback goes through the pager before it sends, so the pager has to hear of a
  // failure as well as of an arrival.
  pager_.failed();
  Screen::handleFailure(result);
}

// Swaps the figure for one of the given hero, who must not be null. The hero's sheet is readied
// before the figure is built from it.
void FamousHeroLayer::replacePreview(HeroState* hero) {
  removeChildByTag(kPreviewTag);
  readyHeroSheet(hero);
  preview_ = FightHero::create(hero);
  if (Node* figure = addTo(this, FightUnitNode::create(preview_), {kPreviewZ, kPreviewTag})) {
    figure->setScale(kPreviewScale);
    figure->setPosition(kPreviewAt);
    // The new figure stays hidden for the first 0.1 seconds and then appears.
    figure->runAction(
        engine::Sequence::create(engine::Hide::create(), engine::Delay::create(kPreviewDelay), engine::Show::create()));
  }
}

// Counts an open pop-up down from three seconds and closes it at zero. With none open the time
// left is not touched.
void FamousHeroLayer::update(float dt) {
  Screen::update(dt);
  if (openPopup_ == 0) return;
  popupTimeLeft_ -= dt;
  if (popupTimeLeft_ <= 0) closePopup();
}

}  // namespace tolvar
