#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace sandbox {

/// The SQLite file, reached only through statements with bound parameters. Failures throw `std::runtime_error`.
class Database {
 public:
  using Parameters = std::initializer_list<std::variant<std::int64_t, std::string>>;
  using Row = std::vector<std::string>;

  /// Opens the file, or creates it with its tables, readable by its owner only.
  explicit Database(const std::filesystem::path& file);

  std::vector<Row> run(const char* sql, Parameters parameters = {});

  /// The first column of the first row; 0 or the empty text without a row.
  std::int64_t number(const char* sql, Parameters parameters = {});
  std::string text(const char* sql, Parameters parameters = {});

  /// Undoes the open transaction, if there is one.
  void rollBack() noexcept;

 private:
  [[noreturn]] void fail() const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Creates a file readable by its owner only, and its folder, unless it exists.
void createPrivateFile(const std::filesystem::path& file);
/// Makes the folder and those above it that are missing, each for its owner only.
void createPrivateFolder(const std::filesystem::path& folder);

}  // namespace sandbox
