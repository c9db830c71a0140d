/*
 * Opens the SQLite file, creating it and its tables when needed, and runs statements on it. `run`
 * does the work of preparing, binding, stepping and collecting rows as text; `text` and `number`
 * reduce its result to one value. Errors from SQLite go through `fail`, which reads the
 * connection's latest message and so must come before any other call on that connection.
 */
#include "sandbox/state/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace sandbox {
namespace {

constexpr int kBusyTimeoutMs = 3000;  // A second sandbox may share the file.

constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE, email TEXT, password TEXT, recovery TEXT, player INTEGER);
CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, account INTEGER NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS bindings (
  platform TEXT, identity TEXT, name TEXT, account INTEGER NOT NULL, PRIMARY KEY (platform, identity));
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY, nickname TEXT UNIQUE COLLATE NOCASE, computer INTEGER NOT NULL, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS messages (position INTEGER PRIMARY KEY, channel TEXT NOT NULL, message TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY);
COMMIT;
)";

}  // namespace

void createPrivateFolder(const std::filesystem::path& folder) {
  // True only when the folder was just made; one that was already there keeps its permissions.
  if (std::filesystem::create_directories(folder)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
}

void createPrivateFile(const std::filesystem::path& file) {
  createPrivateFolder(file.parent_path());
  if (std::filesystem::exists(file)) return;
  // Leaves an empty file, which SQLite accepts as a new database. Had SQLite created it, the
  // permissions would follow its own wider default.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot create " + file.string());
  ::close(descriptor);
}

Database::Database(const std::filesystem::path& file) : file_(file), connection_(nullptr, sqlite3_close) {
  createPrivateFile(file);
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite usually hands back a connection even when opening fails. It is stored before the check
  // so that `fail` can read its message and it is closed as the exception leaves.
  connection_.reset(connection);
  if (result != SQLITE_OK) fail();
  // Set before the schema runs, which may already have to wait for another process's lock.
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  if (sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

std::vector<Database::Row> Database::run(const char* sql, Parameters parameters) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

  int index = 0;
  for (const auto& parameter : parameters) {
    const auto* text = std::get_if<std::string>(&parameter);
    // Indexes start at 1. The null destructor tells SQLite to use the text in place without
    // copying, which works because the parameters outlive the statement.
    const int result = text ? sqlite3_bind_text64(statement, ++index, text->data(), text->size(), nullptr, SQLITE_UTF8)
                            : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter));
    if (result != SQLITE_OK) fail();
  }

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // NULL becomes the empty text, so callers cannot tell the two apart.
      row.emplace_back(value ? value : "");
    }
  }
  // Also reached when the lock was not freed within the busy timeout.
  if (result != SQLITE_DONE) fail();
  return rows;
}

std::int64_t Database::number(const char* sql, Parameters parameters) {
  const std::string value = text(sql, parameters);
  // A NULL column gives 0 just as a missing row does.
  return value.empty() ? 0 : std::stoll(value);
}

std::string Database::text(const char* sql, Parameters parameters) {
  const auto rows = run(sql, parameters);
  return rows.empty() ? std::string() : rows.front().front();
}

// SQLite reports an error when no transaction is open; ignoring the result makes the call harmless
// then.
void Database::rollBack() noexcept { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

void Database::fail() const { throw std::runtime_error(file_.string() + ": " + sqlite3_errmsg(connection_.get())); }

}  // namespace sandbox
