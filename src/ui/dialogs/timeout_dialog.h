#pragma once

#include <functional>

#include "ui/widgets/blocking_layer.h"

namespace tolvar {

/// Tells of a network time-out, above every other dialog, and leads back to the title.
class TimeoutDialog : public BlockingLayer {
 public:
  TimeoutDialog();
  /// Null while an earlier one has not been confirmed.
  static TimeoutDialog* create();

  /// What OK does: replace the running scene by the title's. Given at start-up.
  static void setReturnToTitle(std::function<void()> returnToTitle);

  void menuCallback();

 private:
  static inline bool m_isCreateTimeoutDialog = false;
};

}  // namespace tolvar
