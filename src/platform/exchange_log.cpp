/*
 * Wraps sendAndReceive so that an exchange leaves two lines in exchanges.log, one for the request
 * and one for the reply. Listed request fields and reply members lose their values before they
 * reach the log text. The request line is composed before the call, so its stamp is the time of
 * sending, and both lines are appended together so that parallel exchanges do not mix.
 */
#include <json/writer.h>

#include <algorithm>
#include <ctime>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "platform/json_text.h"
#include "platform/kvo_curl.h"
#include "platform/number_text.h"

namespace kvo {
namespace {

// Names are compared exactly, case included. A listed field keeps its name in the log: "sid=7" is
// written as "sid=,".
constexpr std::string_view kSecretFields[] = {"pass",          "old_pass",    "new_pass", "token",       "sid",
                                              "session",       "code",        "verifier", "oauth_token", "access_token",
                                              "refresh_token", "fight_token", "cs"};
constexpr std::string_view kSecretMembers[] = {"token", "access_token", "refresh_token", "oauth_token", "fight_token"};

bool isListed(const auto& list, std::string_view name) { return std::ranges::find(list, name) != std::end(list); }

std::string recordHead(const std::string& host, int port, const std::string& action) {
  const std::tm now = engine::localTime(engine::nowSeconds());
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "[%Y-%m-%d  %H:%M:%S]    ", &now);
  return stamp + host + to_string(port) + "/" + action;
}

std::string describeFields(const Fields& fields) {
  std::string text = "[";
  for (const auto& [name, value] : fields) text += name + "=" + (isListed(kSecretFields, name) ? "" : value) + ",";
  return text + "]";
}

// Goes down through objects and arrays alike. Array elements have an empty name, so they are never
// masked themselves but are searched, and plain values have no members, which ends the recursion.
// A listed member is replaced whole, even if it is an object.
void maskSecrets(Json::Value& value) {
  for (auto member = value.begin(); member != value.end(); ++member) {
    if (isListed(kSecretMembers, member.name())) {
      *member = "***";
    } else {
      maskSecrets(*member);
    }
  }
}

// "success" says that the reply parsed as JSON; the transfer's own result code is not logged.
std::string describeReply(const std::string& reply, double seconds) {
  std::optional<Json::Value> document = parseJson(reply);
  // In a broken document a token cannot be told from the rest, so the text ends where one could begin.
  if (!document) return " failure: " + reply.substr(0, reply.find("token"));
  maskSecrets(*document);
  Json::StreamWriterBuilder oneLine;
  // With empty indentation the writer adds no line breaks, which keeps a reply on one log line.
  oneLine["indentation"] = "";
  return " success: " + to_string(seconds) + " " + Json::writeString(oneLine, *document);
}

}  // namespace

int KVOCurl::sendAndReceiveWithLog(const std::string& host, int port, const Fields& fields, const std::string& action,
                                   std::string& reply, const std::string& extra) const {
  const std::string requestRecord = recordHead(host, port, action) + describeFields(fields);
  const std::clock_t start = std::clock();
  const int result = sendAndReceive(host, port, fields, action, reply, extra);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  const std::string replyRecord = recordHead(host, port, action) + describeReply(reply, seconds);

  // Taken after the exchange, so this method does not hold the lock while it waits for the server.
  const std::lock_guard lock(m_mutex);
  engine::files::appendTo(engine::files::writablePath() + "exchanges.log", requestRecord + '\n' + replyRecord + '\n');
  return result;
}

}  // namespace kvo
