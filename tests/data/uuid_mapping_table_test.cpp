/*
 * Checks the table that swaps 64-bit uuids for small ints, first in one thread and then with eight
 * threads that race for the shared instance.
 */
#include "data/uuid_mapping_table.h"

#include <gmock/gmock.h>

#include <climits>
#include <latch>
#include <set>
#include <thread>

namespace tolvar {
namespace {

TEST(UuidMappingTable, IdsAreDenseStableAndReversible) {
  UuidMappingTable table;
  int expected = 0;
  // The last uuid equals the first in its low 32 bits, so a key cut to an int would merge them.
  // Zero is a valid uuid, although 0 is also the answer for an unknown id.
  for (const long long uuid : {1LL << 40, 0LL, -7LL, LLONG_MAX, (1LL << 40) + (1LL << 32)}) {
    EXPECT_EQ(table.toUuid32(uuid), ++expected);
    EXPECT_EQ(table.toUuid32(uuid), expected);
    EXPECT_EQ(table.toUuid64(expected), uuid);
  }
  for (const int id : {0, -5, expected + 1}) EXPECT_EQ(table.toUuid64(id), 0) << id;
}

TEST(UuidMappingTable, ThreadsThatRaceFromTheFirstCallAgreeOnEveryId) {
  constexpr int kThreads = 8;
  constexpr int kUuids = 2000;
  constexpr long long kFirstUuid = 1LL << 33;
  // Purging makes the threads race to create the instance too.
  UuidMappingTable::purge();
  std::vector<std::vector<int>> ids(kThreads, std::vector<int>(kUuids));
  std::latch start(kThreads);
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        start.arrive_and_wait();
        for (int step = 0; step < kUuids; ++step) {
          // Each thread starts 97 further on, so they meet the uuids in different orders.
          const int n = (step + thread * 97) % kUuids;
          UuidMappingTable* table = UuidMappingTable::sharedMappingTable();
          ids[thread][n] = table->toUuid32(kFirstUuid + n);
          EXPECT_EQ(table->toUuid64(ids[thread][n]), kFirstUuid + n);
        }
      });
    }
  }
  EXPECT_THAT(ids, testing::Each(ids.front()));
  const std::set<int> distinct(ids.front().begin(), ids.front().end());
  EXPECT_EQ(std::ssize(distinct), kUuids);
  // 2000 distinct ids with a highest of 2000 leave no gaps.
  EXPECT_EQ(*distinct.rbegin(), kUuids);
}

}  // namespace
}  // namespace tolvar
