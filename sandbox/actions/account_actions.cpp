// Accounts, their passwords and their identities on outside platforms.
#include <fstream>

#include "platform/md5.h"
#include "sandbox/actions/service_actions.h"
#include "sandbox/rules/accounts.h"
#include "sandbox/state/secrets.h"

namespace sandbox {
namespace {

// As long as the longest account name and address that the game's forms let through.
constexpr std::size_t kMaxText = 254;
constexpr std::size_t kRecoveryLength = 12;
// Counted in bytes. outsideProfile refuses a key of 7 bytes and takes one of 8.
constexpr std::size_t kShortestDeviceKey = 8;
constexpr std::size_t kOutsideIdLength = 24;

// Returns what the form holds, by reference, so the result must not outlive the form. The caller
// picks the refusal code, which lets one length and content rule report a bad name, a bad password
// or a bad request.
const std::string& checkedText(const Form& form, const char* name, AccountCode otherwise) {
  require(form.isShowable(name, kMaxText), otherwise);
  return form.text(name);
}

Json::Value tokenJson(World& world, Uuid account) { return jsonObject({{"token", issueToken(world, account)}}); }

// Shared by logging in and changing a password; digestField names the form field that holds the
// password's digest. Both the regular password and the recovery password open the account. An
// unknown name and a wrong password end in the same WrongLogin, so the reply does not tell which
// accounts exist. Tries are tracked by the pair of source and name.
Uuid accountWithPassword(const ServiceCall& call, const char* digestField) {
  const std::string& digest = call.form.text(digestField);
  const std::string& name = call.form.text("name");
  const LoginThrottle::Caller caller{call.source, name};
  // Asked before the query and the password comparison, so a caller who has run out of tries gets
  // TooManyTries even with the right password.
  require(call.throttle.mayTry(caller, call.world.now), AccountCode::TooManyTries);
  const auto rows = call.world.database.run("SELECT id, password, recovery FROM accounts WHERE name = ?", {name});
  // The test for an empty result must come first, since rows[0] does not exist for an unknown
  // name.
  if (rows.empty() || !(passwordMatches(rows[0][1], digest) || passwordMatches(rows[0][2], digest))) {
    // Recorded before the throw, which leaves the function. Unknown names count as failures too.
    call.throttle.failed(caller, call.world.now);
    throw Refusal(AccountCode::WrongLogin);
  }
  call.throttle.succeeded(caller);
  return std::stoll(rows[0][0]);
}

// Name and password are required, and each has its own refusal code. The reply carries no token,
// so the new account still has to log in.
Json::Value registerAccount(const ServiceCall& call) {
  const Uuid account = createAccount(call.world, checkedText(call.form, "name", AccountCode::BadName)).account;
  setPassword(call.world, account, checkedText(call.form, "pass", AccountCode::BadPassword));
  // The address is optional: a missing or empty field is skipped, while one that is filled but not
  // showable refuses the request. An account left without an address cannot use recoverPassword.
  if (call.form.has("email") && !call.form.text("email").empty()) {
    call.world.database.run("UPDATE accounts SET email = ? WHERE id = ?",
                            {checkedText(call.form, "email", AccountCode::BadRequest), account});
  }
  return {};
}

Json::Value logIn(const ServiceCall& call) { return tokenJson(call.world, accountWithPassword(call, "pass")); }

// "uid" is an account's name or a player's id.
Json::Value logInAsOperator(const ServiceCall& call) {
  const std::string& password = call.options.operatorPassword;
  // With no operator password configured this login is off. Without the first test, an empty
  // "pass" would equal the empty setting and open any account.
  require(!password.empty() && sameSecret(password, call.form.text("pass")), AccountCode::WrongLogin);
  const Uuid account =
      call.world.database.number("SELECT id FROM accounts WHERE name = ?1 OR player = ?1", {call.form.text("uid")});
  // Account 0 stands for no match here, as it does in accountOfIdentity and bindPlatform.
  require(account != 0, AccountCode::WrongLogin);
  return tokenJson(call.world, account);
}

// The old password goes through accountWithPassword, so wrong guesses here count towards the same
// throttle as logins, and the password from a recovery letter is accepted as the old one.
Json::Value changePassword(const ServiceCall& call) {
  setPassword(call.world, accountWithPassword(call, "old_pass"),
              checkedText(call.form, "new_pass", AccountCode::BadPassword));
  return {};
}

// There is no mail server, so the letter is left in the outbox. Anyone may ask, so the old password stays valid.
Json::Value recoverPassword(const ServiceCall& call) {
  const Uuid account = accountNamed(call.world, call.form.text("name"));
  const std::string email = call.world.database.text("SELECT email FROM accounts WHERE id = ?", {account});
  // Checked before anything is written, so a request for an account without an address leaves an
  // earlier recovery password in force.
  require(!email.empty(), AccountCode::NoEmail);
  // The plain text goes into the letter, while the database gets a hash of its MD5 digest. The
  // digest step is needed because accountWithPassword compares the stored hash with the digest
  // that the form carries, not with the plain password. A second request replaces the first
  // recovery password, so the earlier one stops working.
  const std::string password = randomText(kRecoveryLength);
  call.world.database.run("UPDATE accounts SET recovery = ? WHERE id = ?",
                          {hashPassword(kvo::md5Hex(password)), account});

  // One file for each account: a later letter overwrites the earlier one, in step with the
  // recovery column.
  const auto file = call.options.folder / "outbox" / (std::to_string(account) + ".txt");
  // Must come before the stream is opened, so that the stream finds an existing file instead of
  // making one with default permissions.
  createPrivateFile(file);
  std::ofstream letter(file);
  letter << "To: " << email << "\n\nUntil you change your password, you can also log in with: " << password
         << std::endl;
  // std::endl has flushed the text by now, so a failed open or a full disk shows up here and not
  // unseen in the stream's destructor.
  if (!letter) throw std::runtime_error("cannot write " + file.string());
  return {};
}

// Gives 0 when nobody is bound. The table holds fingerprints of identities, so a lookup has to
// take the fingerprint the same way as bind does. The platform comes from the form, which means
// that the same identity on two platforms is two separate bindings.
Uuid boundAccount(const ServiceCall& call, const std::string& identity) {
  return call.world.database.number("SELECT account FROM bindings WHERE platform = ? AND identity = ?",
                                    {call.form.text("platform"), fingerprint(identity)});
}

// The two texts are treated differently: an unfit platform refuses the request, while a missing or
// unfit name is stored as empty, since it only serves for display in listBindings. The INSERT
// names no columns, so its values must keep the order of the table's columns.
void bind(const ServiceCall& call, Uuid account, const std::string& identity) {
  const std::string& platform = checkedText(call.form, "platform", AccountCode::BadRequest);
  const bool named = call.form.has("name") && call.form.isShowable("name", kMaxText);
  call.world.database.run("INSERT INTO bindings VALUES (?, ?, ?, ?)",
                          {platform, fingerprint(identity), named ? call.form.text("name") : "", account});
}

// No outside platform can vouch for an identity here, so it serves as a secret: whoever first shows it owns it.
Uuid accountOfIdentity(const ServiceCall& call, const std::string& identity) {
  // Without this, all callers who send no identity on a platform would share one fingerprint and
  // so one account.
  require(!identity.empty(), AccountCode::WrongLogin);
  Uuid account = boundAccount(call, identity);
  // The first showing creates an account with an empty name and binds it. The assignment inside
  // the argument list is complete before bind runs, so the new id is both stored and returned.
  if (account == 0) bind(call, account = createAccount(call.world, "").account, identity);
  return account;
}

Json::Value logInByPlatform(const ServiceCall& call) {
  return tokenJson(call.world, accountOfIdentity(call, call.form.text("sns_id")));
}

// Builds one identity out of whichever of the six fields are filled. With sid "a" and uid "b" it
// is "sid=a\nuid=b\n". The order comes from the list and not from the form, so the same values
// lead to the same account, and the field names keep sid "a" apart from uid "a". If no field is
// filled, the identity stays empty and accountOfIdentity refuses it.
Json::Value logInByChannel(const ServiceCall& call) {
  std::string identity;
  for (const std::string name : {"sid", "uid", "session", "oauth_token", "verifier", "code"}) {
    if (call.form.has(name) && !call.form.text(name).empty()) identity += name + "=" + call.form.text(name) + "\n";
  }
  const Uuid account = accountOfIdentity(call, identity);
  // The "uid" in the reply is the account's own id, not the uid that the channel sent in.
  return with(tokenJson(call.world, account),
              {{"uid", std::to_string(account)}, {"name", "Guest"}, {"access_token", ""}, {"refresh_token", ""}});
}

Json::Value refreshChannelToken(const ServiceCall& call) {
  return with(tokenJson(call.world, accountOfToken(call.world, call.form.text("token"))),
              {{"access_token", ""}, {"refresh_token", ""}});
}

// Binding takes the account's token and its player's session.
Uuid accountInSession(const ServiceCall& call) {
  // Three things have to agree: the account of the token, the "uid" in the form, and a signature
  // made with the session that the account's player holds now. A signature made with an earlier
  // session number therefore fails. A mismatch in "uid" or signature gives the same StaleToken.
  const Uuid account = accountOfToken(call.world, call.form.text("token"));
  const int session = playerOfAccount(call.world, account).session;
  require(call.form.id("uid") == account &&
              call.form.isSigned(call.action, std::to_string(session), call.options.signingKey),
          AccountCode::StaleToken);
  return account;
}

Json::Value bindPlatform(const ServiceCall& call) {
  const Uuid account = accountInSession(call);
  const std::string& identity = call.form.text("sns_id");
  require(!identity.empty(), AccountCode::BadRequest);
  // Repeating a binding that already exists succeeds without a change. This has to stand before
  // the next check, which would otherwise find the platform used and refuse the repeat.
  if (boundAccount(call, identity) == account) return {};
  const bool platformUsed =
      call.world.database.number("SELECT count(*) FROM bindings WHERE account = ? AND platform = ?",
                                 {account, call.form.text("platform")}) > 0;
  // Two cases are refused: the account already has another identity on this platform, or the
  // identity belongs to another account.
  require(!platformUsed && boundAccount(call, identity) == 0, AccountCode::AlreadyBound);
  bind(call, account, identity);
  return {};
}

Json::Value unbindPlatform(const ServiceCall& call) {
  const Uuid account = accountInSession(call);
  Database& database = call.world.database;
  database.run("DELETE FROM bindings WHERE account = ? AND platform = ?", {account, call.form.text("platform")});
  // Runs after the delete, so EXISTS sees just the bindings that would remain. An account with a
  // name can drop its last binding, because a name allows logging in by password; a nameless one
  // needs at least one binding left.
  require(database.number("SELECT name IS NOT NULL OR EXISTS (SELECT 1 FROM bindings WHERE account = ?1) "
                          "FROM accounts WHERE id = ?1",
                          {account}) != 0,
          AccountCode::LastWayIn);
  return {};
}

Json::Value listBindings(const ServiceCall& call) {
  const auto rows = call.world.database.run("SELECT platform, name FROM bindings WHERE account = ? ORDER BY platform",
                                            {accountOfToken(call.world, call.form.text("token"))});
  const auto bindingJson = [](const Database::Row& row) {
    return jsonObject({{"platform", row[0]}, {"name", row[1]}});
  };
  return jsonObject({{"sns", jsonList(rows, bindingJson)}});
}

// Plays the outside platform for the desktop host: each installation is one person on each platform.
Json::Value outsideProfile(const ServiceCall& call) {
  const std::string& device = call.form.text("device");
  require(device.size() >= kShortestDeviceKey, AccountCode::BadRequest);
  // Derived from platform and device alone, so the same installation gets the same uid each time,
  // and a different one on another platform, without anything being stored.
  const std::string uid = fingerprint(call.form.text("platform") + ":" + device).substr(0, kOutsideIdLength);
  return jsonObject({{"name", "Guest " + fingerprint(uid).substr(0, 4)}, {"uid", uid}, {"face", ""}});
}

// One row of the table in runAccountAction: the handler and the signature rule that is applied
// before it runs.
struct AccountAction {
  Json::Value (*run)(const ServiceCall&);
  // The others are signed with a session: their own, which they check, or whichever the game stored last.
  bool signedWithoutSession;
};

// The session that the game stored last may be that of any player who logged in on its machine, or none.
bool isSignedWithSomeSession(const ServiceCall& call) {
  const std::string& key = call.options.signingKey;
  // Tried first because it needs no query. It covers a game that has no session stored.
  if (call.form.isSigned(call.action, "0", key)) return true;
  const auto sessions = call.world.database.run(
      "SELECT json_extract(record, '$.session') FROM players WHERE computer = 0 AND "
      "json_extract(record, '$.session') != 0");
  // Accepts the signature if it fits the session of one such player, and stops at the first fit.
  // This does not show who is asking, so handlers that act for an account still check its token or
  // session themselves.
  return std::ranges::any_of(sessions,
                             [&](const Database::Row& row) { return call.form.isSigned(call.action, row[0], key); });
}

}  // namespace

// Looks up the action, checks its signature and then runs its handler, in that order, so no
// handler sees an unsigned form. An unknown action and a bad signature get the same BadRequest.
// The table is built once, on the first call.
Json::Value runAccountAction(const ServiceCall& call) {
  static const std::map<std::string, AccountAction> actions{
      {"register", {registerAccount, true}},
      {"login", {logIn, true}},
      {"gm_login", {logInAsOperator, true}},
      {"modify_pass", {changePassword, true}},
      {"sns_login", {logInByPlatform, true}},
      {"third_party_login", {logInByChannel, true}},
      {"third_party_refresh_token", {refreshChannelToken, true}},
      {"third_party_getTempCred",
       {[](const ServiceCall&) {
          return jsonObject({{"oauth_token", randomText(16)}});
        },
        true}},
      {"reset_pass", {recoverPassword, false}},
      {"sns_bind", {bindPlatform, false}},
      {"sns_unbind", {unbindPlatform, false}},
      {"get_sns_bind", {listBindings, false}},
      {"outside_profile", {outsideProfile, true}},
  };
  const auto found = actions.find(call.action);
  require(found != actions.end(), AccountCode::BadRequest);
  require(found->second.signedWithoutSession ? call.form.isSigned(call.action, "", call.options.signingKey)
                                             : isSignedWithSomeSession(call),
          AccountCode::BadRequest);
  return found->second.run(call);
}

}  // namespace sandbox
