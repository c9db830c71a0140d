#include "effects/special_effect_manager.h"

#include "effects/special_effect_funcs.h"

namespace tolvar {

SpecialEffectManager* SpecialEffectManager::sm_sharedManager = nullptr;

SpecialEffectManager* SpecialEffectManager::sharedManager() {
  if (!sm_sharedManager) sm_sharedManager = new SpecialEffectManager;
  return sm_sharedManager;
}

SpecialEffectManager::SpecialEffectManager() {
  builders_.set("511101", engine::make<Func511101>());
  builders_.set("511104", engine::make<Func511104>());
  builders_.set("511107", engine::make<Func511107>());
  builders_.set("511110", engine::make<Func511110>());
  builders_.set("511113", engine::make<Func511113>());
  builders_.set("511116", engine::make<Func511116>());
  builders_.set("511119", engine::make<Func511119>());
  builders_.set("511122", engine::make<Func511122>());
  builders_.set("511201", engine::make<Func511201>());
  builders_.set("511204", engine::make<Func511204>());
  builders_.set("511205", engine::make<Func511205>());
  builders_.set("511207", engine::make<Func511207>());
  builders_.set("511210", engine::make<Func511210>());
  builders_.set("511213", engine::make<Func511213>());
  builders_.set("511216", engine::make<Func511216>());
  builders_.set("511219", engine::make<Func511219>());
  builders_.set("511301", engine::make<Func511301>());
  builders_.set("511304", engine::make<Func511304>());
  builders_.set("511307", engine::make<Func511307>());
  builders_.set("511310", engine::make<Func511310>());
  builders_.set("511313", engine::make<Func511313>());
  builders_.set("511404", engine::make<Func511404>());
  builders_.set("511405", engine::make<Func511405>());
  builders_.set("511407", engine::make<Func511407>());
  builders_.set("511408", engine::make<Func511408>());
  builders_.set("511501", engine::make<Func511501>());
  builders_.set("511504", engine::make<Func511504>());
  builders_.set("511507", engine::make<Func511507>());
  builders_.set("511601", engine::make<Func511601>());
  builders_.set("511604", engine::make<Func511604>());
  builders_.set("511701", engine::make<Func511701>());
  builders_.set("511704", engine::make<Func511704>());
  builders_.set("512102", engine::make<Func512102>());
  builders_.set("512105", engine::make<Func512105>());
  builders_.set("512108", engine::make<Func512108>());
  builders_.set("512111", engine::make<Func512111>());
  builders_.set("512114", engine::make<Func512114>());
  builders_.set("512117", engine::make<Func512117>());
  builders_.set("512120", engine::make<Func512120>());
  builders_.set("512123", engine::make<Func512123>());
  builders_.set("512202", engine::make<Func512202>());
  builders_.set("512205", engine::make<Func512205>());
  builders_.set("512208", engine::make<Func512208>());
  builders_.set("512214", engine::make<Func512214>());
  builders_.set("512220", engine::make<Func512220>());
  builders_.set("512314", engine::make<Func512314>());
  builders_.set("512405", engine::make<Func512405>());
  builders_.set("512408", engine::make<Func512408>());
  builders_.set("512502", engine::make<Func512502>());
  builders_.set("512602", engine::make<Func512602>());
  builders_.set("512605", engine::make<Func512605>());
  builders_.set("512702", engine::make<Func512702>());
  builders_.set("512705", engine::make<Func512705>());
  builders_.set("513103", engine::make<Func513103>());
  builders_.set("513106", engine::make<Func513106>());
  builders_.set("513109", engine::make<Func513109>());
  builders_.set("513112", engine::make<Func513112>());
  builders_.set("513115", engine::make<Func513115>());
  builders_.set("513118", engine::make<Func513118>());
  builders_.set("513121", engine::make<Func513121>());
  builders_.set("513124", engine::make<Func513124>());
  builders_.set("513203", engine::make<Func513203>());
  builders_.set("513206", engine::make<Func513206>());
  builders_.set("513209", engine::make<Func513209>());
  builders_.set("513215", engine::make<Func513215>());
  builders_.set("513221", engine::make<Func513221>());
  builders_.set("513315", engine::make<Func513315>());
  builders_.set("513406", engine::make<Func513406>());
  builders_.set("513409", engine::make<Func513409>());
  builders_.set("513503", engine::make<Func513503>());
  builders_.set("513603", engine::make<Func513603>());
  builders_.set("513606", engine::make<Func513606>());
  builders_.set("513703", engine::make<Func513703>());
  builders_.set("513706", engine::make<Func513706>());
  builders_.set("999999", engine::make<Func999999>());
}

SpecialEffectNode* SpecialEffectManager::specialEffectNodeById(const std::string& id, int alpha) const {
  auto* builder = builders_.get<SpecialEffectFunc>(id);
  return builder ? (*builder)(alpha) : nullptr;
}

}  // namespace tolvar
