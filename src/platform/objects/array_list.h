#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/object.h"

namespace kvo {

/// A list of objects, compared by identity. Null is never stored or found.
class List : public virtual Object {
 public:
  using Index = std::uint32_t;
  static constexpr Index npos = 0xFFFFFFFF;

  virtual Index size() const = 0;
  virtual bool isEmpty() const = 0;
  virtual bool contains(const Object* object) const = 0;
  virtual bool add(Object* object) = 0;
  /// Removes the first occurrence.
  virtual bool remove(const Object* object) = 0;
  /// Inserts before the index; throws std::out_of_range when it is above the size.
  virtual void add(Index index, Object* object) = 0;
  /// Does nothing for an index beyond the list.
  virtual void remove(Index index) = 0;
  virtual void clear() = 0;
  // These three throw std::out_of_range for an index beyond the list.
  virtual Object* get(Index index) = 0;
  virtual const Object* get(Index index) const = 0;
  virtual void set(Index index, Object* object) = 0;
  virtual Index indexOf(const Object* object) const = 0;
  virtual Index lastIndexOf(const Object* object) const = 0;
  /// Null when the list provides none.
  virtual Object* iterator() = 0;
  virtual const Object* iterator() const = 0;
};

/// A list in a vector that retains what it holds.
class ArrayList : public virtual List {
 public:
  ~ArrayList() override { ArrayList::clear(); }

  Index size() const override { return static_cast<Index>(objects_.size()); }
  bool isEmpty() const override { return objects_.empty(); }
  bool contains(const Object* object) const override { return indexOf(object) != npos; }
  bool add(Object* object) override;
  bool remove(const Object* object) override;
  void add(Index index, Object* object) override;
  void remove(Index index) override;
  void clear() override;
  Object* get(Index index) override { return objects_.at(index); }
  const Object* get(Index index) const override { return objects_.at(index); }
  void set(Index index, Object* object) override;
  Index indexOf(const Object* object) const override;
  Index lastIndexOf(const Object* object) const override;
  Object* iterator() override { return nullptr; }
  const Object* iterator() const override { return nullptr; }

 private:
  std::vector<Object*> objects_;
};

}  // namespace kvo
