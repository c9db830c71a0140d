/*
 * Implements the one model that the entry screens and the game share. It is created on first use
 * and hooks its own clean-up into the player scope, so a change of player resets the player's
 * values while the object and everything else in it stay. Server marks come from a fixed table,
 * and the hidden tap zones and their sequence from the settings. The remaining functions pass
 * calls on to the Java side.
 */
#include "screens/common/models/before_game_model.h"

#include "data/language_mgr.h"
#include "data/occupy_state.h"
#include "data/player_state.h"
#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "engine/base/numbers.h"
#include "engine/scene/scene.h"
#include "net/player_scope.h"
#include "platform/java/jni_utilities.h"
#include "platform/java/play_video.h"
#include "platform/quoted_text.h"
#include "platform/settings.h"

namespace tolvar {
namespace {

constexpr int kGameId = 21;
constexpr std::size_t kOperatorTapCount = 6;

struct ServerMark {
  const char* key;
  engine::Color3 color;
};

// The state is the index into the table, so the order of the rows is part of the meaning.
ServerMark serverMark(int state) {
  static constexpr ServerMark kMarks[] = {{"NoState", engine::kWhite},
                                          {"Fix", engine::kGray},
                                          {"NewServer", engine::kGreen},
                                          {"Flash", engine::kBlue},
                                          {"Hot", engine::kRed}};
  // State 0 is white, while a state outside the table, such as -1 or 5, has the same text in gray.
  return state >= 0 && state < std::ssize(kMarks) ? kMarks[state] : ServerMark{"NoState", engine::kGray};
}

}  // namespace

BeforeGameModel3Object* BeforeGameModel3Object::sharedBeforeGameModel3Object() {
  static auto* const instance = [] {
    auto* model = new BeforeGameModel3Object;
    // The raw pointer stays valid for the callback because the model is never deleted.
    PlayerScope::add([model] { model->forgetPlayer(); });
    return model;
  }();
  return instance;
}

void BeforeGameModel3Object::forgetPlayer() {
  buildings_ = nullptr;
  player_ = nullptr;
  occupation_ = nullptr;
  cityScene_ = nullptr;
  soldierCounts_ = nullptr;
  landPositions_ = nullptr;
  newLogin_ = 0;
  dailyReward_ = 0;
  loginDays_ = 0;
  salary_ = 0;
  // The resting value is -1 here, as at construction, and not 0 as for the figures above.
  npcState_ = -1;
  isOccupied_ = false;
  isNewMail_ = false;
  invitCodeStatus_ = false;
  isNeedToShowTipOnFunctionLayer_ = false;
  isInBattle_ = false;
  // This flag rests at true, unlike the other flags reset here.
  afterBattleHaveUpdateOnceOK_ = true;
  // Assigning a fresh base part resets all the inherited tips at once and leaves the members of
  // this class alone.
  static_cast<FunctionTips&>(*this) = FunctionTips();
}

void BeforeGameModel3Object::setMapPlayerBuildingList(engine::Dictionary* buildings) { buildings_ = buildings; }
void BeforeGameModel3Object::setPlayerState(PlayerState* player) { player_ = player; }
void BeforeGameModel3Object::setOccupyState(OccupyState* occupation) { occupation_ = occupation; }
void BeforeGameModel3Object::setArrayZones(engine::Array* zones) { zones_ = zones; }
void BeforeGameModel3Object::SaveMainGameLayerScene(engine::Scene* scene) { cityScene_ = scene; }

std::string BeforeGameModel3Object::GetServerState(int state, int, int) {
  return "[" + languageText("BeforeGameModel3Object", serverMark(state).key) + "]";
}

engine::Color3 BeforeGameModel3Object::GetServerStateColor(int state, int, int) { return serverMark(state).color; }

int BeforeGameModel3Object::checkTouchInWhichRect(engine::Point point) {
  int number = 0;
  // Zones count from 1 in the order of the settings, so where two overlap the earlier one wins. A
  // point only in the third zone gives 3.
  for (const std::string& zone : kvo::split(kvo::Settings::current().operatorZones, ' ')) {
    ++number;
    if (engine::rectFromString(zone).contains(point)) return number;
  }
  return 0;
}

bool BeforeGameModel3Object::checkFillConditionOpen(const std::vector<int>& tappedZones) {
  std::vector<int> sequence;
  for (const std::string& zone : kvo::split(kvo::Settings::current().operatorSequence, ',')) {
    sequence.push_back(engine::parseInt(zone));
  }
  // Both length and order count. With 1,2,3,1,2,3 configured, those six taps match, but five of
  // them or 2,1,3,1,2,3 do not. A configured sequence of any other length can never match.
  return tappedZones.size() == kOperatorTapCount && tappedZones == sequence;
}

std::string BeforeGameModel3Object::GetChannelId() { return kvo::PlayVideo::getChannelId(); }
std::string BeforeGameModel3Object::GetGameVersion() { return kvo::PlayVideo::getGameVersion(); }
std::string BeforeGameModel3Object::GetEvent() { return kvo::PlayVideo::getEvent(); }
std::string BeforeGameModel3Object::GetPackageName() { return kvo::PlayVideo::getPackageName(); }
std::string BeforeGameModel3Object::GetMacAddress() { return kvo::PlayVideo::getMacAddress(); }
void BeforeGameModel3Object::startPlayVideo(int index) { kvo::PlayVideo::playVideoByIndex(index); }
void BeforeGameModel3Object::LoginUC() { kvo::PlayVideo::loginUC(); }

void BeforeGameModel3Object::CountRegister() {
  // The version is text and is parsed to a number for the report. The event's text is a temporary
  // that lasts only until this call returns.
  kvo::JniUtilities::sendRegister(kvo::Settings::current().statisticsAddress().c_str(), kGameId,
                                  engine::parseInt(GetGameVersion()), GetEvent().c_str());
}

}  // namespace tolvar
