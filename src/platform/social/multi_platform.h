#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "platform/social/platform_ids.h"
#include "platform/social/platforms_listener.h"

namespace tolvar {

/// A user of one outside platform, as the callbacks of `MultiPlatform` receive it.
class PlatformUser : public engine::Object, public Person {
 public:
  explicit PlatformUser(int platformId = kNoPlatform, Person person = {})
      : Person(std::move(person)), platform(platformId) {}
  static PlatformUser* platformUser() { return engine::make<PlatformUser>(); }

  int platform;
};

/// What a screen wants called when its request has ended. The target is not retained.
struct PlatformCbStruct {
  engine::Callback<PlatformUser*> success;
  engine::Callback<> failure;

  void callfunc() const { failure(); }
  void callfuncO(PlatformUser* user) const { success(user); }
};

/// A message to publish.
struct PublistMsgStruct {
  /// Fills in the default link and picture.
  PublistMsgStruct();

  /// The keys are the uids of friends to mention.
  std::map<std::string, std::string> mentions;
  std::string title;
  std::string text;
  std::string link;
  std::string picture;
};

/// Logins, pages of friends and publishing for screens. It files the bridge's results as they arrive on other threads
/// and calls the screens from its update on the main thread, never with its lock held.
class MultiPlatform : public engine::Object, public IIPlatformsCallback {
 public:
  static MultiPlatform* sharedPlatform();
  static void purgeSharedPlatform();

  static int getPlatform(std::string_view name) { return platformByName(name).id; }
  /// The folder of the platform's face files.
  static std::string getPlatformName(int platform) { return std::string(platformById(platform).faceFolder); }
  static std::string getFaceFilePath(const std::string& uid, int platform);

  ~MultiPlatform() override { stopListening(); }

  void loginPlatform(int platform, const PlatformCbStruct& callbacks);
  /// Success is called once for each friend of the page. False when the platform is not logged in.
  bool getFriends(int platform, int page, int pageSize, int friendType, bool resolve, const PlatformCbStruct& callbacks,
                  const engine::Callback<>& faceCallback);
  /// False when the platform is not logged in.
  bool publishMsg(int platform, const PublistMsgStruct& message, const PlatformCbStruct& callbacks);
  void publish();
  void loadFace(const PlatformUser& user);
  /// Has the face callback called in the next frame.
  void getFaceCb();
  void removeFriendCb(const engine::Object* target);
  /// Requests wait as long as the bridge does, whatever is set here.
  void setTimeout(float /*seconds*/) {}

  bool isLogin(int platform);
  engine::Retained<PlatformUser> getUserInfo(int platform);
  int getFriendPageCount(int platform);
  int getCurPlatform();

  void loginSuccess(int platform, const std::string& uid) { kvoGetMe(platform, {.uid = uid}); }
  /// Files one friend; a text that holds none files a failure.
  void getFriendSuccess(int platform, const std::string& json, int count, int pageCount);

  void kvoGetMe(int platform, const Person& me) override;
  void kvoLoginError(int platform) override;
  void kvoGetMeError(int platform, bool /*timedOut*/) override { kvoLoginError(platform); }
  void kvoGetTotalFriends(int platform, const std::list<Person>& friends) override;
  void kvoGetFriendsError(int platform, bool timedOut) override;
  void kvoPublish(int /*platform*/) override { filePublishResult(true); }
  void kvoPublishError(int /*platform*/, bool /*timedOut*/) override { filePublishResult(false); }
  void savePictureSucceed(const char* path) override;

  void update(float dt) override;

 private:
  using Users = std::vector<engine::Retained<PlatformUser>>;

  /// One kind of request to one platform: who waits for it, and how it ended.
  struct Request {
    std::optional<PlatformCbStruct> callbacks;
    std::optional<bool> succeeded;
  };
  struct Account {
    Request login;
    Request publishing;
    Request friendFetch;
    bool loggedIn = false;
    engine::Retained<PlatformUser> user;
    Users friends;
    int pageCount = 0;
  };
  /// A result on its way to a screen. Success is called once for each user.
  struct Delivery {
    PlatformCbStruct callbacks;
    bool succeeded;
    Users users;
  };

  void filePublishResult(bool succeeded);
  std::vector<Delivery> takeFinished(Request Account::*kind);
  Users usersFor(const Account& account, Request Account::*kind) const;
  void deliver(Request Account::*kind);
  bool isRetryDue(float dt);
  engine::Callback<> takeDueFaceCallback();

  /// Guards every member below.
  std::mutex mutex_;
  std::map<int, Account> accounts_;
  int currentPlatform_ = kPlatformRenren;

  PublistMsgStruct message_;
  bool published_ = false;
  bool retryPublish_ = false;
  float retryTimer_ = 0;

  int pageSize_ = 0;
  int firstIndex_ = 0;
  engine::Callback<> faceCallback_;
  bool faceReady_ = false;
  std::set<std::string> savedFaces_;
};

}  // namespace tolvar
