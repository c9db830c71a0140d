#pragma once

#include <gmock/gmock.h>

#include "tests/paths.h"
#include "tests/support/driver.h"
#include "tests/support/log_watch.h"

namespace tolvar::test {

/// For screens and widgets that need no server: the baked content with every sheet loaded, and a driver. The test
/// fails on any content warning or logged error that `log.allow` did not name.
class ScreenTest : public testing::Test, public Driver {
 public:
  /// Makes a new scene of this node the running one.
  template <class T>
  T* show(T* node) {
    showAlone(node);
    return node;
  }

  LogWatch log;
  TempDir home;

 protected:
  void SetUp() override;
  void TearDown() override;
  /// What the launch, the title and the loading screen leave behind: wiring, tables, texts and sheets.
  void loadGame();
  /// A new process has read no content yet: tables, texts, layouts and sheets are read again at their next use.
  static void forgetContent();
  /// Nor has anybody logged in.
  static void forgetPlayer();

 private:
  void showAlone(engine::Node* node);
};

}  // namespace tolvar::test
