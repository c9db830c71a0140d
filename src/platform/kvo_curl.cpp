#include "platform/kvo_curl.h"

#include <unistd.h>

#include "engine/base/files.h"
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

// Writes what arrives, and keeps the bytes beyond the limit that make the file too large.
int receiveFile(const HttpPost& post, const std::string& path, std::string& reply) {
  // Whatever had the name, a link or a FIFO among them, is replaced rather than written through or waited on.
  const int file = engine::files::createAnew(path);
  if (file >= 0) {
    std::size_t total = 0;
    bool written = true;
    const auto write = [&](std::string_view chunk) {
      written = written && engine::files::writeAll(file, chunk);
      total += chunk.size();
      return written && total <= KVOCurl::kMaxFileBytes;
    };
    const int result = resultOf(post.perform(write), reply);
    if (close(file) == 0 && (written || result != KVOCurl::kSuccess)) return result;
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
