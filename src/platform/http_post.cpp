#include "platform/http_post.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>

namespace kvo {
namespace {

std::size_t deliver(char* data, std::size_t size, std::size_t count, void* sink) {
  return (*static_cast<HttpPost::Sink*>(sink))({data, size * count}) ? size * count : 0;
}

HttpPost::Status statusOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpPost::Status::Done;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpPost::Status::Unreachable;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpPost::Status::TimedOut;
    default:
      return HttpPost::Status::Failed;
  }
}

/// The player's own exceptions plus this machine, which no proxy can reach.
std::string hostsWithoutProxy() {
  const char* own = std::getenv("no_proxy");
  if (!own) own = std::getenv("NO_PROXY");
  if (own && std::string_view(own) == "*") return own;
  return std::string("127.0.0.1,localhost,") + (own ? own : "");
}

}  // namespace

HttpPost::Outcome HttpPost::perform(Sink sink) const {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(ready ? curl_easy_init() : nullptr, curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return {Status::NotStarted, -1, "curl init failed!"};

  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, long{failOnHttpError});
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, deliver);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_PORT, long{port});
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, long{followRedirects});
  // Addresses come from server replies; a "file:" address must not read this machine's files.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Signals belong to the Java VM.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());

  const CURLcode code = curl_easy_perform(curl);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  if (code == CURLE_OK) return {Status::Done, code, {}};
  return {statusOf(code), code, *error ? error : curl_easy_strerror(code)};
}

}  // namespace kvo
