/*
 * Lets the player pick a zone and a server in it, then logs in at that server with the token of
 * the pre-game model. A tap on a zone rebuilds the grid of servers, and a chosen cell hands its
 * dictionary to setSelected, which keeps it in server_ for the OK button. CallServers stores the
 * choice in the preferences and sends the login; its reply returns as an update code that opens
 * the next screen. A stale token can lead to one new login with the password, after which
 * CallServers runs again. The stored zone and server name preselect the same entry when the screen
 * is next built.
 */
#include "screens/entry/selected_server_layer.h"

#include "data/uuid_mapping_table.h"
#include "engine/actions/actions.h"
#include "engine/base/boxed.h"
#include "platform/user_preferences.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/models/relogin.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/entry/player_creation_layer.h"
#include "ui/dialogs/simple_tip_dialog.h"

namespace tolvar {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::Node;
using kvo::UserPreferences;

enum CellTag { kTagCellBorder = 0 };
enum Tag { kTagUp = 10, kTagDown, kTagName, kTagState, kTagOk, kTagBack, kTagMenu, kTagGrid, kTagToast, kTagBusy };

constexpr char kLayoutFile[] = "SelectedServerLayerUIConfig.xml";
constexpr int kRows = 3, kColumns = 2;
// Three rows of two show six servers at once, so seven is the first count that needs scrolling.
constexpr int kMostServersWithoutDownArrow = 5;
constexpr int kFewestServersWithFollowingArrows = 7;
constexpr int kResultStaleToken = 1;
constexpr engine::Point kFirstZonePlace{250, 340};
// Labels are spaced by the bytes of their text, brackets included, not by characters: "[Z1]" has 4
// bytes, so the next label starts 48 points further right, at x = 298 after the first one.
constexpr float kZoneFontSize = 32, kZoneScale = 0.6f, kZonePointsPerByte = 12;
constexpr float kCellScaleX = 1.0553f, kCellScaleY = 0.6452f;
constexpr float kMessageSeconds = 5, kTipSeconds = 2;

// A missing entry reads as empty text, and in numberOf as 0, so callers need no null checks of
// their own.
std::string textOf(const Dictionary* entry, const char* key) {
  const auto* text = entry->get<engine::Text>(key);
  return text ? text->getValue() : "";
}

int numberOf(const Dictionary* entry, const char* key) {
  const auto* number = entry->get<engine::Integer>(key);
  return number ? number->getValue() : 0;
}

void showState(engine::Label* label, const Dictionary* server) {
  label->setString(BeforeGameModel3Object::GetServerState(numberOf(server, "mark")));
  label->setColor(BeforeGameModel3Object::GetServerStateColor(numberOf(server, "mark")));
}

void showBorder(engine::Object* cell, bool shown) {
  if (Node* border = static_cast<Node*>(cell)->getChildByTag(kTagCellBorder)) border->setVisible(shown);
}

void markAsCurrent(Node* zoneLabel) {
  using namespace engine;
  zoneLabel->setColor(kGreen);
  // One round lasts 1.8 seconds and ends at kZoneScale, where the next begins. It runs until
  // SetAllZoneMenuItemWhite stops it.
  zoneLabel->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.6f, 0.7f), Delay::create(0.6f), ScaleTo::create(0.6f, kZoneScale))));
}

}  // namespace

SelectedServerLayer::SelectedServerLayer()
    : layout_(kLayoutFile, "SelectedServerLayer"),
      gridLayout_(kLayoutFile, "SelectedServerLayer", 1),
      zones_(beforeGameModel().getArrayZones() ? beforeGameModel().getArrayZones() : Array::create()) {
  // A model without zones is replaced by an empty array in the initializer, so the code below can
  // use zones_ without a null check.
  makeModal();
  addShade();
  layout_.addAll(this, {"scale9SpriteBg", "scale9SpriteLeft"});
  engine::Menu* menu = layout_.menu(this, "menu", {.tag = kTagMenu});
  engine::Node* upArrow = layout_.sprite(this, "sprLeft", {1, kTagUp});
  downArrow_ = layout_.sprite(this, "sprRight", {1, kTagDown});
  setArrows(upArrow, downArrow_, kArrowsFollowList);
  layout_.caption(this, "TitleBMF", "Title");
  layout_.caption(this, "LastLoginBMF", "LastLogin");
  layout_.caption(this, "AllowSelectedZoneBMF", "SelectedZone");
  layout_.caption(this, "CurrentLoginBMF", "CurrentLogin");
  layout_.label(this, "LastLoginNameLabel", UserPreferences::getString("LastLoginName"));
  addZoneLabels(menu);
  nameLabel_ = layout_.label(this, "CurrentLoginNameLabel", "", {.tag = kTagName});
  stateLabel_ = layout_.label(this, "CurrentLoginStateLabel", "", {.tag = kTagState});
  okItem_ = layout_.item(menu, "misOKMenuItem", {this, &SelectedServerLayer::CallServers}, {.tag = kTagOk});
  layout_.caption(okItem_, "OKBMF", "OK");
  Node* back = layout_.item(menu, "misBackMenuItem", {this, &SelectedServerLayer::close}, {.tag = kTagBack});
  layout_.caption(back, "backBMF", "Back");
  // Has to come after the labels, the OK item, the down arrow and zoneIndex_ are set, because
  // building the list selects a server and writes to them.
  CreateSlideList();
  addToastAndBusyIndicator(kTagToast, kTagBusy);
  if (!beforeGameModel().GetServerMsg().empty()) postUpdate(kServerMessage);
}

void SelectedServerLayer::addZoneLabels(engine::Menu* menu) {
  engine::Point place = kFirstZonePlace;
  for (const Dictionary* zone : zones_->all<Dictionary>()) {
    const int index = static_cast<int>(zoneItems_.size());
    const std::string text = "[" + textOf(zone, "zone") + "]";
    // The index is captured by value, as the callback runs long after the loop. It is also the
    // label's place in zoneItems_, which showZone relies on.
    auto* item = engine::TextItem::create(text, kZoneFontSize, [this, index] { showZone(index); });
    item->setAnchorPoint({0, 0});
    item->setPosition(place);
    item->setScale(kZoneScale);
    zoneItems_.push_back(addTo(menu, item, {.tag = index + 1}));
    place.x += kZonePointsPerByte * static_cast<float>(text.size());
  }
  const int stored = UserPreferences::getInt32("zone_index");
  // The zones may have changed since the index was stored: with three zones, a stored 5 or -1
  // falls back to 0.
  zoneIndex_ = stored >= 0 && stored < std::ssize(zoneItems_) ? stored : 0;
  if (!zoneItems_.empty()) markAsCurrent(zoneItems_[zoneIndex_]);
}

void SelectedServerLayer::SetAllZoneMenuItemWhite() {
  for (Node* item : zoneItems_) {
    // The pulse has to stop before the scale is reset, or it would go on changing it.
    item->stopAllActions();
    item->setColor(engine::kWhite);
    item->setScale(kZoneScale);
  }
}

void SelectedServerLayer::showZone(int index) {
  SetAllZoneMenuItemWhite();
  markAsCurrent(zoneItems_[index]);
  // std::exchange yields the zone shown until now, so the list is rebuilt only for a different
  // one. A tap on the current zone keeps the server chosen in it.
  if (std::exchange(zoneIndex_, index) != index) CreateSlideList();
}

void SelectedServerLayer::CreateSlideList() {
  const auto* zone = zones_->at<Dictionary>(zoneIndex_);
  const auto* listed = zone ? zone->get<Array>("s") : nullptr;
  // A missing zone or a zone without a list gives an empty vector, and the rest runs with a count
  // of 0.
  const auto servers = listed ? listed->all<Dictionary>() : std::vector<Dictionary*>();
  const int serverCount = static_cast<int>(servers.size());

  // The grid of the previous zone goes first, so that one child at most carries kTagGrid.
  removeChildByTag(kTagGrid);
  auto* grid = addTo(this, createSlideList(gridLayout_, kRows, kColumns, serverCount, true), {.tag = kTagGrid});
  grid->setDelegate(this);
  const std::string lastName = UserPreferences::getString("LastLoginName");
  int chosen = 0;
  for (int index = 0; index < serverCount; ++index) {
    Node* cell = addTo(grid->getLayerForChild(), makeCell(servers[index]));
    cell->setPosition(grid->cellPosition(index));
    // The first server is always taken as the default, and a later one only if its name matches
    // the stored one. With A, B, C and the stored name C, cell 0 is chosen, 1 is skipped and 2
    // takes over.
    if (index > 0 && textOf(servers[index], "server_name") != lastName) continue;
    // One border shows: a later server of the stored name takes it from the one chosen before.
    if (Node* before = grid->getTappedCell()) showBorder(before, false);
    chosen = index;
    grid->setTappedCell(cell);
    SelectedServerLayer::selected2(cell);  // no subclass is made yet
  }
  // Without this, server_ would still hold the choice from the zone shown before, and OK would log
  // in there.
  if (serverCount == 0) setSelected(nullptr);

  // Counts the rows to scroll past so that the chosen one is the last of the three visible. Server
  // 7 is in row 3, so 3 + 1 - 3 = 1 row is hidden; server 5 is in row 2 and needs no scrolling.
  const int hiddenRows = std::max(chosen / kColumns + 1 - kRows, 0);
  const float rowPitch = grid->cellPosition(0).y - grid->cellPosition(kColumns).y;
  grid->getLayerForChild()->setPosition({0, static_cast<float>(hiddenRows) * rowPitch});
  // A zone of up to five servers hides the down arrow; one of fewer than seven has its list's reports only hide.
  constexpr ArrowSteps kOnlyHiding{
      {ArrowMove::kHide, ArrowMove::kKeep}, {ArrowMove::kKeep, ArrowMove::kHide}, {ArrowMove::kKeep, ArrowMove::kKeep}};
  if (serverCount <= kMostServersWithoutDownArrow) downArrow_->setVisible(false);
  setArrowSteps(serverCount >= kFewestServersWithFollowingArrows ? kArrowsFollowList : kOnlyHiding);
}

Node* SelectedServerLayer::makeCell(Dictionary* server) const {
  Node* cell = engine::Sprite::createWithFrameName("u_01_336.png");
  cell->setAnchorPoint({0, 0});
  cell->setScale(kCellScaleX, kCellScaleY);
  // The cell carries its server's dictionary, which selected2 reads back with an unchecked cast.
  // Cells given to selected2 must therefore come from here.
  cell->setUserObject(server);
  centered(gridLayout_.add(cell, "dynRectBorderTest", {.tag = kTagCellBorder}))->setVisible(false);
  gridLayout_.label(cell, "NameLabel", textOf(server, "server_name"));
  showState(gridLayout_.label(cell, "StateLabel", ""), server);
  return cell;
}

void SelectedServerLayer::selected2(engine::Object* cell) {
  showBorder(cell, true);
  setSelected(static_cast<Dictionary*>(static_cast<Node*>(cell)->getUserObject()));
}

void SelectedServerLayer::unselected2(engine::Object* cell) { showBorder(cell, false); }

void SelectedServerLayer::setSelected(Dictionary* server) {
  server_ = server;
  nameLabel_->setString(server ? textOf(server, "server_name") : "");
  server ? showState(stateLabel_, server) : stateLabel_->setString("");
  okItem_->setVisible(true);
}

void SelectedServerLayer::CallServers() {
  // The OK item is visible even in a zone without servers, so this check is what keeps a login
  // from starting there.
  if (!server_) return;
  const long long serverId = UuidMappingTable::sharedMappingTable()->toUuid64(numberOf(server_, "server_id"));
  // The choice is stored before the reply is known, so it remains the preselection even if the
  // login fails. The login call itself is given only the token.
  UserPreferences::putInt32("zone_index", zoneIndex_);
  UserPreferences::putString("LastLoginName", textOf(server_, "server_name"));
  UserPreferences::putInt32("port", numberOf(server_, "port"));
  UserPreferences::putString("url", textOf(server_, "url"));
  UserPreferences::putInt32("server_id", static_cast<int>(serverId));
  awaitReply(GameState::shareState()->doLogin_t(beforeGameModel().getTokenStr(), this,
                                                &SelectedServerLayer::Login_T_Callback));
}

void SelectedServerLayer::Login_T_Callback(int result, int newLogin, int dailyReward, int loginDays, int salary,
                                           int tutorialStep, const std::string& functionSwitch) {
  // The model and tutorialStep_ change only on success, but the result is posted either way, so
  // that a failure is handled too.
  if (result == result::kGameOk) {
    BeforeGameModel3Object& model = beforeGameModel();
    model.setNewLogin(newLogin);
    model.setDailyReward(dailyReward);
    model.setLoginDays(loginDays);
    model.setSalary(salary);
    model.setFunctionTipShow(functionSwitch);
    // The hint of a waiting reward on the Deeds button was the last player's: the city raises it anew for this one.
    model.setIsNeedToShowTipOnFunctionLayer(false);
    tutorialStep_ = tutorialStep;
  }
  postReply(result, kEntered);
}

void SelectedServerLayer::enterGame() {
  // The tutorial step is set before the next screen is created. A newLogin of 1 leads to the
  // choice of portrait and nickname, any other value to loading.
  NewPlayerModel3Object::sharedNewPlayerModel3Object()->setLoginNewPlayerStep(tutorialStep_);
  openOverScene(beforeGameModel().getNewLogin() == 1 ? PlayerCreationLayer::create() : routes().loading());
  close();
}

void SelectedServerLayer::handleUpdate(int code) {
  switch (code) {
    case kEntered:
      return enterGame();
    case kLoggedIn:
      // Reached after the new login made in handleFailure: the login at the server is repeated
      // with the choice still in server_.
      return CallServers();
    case kServerMessage:
      // The longer delay is for this message alone; the toast is set back to two seconds for the
      // tips that follow.
      toast()->setDelayTime(kMessageSeconds);
      showTip(beforeGameModel().GetServerMsg());
      return toast()->setDelayTime(kTipSeconds);
    default:
      return EntryScreen::handleUpdate(code);
  }
}

// The stored password may be another account's unless it was the last way in.
void SelectedServerLayer::handleFailure(int result) {
  if (result != kResultStaleToken || reloginTried_ || lastLoginType() != LoginType::Password) {
    return showErrorTip(result);
  }
  // Set before the request and not cleared again, so a second stale token shows the error instead
  // of starting an endless round of logins.
  reloginTried_ = true;
  awaitReply(relogin(this, &SelectedServerLayer::LoginCallback));
}

}  // namespace tolvar
