/*
 * Builds the home city from its parameters and then acts as the switchboard between its parts. The
 * parameters fill the state and renew the shared mailbox first, since the parts are built on both.
 * From then on an update code goes to the parts in turn, a tap goes to the one part that the
 * mailbox's touch mode selects, and a tick each second drives the clocks. What a part reports
 * comes back through the sink methods, which pass it on to another part or show it over the city.
 */
#include "screens/city/main_game_layer.h"

#include "data/language_mgr.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/drawn_pictures.h"
#include "engine/system/window.h"
#include "net/schedule.h"
#include "platform/user_preferences.h"
#include "screens/city/building_doors.h"
#include "screens/city/building_menu.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_panel.h"
#include "screens/city/city_placement.h"
#include "screens/city/city_timers.h"
#include "screens/city/city_tutorial.h"
#include "screens/city/city_view.h"
#include "screens/city/function_announcement.h"
#include "screens/city/main_game_announcement_layer.h"
#include "screens/city/npc_army.h"
#include "screens/common/models/achievement_model.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

// The first number of a place is its depth: overlays at 11011 lie below the toast and the busy
// sign, then come the reminder, the news and, above them all, the question about leaving.
constexpr int kOverlayZ = 11011;
constexpr Place kToastPlace{11013, 22};
constexpr Place kBusyPlace{11014, 38};
constexpr Place kReminderPlace{20000, 101};
constexpr Place kNewsPlace{31018, 72};
constexpr Place kExitPlace{400000, 60};
// The largest pictures of the screens one or two taps away: the world map, its sheet, the heroes and the shop.
constexpr const char* kPicturesNearby[] = {"png/realm.jpg", "plist/wddt.png", "plist/avatar.png",
                                           "plist/wupintubiao.png"};

}  // namespace

engine::Scene* MainGameScene::scene(MainGameParams* params) {
  MainGameLayer* city = MainGameLayer::create(params);
  if (!city) return nullptr;
  auto* scene = engine::make<MainGameScene>();
  const engine::Size window = engine::Director::shared().getWindowSize();
  // Scaling works from the origin corner, so the city stays flush with it. Each axis has its own
  // factor: a window twice as wide as the design and just as high gives 2 and 1.
  scene->setAnchorPoint({0, 0});
  scene->setScale(window.width / engine::kDesignSize.width, window.height / engine::kDesignSize.height);
  scene->addChild(city);
  return scene;
}

MainGameLayer::MainGameLayer() : layout_("MainGameLayerUIConfig.xml", "bigMap") { CityMap::loadSheets(); }

MainGameLayer::~MainGameLayer() {
  // A request or the first fight may have kept this city alive beyond the next login, whose city has its own mailbox.
  if (MainGameLayerViewState::shareViewState() == mailbox_) MainGameLayerViewState::deleteMainGameLayerViewState();
}

bool MainGameLayer::init(MainGameParams* params) {
  // Checked before takeParams, which replaces the shared mailbox, so a refused city leaves the
  // mailbox of a running one in place.
  if (!params || !params->getPlayerState() || !params->getMapPlayerBuildingList()) return false;
  takeParams(*params);

  const CityContext city = context();
  // The view comes first because most of the other parts are handed a reference to it. It is also
  // declared before them, so it is destroyed after them.
  view_ = std::make_unique<CityView>(city);
  panel_ = std::make_unique<CityPanel>(city, *view_);
  army_ = std::make_unique<NpcArmy>(city, *view_);
  buildingMenu_ = std::make_unique<BuildingMenu>(city, *view_);
  doors_ = std::make_unique<BuildingDoors>(city, *view_);
  placement_ = std::make_unique<CityPlacement>(city, *view_);
  commands_ = std::make_unique<CityCommands>(city, *view_);
  timers_ = std::make_unique<CityTimers>(city);
  // Needs both the view and the army, as it pitches the camp on the new ground; the buildings
  // follow once the ground is there.
  layGround(state_.player()->getPalaceLevel());
  view_->initWithTileBuliding();
  addToast(kToastPlace);
  addBusyIndicator(kBusyPlace);
  refreshPlayerInfo();
  setTouchEnabled(true);

  if (tutorial::isRunning()) {
    city_tutorial::begin(this);
  } else {
    remindOfAchievements();
    showNews();
  }
  return true;
}

CityContext MainGameLayer::context() {
  return {.requests = *this, .state = state_, .mailbox = *mailbox_, .layout = layout_, .sink = *this};
}

void MainGameLayer::takeParams(const MainGameParams& params) {
  state_ = CityState(params.getPlayerState(), params.getIsOccupied());
  state_.buildings = params.getMapPlayerBuildingList();
  state_.soldierCounts = params.getMapSoldierCount();
  state_.npcState = params.getNpcState();
  state_.dailyReward = params.getIsDailyReward();
  state_.loginDays = params.getLoginDays();
  state_.salary = params.getSalary();
  // The old mailbox is dropped before a new one is made, so nothing left in it reaches this city.
  // Keeping the new one in mailbox_ lets the destructor tell it from a later city's.
  MainGameLayerViewState::deleteMainGameLayerViewState();
  MainGameLayerViewState::initMainGameLayerViewState();
  mailbox_ = MainGameLayerViewState::shareViewState();
  mailbox_->setIsNewMail(params.getIsNewMail());
  useViewState(mailbox_);
}

void MainGameLayer::remindOfAchievements() {
  AchievementModel3Object& achievements = achievementModel();
  if (!achievements.getIsNeedToShowTipDialog()) return;
  // Cleared before the names are looked at, so an empty list also uses up the request for a
  // reminder.
  achievements.setIsNeedToShowTipDialog(false);
  const std::string names = achievements.GetNotReceiveAchievementNameStr();
  if (names.empty()) return;

  // Set only when there is something to name, so the tip on the function layer goes with this
  // reminder.
  beforeGameModel().setIsNeedToShowTipOnFunctionLayer(true);
  Node* title = layout_.label(nullptr, "useLabel", languageText("AchievementRoadLayer", "TipTitle"));
  auto* reminder = CustomDialog::create(title, names, {this, &MainGameLayer::menuCancelToCallBack}, nullptr,
                                        CustomDialogVariant::OkOnly);
  if (title) reminder->showRibbonUnder(*title);
  addTo(this, reminder, kReminderPlace);
}

void MainGameLayer::menuCancelToCallBack() {
  playButtonSound();
  removeChildByTag(*kReminderPlace.tag);
}

void MainGameLayer::showNews() {
  const std::string address = kvo::UserPreferences::getString("announcementUrl");
  if (!address.empty()) addTo(this, MainGameAnnouncementLayer::create(address), kNewsPlace);
}

void MainGameLayer::onEnter() {
  setBackKeyEnabled(true);
  schedule(&MainGameLayer::updateOneSecond, 1);
  postUpdate(tutorial::isAt(step::kLeaveMap) ? city_code::kContinueTutorial : city_code::kRefreshAll);
  CityMap::loadSheets();
  // A fight let the city's pictures go while it drew.
  engine::TextureCache::shared().readyReleased();
  // Restarts the count on each entry, so that update again clears out what the screen before has
  // left behind.
  framesShown_ = 0;
  for (const char* picture : kPicturesNearby) engine::TextureCache::shared().decodeAhead(picture);
  Screen::onEnter();
  // During a fight the announcement waits for updateOneSecond, which makes it once the fight is
  // over.
  if (!beforeGameModel().getIsInBattle()) announceNewFunctions(*this, state_.player()->getLv());
}

// Whatever window stands over the city, as the news page closes on the same press.
void MainGameLayer::onBackKey() {
  if (tutorial::isRunning()) return;
  askToLeave(kExitPlace);
}

void MainGameLayer::update(float dt) {
  Screen::update(dt);
  // The screen that the city comes back from, or the loading screen, has left its pictures behind. They leave the
  // device once the city stands, from its first update on, so that the city's own come in to their room; the city's
  // first frames then show which of the rest it draws.
  // This frame is drawn after its update.
  constexpr int kFramesToSettle = 3;
  if (framesShown_ == 0) releaseWhatItDoesNotDraw();
  // The first update raises the count to 1 and the fourth to 4, by which time three frames have
  // been drawn. Only that fourth update matches, so the release happens once per entry.
  if (++framesShown_ == kFramesToSettle + 1) engine::TextureCache::shared().releaseUndrawn(kFramesToSettle);
  const LoadingBarState bar = mailbox_->getLoadingBarState();
  // setBusy only leaves its wish in the mailbox; here it reaches the screen, so the sign changes
  // with the next update and not at the call.
  if (bar != LoadingBarState::Unchanged) changeLoadingBarState(bar == LoadingBarState::Show);
  panel_->updateBadgeButtons();
  if (!showsAWindow() && !isBusy()) commands_->readOneSkeletonAhead();
}

void MainGameLayer::releaseWhatItDoesNotDraw() {
  engine::Scene* scene = engine::Director::shared().getRunningScene();
  // Without a running scene there is no telling what is drawn, so nothing is released.
  if (!scene || !engine::window::isOpen()) return;
  std::vector<const engine::Texture*> kept = engine::picturesDrawnBy(*scene);
  // These are not drawn yet, so they must be listed, or the decoding that onEnter started would be
  // thrown away.
  for (const char* picture : kPicturesNearby) kept.push_back(engine::TextureCache::shared().find(picture));
  engine::TextureCache::shared().releaseAllBut(kept, engine::TextureCache::Afterwards::Forgotten);
}

// A window over the city is one of its own children or stands beside it on the scene.
bool MainGameLayer::showsAWindow() const {
  const engine::Scene* scene = engine::Director::shared().getRunningScene();
  return holdsAWindow(*this) || (scene && holdsAWindow(*scene, this));
}

// Each collaborator ignores the codes of the others.
void MainGameLayer::handleUpdate(int code) {
  placement_->handle(code);
  panel_->handle(code);
  buildingMenu_->handle(code);
  doors_->handle(code);
  army_->handle(code);
  commands_->handle(code);
  timers_->handle(code);
}

// Each part does its share of the second in turn.
void MainGameLayer::updateOneSecond(float dt) {
  timers_->collect(dt);
  buildingMenu_->countDown();
  panel_->showTruce(static_cast<int>(Schedule::shareSchedule()->getTruceTime()));
  army_->followState();
  panel_->rotateHelp(dt);
  BeforeGameModel3Object& model = beforeGameModel();
  if (!model.getIsInBattle() && !model.getAfterBattleHaveUpdateOnceOK()) {
    // Once set, the flag keeps the announcement from coming back every second.
    model.setAfterBattleHaveUpdateOnceOK(true);
    announceNewFunctions(*this, state_.player()->getLv());
  }
  timers_->countDownAward();
}
void MainGameLayer::refreshPlayerInfo() { panel_->refreshPlayerInfo(); }

void MainGameLayer::setBusy(bool busy) {
  mailbox_->setLoadingBarState(busy ? LoadingBarState::Show : LoadingBarState::Hide);
}

// Only the first finger counts; onTouchesEnded compares its start with its end to tell a tap from
// a drag.
void MainGameLayer::onTouchesBegan(const engine::Touches& touches) { touchStart_ = touches.front().location; }

void MainGameLayer::onTouchesMoved(const engine::Touches& touches) {
  if (!tutorial::isRunning()) view_->map().follow(touches);
}

void MainGameLayer::onTouchesEnded(const engine::Touches& touches) {
  // The end of a pinch, or of the wheel that stands in for one, is no tap.
  if (touches.size() > 1) return;
  engine::Point end = touches.front().location;
  // The tutorial is asked first, and its refusal drops the touch. A touch that passes must still
  // count as a tap, or dragging the map would also press the building under the finger.
  if (!city_tutorial::steerTap(touchStart_, end) || !CityMap::isTap(touchStart_, end)) return;
  const CityTile tile = view_->map().tileAt(end);
  switch (mailbox_->getLayerState()) {
    case CityTouchMode::Placing:
      return placement_->buildingConstract(tile);
    case CityTouchMode::Editing:
      return placement_->buildingEditor(tile);
    case CityTouchMode::Normal:
      return buildingMenu_->buildingNormal(tile);
  }
}

void MainGameLayer::openOverlay(Node* screen, int tag) { addChild(screen, kOverlayZ, tag); }

void MainGameLayer::openCentred(Node* dialog, int tag) {
  if (!dialog) return;
  // Half the design size less half the dialog's gives its corner: on a design of 800 by 480, a
  // dialog of 400 by 200 goes to 200, 140.
  dialog->setPosition(engine::kDesignSize.center() - dialog->getContentSize().center());
  openOverlay(dialog, tag);
}

void MainGameLayer::ask(const std::string& text, const std::string& title, engine::MenuCallback confirmed) {
  openOverlay(ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, text, std::move(confirmed),
                                    engine::HAlign::Left, title),
              kTagQuestion);
}

void MainGameLayer::clearSelection() { buildingMenu_->initDate(); }

// The panel and the army work only in normal mode, so they stay out of the way while a building is
// placed or edited.
void MainGameLayer::modeChanged(CityTouchMode mode) {
  const bool normal = mode == CityTouchMode::Normal;
  panel_->setShown(normal);
  army_->setEnabled(normal);
}

void MainGameLayer::layGround(int palaceLevel) {
  // The ground comes before the camp, which stands on it.
  view_->initWithTileGround(palaceLevel);
  army_->pitchCamp();
}

void MainGameLayer::enterSelected() { doors_->enter(); }
void MainGameLayer::harvestSelected() { doors_->harvestSelected(); }
void MainGameLayer::keepPlayer(PlayerState* player) { commands_->keepPlayer(player); }
void MainGameLayer::keepClock(bool occupied, int npcState, bool newMail) {
  timers_->keepClock(occupied, npcState, newMail);
}
void MainGameLayer::keepLiberation() { timers_->keepLiberation(); }
void MainGameLayer::countDownAgain() { buildingMenu_->countDownAgain(); }

engine::SpriteItem* MainGameLayer::addMenuButton(const char* entry, Place place, std::function<void()> action) {
  return panel_->addButton(entry, place, std::move(action));
}

}  // namespace tolvar
