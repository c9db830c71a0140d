#pragma once

#include <memory>

#include "engine/widgets/tile_map.h"
#include "screens/city/city_codes.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_state.h"
#include "screens/city/main_game_params.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class BuildingDoors;
class BuildingMenu;
class CityCommands;
class CityPanel;
class CityPlacement;
class CityTimers;
class CityView;
class NpcArmy;

/// The home city, which stays under every other screen. It owns the mailbox and hands each update code, touch and tick
/// to the part that it concerns, and each part's report to the parts that it concerns.
class MainGameLayer : public Screen, public CityRequests, public CitySink {
 public:
  MainGameLayer();
  ~MainGameLayer() override;
  /// Null without a player or a building list.
  static MainGameLayer* create(MainGameParams* params) { return engine::makeWithInit<MainGameLayer>(params); }
  bool init(MainGameParams* params);

  void onEnter() override;
  void onBackKey() override;
  void update(float dt) override;
  void updateOneSecond(float dt);
  void onTouchesBegan(const engine::Touches& touches) override;
  void onTouchesMoved(const engine::Touches& touches) override;
  void onTouchesEnded(const engine::Touches& touches) override;

  /// Goes through the mailbox, as the building dialogs do.
  void setBusy(bool busy) override;
  // The request kit that the parts are handed, which is the screen's own.
  engine::Node* cityNode() override { return this; }
  void awaitReply(int started) override { Screen::awaitReply(started); }
  using Screen::postReply;
  void postReply(int result, int code, bool succeeded) override { Screen::postReply(result, code, succeeded); }
  void postBackgroundReply(int result, int code) override { Screen::postBackgroundReply(result, code); }
  void joinReplies(ReplyJoin& join, int replyCount, int code) override { Screen::joinReplies(join, replyCount, code); }
  void postUpdate(int code) override { Screen::postUpdate(code); }
  void showTip(const std::string& text) override { Screen::showTip(text); }
  void showTip(const std::string& section, const std::string& key) override { Screen::showTip(section, key); }
  void changeLoadingBarState(bool shown) { Screen::setBusy(shown); }
  void refreshPlayerInfo();
  /// Does nothing: a building keeps its opacity.
  void setBuildingOpacity(int /*tag*/, bool /*opaque*/) {}
  /// The tile id of the layer's tile set at `index`, counted from 1.
  static int changeGidToTile(const engine::TileLayer& layer, int index) {
    return static_cast<int>(layer.firstTileId()) + index - 1;
  }

  // For the tests, which look at the city as the player would.
  CityState& state() { return state_; }
  MainGameLayerViewState& mailbox() const { return *mailbox_; }
  CityView& view() const { return *view_; }
  BuildingMenu& buildingMenu() const { return *buildingMenu_; }

 private:
  void handleUpdate(int code) override;
  void takeParams(const MainGameParams& params);
  void remindOfAchievements();
  void menuCancelToCallBack();
  /// The confirm button of a question about gold that the city no longer asks.
  void noGoldConfirmCallback(engine::Object* /*sender*/) {}
  void showNews();
  /// Whether a window shows over the city, which then reads nothing ahead, so that the window's frames stay short.
  bool showsAWindow() const;
  /// Lets go of the pictures that the screens before it left behind.
  void releaseWhatItDoesNotDraw();
  CityContext context();

  // What the parts report.
  void openOverlay(engine::Node* screen, int tag) override;
  void openCentred(engine::Node* dialog, int tag = kTagBuildingDialog) override;
  void ask(const std::string& text, const std::string& title, engine::MenuCallback confirmed) override;
  void closeQuestion() override { removeChildByTag(kTagQuestion); }
  void reportFailure() override { handleFailure(lastResult()); }
  void playerChanged() override { refreshPlayerInfo(); }
  void clearSelection() override;
  void modeChanged(CityTouchMode mode) override;
  void layGround(int palaceLevel) override;
  void enterSelected() override;
  void harvestSelected() override;
  engine::SpriteItem* addMenuButton(const char* entry, Place place, std::function<void()> action) override;
  void keepPlayer(PlayerState* player) override;
  void keepClock(bool occupied, int npcState, bool newMail) override;
  void keepLiberation() override;
  void countDownAgain() override;

  CityState state_;
  engine::Retained<MainGameLayerViewState> mailbox_;
  Layout layout_;
  std::unique_ptr<CityView> view_;
  std::unique_ptr<CityPanel> panel_;
  std::unique_ptr<NpcArmy> army_;
  std::unique_ptr<BuildingMenu> buildingMenu_;
  std::unique_ptr<BuildingDoors> doors_;
  std::unique_ptr<CityPlacement> placement_;
  std::unique_ptr<CityCommands> commands_;
  std::unique_ptr<CityTimers> timers_;
  engine::Point touchStart_;
  int framesShown_ = 0;
};

/// The scene that holds the city.
class MainGameScene : public engine::Scene {
 public:
  static engine::Scene* scene(MainGameParams* params);
};

}  // namespace tolvar
