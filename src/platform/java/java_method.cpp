/*
 * Runs static Java methods from native code and turns failures into a logged, empty result. A
 * JavaClass supplies the class, either registered beforehand through setJclass or looked up by
 * name, and a JavaMethod adds the method's name, signature and cached id. Control passes from
 * invoke, which checks preconditions and opens a frame for local references, to invokeInFrame,
 * which resolves, converts and calls.
 */
#include "platform/java/java_method.h"

#include <vector>

namespace kvo {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";
constexpr const char* kNoMethod = "prepareEnvAndMethod() returned false";
constexpr jint kLocalReferences = 16;

}  // namespace

bool JavaClass::setJclass(JNIEnv* env, jclass clazz) {
  if (!env) return logJniFailure(name_, __func__, "env == 0");
  if (!clazz) return logJniFailure(name_, __func__, "clazz == 0");
  // The jclass handed to a native method is a local reference that ends when that method returns,
  // so later calls need a global one.
  registered_ = static_cast<jclass>(env->NewGlobalRef(clazz));
  return registered_ || logJniFailure(name_, __func__, "global_ref == 0");
}

std::optional<JavaResult> JavaMethod::invoke(Arguments arguments, const std::function<void()>& beforeCall) {
  if (owner_.lookup_ == JavaClass::Lookup::Registered && !owner_.registered_) {
    return fail("the Java class has not registered itself");
  }
  // Null texts are refused before the thread is attached or Java is touched. The first bad
  // argument in order is the one logged.
  for (const JavaArgument& argument : arguments) {
    if (argument.problem) return fail(argument.problem);
  }
  if (owner_.lookup_ == JavaClass::Lookup::ByNameOnAttachedThread && !JniHelper::attachedEnv()) {
    return fail("the thread is not attached");
  }
  const ScopedJniEnv scope;
  JNIEnv* env = scope.get();
  if (!env) return fail(kNoMethod);

  // A thread may stay in native code for hours, so its local references end with the call.
  if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
    JniHelper::clearException(env);
    return fail(kNoMethod);
  }
  std::optional<JavaResult> result = invokeInFrame(env, arguments, beforeCall);
  const bool isObject = result && returnType().starts_with('L');
  // A string has already been copied into text, so its reference may end with the frame. Other
  // objects are carried out of the frame, unless this call attached the thread: detaching ends the
  // reference, so the caller gets null instead.
  const bool keepsObject = isObject && returnType() != kStringType && !scope.attachedHere();
  const jobject kept = env->PopLocalFrame(keepsObject ? result->value.l : nullptr);
  if (isObject) result->value.l = kept;
  return result;
}

std::optional<JavaResult> JavaMethod::invokeInFrame(JNIEnv* env, Arguments arguments,
                                                    const std::function<void()>& beforeCall) {
  jclass clazz = owner_.registered_;
  if (!clazz && !JniHelper::prepareClass(env, clazz, owner_.name_)) return fail(kNoMethod);
  if (!JniHelper::prepareMethod(env, clazz, id_, name_, signature_)) return fail(kNoMethod);

  std::vector<jvalue> values;
  for (const JavaArgument& argument : arguments) {
    // Each argument fills exactly one slot, which keeps the slots in step with the Java
    // parameters. For a text, the new string's reference then overwrites the primitive.
    values.push_back(argument.primitive);
    if (!argument.text) continue;
    values.back().l = toJava(env, *argument.text);
    if (!values.back().l) return fail("stringToJstring() returned false");
  }

  // Lookup and conversion have succeeded by now. If Java throws afterwards, the result is still a
  // failure although beforeCall has run.
  if (beforeCall) beforeCall();
  JavaResult result;
  result.value = dispatch(env, clazz, values.data());
  if (JniHelper::clearException(env)) return fail("exception thrown");
  if (returnType() == kStringType &&
      !JniHelper::jstringToString(env, static_cast<jstring>(result.value.l), result.text)) {
    return fail("jstringToString() returned false");
  }
  return result;
}

jvalue JavaMethod::dispatch(JNIEnv* env, jclass clazz, const jvalue* values) const {
  // The first letter of the return type selects the JNI call and the jvalue member that gets
  // filled; 'L' covers strings and other objects alike.
  switch (returnType().front()) {
    case 'Z':
      return {.z = env->CallStaticBooleanMethodA(clazz, id_, values)};
    case 'I':
      return {.i = env->CallStaticIntMethodA(clazz, id_, values)};
    case 'J':
      return {.j = env->CallStaticLongMethodA(clazz, id_, values)};
    case 'F':
      return {.f = env->CallStaticFloatMethodA(clazz, id_, values)};
    case 'L':
      return {.l = env->CallStaticObjectMethodA(clazz, id_, values)};
    default:
      env->CallStaticVoidMethodA(clazz, id_, values);
      return {};
  }
}

std::string_view JavaMethod::returnType() const {
  const std::string_view signature = signature_;
  // "(Ljava/lang/String;)V" gives "V", and "()Landroid/app/Activity;" gives
  // "Landroid/app/Activity;".
  return signature.substr(signature.find(')') + 1);
}

std::nullopt_t JavaMethod::fail(const char* problem) const {
  logJniFailure(owner_.name_, operation_, problem);
  return std::nullopt;
}

}  // namespace kvo
