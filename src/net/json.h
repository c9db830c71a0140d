#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct json_object;

namespace tolvar {

/// A view of one value of a reply that is safe on anything a server sends: a missing or null member, and a member
/// that should be an object or array and is not, all read as absent.
class Json {
 public:
  Json() = default;
  explicit Json(json_object* value) : value_(value) {}

  explicit operator bool() const { return value_ != nullptr; }
  bool isObject() const;
  bool isArray() const;
  /// True only for the JSON boolean true.
  bool isTrue() const;
  /// A whole number within 32 bits, or a text of one; not a fraction, list, object or flag that `int32` would bend.
  bool isExactInt32() const;

  Json operator[](const char* key) const;
  /// The member whose name is a number's decimal text.
  Json numbered(std::int64_t key) const { return (*this)[std::to_string(key).c_str()]; }
  Json at(std::size_t index) const;
  std::vector<Json> items() const;
  std::vector<std::pair<std::string, Json>> members() const;

  /// Numbers beyond 32 bits give the nearest limit.
  int int32() const;
  std::int64_t int64() const;
  /// The client id of the server uuid held here.
  int id() const;
  std::string text() const;

  bool has(const char* key) const { return static_cast<bool>((*this)[key]); }
  int int32(const char* key, int absent = 0) const { return has(key) ? (*this)[key].int32() : absent; }
  std::int64_t int64(const char* key) const { return (*this)[key].int64(); }
  /// The low 32 bits of a 64-bit member, which is how times are kept.
  int low32(const char* key) const { return static_cast<int>(int64(key)); }
  double real(const char* key) const;
  bool flag(const char* key) const { return int32(key) != 0; }
  std::string text(const char* key) const { return (*this)[key].text(); }
  /// An absent member gives the client id of the uuid 0.
  int id(const char* key) const { return (*this)[key].id(); }
  int id(const char* key, int absent) const { return has(key) ? id(key) : absent; }
  std::vector<Json> items(const char* key) const { return (*this)[key].items(); }
  /// The numbers of an array member or, given `field`, that member of each of its objects.
  std::vector<int> ints(const char* key, const char* field = nullptr) const;
  /// Walks a "set": the array `key` lists numbers, and each number names a member of this object.
  std::vector<std::pair<Json, Json>> set(const char* key) const;

 private:
  json_object* value_ = nullptr;
};

/// Owns a parsed text; its views live as long as it does.
class JsonDocument {
 public:
  JsonDocument() = default;
  /// An unreadable text gives an absent root.
  explicit JsonDocument(const std::string& text);

  Json root() const { return Json(root_.get()); }

 private:
  struct Free {
    void operator()(json_object* value) const;
  };
  std::unique_ptr<json_object, Free> root_;
};

}  // namespace tolvar
