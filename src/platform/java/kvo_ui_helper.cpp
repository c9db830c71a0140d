/*
 * Shows native dialogs and a web view through static Java methods, and brings dialog buttons back
 * to the game. One shared KVODialogListener holds a single delegate, which the show functions
 * replace; onOk and onCancel arrive from Java and are passed to whichever delegate is current. The
 * helper class must register through nativeInit before a request can succeed.
 */
#include "platform/java/kvo_ui_helper.h"

#include "engine/base/log.h"
#include "platform/java/java_method.h"

namespace kvo {
namespace {

constexpr const char* kButtonTag = "KVODialogHelperImpl";

// This class uses the Registered lookup, so the short name is never used to find it and appears
// just in log lines.
constinit JavaClass helper("KVOUIHelper");

}  // namespace

KVODialogListener* KVODialogListener::sharedKVODialogListener() {
  static KVODialogListener listener;
  return &listener;
}

// The listener does not own its delegate, so an owner has to call this, or name another delegate,
// before destroying the current one.
void KVODialogListener::release() { sharedKVODialogListener()->setListener(nullptr); }

void KVODialogListener::btnOk() {
  // The atomic pointer is read once into a local, so the null test and the call use the same value
  // even if another thread changes delegate_ in between. With no delegate the button press is
  // dropped.
  if (KVODialogDelegate* delegate = delegate_) delegate->onDialogOk();
}

void KVODialogListener::btnCancel() {
  if (KVODialogDelegate* delegate = delegate_) delegate->onDialogCancel();
}

bool KVOUIHelper::showWebViewDialog(const char* url, KVODialogDelegate* delegate) {
  static JavaMethod method(helper, __func__, "showWebViewDialog", "(Ljava/lang/String;)V");
  const bool shown = method.call({{url, "!url"}});
  // The delegate changes whenever url is given, even if the Java call failed. A null url leaves
  // the previous delegate in place, and a null delegate with a valid url clears it.
  if (url) KVODialogListener::sharedKVODialogListener()->setListener(delegate);
  return shown;
}

bool KVOUIHelper::showNormalDialog(const char* title, const char* content, KVODialogDelegate* delegate) {
  static JavaMethod method(helper, __func__, "showNormalDialog", "(Ljava/lang/String;Ljava/lang/String;)V");
  const bool shown = method.call({{title, "!title"}, {content, "!content"}});
  // Both texts must be present for the delegate to change; if either is null, Java is not called
  // and the earlier delegate stays.
  if (title && content) KVODialogListener::sharedKVODialogListener()->setListener(delegate);
  return shown;
}

bool KVOUIHelper::initDialog(const char* backgroundResName, unsigned x, unsigned y, unsigned width, unsigned height,
                             const char* okText, const char* okNormal, const char* okPressed, const char* cancelText,
                             const char* cancelNormal, const char* cancelPressed) {
  static JavaMethod method(helper, __func__, "initDialog",
                           "(Ljava/lang/String;IIIILjava/lang/String;Ljava/lang/String;"
                           "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                           "Ljava/lang/String;)V");
  // The eleven arguments must keep the signature's order: one text, four ints, six texts. The
  // casts are needed because unsigned converts equally well to several JavaArgument constructors,
  // which would be ambiguous, and the signature asks for I. A null among the last six texts fails
  // the call with the default message.
  return method.call({{backgroundResName, "!backgroundResName"},
                      jint(x),
                      jint(y),
                      jint(width),
                      jint(height),
                      okText,
                      okNormal,
                      okPressed,
                      cancelText,
                      cancelNormal,
                      cancelPressed});
}

bool KVOUIHelper::initWebView(int x, int y, int width, int height) {
  static JavaMethod method(helper, __func__, "initWebView", "(IIII)V");
  return method.call({x, y, width, height});
}

bool KVOUIHelper::showWebView(const char* url) {
  static JavaMethod method(helper, __func__, "showWebView", "(Ljava/lang/String;)V");
  return method.call({{url, "!url"}});
}

bool KVOUIHelper::releaseWebView() {
  static JavaMethod method(helper, __func__, "releaseWebView", "()V");
  return method.call();
}

extern "C" {

JNIEXPORT void JNICALL Java_com_quellmarrow_ui_KVOUIHelper_nativeInit(JNIEnv* env, jclass clazz) {
  helper.setJclass(env, clazz);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_ui_KVODialogHelperImpl_onOk(JNIEnv*, jclass) {
  engine::log(engine::LogPriority::Debug, kButtonTag, "JNICALL Java_com_quellmarrow_ui_KVODialogHelperImpl_ok");
  // Java names no dialog here, so the press goes to the delegate stored most recently.
  KVODialogListener::sharedKVODialogListener()->btnOk();
}

JNIEXPORT void JNICALL Java_com_quellmarrow_ui_KVODialogHelperImpl_onCancel(JNIEnv*, jclass) {
  engine::log(engine::LogPriority::Debug, kButtonTag, "JNICALL Java_com_quellmarrow_ui_KVODialogHelperImpl_cancel");
  KVODialogListener::sharedKVODialogListener()->btnCancel();
}

}  // extern "C"
}  // namespace kvo
