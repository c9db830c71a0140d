#include "platform/kvo_curl.h"

#include <fstream>

#include "platform/http_post.h"
#include "platform/md5.h"

namespace kvo {
namespace {

HttpPost makePost(std::string address, int port, std::string body, std::chrono::milliseconds timeout) {
  return {.address = std::move(address),
          .body = std::move(body),
          .port = port,
          .timeout = timeout,
          .failOnHttpError = true};
}

int resultOf(const HttpPost::Outcome& outcome, std::string& reply) {
  using Status = HttpPost::Status;
  if (outcome.status == Status::Done) return KVOCurl::kSuccess;
  if (outcome.status == Status::NotStarted) return KVOCurl::kFailure;
  reply = outcome.error;
  return outcome.status == Status::Failed ? KVOCurl::kFailure : KVOCurl::kUnreachable;
}

int receiveText(const HttpPost& post, std::size_t limit, std::string& reply) {
  std::string text;
  const auto append = [&](std::string_view chunk) {
    if (text.size() + chunk.size() > limit) return false;
    text += chunk;
    return true;
  };
  const int result = resultOf(post.perform(append), reply);
  if (result == KVOCurl::kSuccess) reply = text.substr(0, text.find('\0'));
  return result;
}

int receiveFile(const HttpPost& post, const std::string& path, std::string& reply) {
  std::ofstream file(path, std::ios::binary);
  if (file) {
    const auto write = [&](std::string_view chunk) { return static_cast<bool>(file << chunk); };
    const int result = resultOf(post.perform(write), reply);
    file.close();
    if (file || result != KVOCurl::kSuccess) return result;
  }
  reply = "Cannot write " + path;
  return KVOCurl::kFailure;
}

}  // namespace

std::string build_host_address(const std::string& host, const std::string& action) { return host + "/" + action; }

std::string build_post_fields(const Fields& fields, const std::string& action, const std::string& key,
                              const std::string& token, const std::string& extra) {
  if (fields.empty()) return {};
  std::string body;
  for (const auto& [name, value] : fields) body += name + "=" + urlencode(value) + "&";
  return body + "cs=" + calc_cs(fields, action, key, token, extra);
}

std::string calc_cs(const Fields& fields, const std::string& action, const std::string& key, const std::string& token,
                    const std::string& extra) {
  std::string text = action;
  if (!extra.empty()) text.append("p").append(md5Hex(extra));
  for (const auto& [name, value] : fields) text.append(name).append(value);
  return md5Hex(text + token + key);
}

std::string int_to_string(int value) { return std::to_string(value); }

int KVOCurl::sendAndReceive(const std::string& host, int port, const Fields& fields, const std::string& action,
                            std::string& reply, const std::string& extra) const {
  const std::string body = build_post_fields(fields, action, key_, token_, extra);
  return receiveText(makePost(build_host_address(host, action), port, body, timeout_), kMaxReplyBytes, reply);
}

int KVOCurl::sendAndSave(const std::string& address, int port, const Fields& fields, const std::string& action,
                         std::string& reply, const std::string& file, const std::string& extra) const {
  const std::string body = build_post_fields(fields, action, key_, token_, extra);
  if (!file.empty()) return receiveFile(makePost(address, port, body, timeout_), file, reply);
  return receiveText(makePost(build_host_address(address, action), port, body, timeout_), kMaxLongReplyBytes, reply);
}

}  // namespace kvo
