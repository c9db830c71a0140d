#pragma once

#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http_post.h"
#include "platform/social/one_shot_thread.h"
#include "platform/social/platforms_listener.h"

namespace tolvar {

/// Which friends a fetch delivers.
enum FriendType : int { kAllFriends = 0, kGameFriends = 1, kInvitableFriends = 2 };

/// Asks a web service which of a user's outside friends already play the game.
struct ResolutionRequest {
  int platform = 0;
  std::string address;
  std::map<std::string, std::string> fields;
};

/// Hears how one outgoing web request ended.
class IIRequestListener {
 public:
  virtual ~IIRequestListener() = default;
  virtual void onCompleted(const std::string& /*reply*/, const ResolutionRequest&) {}
  virtual void onError(const std::string& /*message*/, const ResolutionRequest&) {}
  virtual void onTimeout(const ResolutionRequest&) {}
};

/// The person in a JSON object with "name", "uid" and "face"; nothing for any other text.
std::optional<Person> parsePerson(std::string_view json);

/// Receives every result of the host's social-platform helper, keeps the profile and the friend
/// lists, and forwards to the listener that the last request named.
class CPlatformsCallback : public IIRequestListener {
 public:
  static CPlatformsCallback* sharedPlatformsCallback();
  /// Waits for running resolutions.
  static void releasePlatformsCallback();

  void setListener(IIPlatformsCallback* listener);
  /// Does nothing unless it is the current listener.
  void removeListener(const IIPlatformsCallback* listener);
  void setFriendTypeAndFilterFriendUrl(int friendType, const char* url);
  void setNeedResolveFriends(bool needed);
  void cleanFriends();

  void kvoLogin(int platform);
  void kvoLoginError(int platform);
  void kvoGetMe(int platform, std::string_view json);
  void kvoGetMeError(int platform, bool timedOut);
  /// One friend a call; `count` is the number of them in all.
  void kvoGetFriends(int platform, std::string_view json, int count);
  void kvoGetFriendsError(int platform, bool timedOut);
  void kvoPublish(int platform);
  void kvoPublishError(int platform, bool timedOut);
  void kvoGetFriendsFace(int platform);
  void kvoGetMyFace(int platform);
  void savePictureSucceed(const char* path);
  void savePictureFailed(int code);

  /// Starts the resolution on a thread of its own.
  void resolveFriends(int platform, const std::string& uids, const std::string& domainType);
  static std::string splicingParameters(const std::map<std::string, std::string>& fields);

  void onCompleted(const std::string& reply, const ResolutionRequest& request) override;
  void onError(const std::string& message, const ResolutionRequest& request) override;
  void onTimeout(const ResolutionRequest& request) override;

 private:
  template <typename Method, typename... Arguments>
  void notify(Method method, const Arguments&... arguments);
  static kvo::HttpPost::Outcome doPost(const ResolutionRequest& request, std::string& reply);
  void onResponse(const ResolutionRequest& request);

  /// Guards every member and is held while the listener runs, which may make the next request.
  std::recursive_mutex mutex_;
  IIPlatformsCallback* listener_ = nullptr;
  int friendType_ = kAllFriends;
  Person me_;
  std::list<Person> allFriends_;
  std::list<Person> gameFriends_;
  std::list<Person> invitableFriends_;
  std::string filterFriendUrl_;
  bool needResolve_ = true;
  /// Last, so that the threads are joined while the other members still exist.
  std::list<CThread1<CPlatformsCallback, ResolutionRequest>> resolvers_;
};

}  // namespace tolvar
