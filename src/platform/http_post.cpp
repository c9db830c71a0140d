/*
 * Runs one POST through libcurl and turns the result into an Outcome. The body streams through
 * deliver into the caller's sink while readHeader notes the stated length; with failOnHttpError,
 * status and length are judged after the transfer. The sink may therefore already hold chunks of a
 * reply that ends as a failure, so its data counts only once the status is Done.
 */
#include "platform/http_post.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace kvo {
namespace {

// libcurl takes a count other than the one it passed as a write error, so a sink that answers
// false ends the transfer, and statusOf reports Failed.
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

constexpr long kHttpOk = 200;
constexpr std::string_view kLengthHeader = "content-length:";

// What a reply's header says of its body, read here because libcurl passes a length that overflows as no length.
struct StatedLength {
  std::optional<std::string> text;
};

// Gets one header line per call, without a terminating zero. Header names ignore case, hence the
// lowering: "Content-Length: 42" leaves "42".
std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* stated) {
  std::string line(data, size * count);
  for (char& letter : line) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (line.starts_with("http/")) static_cast<StatedLength*>(stated)->text.reset();  // a new reply, after a 100
  if (line.starts_with(kLengthHeader)) {
    const std::size_t first = line.find_first_not_of(" \t", kLengthHeader.size());
    const std::size_t last = line.find_last_not_of(" \t\r\n");
    // For a header without a value, first lies beyond last, and the empty text is stored, which
    // isWhole refuses.
    static_cast<StatedLength*>(stated)->text = first <= last ? line.substr(first, last + 1 - first) : "";
  }
  return size * count;
}

// Whether the body is whole: with no length stated, the closed connection ended it.
bool isWhole(const std::optional<std::string>& stated, curl_off_t received) {
  if (!stated) return true;
  constexpr std::size_t kLongestLength = 18;
  // Eighteen digits fit in 64 bits, so the stoll below can neither overflow nor throw; a sign or a
  // list such as "42, 42" is refused too.
  if (stated->empty() || stated->size() > kLongestLength ||
      stated->find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  return std::stoll(*stated) == received;
}

/// The player's own exceptions plus this machine, which no proxy can reach.
std::string hostsWithoutProxy() {
  // Setting CURLOPT_NOPROXY overrides the environment's list, so that list has to be carried over
  // by hand.
  const char* own = std::getenv("no_proxy");
  if (!own) own = std::getenv("NO_PROXY");
  // libcurl takes "*" as a wildcard just when it is the whole text, so nothing may be put in front
  // of it.
  if (own && std::string_view(own) == "*") return own;
  return std::string("127.0.0.1,localhost,") + (own ? own : "");
}

}  // namespace

HttpPost::Outcome HttpPost::perform(Sink sink) const {
  // Runs once per process, even when several threads arrive together. A failure is remembered, and
  // later calls answer NotStarted.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(ready ? curl_easy_init() : nullptr, curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return {Status::NotStarted, -1, "curl init failed!"};

  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, long{failOnHttpError});
  // libcurl keeps this pointer instead of a copy, so body must stay unchanged until the transfer
  // ends.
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
  StatedLength stated;
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, readHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &stated);

  const CURLcode code = curl_easy_perform(curl);
  // The buffer is destroyed before the handle is, so it is detached to keep the cleanup from
  // writing into it.
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  if (code == CURLE_OK && failOnHttpError) {
    long status = 0;
    curl_off_t received = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
    // CURLOPT_FAILONERROR covers statuses from 400 up; this also refuses a 204 or a redirection
    // that was not followed.
    if (status != kHttpOk) return {Status::Failed, code, "the server answered with status " + std::to_string(status)};
    if (!isWhole(stated.text, received)) return {Status::Failed, code, "the reply was cut short"};
  }
  if (code == CURLE_OK) return {Status::Done, code, {}};
  return {statusOf(code), code, *error ? error : curl_easy_strerror(code)};
}

}  // namespace kvo
