// The account itself: registering, logging in and passwords.

#include "net/exchange.h"
#include "platform/md5.h"
#include "platform/stored_password.h"
#include "platform/user_preferences.h"

namespace tolvar {

// The types stand in the order of doRegistration's arguments and of the bindings in
// doRegistrationImpl. Three of them are strings, so a swap would still compile.
struct RegistrationParams : RequestParams<RegistrationParams, In<std::string, std::string, std::string, bool>, Out<>> {
};

// The result tells only whether a worker took the request over: 1 if so, 0 if no thread could be
// started. What the server answered comes through the callback.
int GameState::doRegistration(Str name, Str email, Str password, bool withEmail, Target target, CodeCallback callback) {
  return start(doRegistrationImpl, name, email, password, withEmail, target, callback);
}

void GameState::doRegistrationImpl(RegistrationParams* params) {
  Exchange exchange(params, accountAction("register").withoutSession().traced(__func__));
  const auto& [name, email, password, withEmail] = params->args;
  FormFields fields{{"name", name}, {"pass", password}};
  // Without withEmail the form has no "email" member at all, rather than an empty one.
  if (withEmail) fields.push_back({"email", email});
  // Preferences change only after the server has accepted, so a refused registration leaves the
  // stored name and password alone.
  if (exchange.post(fields)) {
    kvo::UserPreferences::putString("name", name);
    kvo::UserPreferences::putString("email", email);
    kvo::storePassword(password);
  }
  exchange.finish();
}

struct LoginParams : RequestParams<LoginParams, In<std::string, std::string>, Out<const std::string&>> {};

int GameState::doLogin(Str name, Str password, Target target, TokenCallback callback) {
  return start(doLoginImpl, name, password, target, callback);
}

void GameState::doLoginImpl(LoginParams* params) {
  Exchange exchange(params, loginAction("login").traced(__func__));
  const auto& [name, password] = params->args;
  // The form carries the MD5 digest of the password in hex, while storePassword below is given the
  // password as it was typed.
  if (exchange.post({{"name", name}, {"pass", kvo::md5Hex(password)}})) {
    kvo::UserPreferences::putString("name", name);
    kvo::storePassword(password);
    kvo::UserPreferences::putString("LoginType", "NormalLogin");
  }
  // Reached after a refusal too, so the callback runs with the result code in both cases.
  exchange.finish(exchange.accepted().text("token"));
}

struct GmLoginParams : RequestParams<GmLoginParams, In<std::string, std::string>, Out<const std::string&>> {};

int GameState::doGmLogin(Str uid, Str password, Target target, TokenCallback callback) {
  return start(doGmLoginImpl, uid, password, target, callback);
}

// Unlike doLoginImpl this writes no preferences, so the name, password and "LoginType" of an
// earlier normal login stay. The password goes into the form as it was passed in.
void GameState::doGmLoginImpl(GmLoginParams* params) {
  Exchange exchange(params, loginAction("gm_login").traced(__func__));
  const auto& [uid, password] = params->args;
  exchange.post({{"uid", uid}, {"pass", password}});
  exchange.finish(exchange.accepted().text("token"));
}

struct ModifyPassParams : RequestParams<ModifyPassParams, In<std::string, std::string, std::string>, Out<>> {};

int GameState::doModifyPass(Str name, Str oldPassword, Str newPassword, Target target, CodeCallback callback) {
  return start(doModifyPassImpl, name, oldPassword, newPassword, target, callback);
}

void GameState::doModifyPassImpl(ModifyPassParams* params) {
  Exchange exchange(params, accountAction("modify_pass").withoutSession().traced(__func__));
  const auto& [name, oldPassword, newPassword] = params->args;
  // The two passwords travel differently: the old one as an MD5 hex digest, as in doLoginImpl, the
  // new one as given. Only the password is stored anew; the stored name is not touched.
  if (exchange.post({{"name", name}, {"old_pass", kvo::md5Hex(oldPassword)}, {"new_pass", newPassword}})) {
    kvo::storePassword(newPassword);
  }
  exchange.finish();
}

struct ForgetPwdParams : RequestParams<ForgetPwdParams, In<std::string>, Out<>> {};

int GameState::doForgetPwd(Str name, Target target, CodeCallback callback) {
  return start(doForgetPwdImpl, name, target, callback);
}

void GameState::doForgetPwdImpl(ForgetPwdParams* params) {
  Exchange exchange(params, accountAction("reset_pass").traced(__func__));
  const auto& [name] = params->args;
  exchange.post({{"name", name}});
  exchange.finish();
}

}  // namespace tolvar
