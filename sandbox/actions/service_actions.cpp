// The server list, the stand-in payment and the update service.
#include "sandbox/actions/service_actions.h"

#include <fstream>
#include <sstream>

#include "platform/base64.h"
#include "platform/md5.h"
#include "sandbox/rules/shop.h"
#include "sandbox/rules/wealth.h"
#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr int kServerId = 1;
// The realm has the demo ruler in it from the first start, so it is never new, only open.
constexpr int kOpenServerMark = 0;
constexpr std::size_t kMaxOrderId = 128;
// The update list stores a name's length in a single byte, and 255 is the largest value that fits.
constexpr std::size_t kMaxFileName = 255;
constexpr std::string_view kFilesPath = "files/";

// An order that comes twice is credited once. The price is never read: the pack decides.
Json::Value creditPayment(const ServiceCall& call) {
  // The player is needed before the signature can be checked, because the session is part of what
  // was signed. Session 0 is refused outright, whatever the signature.
  Player& player = call.world.player(call.form.id("uid"));
  // Signed with the player's session, which the request does not carry.
  require(
      player.session != 0 && call.form.isSigned(call.action, std::to_string(player.session), call.options.signingKey),
      AccountCode::StaleToken);
  require(call.form.isShowable("order", kMaxOrderId), AccountCode::BadRequest);
  // The pack is looked up before the order is recorded, so an unknown product does not use up the
  // order's id.
  const MoneyPack& pack = owned(kMoneyPacks, call.form.id("product"));
  // The insert returns a row when the order is new and none when it was ignored as a duplicate, so
  // one statement both tests and records the order.
  if (call.world.database.run("INSERT OR IGNORE INTO orders VALUES (?) RETURNING id", {call.form.text("order")})
          .empty()) {
    return {};
  }
  // The first purchase pays double. This must run before cashBought grows on the next line: a pack
  // of 100 gives 200 the first time and 100 later, while cashBought rises by 100 each time.
  earn(player.cash, player.cashBought == 0 ? 2 * pack.cash : pack.cash);
  earn(player.cashBought, pack.cash);
  return {};
}

// Links are neither followed nor listed, so nothing outside the folder can be reached.
std::map<std::string, fs::path> updateFiles(const Options& options) {
  const fs::path root = options.folder / "updates";
  std::map<std::string, fs::path> files;
  // A missing folder means an empty update list, not an error.
  if (!fs::is_directory(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Names are relative to the folder and use forward slashes on every platform. As map keys they
    // are also sorted, so the list does not depend on the order in which the disk returns its
    // entries.
    const std::string name = entry.path().lexically_relative(root).generic_string();
    if (!entry.is_symlink() && entry.is_regular_file() && name.size() <= kMaxFileName) files[name] = entry.path();
  }
  return files;
}

// Binary mode keeps line endings as they are, which the sizes and hashes in the update list rely
// on. An empty file gives an empty string.
std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Seven hex digits hold 28 bits, at most 268435455, so the number fits a positive int. An eighth
// digit could make std::stoi throw.
int versionOf(const std::string& bytes) { return std::stoi(kvo::md5Hex(bytes).substr(0, 7), nullptr, 16); }

void appendLittleEndian(std::string& bytes, std::size_t value, int size) {
  // The lowest byte goes first and bits beyond the given size are dropped: 258 in two bytes
  // becomes 2, 1.
  for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> (8 * index));
}

}  // namespace

Json::Value runListAction(const ServiceCall& call) {
  require(call.action == "tolvar/servers", AccountCode::BadRequest);
  const Json::Value server = jsonObject({{"server_id", kServerId},
                                         {"server_name", "Hearthvale"},
                                         {"lang", "en"},
                                         {"url", "127.0.0.1"},
                                         {"port", call.options.ports.game},
                                         {"mark", kOpenServerMark},
                                         {"sort_order", 1}});
  return jsonObject({{"server", jsonArray({jsonObject({{"zone", "Homeland"}, {"s", jsonArray({server})}})})},
                     {"msg", "This realm lives on your own computer."}});
}

Json::Value runPaymentAction(const ServiceCall& call) {
  if (call.action == "register.php") return {};  // The install report; nobody counts them.
  require(call.action == "billing_v4/complete.php", AccountCode::BadRequest);
  return creditPayment(call);
}

// The list is a header followed by one record per file: name length, name, version, size. It
// carries no count of files. The game's own version is cut to nine characters before it is parsed,
// so it cannot overflow an int, and text without leading digits gives 0.
Json::Value describeUpdates(const Options& options, const Form& form) {
  const auto files = updateFiles(options);
  std::string list = "KVOFLST";
  appendLittleEndian(list, 1, 2);
  appendLittleEndian(list, 0, 2);
  for (const auto& [name, file] : files) {
    const std::string bytes = bytesOf(file);
    appendLittleEndian(list, name.size(), 1);
    list += name;
    appendLittleEndian(list, static_cast<std::size_t>(versionOf(bytes)), 4);
    appendLittleEndian(list, bytes.size(), 4);
  }
  // Whatever version the game has is the current one.
  const int gameVersion = form.has("game_ver") ? std::atoi(form.text("game_ver").substr(0, 9).c_str()) : 0;
  // The overall version is a hash of the raw list, taken before base64, so a renamed, added or
  // changed file gives a new one.
  return jsonObject({{"ver", versionOf(list)},
                     {"url", "http://127.0.0.1/files"},
                     {"list", updater::base64Encode(list)},
                     {"app_ver", gameVersion},
                     {"app_require_up", "false"},
                     {"app_url", ""},
                     {"note", ""}});
}

std::optional<std::string> readUpdateFile(const Options& options, const std::string& path) {
  if (!path.starts_with(kFilesPath)) return std::nullopt;
  const auto files = updateFiles(options);
  // The rest of the path is matched against the listed names and never joined to the folder:
  // "files/a/b.txt" looks up "a/b.txt". The folder is read again for each download.
  const auto found = files.find(path.substr(kFilesPath.size()));
  if (found == files.end()) return std::nullopt;
  return bytesOf(found->second);
}

}  // namespace sandbox
