/*
 * Holds the single route table that all callers share.
 */
#include "screens/common/routes.h"

#include "data/language_mgr.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

void showNotAvailableTip() { showTipOnScene(languageText("commonTips", "notAvailableYet")); }

Routes& routes() {
  // Built on the first call, then reused.
  static Routes instance;
  return instance;
}

}  // namespace tolvar
