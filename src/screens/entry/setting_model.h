#pragma once

#include <map>
#include <string>

#include "engine/base/object.h"
#include "net/request_types.h"

namespace tolvar {

/// The outside platforms that are bound to the account, and the bind and unbind that wait for their replies.
class SettingModel3Object : public engine::Object {
 public:
  static SettingModel3Object* sharedSettingModel3Object();

  /// Keeps a copy: the list belongs to whoever asked for it, and it may be read again, or go with its game state, while
  /// a binding screen still shows this one. Binds and unbinds change the copy. Null stands for none bound.
  void setMapDomainList(const DomainMap* bound);
  const DomainMap* getMapDomainList() const { return &bound_; }
  const std::map<std::string, bool>& getIsBindingPlatforms() const { return flags_; }
  bool isBound(const std::string& type) const { return flags_.contains(type) && flags_.at(type); }

  void saveInBindingDomain(const Domain& domain) { pendingBind_ = domain; }
  void turnInBindingDomainToBind();
  void saveInCancelBindingDomain(const std::string& type) { pendingUnbind_ = type; }
  void turnInCancelBindingDomainToCancelBind();

 private:
  DomainMap bound_;
  std::map<std::string, bool> flags_;
  Domain pendingBind_;
  std::string pendingUnbind_;
};

inline SettingModel3Object& settingModel() { return *SettingModel3Object::sharedSettingModel3Object(); }

}  // namespace tolvar
