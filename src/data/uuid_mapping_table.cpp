/*
 * Assigns ids by position in a list, so a map leads from uuid to id and plain indexing leads back.
 */
#include "data/uuid_mapping_table.h"

namespace tolvar {
namespace {

std::mutex instanceMutex;
// Not destroyed at exit, when a request worker may still be running.
UuidMappingTable* instance = nullptr;

}  // namespace

UuidMappingTable* UuidMappingTable::sharedMappingTable() {
  const std::lock_guard lock(instanceMutex);
  if (!instance) instance = new UuidMappingTable;
  return instance;
}

void UuidMappingTable::purge() {
  const std::lock_guard lock(instanceMutex);
  delete instance;
  instance = nullptr;
}

int UuidMappingTable::toUuid32(long long uuid) {
  const std::lock_guard lock(mutex_);
  // The new id is the list's length before the append. The list starts with one entry, so the
  // first uuid gets 1, and a known uuid changes nothing.
  const auto [entry, isNew] = ids_.try_emplace(uuid, static_cast<int>(uuids_.size()));
  if (isNew) uuids_.push_back(uuid);
  return entry->second;
}

long long UuidMappingTable::toUuid64(int id) const {
  const std::lock_guard lock(mutex_);
  return id > 0 && id < static_cast<int>(uuids_.size()) ? uuids_[id] : 0;
}

}  // namespace tolvar
