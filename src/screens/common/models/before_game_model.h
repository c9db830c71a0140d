/*
 * Holds what has to outlast a change of screen: the entry screens leave log-in results, server
 * data and channel credentials here, and later screens read them back. One object serves the whole
 * process, so a value stays until it is overwritten or, for the player's share, until forgetPlayer
 * resets it. The account checks and function tips are inherited and so can be reached through the
 * same object. Flags are atomic, while texts, numbers and pointers have no lock of their own. The
 * static helpers after the accessors use none of the members.
 */
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "net/request_types.h"
#include "screens/common/models/account_checks.h"
#include "screens/common/models/function_tips.h"

namespace engine {
// Declared only by name here; the setters that take these types are defined in the .cpp, which
// includes their headers.
class Array;
class Dictionary;
class Scene;
}  // namespace engine

namespace tolvar {

class OccupyState;
class PlayerState;

/// Carries state from the entry screens into the game and back, for the life of the process; what it holds of the
/// player goes at each log-in. The flags may be set from any thread; everything else is used inside the gate.
class BeforeGameModel3Object : public engine::Object, public AccountChecks, public FunctionTips {
 public:
  // Never null: the first call creates the model, and it is not deleted afterwards.
  static BeforeGameModel3Object* sharedBeforeGameModel3Object();
  /// Drops the player's records, figures and kept city; the account's token, the server list and the channel's
  /// credentials stay.
  void forgetPlayer();

  engine::Dictionary* getMapPlayerBuildingList() const { return buildings_; }
  // The model retains the dictionary and lets go of the previous one; null just drops it.
  void setMapPlayerBuildingList(engine::Dictionary* buildings);
  PlayerState* getPlayerState() const { return player_; }
  void setPlayerState(PlayerState* player);
  SoldierCounts* getMapSoldierCount() const { return soldierCounts_; }
  // Only the pointer is stored. The model neither retains nor deletes the counts, so they must
  // stay alive until another pointer is set or forgetPlayer clears this one.
  void settMapSoldierCount(SoldierCounts* counts) { soldierCounts_ = counts; }
  std::vector<int>* getVecLandsPosList() const { return landPositions_; }
  // Borrowed in the same way as the soldier counts.
  void setVecLandsPosList(std::vector<int>* positions) { landPositions_ = positions; }
  OccupyState* getOccupyState() const { return occupation_; }
  void setOccupyState(OccupyState* occupation);
  engine::Array* getArrayZones() const { return zones_; }
  // Not part of the player's data: forgetPlayer leaves the zones in place.
  void setArrayZones(engine::Array* zones);
  std::string GetServerMsg() const { return serverMessage_; }
  void SetServerMsg(std::string message) { serverMessage_ = std::move(message); }
  engine::Scene* getMainGameLayerScene() const { return cityScene_; }
  // Retaining the scene keeps the city alive while another scene runs. The reference lasts until
  // another scene is saved or the player is forgotten, so a getter's result can be null.
  void SaveMainGameLayerScene(engine::Scene* scene);

  // From the logins and the loading screen.
  std::string getTokenStr() const { return tokenStr_; }
  // Survives forgetPlayer, so the account's token is still there after the player's records are
  // gone.
  void setTokenStr(std::string text) { tokenStr_ = std::move(text); }
  int getNewLogin() const { return newLogin_; }
  // This and the next three figures go back to 0 in forgetPlayer, so 0 can also mean that nothing
  // has been stored yet.
  void setNewLogin(int value) { newLogin_ = value; }
  int getDailyReward() const { return dailyReward_; }
  void setDailyReward(int value) { dailyReward_ = value; }
  int getLoginDays() const { return loginDays_; }
  void setLoginDays(int value) { loginDays_ = value; }
  int getSalary() const { return salary_; }
  void setSalary(int value) { salary_ = value; }
  int getNpcState() const { return npcState_; }
  // Negative one stands until a value is set, which keeps 0 usable as a real state.
  void setNpcState(int value) { npcState_ = value; }
  bool getIsOccupied() const { return isOccupied_; }
  // This flag and the next two belong to the player and are lowered by forgetPlayer.
  void setIsOccupied(bool value) { isOccupied_ = value; }
  bool getIsNewMail() const { return isNewMail_; }
  void setIsNewMail(bool value) { isNewMail_ = value; }
  bool getInvitCodeStatus() const { return invitCodeStatus_; }
  void setInvitCodeStatus(bool value) { invitCodeStatus_ = value; }

  // The intro videos and the texture reload.
  int getIsPlayIndexVideo() const { return isPlayIndexVideo_; }
  // The values of this group are not touched by forgetPlayer, so they carry over from one player
  // to the next until they are set again. This one is a plain int and, unlike the flags after it,
  // must not be set from another thread.
  void setIsPlayIndexVideo(int value) { isPlayIndexVideo_ = value; }
  bool getPlayVideoFinish() const { return playVideoFinish_; }
  void setPlayVideoFinish(bool value) { playVideoFinish_ = value; }
  bool getPlayVieo_1_Finish() const { return playVieo1Finish_; }
  void setPlayVieo_1_Finish(bool value) { playVieo1Finish_ = value; }
  bool getPlayVieo_2_Finish() const { return playVieo2Finish_; }
  void setPlayVieo_2_Finish(bool value) { playVieo2Finish_ = value; }
  bool getFightOK() const { return fightOK_; }
  void setFightOK(bool value) { fightOK_ = value; }
  bool getIsReloadTextureOK() const { return isReloadTextureOK_; }
  void setIsReloadTextureOK(bool value) { isReloadTextureOK_ = value; }

  // Between the city and the screens over it.
  bool getIsNeedToShowTipOnFunctionLayer() const { return isNeedToShowTipOnFunctionLayer_; }
  void setIsNeedToShowTipOnFunctionLayer(bool value) { isNeedToShowTipOnFunctionLayer_ = value; }
  bool getIsInBattle() const { return isInBattle_; }
  void setIsInBattle(bool value) { isInBattle_ = value; }
  bool getAfterBattleHaveUpdateOnceOK() const { return afterBattleHaveUpdateOnceOK_; }
  // True is the resting state, both at construction and after forgetPlayer; a caller lowers it to
  // mark an update as outstanding.
  void setAfterBattleHaveUpdateOnceOK(bool value) { afterBattleHaveUpdateOnceOK_ = value; }

  // Logins through a distribution channel: the host's integration stores the texts, then raises the flag.
  std::string getThirdPartUid() const { return thirdPartUid_; }
  // The channel texts are plain strings taken by value and moved in. They must not be rewritten
  // while another thread may be reading them.
  void setThirdPartUid(std::string text) { thirdPartUid_ = std::move(text); }
  std::string getThirdPartAccessToken() const { return thirdPartAccessToken_; }
  void setThirdPartAccessToken(std::string text) { thirdPartAccessToken_ = std::move(text); }
  std::string getThirdPartRefreshToken() const { return thirdPartRefreshToken_; }
  void setThirdPartRefreshToken(std::string text) { thirdPartRefreshToken_ = std::move(text); }
  bool getIsNeedUCLogin() const { return isNeedUCLogin_; }
  // The atomic store also publishes what the same thread wrote before it: a thread that reads true
  // here sees the text stored earlier. Raising the flag before storing the text would lose that
  // guarantee.
  void setIsNeedUCLogin(bool value) { isNeedUCLogin_ = value; }
  std::string getUcSid() const { return ucSid_; }
  void setUcSid(std::string text) { ucSid_ = std::move(text); }
  bool getIsNeedXiaomiLogin() const { return isNeedXiaomiLogin_; }
  void setIsNeedXiaomiLogin(bool value) { isNeedXiaomiLogin_ = value; }
  std::string getXiaomiId() const { return xiaomiId_; }
  void setXiaomiId(std::string text) { xiaomiId_ = std::move(text); }
  std::string getXiaomiSession() const { return xiaomiSession_; }
  void setXiaomiSession(std::string text) { xiaomiSession_ = std::move(text); }
  bool getIsNeedNd91Login() const { return isNeedNd91Login_; }
  void setIsNeedNd91Login(bool value) { isNeedNd91Login_ = value; }
  std::string getNd91Id() const { return nd91Id_; }
  void setNd91Id(std::string text) { nd91Id_ = std::move(text); }
  std::string getNd91Session() const { return nd91Session_; }
  void setNd91Session(std::string text) { nd91Session_ = std::move(text); }
  bool getIsNeedExitNd91() const { return isNeedExitNd91_; }
  // Separate from the log-in flag: setting either one leaves the other as it is.
  void setIsNeedExitNd91(bool value) { isNeedExitNd91_ = value; }
  std::string getMobageOauthToken() const { return mobageOauthToken_; }
  void setMobageOauthToken(std::string text) { mobageOauthToken_ = std::move(text); }
  std::string getMobageVerifier() const { return mobageVerifier_; }
  void setMobageVerifier(std::string text) { mobageVerifier_ = std::move(text); }
  bool getIsGetMobageOauthTokenOK() const { return isGetMobageOauthTokenOK_; }
  // The three flags of this channel are independent. Raising one lowers no other, so a success
  // does not clear an earlier failure.
  void setIsGetMobageOauthTokenOK(bool value) { isGetMobageOauthTokenOK_ = value; }
  bool getIsLoginMobageSuccess() const { return isLoginMobageSuccess_; }
  void setIsLoginMobageSuccess(bool value) { isLoginMobageSuccess_ = value; }
  bool getIsLoginMobageFailed() const { return isLoginMobageFailed_; }
  void setIsLoginMobageFailed(bool value) { isLoginMobageFailed_ = value; }
  std::string getQihooAccessTokenCode() const { return qihooAccessTokenCode_; }
  void setQihooAccessTokenCode(std::string text) { qihooAccessTokenCode_ = std::move(text); }
  bool getIsNeedQihoo360() const { return isNeedQihoo360_; }
  void setIsNeedQihoo360(bool value) { isNeedQihoo360_ = value; }
  bool getIsNeedExitQihoo360() const { return isNeedExitQihoo360_; }
  void setIsNeedExitQihoo360(bool value) { isNeedExitQihoo360_ = value; }

  // A server's mark in the list.
  static std::string GetServerState(int state, int = 0, int = 0);
  // Text and colour are looked up in the same table, so the two agree for any state. The last two
  // arguments are ignored in both.
  static engine::Color3 GetServerStateColor(int state, int = 0, int = 0);
  // The state passes through unchanged, whatever the other two arguments are.
  static int CaculateTheServerState(int state, int, int) { return state; }

  // The title's hidden way to the operator's login.
  /// The number, from 1, of the first tap zone that holds the point; 0 for none.
  static int checkTouchInWhichRect(engine::Point point);
  // Takes the numbers from checkTouchInWhichRect in the order of the taps and compares them with
  // the configured sequence. The caller collects the taps, since nothing is remembered here
  // between calls.
  static bool checkFillConditionOpen(const std::vector<int>& tappedZones);

  // The Java side.
  static std::string GetChannelId();
  // Returned as text; CountRegister parses it as an integer.
  static std::string GetGameVersion();
  static std::string GetEvent();
  static std::string GetPackageName();
  static std::string GetMacAddress();
  static void startPlayVideo(int index);
  static void LoginUC();
  /// Sends the install report.
  static void CountRegister();

 private:
  // The Retained members hold a reference of their own, so these objects stay alive even when the
  // screen that supplied them is gone.
  engine::Retained<engine::Dictionary> buildings_;
  engine::Retained<PlayerState> player_;
  engine::Retained<OccupyState> occupation_;
  engine::Retained<engine::Array> zones_;
  engine::Retained<engine::Scene> cityScene_;
  // Raw pointers, unlike the members above: setting them to null frees nothing.
  SoldierCounts* soldierCounts_ = nullptr;
  std::vector<int>* landPositions_ = nullptr;
  std::string serverMessage_;
  std::string tokenStr_;
  int newLogin_ = 0;
  int dailyReward_ = 0;
  int loginDays_ = 0;
  int salary_ = 0;
  // The initial values from here on must agree with those in forgetPlayer, so that a second player
  // starts like the first.
  int npcState_ = -1;
  // Atomic so that a single load or store is safe from any thread; two flags together are still
  // not read as one unit.
  std::atomic<bool> isOccupied_ = false;
  std::atomic<bool> isNewMail_ = false;
  std::atomic<bool> invitCodeStatus_ = false;
  int isPlayIndexVideo_ = 0;
  std::atomic<bool> playVideoFinish_ = false;
  std::atomic<bool> playVieo1Finish_ = false;
  std::atomic<bool> playVieo2Finish_ = false;
  std::atomic<bool> fightOK_ = false;
  std::atomic<bool> isReloadTextureOK_ = false;
  std::atomic<bool> isNeedToShowTipOnFunctionLayer_ = false;
  std::atomic<bool> isInBattle_ = false;
  std::atomic<bool> afterBattleHaveUpdateOnceOK_ = true;
  std::string thirdPartUid_;
  std::string thirdPartAccessToken_;
  std::string thirdPartRefreshToken_;
  std::atomic<bool> isNeedUCLogin_ = false;
  std::string ucSid_;
  std::atomic<bool> isNeedXiaomiLogin_ = false;
  std::string xiaomiId_;
  std::string xiaomiSession_;
  std::atomic<bool> isNeedNd91Login_ = false;
  std::string nd91Id_;
  std::string nd91Session_;
  std::atomic<bool> isNeedExitNd91_ = false;
  std::string mobageOauthToken_;
  std::string mobageVerifier_;
  std::atomic<bool> isGetMobageOauthTokenOK_ = false;
  std::atomic<bool> isLoginMobageSuccess_ = false;
  std::atomic<bool> isLoginMobageFailed_ = false;
  std::string qihooAccessTokenCode_;
  std::atomic<bool> isNeedQihoo360_ = false;
  std::atomic<bool> isNeedExitQihoo360_ = false;
};

// The reference can be taken without a null check and stays valid for the life of the process.
inline BeforeGameModel3Object& beforeGameModel() { return *BeforeGameModel3Object::sharedBeforeGameModel3Object(); }

}  // namespace tolvar
