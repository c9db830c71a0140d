#include <gmock/gmock.h>

#include "platform/objects/array_list.h"

namespace kvo {
namespace {

/// Writes its name into a log when it dies.
struct Named : Object {
  Named(std::string& record, char letter) : log(record), name(letter) {}
  ~Named() override { log += name; }

  std::string& log;
  char name;
};

TEST(KvoObjects, PoolsNestAndReleaseTheLastAddedFirst) {
  std::string deaths;
  Object* kept = new Named(deaths, 'k');
  EXPECT_THROW(kept->autorelease(), std::logic_error);
  {
    const AutoreleasePool outer;
    (new Named(deaths, 'a'))->autorelease();
    {
      const AutoreleasePool inner;
      (new Named(deaths, 'b'))->autorelease();
      (new Named(deaths, 'c'))->autorelease();
    }
    EXPECT_EQ(deaths, "cb");
    kept->retain()->autorelease();
  }
  EXPECT_EQ(deaths, "cba");
  kept->release();
  EXPECT_EQ(deaths, "cbak");
}

TEST(KvoObjects, MustBeMadeWithNewAndEndedWithRelease) {
  std::string deaths;
  EXPECT_THROW(Named(deaths, 's'), std::logic_error);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(delete new Named(deaths, 'd'), testing::ExitedWithCode(1), "using the 'release' method");
}

TEST(KvoObjects, AListRetainsWhatItHoldsAndRefusesBadIndexes) {
  std::string deaths;
  Object* a = new Named(deaths, 'a');
  Object* b = new Named(deaths, 'b');
  List* list = new ArrayList;
  for (Object* object : {a, b, a, a}) list->add(object);
  EXPECT_FALSE(list->add(nullptr));
  EXPECT_TRUE(list->remove(a));
  EXPECT_EQ(list->indexOf(a), 1u);
  EXPECT_EQ(list->lastIndexOf(a), 2u);

  EXPECT_THROW(list->add(4, a), std::out_of_range);
  EXPECT_THROW(list->set(3, a), std::out_of_range);
  EXPECT_EQ(a->getRetainCount(), 3);
  a->release();
  b->release();
  list->set(0, b);
  EXPECT_EQ(deaths, "");
  list->release();
  EXPECT_EQ(deaths, "ab");
}

}  // namespace
}  // namespace kvo
