/*
 * Turns the screens' hooks into calls on the one shared model and new overlays on the given
 * parent. The step hooks act only while the tutorial runs at the expected step.
 */
#include "screens/common/tutorial/tutorial.h"

#include "screens/common/tutorial/new_player_layer.h"
#include "screens/common/tutorial/new_player_model.h"

namespace tolvar::tutorial {
namespace {

NewPlayerModel3Object& model() { return *NewPlayerModel3Object::sharedNewPlayerModel3Object(); }

}  // namespace

bool isRunning() { return model().getNeedNewPlayerLayer(); }
bool isAt(int step) { return isRunning() && model().getCurInfoId() == step; }

void show(int step, engine::Node* parent, int z) { parent->addChild(NewPlayerLayer::create(step), z); }
void allowNext() { model().setAllowGoToNext(true); }

bool advance(int from, int to, engine::Node* parent, int z) {
  // Tested first, so that a call at another step leaves the flag alone.
  if (!follow(from, to, parent, z)) return false;
  allowNext();
  return true;
}

bool follow(int from, int to, engine::Node* parent, int z) {
  if (!isAt(from)) return false;
  show(to, parent, z);
  return true;
}

}  // namespace tolvar::tutorial
