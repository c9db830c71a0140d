/*
 * Tracks the account's bound platforms as a map of domains and a matching map of flags, and enters
 * a saved bind or unbind in both.
 */
#include "screens/entry/setting_model.h"
#include "net/player_scope.h"

namespace tolvar {

SettingModel3Object* SettingModel3Object::sharedSettingModel3Object() { return PerPlayer<SettingModel3Object>::get(); }

void SettingModel3Object::setMapDomainList(const DomainMap* bound) {
  bound_ = bound ? *bound : DomainMap{};
  flags_.clear();
  for (const char* type : {"fb", "weibo", "renren", "kaixin", "gree", "me2day", "mixi", "playphone", "downjoy"}) {
    flags_[type] = false;
  }
  // Also adds a flag for a bound type that the list above lacks.
  for (const auto& [type, domain] : bound_) flags_[type] = true;
}

void SettingModel3Object::turnInBindingDomainToBind() {
  bound_[pendingBind_.key] = pendingBind_;
  flags_[pendingBind_.key] = true;
}

void SettingModel3Object::turnInCancelBindingDomainToCancelBind() {
  // An unbind that finds no entry leaves the flags alone.
  if (bound_.erase(pendingUnbind_) > 0) flags_[pendingUnbind_] = false;
}

}  // namespace tolvar
