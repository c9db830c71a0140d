// Logging in through outside platforms, and binding them to the account.

#include <array>

#include "net/exchange.h"
#include "platform/user_preferences.h"

namespace tolvar {

namespace {

/// One text of a channel login: the reply member that carries it, or the fixed text that stands in for it.
struct ChannelText {
  // When this is set, the text is read from the reply and standIn is ignored. When it is null,
  // standIn must be set, because a std::string is built from it.
  const char* member;
  // The null default lets a table entry such as {"uid"} name just a reply member.
  const char* standIn = nullptr;
};

/// User id, user name, access token and refresh token.
using ChannelTexts = std::array<ChannelText, 4>;

// Used for channels whose login takes no access token from the reply, so the callback still
// receives a non-empty text in that place.
constexpr ChannelText kNoAccessToken{nullptr, "no_access_token"};
constexpr ChannelText kNoRefreshToken{nullptr, "no_refresh_token"};

// Builds the four texts wholly from fixed values, for channels where the session token is the one
// thing read from the reply. The entries keep bare pointers, so the arguments must outlive the
// table, as string literals do.
constexpr ChannelTexts anonymousChannel(const char* userId, const char* name) {
  return {{{nullptr, userId}, {nullptr, name}, kNoAccessToken, kNoRefreshToken}};
}

// Posts the channel's own fields to the shared login action, then reports five strings: the token,
// followed by the four entries of texts in order. It is a template because each channel has its
// own Params type, but all of them must have the same five-string Out<>. For Xiaomi an accepted
// login yields the reply's token, "xiaonouid", "xiaominoname", "no_access_token" and
// "no_refresh_token".
template <class Params>
void logInThroughChannel(Params* params, const char* worker, const FormFields& fields, const ChannelTexts& texts) {
  // The worker's name is passed in because __func__ used here would name this helper instead of
  // the channel that called it.
  Exchange exchange(params, loginAction("third_party_login").traced(worker));
  const bool accepted = exchange.post(fields);
  // The return type is spelled out because the early return gives a string literal and the other
  // one a std::string, which could not be deduced as one type.
  const auto read = [&](const ChannelText& text) -> std::string {
    if (!accepted) return "";
    return text.member ? exchange.reply().text(text.member) : text.standIn;
  };
  // The token is read from the reply for every channel, so it has no slot in ChannelTexts. The
  // strings are temporaries that live until this call ends, which is long enough for the
  // references finish() receives.
  exchange.finish(read({"token"}), read(texts[0]), read(texts[1]), read(texts[2]), read(texts[3]));
}

// The account id comes from the stored preferences at the moment the fields are built, not from
// the caller. Binding and unbinding therefore act on whichever account is stored then. The result
// is 64 bits wide, although the preference is a 32-bit number.
std::int64_t accountUuid() { return uuid(kvo::UserPreferences::getInt32("account_id")); }

}  // namespace

// The five outputs are token, user id, user name, access token and refresh token. The other
// channel structs repeat this list exactly, which is what lets them share ChannelLoginCallback and
// logInThroughChannel().
struct ThirdPartyLoginUcParams
    : RequestParams<
          ThirdPartyLoginUcParams, In<std::string, std::string>,
          Out<const std::string&, const std::string&, const std::string&, const std::string&, const std::string&>> {};

int GameState::doThirdPartyLogin_uc(Str platform, Str sid, Target target, ChannelLoginCallback callback) {
  return start(doThirdPartyLogin_ucImpl, platform, sid, target, callback);
}

// This channel takes the user id and name from the reply, and both remaining tokens are the fixed
// texts.
void GameState::doThirdPartyLogin_ucImpl(ThirdPartyLoginUcParams* params) {
  const auto& [platform, sid] = params->args;
  logInThroughChannel(params, __func__, {{"platform", platform}, {"sid", sid}},
                      {{{"uid"}, {"name"}, kNoAccessToken, kNoRefreshToken}});
}

struct ThirdPartyLoginXiaomiParams
    : RequestParams<
          ThirdPartyLoginXiaomiParams, In<std::string, std::string, std::string>,
          Out<const std::string&, const std::string&, const std::string&, const std::string&, const std::string&>> {};

int GameState::doThirdPartyLogin_xiaomi(Str platform, Str uid, Str session, Target target,
                                        ChannelLoginCallback callback) {
  return start(doThirdPartyLogin_xiaomiImpl, platform, uid, session, target, callback);
}

// The uid is sent to the server but not echoed to the callback, which gets the fixed "xiaonouid"
// instead. Code that needs the real uid must keep the one it passed in.
void GameState::doThirdPartyLogin_xiaomiImpl(ThirdPartyLoginXiaomiParams* params) {
  const auto& [platform, uid, session] = params->args;
  logInThroughChannel(params, __func__, {{"platform", platform}, {"uid", uid}, {"session", session}},
                      anonymousChannel("xiaonouid", "xiaominoname"));
}

struct ThirdPartyLoginNd91Params
    : RequestParams<
          ThirdPartyLoginNd91Params, In<std::string, std::string, std::string>,
          Out<const std::string&, const std::string&, const std::string&, const std::string&, const std::string&>> {};

int GameState::doThirdPartyLogin_nd91(Str platform, Str uid, Str session, Target target,
                                      ChannelLoginCallback callback) {
  return start(doThirdPartyLogin_nd91Impl, platform, uid, session, target, callback);
}

// Sends the same three fields as the Xiaomi login. The fixed id and name differ, so the callback's
// texts still tell the two channels apart.
void GameState::doThirdPartyLogin_nd91Impl(ThirdPartyLoginNd91Params* params) {
  const auto& [platform, uid, session] = params->args;
  logInThroughChannel(params, __func__, {{"platform", platform}, {"uid", uid}, {"session", session}},
                      anonymousChannel("nd91nouid", "nd91noname"));
}

struct ThirdPartyLoginMobageParams
    : RequestParams<
          ThirdPartyLoginMobageParams, In<std::string, std::string, std::string>,
          Out<const std::string&, const std::string&, const std::string&, const std::string&, const std::string&>> {};

int GameState::doThirdPartyLogin_mobage(Str platform, Str oauthToken, Str verifier, Target target,
                                        ChannelLoginCallback callback) {
  return start(doThirdPartyLogin_mobageImpl, platform, oauthToken, verifier, target, callback);
}

// Takes an OAuth token with its verifier. In the OAuth 1.0 flow the temporary token has to be
// fetched first, and doThirdPartyGetTempCred returns a text under the same name, oauth_token.
void GameState::doThirdPartyLogin_mobageImpl(ThirdPartyLoginMobageParams* params) {
  const auto& [platform, oauthToken, verifier] = params->args;
  logInThroughChannel(params, __func__, {{"platform", platform}, {"oauth_token", oauthToken}, {"verifier", verifier}},
                      anonymousChannel("mobagenouid", "mobagenoname"));
}

struct ThirdPartyLoginQihoo360Params
    : RequestParams<
          ThirdPartyLoginQihoo360Params, In<std::string, std::string>,
          Out<const std::string&, const std::string&, const std::string&, const std::string&, const std::string&>> {};

int GameState::doThirdPartyLogin_qihoo360(Str platform, Str authCode, Target target, ChannelLoginCallback callback) {
  return start(doThirdPartyLogin_qihoo360Impl, platform, authCode, target, callback);
}

// The one channel here that reads the access and refresh tokens from the reply. The user id is
// also real, and only the name is fixed, so this table mixes both kinds of entry. The caller's
// authCode travels under the name "code".
void GameState::doThirdPartyLogin_qihoo360Impl(ThirdPartyLoginQihoo360Params* params) {
  const auto& [platform, authCode] = params->args;
  logInThroughChannel(params, __func__, {{"platform", platform}, {"code", authCode}},
                      {{{"uid"}, {nullptr, "qihoononame"}, {"access_token"}, {"refresh_token"}}});
}

struct ThirdPartyGetTempCredParams
    : RequestParams<ThirdPartyGetTempCredParams, In<std::string>, Out<const std::string&>> {};

int GameState::doThirdPartyGetTempCred(Str platform, Target target, TokenCallback callback) {
  return start(doThirdPartyGetTempCredImpl, platform, target, callback);
}

void GameState::doThirdPartyGetTempCredImpl(ThirdPartyGetTempCredParams* params) {
  Exchange exchange(params, loginAction("third_party_getTempCred").traced(__func__));
  const auto& [platform] = params->args;
  exchange.post({{"platform", platform}});
  // accepted() is read here because the result of post() is not tested. In this group of requests
  // reply() is read only once post() has succeeded.
  exchange.finish(exchange.accepted().text("oauth_token"));
}

struct ThirdPartyRefreshTokenParams
    : RequestParams<ThirdPartyRefreshTokenParams, In<std::string, std::string, std::string, std::string>,
                    Out<const std::string&, const std::string&, const std::string&>> {};

int GameState::doThirdPartyRefreshToken(Str platform, Str token, Str accessToken, Str refreshToken, Target target,
                                        ThirdPartyRefreshTokenParams::Callback callback) {
  return start(doThirdPartyRefreshTokenImpl, platform, token, accessToken, refreshToken, target, callback);
}

// Sends the session token along with both platform tokens and reports all three again from the
// reply, in the same order: token, access token, refresh token. All are strings, so that order is
// the only thing telling them apart for the caller.
void GameState::doThirdPartyRefreshTokenImpl(ThirdPartyRefreshTokenParams* params) {
  Exchange exchange(params, loginAction("third_party_refresh_token").traced(__func__));
  const auto& [platform, token, accessToken, refreshToken] = params->args;
  exchange.post(
      {{"platform", platform}, {"token", token}, {"access_token", accessToken}, {"refresh_token", refreshToken}});
  const Json reply = exchange.accepted();
  exchange.finish(reply.text("token"), reply.text("access_token"), reply.text("refresh_token"));
}

struct DomainLoginParams
    : RequestParams<DomainLoginParams, In<std::string, std::string, std::string>, Out<const std::string&>> {};

int GameState::doDomainLogin(Str snsId, Str platform, Str name, Target target, TokenCallback callback) {
  return start(doDomainLoginImpl, snsId, platform, name, target, callback);
}

void GameState::doDomainLoginImpl(DomainLoginParams* params) {
  // Sent with withoutSession(), which suits a call whose reply is what supplies the token.
  // doDomainBindingImpl uses the same service without it and has to send a token of its own.
  Exchange exchange(params, accountAction("sns_login").withoutSession().traced(__func__));
  const auto& [snsId, platform, name] = params->args;
  exchange.post({{"sns_id", snsId}, {"platform", platform}, {"name", name}});
  exchange.finish(exchange.accepted().text("token"));
}

struct DomainBingdingParams
    : RequestParams<DomainBingdingParams, In<std::string, std::string, std::string, std::string>, Out<>> {};

int GameState::doDomainBinding(Str snsId, Str platform, Str name, Str token, Target target, CodeCallback callback) {
  return start(doDomainBindingImpl, snsId, platform, name, token, target, callback);
}

// Ties the outside identity to the stored account: the caller supplies the platform side and the
// token, while uid comes from accountUuid(). Out<> is empty, so the caller learns just the result
// code.
void GameState::doDomainBindingImpl(DomainBingdingParams* params) {
  Exchange exchange(params, accountAction("sns_bind").traced(__func__));
  const auto& [snsId, platform, name, token] = params->args;
  exchange.post({{"sns_id", snsId}, {"platform", platform}, {"name", name}, {"token", token}, {"uid", accountUuid()}});
  exchange.finish();
}

struct CancelBindingParams : RequestParams<CancelBindingParams, In<std::string, std::string>, Out<>> {};

int GameState::doCancelBinding(Str platform, Str token, Target target, CodeCallback callback) {
  return start(doCancelBindingImpl, platform, token, target, callback);
}

void GameState::doCancelBindingImpl(CancelBindingParams* params) {
  // Unbinding goes to Service::AccountAtGameServer, while binding and listing are built with
  // accountAction(). Making them uniform would address this request differently.
  Exchange exchange(params, ServerAction(Service::AccountAtGameServer, "sns_unbind").traced(__func__));
  const auto& [platform, token] = params->args;
  // No sns_id is sent, unlike when binding. The platform, token and uid are all that say which
  // binding to drop.
  exchange.post({{"platform", platform}, {"token", token}, {"uid", accountUuid()}});
  exchange.finish();
}

struct GetBindingDomainListParams : RequestParams<GetBindingDomainListParams, In<std::string>, Out<DomainMap*>> {};

int GameState::doGetBindingDomainList(Str token, Target target, GetBindingDomainListParams::Callback callback) {
  return start(doGetBindingDomainListImpl, token, target, callback);
}

void GameState::doGetBindingDomainListImpl(GetBindingDomainListParams* params) {
  Exchange exchange(params, accountAction("get_sns_bind").failing(Failures::AlwaysFailed).traced(__func__));
  const auto& [token] = params->args;
  // This is a reference into the cache, so the changes below update the shared list itself and not
  // a copy.
  DomainMap& bound = exchange.cache().boundPlatforms;
  if (exchange.post({{"token", token}})) {
    // Cleared only after an accepted reply, so a refusal keeps the list from the last success.
    // Without the clearing, platforms that were unbound since then would stay in the map.
    bound.clear();
    for (const Json entry : exchange.reply().items("sns")) {
      // The map is keyed by platform, so if the reply names one platform twice, the later entry
      // replaces the earlier. The two middle texts stay empty because only the platform and the
      // name are read from each entry.
      bound[entry.text("platform")] = Domain{entry.text("platform"), "", "", entry.text("name")};
    }
  }
  exchange.finish(exchange.handed(bound));
}

}  // namespace tolvar
