/*
 * Maps effect ids to builder objects, all registered when the shared manager is first asked for,
 * and forwards each request to the builder found. An id without a builder yields null or an empty
 * list.
 */
#include "effects/special_effect_manager.h"

#include <string>
#include <string_view>

#include "effects/special_effect_funcs.h"

namespace tolvar {
namespace {

// Only its length counts: that many characters are cut off without a comparison, so every
// builder's name must start with it.
constexpr std::string_view kFuncPrefix = "Func";

}  // namespace

SpecialEffectManager* SpecialEffectManager::sm_sharedManager = nullptr;

SpecialEffectManager* SpecialEffectManager::sharedManager() {
  if (!sm_sharedManager) sm_sharedManager = new SpecialEffectManager;
  return sm_sharedManager;
}

SpecialEffectManager::SpecialEffectManager() {
  // The id is what follows "Func" in the builder's name.
#define TOLVAR_REGISTER_SPECIAL_EFFECT(builder, tracks, tier) \
  builders_.set(std::string(#builder).substr(kFuncPrefix.size()), engine::make<builder>());
  // Expands to one registration per table entry, filing Func511101 under "511101".
  TOLVAR_SPECIAL_EFFECTS(TOLVAR_REGISTER_SPECIAL_EFFECT)
#undef TOLVAR_REGISTER_SPECIAL_EFFECT
}

SpecialEffectNode* SpecialEffectManager::specialEffectNodeById(const std::string& id, int alpha) const {
  auto* builder = builders_.get<SpecialEffectFunc>(id);
  return builder ? (*builder)(alpha) : nullptr;
}

std::vector<int> SpecialEffectManager::familiesById(const std::string& id) const {
  const auto* builder = builders_.get<SpecialEffectFunc>(id);
  return builder ? builder->families() : std::vector<int>{};
}

}  // namespace tolvar
