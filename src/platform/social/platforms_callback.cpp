#include "platform/social/platforms_callback.h"

#include <algorithm>
#include <utility>

#include "platform/json_text.h"
#include "platform/percent_encoding.h"
#include "platform/social/platform_ids.h"
#include "platform/text_checks.h"

namespace tolvar {
namespace {

constexpr std::chrono::seconds kResolutionTimeout{5};

std::mutex instanceMutex;
CPlatformsCallback* instance = nullptr;

bool breaksFormValue(char byte) {
  constexpr std::string_view kReserved = "%&=+ ";
  return kvo::is_ascii_control(byte) || kReserved.find(byte) != kReserved.npos;
}

std::string joinUids(const std::list<Person>& people) {
  std::string uids;
  for (const Person& person : people) {
    if (&person != &people.front()) uids += ',';
    uids += person.uid;
  }
  return uids;
}

/// One integer per friend; empty when the reply is anything else.
Json::Value parseVerdicts(const std::string& reply) {
  const Json::Value verdicts = kvo::parseJson(reply).value_or(Json::Value());
  const bool valid = verdicts.isArray() && std::all_of(verdicts.begin(), verdicts.end(),
                                                       [](const Json::Value& verdict) { return verdict.isInt64(); });
  return valid ? verdicts : Json::Value(Json::arrayValue);
}

}  // namespace

void IIPlatformsCallback::stopListening() { CPlatformsCallback::sharedPlatformsCallback()->removeListener(this); }

std::optional<Person> parsePerson(std::string_view json) {
  const auto object = kvo::parseJson(json);
  if (!object || !object->isObject()) return std::nullopt;
  Person person;
  for (const auto& [name, text] : {std::pair{"name", &person.name}, {"uid", &person.uid}, {"face", &person.face}}) {
    const Json::Value& member = (*object)[name];
    if (member.isArray() || member.isObject()) return std::nullopt;
    *text = member.asString();
  }
  return person;
}

CPlatformsCallback* CPlatformsCallback::sharedPlatformsCallback() {
  const std::lock_guard lock(instanceMutex);
  if (!instance) instance = new CPlatformsCallback;
  return instance;
}

void CPlatformsCallback::releasePlatformsCallback() {
  std::unique_lock lock(instanceMutex);
  const CPlatformsCallback* released = std::exchange(instance, nullptr);
  lock.unlock();
  delete released;
}

template <typename Method, typename... Arguments>
void CPlatformsCallback::notify(Method method, const Arguments&... arguments) {
  const std::lock_guard lock(mutex_);
  if (listener_) (listener_->*method)(arguments...);
}

void CPlatformsCallback::setListener(IIPlatformsCallback* listener) {
  const std::lock_guard lock(mutex_);
  listener_ = listener;
}

void CPlatformsCallback::removeListener(const IIPlatformsCallback* listener) {
  const std::lock_guard lock(mutex_);
  if (listener_ == listener) listener_ = nullptr;
}

void CPlatformsCallback::setFriendTypeAndFilterFriendUrl(int friendType, const char* url) {
  const std::lock_guard lock(mutex_);
  friendType_ = friendType;
  filterFriendUrl_ = url ? url : "";
}

void CPlatformsCallback::setNeedResolveFriends(bool needed) {
  const std::lock_guard lock(mutex_);
  needResolve_ = needed;
}

void CPlatformsCallback::cleanFriends() {
  const std::lock_guard lock(mutex_);
  allFriends_.clear();
  gameFriends_.clear();
  invitableFriends_.clear();
}

void CPlatformsCallback::kvoLogin(int platform) { notify(&IIPlatformsCallback::kvoLogin, platform); }

void CPlatformsCallback::kvoLoginError(int platform) { notify(&IIPlatformsCallback::kvoLoginError, platform); }

void CPlatformsCallback::kvoGetMe(int platform, std::string_view json) {
  const std::optional<Person> person = parsePerson(json);
  if (!person) return kvoLoginError(platform);
  const std::lock_guard lock(mutex_);
  me_ = *person;
  notify(&IIPlatformsCallback::kvoGetMe, platform, *person);
}

void CPlatformsCallback::kvoGetMeError(int platform, bool timedOut) {
  notify(&IIPlatformsCallback::kvoGetMeError, platform, timedOut);
}

void CPlatformsCallback::kvoGetFriends(int platform, std::string_view json, int count) {
  const std::optional<Person> person = parsePerson(json);
  if (!person) return kvoGetFriendsError(platform, false);
  const std::lock_guard lock(mutex_);
  allFriends_.push_back(*person);
  if (std::ssize(allFriends_) != count) return;
  if (needResolve_) {
    resolveFriends(platform, joinUids(allFriends_), std::string(platformById(platform).resolutionKey));
  } else {
    notify(&IIPlatformsCallback::kvoGetTotalFriends, platform, std::list(allFriends_));
  }
}

void CPlatformsCallback::kvoGetFriendsError(int platform, bool timedOut) {
  notify(&IIPlatformsCallback::kvoGetFriendsError, platform, timedOut);
}

void CPlatformsCallback::kvoPublish(int platform) { notify(&IIPlatformsCallback::kvoPublish, platform); }

void CPlatformsCallback::kvoPublishError(int platform, bool timedOut) {
  notify(&IIPlatformsCallback::kvoPublishError, platform, timedOut);
}

void CPlatformsCallback::kvoGetFriendsFace(int platform) { notify(&IIPlatformsCallback::kvoGetFriendsFace, platform); }

void CPlatformsCallback::kvoGetMyFace(int platform) { notify(&IIPlatformsCallback::kvoGetMyFace, platform); }

void CPlatformsCallback::savePictureSucceed(const char* path) {
  notify(&IIPlatformsCallback::savePictureSucceed, path);
}

void CPlatformsCallback::savePictureFailed(int code) { notify(&IIPlatformsCallback::savePictureFailed, code); }

void CPlatformsCallback::resolveFriends(int platform, const std::string& uids, const std::string& domainType) {
  const std::lock_guard lock(mutex_);
  const ResolutionRequest request{
      platform, filterFriendUrl_, {{"other_ids", uids}, {"domain_type", domainType}, {"domain_user_id", me_.uid}}};
  resolvers_.emplace_back(this, &CPlatformsCallback::onResponse, request);
}

std::string CPlatformsCallback::splicingParameters(const std::map<std::string, std::string>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += name + "=" + kvo::percentEncode(value, breaksFormValue);
  }
  return body;
}

kvo::HttpPost::Outcome CPlatformsCallback::doPost(const ResolutionRequest& request, std::string& reply) {
  const kvo::HttpPost post{
      .address = request.address, .body = splicingParameters(request.fields), .timeout = kResolutionTimeout};
  return post.perform([&reply](std::string_view chunk) {
    reply += chunk;
    return true;
  });
}

void CPlatformsCallback::onResponse(const ResolutionRequest& request) {
  std::string reply;
  const kvo::HttpPost::Outcome outcome = doPost(request, reply);
  if (outcome.status == kvo::HttpPost::Status::Done) return onCompleted(reply, request);
  if (outcome.status == kvo::HttpPost::Status::TimedOut) return onTimeout(request);
  onError(outcome.error, request);
}

void CPlatformsCallback::onCompleted(const std::string& reply, const ResolutionRequest& request) {
  const Json::Value verdicts = parseVerdicts(reply);
  const std::lock_guard lock(mutex_);
  auto person = allFriends_.begin();
  for (const Json::Value& playsTheGame : verdicts) {
    if (person == allFriends_.end()) break;
    (playsTheGame.asInt64() != 0 ? gameFriends_ : invitableFriends_).push_back(*person++);
  }
  if (friendType_ < kAllFriends || friendType_ > kInvitableFriends) return;
  // A copy, because the listener may start the next fetch, which empties the lists.
  const std::list<Person> friends = friendType_ == kAllFriends    ? allFriends_
                                    : friendType_ == kGameFriends ? gameFriends_
                                                                  : invitableFriends_;
  notify(&IIPlatformsCallback::kvoGetTotalFriends, request.platform, friends);
}

void CPlatformsCallback::onError(const std::string& /*message*/, const ResolutionRequest& request) {
  kvoGetFriendsError(request.platform, false);
}

void CPlatformsCallback::onTimeout(const ResolutionRequest& request) { kvoGetFriendsError(request.platform, true); }

}  // namespace tolvar
