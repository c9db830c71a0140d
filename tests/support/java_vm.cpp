/*
 * Runs one Java VM inside the test process and calls the host's Java classes in it through JNI.
 * The first start creates the VM; each start attaches the calling thread and hands the settings to
 * Host.start. The other calls into Java go through call, which turns a failure into an exception.
 * What the VM prints is gathered in one shared buffer, where jniWarnings looks for complaints.
 */
#include "tests/support/java_vm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "tests/paths.h"

namespace tolvar::test {
namespace {

constexpr const char* kRenderer = "tolvar/host/Renderer";

struct VmOutput {
  std::mutex mutex;
  std::string text;
};

// Never destroyed, like the VM that writes to it.
VmOutput& vmOutput() {
  static VmOutput& output = *new VmOutput;
  return output;
}

jint JNICALL recordVmOutput(std::FILE* /*stream*/, const char* format, va_list arguments) {
  char line[1024];
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  std::fputs(line, stderr);
  const std::lock_guard lock(vmOutput().mutex);
  vmOutput().text += line;
  return length;
}

// Small and quiet: many tests run side by side.
std::vector<std::string>& chosenOptions() {
  // -Xcheck:jni makes the VM print the warnings that jniWarnings searches for, so options given to
  // useOptions need it too if that search is to find them.
  static auto* const options =
      new std::vector<std::string>{"-Xcheck:jni", "-Xint", "-Xmx64m", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
  return *options;
}

JavaVM* createVm() {
  std::vector<std::string> texts = chosenOptions();
  texts.insert(texts.begin(), "-Djava.class.path=" + (binDir() / "tolvar-host.jar").string());
  // The signals are the test's own.
  texts.insert(texts.end(), {"-Xrs", "-XX:+AllowUserSignalHandlers", "vfprintf"});
  std::vector<JavaVMOption> options;
  // Each option points into the characters of texts, so texts must be complete before this loop
  // and live until the VM is created. The hook goes to the last option because vfprintf was added
  // last.
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  options.back().extraInfo = reinterpret_cast<void*>(&recordVmOutput);
  JavaVMInitArgs arguments{kvo::JniHelper::kVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* vm = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("the Java VM did not start");
  return vm;
}

void require(JNIEnv* env, const char* step) {
  // A pending exception forbids most further JNI calls, so it is cleared before the C++ one is
  // thrown.
  if (kvo::JniHelper::clearException(env)) throw std::runtime_error(std::string("Java failed at: ") + step);
}

}  // namespace

void JavaVm::useOptions(std::vector<std::string> options) { chosenOptions() = std::move(options); }

void JavaVm::start(const std::filesystem::path& home, kvo::Settings::Values settings) {
  static JavaVM* const vm = createVm();
  JNIEnv* env = nullptr;
  vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
  // insert keeps a key that is already there, so a caller's own headless or content_root wins over
  // these.
  settings.insert({{"home", home}, {"content_root", contentDir()}, {"headless", "true"}});

  // The library's own call wrapper is of no use yet: it learns of the VM when the host loads it.
  env->PushLocalFrame(static_cast<jint>(settings.size()) + 8);
  const jclass host = env->FindClass("tolvar/host/Host");
  require(env, "finding the host's classes");
  const jmethodID startHost = env->GetStaticMethodID(host, "start", "([Ljava/lang/String;Z)V");
  require(env, "finding Host.start");
  const jobjectArray entries =
      env->NewObjectArray(static_cast<jsize>(settings.size()), env->FindClass("java/lang/String"), nullptr);
  jsize index = 0;
  for (const auto& [name, value] : settings) {
    env->SetObjectArrayElement(entries, index++, kvo::toJava(env, name + "=" + value));
  }
  env->CallStaticVoidMethod(host, startHost, entries, JNI_TRUE);
  require(env, "Host.start");
  env->PopLocalFrame(nullptr);
}

kvo::JavaResult JavaVm::call(const char* className, const char* name, const char* signature,
                             kvo::JavaMethod::Arguments arguments) {
  kvo::JavaClass owner(className, kvo::JavaClass::Lookup::ByName);
  const auto result = kvo::JavaMethod(owner, name, name, signature).invoke(arguments);
  if (!result) throw std::runtime_error(std::string("Java failed at: ") + className + "." + name);
  return *result;
}

void JavaVm::initRenderer(int width, int height) { call(kRenderer, "nativeInit", "(II)V", {width, height}); }

void JavaVm::shutDown() { call(kRenderer, "shutDown", "()V"); }

void JavaVm::enterBackground() { call(kRenderer, "nativePause", "()V"); }

void JavaVm::enterForeground() { call(kRenderer, "nativeResume", "()V"); }

void JavaVm::awaitHostTasks() { call("tolvar/host/Background", "awaitIdle", "()V"); }

std::string JavaVm::lastOpenedAddress() {
  return call("tolvar/host/Browser", "getLastAddress", "()Ljava/lang/String;").text;
}

void JavaVm::setNetworkType(const std::string& type) {
  call("com/orbelune/video/PlayVideo", "setAPNType", "(Ljava/lang/String;)V", {type});
}

std::string JavaVm::jniWarnings() {
  const std::lock_guard lock(vmOutput().mutex);
  // One warning brings back the whole output, with the lines around it. The buffer is never
  // emptied, so later calls report that warning again.
  return vmOutput().text.find("WARNING") == std::string::npos ? "" : vmOutput().text;
}

}  // namespace tolvar::test
