/*
 * Collects autoreleased references in one pool, filled under a mutex, until drainPool gives them
 * back.
 */
#include "engine/base/object.h"

#include <mutex>
#include <vector>

#include "engine/base/scheduler.h"

namespace engine {
namespace {

struct Pool {
  std::mutex mutex;
  std::vector<const Object*> objects;
};

// Never destroyed: other threads may still autorelease while the process ends.
Pool& pool() {
  static Pool* const instance = new Pool;
  return *instance;
}

}  // namespace

Object::~Object() {
  if (scheduledEntries_ > 0) Scheduler::shared().unscheduleAll(this);
}

void Object::autorelease() const {
  const std::lock_guard lock(pool().mutex);
  pool().objects.push_back(this);
}

void drainPool() {
  for (;;) {
    std::vector<const Object*> batch;
    {
      const std::lock_guard lock(pool().mutex);
      // The batch is released outside the lock, since a destructor may autorelease and so take the
      // mutex again; what it adds is picked up by the next round.
      batch.swap(pool().objects);
    }
    if (batch.empty()) return;
    for (const Object* object : batch) object->release();
  }
}

}  // namespace engine
