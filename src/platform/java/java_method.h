#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/java/jni_helper.h"

namespace kvo {

/// A Java class whose static methods the library calls.
class JavaClass {
 public:
  enum class Lookup {
    /// The class announces itself through its `nativeInit`; the name is only its log tag.
    Registered,
    /// Found at each call by its name in slash form.
    ByName,
    /// Likewise, but a thread that the VM does not know is refused instead of attached.
    ByNameOnAttachedThread,
  };

  constexpr explicit JavaClass(const char* name, Lookup lookup = Lookup::Registered) : name_(name), lookup_(lookup) {}

  /// Keeps a global reference for the life of the process.
  bool setJclass(JNIEnv* env, jclass clazz);

 private:
  friend class JavaMethod;

  const char* name_;
  Lookup lookup_;
  std::atomic<jclass> registered_{nullptr};
};

/// One argument of a Java call: a primitive or a text.
struct JavaArgument {
  JavaArgument(jint number) { primitive.i = number; }
  JavaArgument(jlong number) { primitive.j = number; }
  JavaArgument(jfloat number) { primitive.f = number; }
  JavaArgument(bool flag) { primitive.z = flag; }
  JavaArgument(const std::string& value) : text(value) {}
  /// A null text fails the call, and `whenNull` is logged.
  JavaArgument(const char* value, const char* whenNull = "cstringToJstring() returned false") {
    if (value) {
      text = value;
    } else {
      problem = whenNull;
    }
  }

  jvalue primitive{};
  std::optional<std::string> text;
  const char* problem = nullptr;
};

/// What a Java method returned: `text` for a string, else the member of `value` for its type.
struct JavaResult {
  jvalue value{};
  std::string text;
};

/// A static Java method. Keep it in a static variable: it caches the method's id.
class JavaMethod {
 public:
  using Arguments = std::initializer_list<JavaArgument>;

  /// `operation` leads the log line of a failure; pass `__func__`.
  constexpr JavaMethod(JavaClass& owner, const char* operation, const char* name, const char* signature)
      : owner_(owner), operation_(operation), name_(name), signature_(signature) {}

  /// Checks the arguments, attaches the thread if need be, converts, calls and detaches again.
  /// `beforeCall` runs once nothing but Java itself can fail. Any failure is logged and gives no
  /// result; no Java exception stays pending.
  std::optional<JavaResult> invoke(Arguments arguments = {}, const std::function<void()>& beforeCall = {});

  /// `invoke` for callers that only ask whether it worked.
  bool call(Arguments arguments = {}, const std::function<void()>& beforeCall = {}) {
    return invoke(arguments, beforeCall).has_value();
  }

 private:
  std::optional<JavaResult> invokeInFrame(JNIEnv* env, Arguments arguments, const std::function<void()>& beforeCall);
  jvalue dispatch(JNIEnv* env, jclass clazz, const jvalue* values) const;
  std::string_view returnType() const;
  std::nullopt_t fail(const char* problem) const;

  JavaClass& owner_;
  const char* operation_;
  const char* name_;
  const char* signature_;
  JniHelper::MethodCell id_{nullptr};
};

}  // namespace kvo
