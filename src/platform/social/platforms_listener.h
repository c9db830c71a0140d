#pragma once

#include <list>
#include <string>

namespace tolvar {

/// One user of an outside platform.
struct Person {
  std::string name;
  std::string uid;
  /// The address of the user's picture.
  std::string face;

  bool operator==(const Person&) const = default;
};

/// Hears the results of the social-platform bridge. They arrive on a Java or worker thread, so a
/// listener only records them for its next update.
class IIPlatformsCallback {
 public:
  virtual ~IIPlatformsCallback() { stopListening(); }

  virtual void kvoLogin(int /*platform*/) {}
  virtual void kvoLoginError(int /*platform*/) {}
  virtual void kvoGetMe(int /*platform*/, const Person& /*me*/) {}
  virtual void kvoGetMeError(int /*platform*/, bool /*timedOut*/) {}
  /// Friend lists of every kind arrive here.
  virtual void kvoGetTotalFriends(int /*platform*/, const std::list<Person>& /*friends*/) {}
  virtual void kvoGetGameFriends(int /*platform*/, const std::list<Person>& /*friends*/) {}
  virtual void kvoGetInvitationalFriends(int /*platform*/, const std::list<Person>& /*friends*/) {}
  virtual void kvoGetFriendsError(int /*platform*/, bool /*timedOut*/) {}
  virtual void kvoPublish(int /*platform*/) {}
  virtual void kvoPublishError(int /*platform*/, bool /*timedOut*/) {}
  virtual void kvoGetFriendsFace(int /*platform*/) {}
  virtual void kvoGetMyFace(int /*platform*/) {}
  virtual void savePictureSucceed(const char* /*path*/) {}
  virtual void savePictureFailed(int /*code*/) {}

 protected:
  /// Waits for a result that is being delivered and takes no more. A listener calls this first in
  /// its own destructor, while its members still exist.
  void stopListening();
};

}  // namespace tolvar
