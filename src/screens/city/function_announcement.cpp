#include "screens/city/function_announcement.h"

#include "engine/actions/actions.h"
#include "engine/widgets/particle_emitter.h"
#include "net/game_state.h"
#include "screens/common/kit/screen.h"
#include "screens/common/models/before_game_model.h"

namespace tolvar {
namespace {

using namespace engine;

constexpr int kFireworkZ = 30000;
// Each later firework waits 0.7 s longer and burns 1 s longer.
constexpr float kFireworkSeconds = 4.9f;

/// Blooms around the feature's icon and flies into the button of the function panel, after the `earlier` ones; then it
/// is hidden, and stops burning a little later.
void launchFirework(Node& city, const std::string& icon, int earlier) {
  ParticleEmitter* firework = addTo(&city, ParticleEmitter::createRadial("png/ParticleFire.png"), {kFireworkZ});
  if (!firework) return;
  firework->setAnchorPoint({0.5, 0.5});
  firework->setPosition(450, 200);
  firework->setVisible(false);
  firework->setDuration(kFireworkSeconds + static_cast<float>(earlier));
  firework->addChild(Sprite::createWithFrameName(icon));
  firework->runAction(Sequence::create(
      Delay::create(1 + 0.7f * static_cast<float>(earlier)), Show::create(), ScaleTo::create(0.7f, 2.5f),
      Spawn::create(ScaleTo::create(0.7f, 0.4f), MoveTo::create(1, {750, 30})), Hide::create()));
}

}  // namespace

void announceNewFunctions(Screen& city, int playerLevel) {
  BeforeGameModel3Object& model = beforeGameModel();
  GameState* server = GameState::shareState();
  int announced = 0;
  for (int function = 0; function < kFunctionCount; ++function) {
    if (!model.GetIsFunctionTipShow(function, playerLevel)) continue;
    launchFirework(city, model.GetFunctionPicName(function), announced++);
    model.SetIndexFunctionTipShow(function);
    city.showTip(model.GetFunctionNameStr(function));
  }
  // Once for all: requests are not answered in order, so an earlier text could overwrite a later one.
  if (announced > 0) server->doSetFuncSwicth(server->getPlayerId(), model.getFunctionTipShow(), nullptr, nullptr);
}

}  // namespace tolvar
