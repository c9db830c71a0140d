#include "platform/social/multi_platform.h"

#include "engine/base/files.h"
#include "engine/base/scheduler.h"
#include "platform/percent_encoding.h"
#include "platform/settings.h"
#include "platform/social/platforms_callback.h"
#include "platform/social/platforms_jni.h"

namespace tolvar {
namespace {

constexpr float kPublishRetrySeconds = 1;

MultiPlatform* instance = nullptr;

std::string mentionText(const std::map<std::string, std::string>& mentions) {
  std::string text;
  for (const auto& [uid, name] : mentions) text += (text.empty() ? "[\"" : ",\"") + uid + '"';
  return text.empty() ? text : text + "]";
}

}  // namespace

PublistMsgStruct::PublistMsgStruct()
    : link("http://" + kvo::Settings::current().siteHost + "/mobile/details?id=com.kvogame.glimmerfox"),
      picture("http://" + kvo::Settings::current().siteHost + "/images/games/glimmerfox/logo.jpg") {}

MultiPlatform* MultiPlatform::sharedPlatform() {
  if (!instance) {
    instance = new MultiPlatform;
    engine::Scheduler::shared().scheduleUpdate(instance);
  }
  return instance;
}

void MultiPlatform::purgeSharedPlatform() {
  if (instance) std::exchange(instance, nullptr)->release();
}

std::string MultiPlatform::getFaceFilePath(const std::string& uid, int platform) {
  // The uid comes from outside and must not lead out of the folder.
  const std::string name = kvo::percentEncode(uid, [](char c) { return c == '/' || c == '\\' || c == '%'; });
  return engine::files::writablePath() + getPlatformName(platform) + "/" + name + ".png";
}

void MultiPlatform::loginPlatform(int platform, const PlatformCbStruct& callbacks) {
  {
    const std::lock_guard lock(mutex_);
    currentPlatform_ = platform;
    Request& login = accounts_[platform].login;
    if (login.succeeded != false) login.callbacks = callbacks;
  }
  CPlatfromsJNI::loginPlatforms(platform, this);
}

bool MultiPlatform::getFriends(int platform, int page, int pageSize, int friendType, bool resolve,
                               const PlatformCbStruct& callbacks, const engine::Callback<>& faceCallback) {
  {
    const std::lock_guard lock(mutex_);
    Account& account = accounts_[platform];
    if (!account.loggedIn) return false;
    retryTimer_ = 0;
    firstIndex_ = page * pageSize;
    pageSize_ = pageSize;
    faceCallback_ = faceCallback;
    faceReady_ = false;
    account.friendFetch.callbacks = callbacks;
    if (account.friendFetch.succeeded == true) return true;
    // An earlier failure is not the answer to this fetch.
    account.friendFetch.succeeded.reset();
    currentPlatform_ = platform;
  }
  CPlatformsCallback::sharedPlatformsCallback()->setNeedResolveFriends(resolve);
  CPlatfromsJNI::getPlatformsFriends(platform, friendType, "", this);
  return true;
}

bool MultiPlatform::publishMsg(int platform, const PublistMsgStruct& message, const PlatformCbStruct& callbacks) {
  {
    const std::lock_guard lock(mutex_);
    currentPlatform_ = platform;
    if (!accounts_[platform].loggedIn) return false;
    accounts_[platform].publishing = {callbacks};
    message_ = message;
  }
  publish();
  return true;
}

void MultiPlatform::publish() {
  std::unique_lock lock(mutex_);
  retryPublish_ = false;
  retryTimer_ = 0;
  published_ = true;
  const int platform = currentPlatform_;
  const std::string mentions = mentionText(std::exchange(message_.mentions, {}));
  const PublistMsgStruct message = message_;
  lock.unlock();
  CPlatfromsJNI::publish(platform, mentions.c_str(), message.title.c_str(), message.text.c_str(), message.link.c_str(),
                         message.picture.c_str(), this);
}

void MultiPlatform::loadFace(const PlatformUser& user) {
  const std::string path = getFaceFilePath(user.uid, getCurPlatform());
  {
    const std::lock_guard lock(mutex_);
    if (savedFaces_.contains(path)) {
      faceReady_ = true;
      return;
    }
  }
  CPlatfromsJNI::savePicture(user.face.c_str(), path.c_str(), this);
}

void MultiPlatform::getFaceCb() {
  const std::lock_guard lock(mutex_);
  faceReady_ = true;
}

void MultiPlatform::removeFriendCb(const engine::Object* target) {
  const std::lock_guard lock(mutex_);
  for (auto& [platform, account] : accounts_) {
    auto& callbacks = account.friendFetch.callbacks;
    if (callbacks && (callbacks->success.target() == target || callbacks->failure.target() == target))
      callbacks.reset();
  }
  if (faceCallback_.target() == target) faceCallback_ = nullptr;
}

bool MultiPlatform::isLogin(int platform) {
  const std::lock_guard lock(mutex_);
  return accounts_[platform].loggedIn;
}

engine::Retained<PlatformUser> MultiPlatform::getUserInfo(int platform) {
  const std::lock_guard lock(mutex_);
  return accounts_[platform].user;
}

int MultiPlatform::getFriendPageCount(int platform) {
  const std::lock_guard lock(mutex_);
  return accounts_[platform].pageCount;
}

int MultiPlatform::getCurPlatform() {
  const std::lock_guard lock(mutex_);
  return currentPlatform_;
}

void MultiPlatform::getFriendSuccess(int platform, const std::string& json, int /*count*/, int pageCount) {
  const std::optional<Person> person = parsePerson(json);
  const std::lock_guard lock(mutex_);
  Account& account = accounts_[platform];
  account.friendFetch.succeeded = person.has_value();
  if (!person) return;
  account.friends.push_back(engine::makeRetained<PlatformUser>(platform, *person));
  account.pageCount = pageCount;
}

void MultiPlatform::kvoGetMe(int platform, const Person& me) {
  const std::lock_guard lock(mutex_);
  Account& account = accounts_[platform];
  account.login.succeeded = account.loggedIn = true;
  account.user = engine::makeRetained<PlatformUser>(platform, me);
}

void MultiPlatform::kvoLoginError(int /*platform*/) {
  const std::lock_guard lock(mutex_);
  Account& account = accounts_[currentPlatform_];
  account.login.succeeded = account.loggedIn = false;
}

void MultiPlatform::kvoGetTotalFriends(int platform, const std::list<Person>& friends) {
  const std::lock_guard lock(mutex_);
  currentPlatform_ = platform;
  Account& account = accounts_[platform];
  account.friendFetch.succeeded = true;
  for (const Person& person : friends) account.friends.push_back(engine::makeRetained<PlatformUser>(platform, person));
  account.pageCount = pageSize_ > 0 ? static_cast<int>((friends.size() + pageSize_ - 1) / pageSize_) : 0;
}

void MultiPlatform::kvoGetFriendsError(int /*platform*/, bool /*timedOut*/) {
  const std::lock_guard lock(mutex_);
  accounts_[currentPlatform_].friendFetch.succeeded = false;
}

void MultiPlatform::filePublishResult(bool succeeded) {
  const std::lock_guard lock(mutex_);
  if (published_) {
    accounts_[currentPlatform_].publishing.succeeded = succeeded;
  } else {
    retryPublish_ = true;
  }
}

void MultiPlatform::savePictureSucceed(const char* path) {
  const std::lock_guard lock(mutex_);
  savedFaces_.insert(path);
  faceReady_ = true;
}

void MultiPlatform::update(float dt) {
  // A callback may purge the model.
  keepForFrame();
  deliver(&Account::login);
  deliver(&Account::publishing);
  if (isRetryDue(dt)) publish();
  deliver(&Account::friendFetch);
  takeDueFaceCallback()();
}

void MultiPlatform::deliver(Request Account::*kind) {
  for (const Delivery& delivery : takeFinished(kind)) {
    if (!delivery.succeeded) {
      delivery.callbacks.callfunc();
      continue;
    }
    for (PlatformUser* user : delivery.users) {
      delivery.callbacks.callfuncO(user);
      if (kind == &Account::friendFetch) loadFace(*user);
    }
  }
}

std::vector<MultiPlatform::Delivery> MultiPlatform::takeFinished(Request Account::*kind) {
  const std::lock_guard lock(mutex_);
  std::vector<Delivery> deliveries;
  for (auto& [platform, account] : accounts_) {
    Request& request = account.*kind;
    if (!request.callbacks || !request.succeeded) continue;
    deliveries.push_back({*request.callbacks, *request.succeeded, usersFor(account, kind)});
    request.callbacks.reset();
    // The friend list stays filed, so that further pages need no fetch.
    if (kind != &Account::friendFetch) request.succeeded.reset();
  }
  return deliveries;
}

MultiPlatform::Users MultiPlatform::usersFor(const Account& account, Request Account::*kind) const {
  if (kind == &Account::login) return {account.user};
  if (kind == &Account::publishing) return Users(1);
  Users page;
  for (int i = firstIndex_; i >= 0 && i < firstIndex_ + pageSize_ && i < std::ssize(account.friends); ++i) {
    page.push_back(account.friends[i]);
  }
  return page;
}

bool MultiPlatform::isRetryDue(float dt) {
  const std::lock_guard lock(mutex_);
  return retryPublish_ && (retryTimer_ += dt) >= kPublishRetrySeconds;
}

engine::Callback<> MultiPlatform::takeDueFaceCallback() {
  const std::lock_guard lock(mutex_);
  return std::exchange(faceReady_, false) ? faceCallback_ : nullptr;
}

}  // namespace tolvar
