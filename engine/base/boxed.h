#pragma once

#include <cstdint>
#include <string>

#include "engine/base/numbers.h"
#include "engine/base/object.h"

namespace engine {

/// An integer that a container can hold.
class Integer : public Object {
 public:
  explicit Integer(int value) : value_(value) {}
  static Integer* create(int value) { return make<Integer>(value); }

  int getValue() const { return value_; }

 private:
  int value_;
};

/// A text that a container can hold.
class Text : public Object {
 public:
  explicit Text(std::string value) : value_(std::move(value)) {}
  static Text* create(std::string value) { return make<Text>(std::move(value)); }

  const std::string& getValue() const { return value_; }
  int intValue() const { return parseInt(value_); }
  std::int64_t int64Value() const { return parseInt64(value_); }

 private:
  std::string value_;
};

}  // namespace engine
