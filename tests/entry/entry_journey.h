#pragma once

#include "tests/support/journey.h"

namespace tolvar::test {

/// A journey that starts at the logo, with the steps through the entry screens.
class EntryJourney : public Journey {
 protected:
  /// Launches, and waits for the title's buttons.
  void launchToTitle();
  /// Taps an input's background and replaces what the input holds.
  void enter(const std::string& background, const std::string& text);
  /// Fills in and sends the open login form.
  void submitLogin(const std::string& name, const std::string& password);
  /// Makes a veteran and goes from the launch to the server choice.
  void logInAsVeteran();
  void waitForCity();
  /// Taps a platform's item, and lets the host and then the requests finish.
  void tapPlatform(const std::string& item);
  bool showsServiceTip(const std::string& section, int result) const;
};

}  // namespace tolvar::test
