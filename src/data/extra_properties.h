#pragma once

#include <boost/any.hpp>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace tolvar {

/// The name of an extra property together with the one type that is stored under it.
template <class Value>
struct Property {
  const char* name;
};

/// The named values that only some kinds of a record have.
class ExtraProperties {
 public:
  /// A copy of the value; empty when the record has none of that name.
  boost::any getExtraProperties(const std::string& name) const {
    const auto found = extraProperties_.find(name);
    return found == extraProperties_.end() ? boost::any() : found->second;
  }

  /// The value; 0, false, the empty text or null when absent.
  template <class Value>
  Value get(Property<Value> property) const {
    const auto found = extraProperties_.find(property.name);
    return found == extraProperties_.end() ? Value{} : boost::any_cast<Value>(found->second);
  }

  template <class Value>
  bool has(Property<Value> property) const {
    return extraProperties_.contains(property.name);
  }

  template <class Value>
  void set(Property<Value> property, std::type_identity_t<Value> value) {
    extraProperties_[property.name] = std::move(value);
  }

 protected:
  ~ExtraProperties() = default;

  std::map<std::string, boost::any> extraProperties_;
};

}  // namespace tolvar
