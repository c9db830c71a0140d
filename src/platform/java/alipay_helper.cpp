/*
 * Connects the game with the Java payment module in both directions. A purchase sends four texts
 * to Java through a JavaMethod, which works only after nativeInit has registered the class in
 * helper. The other exports are called from Java: some build addresses from the settings, others
 * read the callbacks held in game, which setGame fills. A finished payment arrives through the
 * last export, which passes it on to onPaid if that is set.
 */
#include "platform/java/alipay_helper.h"

#include "engine/base/log.h"
#include "platform/java/java_method.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "platform/user_preferences.h"

namespace kvo {
namespace {

constexpr const char* kGameId = "21";
constexpr jint kProtocolVersion = 1;

constinit JavaClass helper("com.quellmarrow.alipay.AlipayHelper");
AlipayHelper::Game game;

// An unset callback yields 0, the same value as before login, so callers need just one test for
// both cases.
std::int64_t playerUuid() { return game.playerUuid ? game.playerUuid() : 0; }

jstring paymentAddress(JNIEnv* env, const char* path) {
  return toJava(env, Settings::current().paymentBaseAddress() + path);
}

// Returns its text after logging it, so a value can be logged on its way into toJava.
std::string traced(std::string text) {
  engine::log(engine::LogPriority::Debug, "com_quellmarrow_alipay_AlipayHelperImpl", text);
  return text;
}

}  // namespace

void AlipayHelper::setGame(Game newGame) { game = std::move(newGame); }

bool AlipayHelper::purchase(const char* productId, const char* subject, const char* body, const char* price) {
  static JavaMethod method(helper, __func__, "purchase",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
  return method.call({{productId, "!productId"}, {subject, "!subject"}, {body, "!body"}, {price, "!price"}});
}

extern "C" {

JNIEXPORT void JNICALL Java_com_quellmarrow_alipay_AlipayHelper_nativeInit(JNIEnv* env, jclass clazz) {
  helper.setJclass(env, clazz);
}

JNIEXPORT jstring JNICALL Java_com_quellmarrow_alipay_AlipayHelperImpl_getCallbackUrl(JNIEnv* env, jclass) {
  return paymentAddress(env, "/billing_v4/callback_alipay_v4.php");
}

JNIEXPORT jstring JNICALL Java_com_quellmarrow_alipay_AlipayHelperImpl_getRedisUrl(JNIEnv* env, jclass) {
  return paymentAddress(env, "/billing_v4/complete.php");
}

JNIEXPORT jstring JNICALL Java_com_quellmarrow_alipay_AlipayHelperImpl_getAlipayrConfigUrl(JNIEnv* env, jclass) {
  return paymentAddress(env, "/billing_v4/getbuykey.php");
}

JNIEXPORT jstring JNICALL Java_com_quellmarrow_alipay_AlipayHelperImpl_getGid(JNIEnv* env, jclass) {
  return toJava(env, kGameId);
}

JNIEXPORT jstring JNICALL Java_com_quellmarrow_alipay_AlipayHelperImpl_getUid(JNIEnv* env, jclass) {
  return toJava(env, traced(to_string(playerUuid())));
}

JNIEXPORT jstring JNICALL Java_com_quellmarrow_alipay_AlipayHelperImpl_getSid(JNIEnv* env, jclass) {
  // With uuid 0 the server comes from the stored preference. Otherwise selectedServerId is called
  // without a test for emptiness, so a Game that sets playerUuid has to set selectedServerId as
  // well.
  const int serverId = playerUuid() != 0 ? game.selectedServerId() : UserPreferences::getInt32("server_id");
  return toJava(env, traced(to_string(serverId)));
}

JNIEXPORT jint JNICALL Java_com_quellmarrow_alipay_AlipayHelperImpl_getVersion(JNIEnv*, jclass) {
  return kProtocolVersion;
}

JNIEXPORT void JNICALL Java_com_quellmarrow_alipay_AlipayHelperImpl_onPurchaseFinishedSucceeded(JNIEnv*, jclass) {
  traced(__func__);
  if (game.onPaid) game.onPaid();
}

}  // extern "C"
}  // namespace kvo
