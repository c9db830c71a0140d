/*
 * Keeps the city's one mailbox behind a file-level pointer and drops codes posted while it is
 * null.
 */
#include "screens/common/mailboxes/city_mailbox.h"

namespace tolvar {
namespace {

MainGameLayerViewState* instance = nullptr;

}  // namespace

void MainGameLayerViewState::initMainGameLayerViewState() {
  if (!instance) instance = new MainGameLayerViewState;
}

MainGameLayerViewState* MainGameLayerViewState::shareViewState() { return instance; }

void MainGameLayerViewState::deleteMainGameLayerViewState() {
  // The pointer is cleared before the release, so nothing run by the release finds it.
  if (instance) std::exchange(instance, nullptr)->release();
}

void postToCity(int code) {
  if (instance) instance->setUpdateState(code);
}

}  // namespace tolvar
