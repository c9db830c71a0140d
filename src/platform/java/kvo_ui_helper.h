#pragma once

#include <atomic>

namespace kvo {

/// Hears a native dialog's buttons. It is called on a Java thread, so it only records the choice.
class KVODialogDelegate {
 public:
  virtual ~KVODialogDelegate() = default;
  virtual void onDialogOk() = 0;
  virtual void onDialogCancel() = 0;
};

/// Routes the buttons of any native dialog to the delegate that the last one named.
class KVODialogListener {
 public:
  static KVODialogListener* sharedKVODialogListener();
  /// Forgets the delegate.
  static void release();

  void setListener(KVODialogDelegate* delegate) { delegate_ = delegate; }
  void btnOk();
  void btnCancel();

 private:
  std::atomic<KVODialogDelegate*> delegate_{nullptr};
};

/// Asks the host for native dialogs and a web view. Each operation answers whether the Java call
/// completed.
class KVOUIHelper {
 public:
  KVOUIHelper() = delete;

  static bool showWebViewDialog(const char* url, KVODialogDelegate* delegate);
  static bool showNormalDialog(const char* title, const char* content, KVODialogDelegate* delegate);
  /// The look of later dialogs: their rectangle and the names of the host's resources.
  static bool initDialog(const char* backgroundResName, unsigned x, unsigned y, unsigned width, unsigned height,
                         const char* okText, const char* okNormal, const char* okPressed, const char* cancelText,
                         const char* cancelNormal, const char* cancelPressed);

  /// The rectangle is in design points.
  static bool initWebView(int x, int y, int width, int height);
  static bool showWebView(const char* url);
  static bool releaseWebView();
};

}  // namespace kvo
