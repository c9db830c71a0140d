/*
 * Builds the title screen, starts its music and hands the sprites and buttons to the intro, which
 * brings them in. The menu opens the login, registration and exit forms over this layer. On each
 * update, flags raised in the pre-game model become channel login requests, whose answers arrive
 * in LoginCallback(). While the sound is switched off, taps on certain zones are collected, and
 * switching it on again checks them.
 */
#include "screens/entry/title_layer.h"

#include "data/language_mgr.h"
#include "effects/special_effect_manager.h"
#include "engine/graphics/sprite_frame.h"
#include "net/game_state.h"
#include "platform/audio_manager.h"
#include "platform/user_preferences.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/models/relogin.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/entry/login_layer.h"
#include "screens/entry/registration_layer.h"
#include "screens/entry/sound_switch.h"
#include "skeleton/skeleton_managers.h"
#include "ui/dialogs/game_over_layer.h"

namespace tolvar {
namespace {

using kvo::UserPreferences;

enum Tag {
  kTagToast = 7,
  kTagBusy,
  kTagFirstOrnament,
  kTagSecondOrnament,
  kTagMotto,
  kTagStar,
  kTagLogo,
  kTagBackground,
  kTagSkip,
  kTagLogin = 101,
  kTagRegister,
  kTagMoreGames,
  kTagQuickRegister,
  kTagExitDialog = 243,
};

constexpr int kExitDialogZ = 10;
constexpr char kMusic[] = "music/fight_music";

void loadSharedContent() {
  LanguageMgr::sharedLanguageMgr()->init(kLanguageFile);
  for (const char* sheet : {"plist/button_04.plist", "plist/button_05.plist", "plist/button_06.plist",
                            "plist/avatar_01.plist", "plist/texture_02.plist"}) {
    engine::SpriteFrameCache::shared().addSheet(sheet);
  }
  SkinManager::sharedManager();
  SpecialEffectManager::sharedManager();
}

void startSound() {
  kvo::AudioManager* audio = kvo::AudioManager::sharedAudioManager();
  audio->preloadSE("music/Button");
  audio->preloadSE("music/SlideButton");
  audio->preloadBGM(kMusic);
  audio->preloadBGM("music/background_music");
  // The stored switch is set before playBGM(), which is called even when the music is off, so the
  // player's choice is already in force.
  audio->setIsOpenedBGM(isMusicStoredOn());
  audio->playBGM(kMusic);
  audio->setIsOpenedSE(areEffectsStoredOn());
}

// Either name is enough: one from an own account, or the channel user name that LoginCallback()
// stores. The result decides whether the intro can be skipped.
bool hasEverLoggedIn() {
  return !UserPreferences::getString("name").empty() || !UserPreferences::getString("third_part_name").empty();
}

}  // namespace

engine::Scene* TitleLayer::scene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(create(), 0, kTagInScene);
  return scene;
}

// The sound counts as on only if both switches are on, so music on with effects off shows as off.
TitleLayer::TitleLayer() : soundOn_(isMusicStoredOn() && areEffectsStoredOn()) {
  loadSharedContent();
  startSound();
  const Layout layout("TitleLayerUIConfig.xml", "TitleLayer");
  addScenery(layout);
  addMenu(layout);
  // Nothing is left to skip once the buttons are in.
  intro_.ended = [this] { skipItem_->setVisible(false); };
  // Must come after addScenery() and addMenu(): start() uses the ornaments and the star at once,
  // and later stages use the logo and the buttons.
  intro_.start();
  addToastAndBusyIndicator(kTagToast, kTagBusy);
  setTouchMode(engine::TouchMode::OneByOne);
  setBackKeyEnabled(true);
}

void TitleLayer::addScenery(const Layout& layout) {
  intro_.background = layout.sprite(this, "spBackground", {.tag = kTagBackground});
  intro_.firstOrnament = layout.sprite(this, "sprHeadDes1", {.tag = kTagFirstOrnament});
  intro_.secondOrnament = layout.sprite(this, "sprHeadDes2", {.tag = kTagSecondOrnament});
  intro_.motto = layout.sprite(this, "sprOh", {.tag = kTagMotto});
  intro_.star = layout.sprite(this, "sprStar", {.tag = kTagStar});
  intro_.logo = layout.sprite(this, "sprLumenhollow", {.tag = kTagLogo});
}

void TitleLayer::addMenu(const Layout& layout) {
  const auto askToLeave = [this] {
    addTo(this, GameOverLayer::create(), {kExitDialogZ, kTagExitDialog});
    // addTo() takes a null parent too, which makes the analyser think that this may be null.
    SetSkipButton(true);  // NOLINT(clang-analyzer-core.CallAndMessage)
  };
  const auto skipIntro = [this] {
    intro_.skip();
    // Each skip() starts a chain of its own from the logo stage, so the button is disabled after
    // use. Opening a form, the exit dialog or the server choice enables it again.
    SetSkipButton(false);
  };
  const auto login = [this] { open(LoginLayer::create(LoginLayer::kNormalLogin)); };
  const auto registration = [this] { open(RegistrationLayer::create()); };
  const auto quickRegistration = [this] { open(OneButtonRegistrationLayer::create()); };

  engine::Menu* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kTagMenu});
  intro_.login = layout.button(menu, "mitLogin", login, {.tag = kTagLogin});
  // Despite its layout name, this item opens the exit dialog.
  layout.button(menu, "mitMoreGameSelected", askToLeave, {.tag = kTagMoreGames});
  intro_.registration = layout.button(menu, "mitRegister", registration, {.tag = kTagRegister});
  // The layout's "mitSkip" is the sound switch; the item that skips the intro is
  // "mitSkipAnimation".
  soundItem_ = layout.button(menu, "mitSkip", {this, &TitleLayer::toggleSound});
  skipItem_ =
      layout.button(menu, "mitSkipAnimation", skipIntro, "SkipAnimationBMF", "SkipAnimation", {.tag = kTagSkip});
  layout.button(menu, "mitSprCloseNewPlayerLayer", {this, &TitleLayer::menuCloseNewPlayerLayerCallback});
  intro_.quickRegistration =
      layout.button(menu, "mitOneButtonRegisterSelected", quickRegistration, {.tag = kTagQuickRegister});

  // Set before the intro reaches this button, because its last stage reads the visibility to
  // choose the number of slide sounds.
  intro_.quickRegistration->setVisible(UserPreferences::getInt32("OneButtonRegist") == 0);
  skipItem_->setVisible(hasEverLoggedIn());
}

void TitleLayer::menuCloseNewPlayerLayerCallback() {
  NewPlayerModel3Object::sharedNewPlayerModel3Object()->setDebugCloseNewPlayerLayer(false);
}

void TitleLayer::open(engine::Node* form) {
  openOverScene(form);
  SetSkipButton(true);
}

void TitleLayer::toggleSound() {
  // Works from the stored switches rather than from soundOn_. If just one of them is on, the pair
  // counts as off, and the tap turns both on.
  soundOn_ = !(isMusicStoredOn() && areEffectsStoredOn());
  switchSound(soundOn_, kMusic);
  // Touches reach the layer only while the sound is off, so that is when onTouchEnded() can
  // collect zones. Switching off starts with an empty list; switching on compares the list with
  // the model's condition and, if it is met, opens the operator login.
  setTouchEnabled(!soundOn_);
  if (!soundOn_) {
    tappedZones_.clear();
  } else if (BeforeGameModel3Object::checkFillConditionOpen(tappedZones_)) {
    openOverScene(LoginLayer::create(LoginLayer::kOperatorLogin));
  }
}

void TitleLayer::onTouchEnded(const engine::Touch& touch) {
  const int zone = BeforeGameModel3Object::checkTouchInWhichRect(convertToNodeSpace(touch.location));
  const int firstZone = BeforeGameModel3Object::checkTouchInWhichRect(convertToNodeSpace(touch.startLocation));
  // A tap counts only if it starts and ends in the same zone, and zone 0 is not recorded. A touch
  // that begins in zone 2 and ends in zone 3 adds nothing.
  if (zone != 0 && zone == firstZone) tappedZones_.push_back(zone);
}

void TitleLayer::onBackKey() {
  openOverScene(GameOverLayer::create(this));
  // With the key off, a further press does not open a second dialog over the first.
  setBackKeyEnabled(false);
  setBusy(false);
}

void TitleLayer::update(float dt) {
  // The item shows its selected look while the sound is off.
  showSelected(soundItem_, !soundOn_);
  sendChannelLogins();
  EntryScreen::update(dt);
}

// Called on every update, so each flag is lowered before its request goes out: one raised flag
// sends one login, not one per frame.
void TitleLayer::sendChannelLogins() {
  BeforeGameModel3Object& model = beforeGameModel();
  GameState* gateway = GameState::shareState();
  const auto callback = &TitleLayer::LoginCallback;
  if (model.getIsNeedQihoo360()) {
    model.setIsNeedQihoo360(false);
    gateway->doThirdPartyLogin_qihoo360("360", model.getQihooAccessTokenCode(), this, callback);
  }
  // This channel needs two flags. If the login has succeeded but the token is not there yet,
  // nothing is sent and the first flag stays up until a later update finds both.
  if (model.getIsLoginMobageSuccess() && model.getIsGetMobageOauthTokenOK()) {
    model.setIsLoginMobageSuccess(false);
    model.setIsGetMobageOauthTokenOK(false);
    gateway->doThirdPartyLogin_mobage("mobage", model.getMobageOauthToken(), model.getMobageVerifier(), this, callback);
  }
  if (model.getIsNeedNd91Login()) {
    model.setIsNeedNd91Login(false);
    gateway->doThirdPartyLogin_nd91("91", model.getNd91Id(), model.getNd91Session(), this, callback);
  }
  if (model.getIsNeedXiaomiLogin()) {
    model.setIsNeedXiaomiLogin(false);
    gateway->doThirdPartyLogin_xiaomi("xiaomi", model.getXiaomiId(), model.getXiaomiSession(), this, callback);
  }
  if (model.getIsNeedUCLogin()) {
    model.setIsNeedUCLogin(false);
    gateway->doThirdPartyLogin_uc("uc", model.getUcSid(), this, callback);
  }
}

void TitleLayer::LoginCallback(int result, const std::string& token, const std::string& userId,
                               const std::string& userName, const std::string& accessToken,
                               const std::string& refreshToken) {
  if (result == result::kServiceOk) {
    // hasEverLoggedIn() reads this name, so the next title screen offers to skip the intro.
    UserPreferences::putString("third_part_name", userName);
    beforeGameModel().setThirdPartUid(userId);
    beforeGameModel().setThirdPartAccessToken(accessToken);
    beforeGameModel().setThirdPartRefreshToken(refreshToken);
    rememberLoginType(LoginType::Channel);
  }
  // The base class gets failures as well as successes. On success the channel's user data and the
  // login type are already stored by then.
  EntryScreen::LoginCallback(result, token);
}

}  // namespace tolvar
