#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Finds and reads the game's files, from any thread. A relative name is looked up among the downloaded files (by its
/// last part), then under the resource directory, then under the content root.
namespace engine::files {

void setContentRoot(const std::string& folder);
std::string contentRoot();
/// Relative to the content root.
void setResourceDirectory(const std::string& folder);
std::string resourceDirectory();
void setDownloadRoot(const std::string& folder);
void setWritablePath(const std::string& folder);
/// Ends with a slash.
std::string writablePath();

/// The densities that a pack may state; any other, or a value that is no number, is a content warning, and the
/// default stands in for it.
inline constexpr float kDefaultPixelsPerPoint = 1;
inline constexpr float kFewestPixelsPerPoint = 0.25f;
inline constexpr float kMostPixelsPerPoint = 8;

/// What the content's "pack.ini" states; kDefaultPixelsPerPoint when it does not.
float pixelsPerPoint();
/// The same for one picture, which the pack may state apart: one that is always shown smaller has fewer pixels.
float pixelsPerPoint(std::string_view pictureName);

/// The path of an existing file, or nothing; silent.
std::optional<std::string> find(std::string_view name);
inline bool exists(std::string_view name) { return find(name).has_value(); }

/// The whole file. A missing one is a content warning.
std::optional<std::string> read(std::string_view name);
/// Whether the path, should it lie in the writable folder, stays there with every link on its way followed. Paths
/// elsewhere stay where they are. The player's folder holds what anybody may have put there, and the game neither
/// reads nor writes through a link out of it.
bool staysInWritableFolder(const std::string& path);

/// Whether the game may search, check and write the downloads folder: not when it, or a folder on its way, leads out of
/// the player's folder, and then (said once, as a warning) only the game's own content is used.
bool downloadsStayInHome(const std::string& folder);

/// The whole file at exactly this path, a plain file only: a FIFO or a device is never waited on, and in the writable
/// folder a link is never followed out of it. Silent.
std::optional<std::string> readPath(const std::string& path);

/// Added to the name of a file of the player's folder that is kept aside as damaged.
inline constexpr char kDamagedSuffix[] = ".damaged";

/// The whole file at exactly this path, as `readPath` reads it, when it holds at most `limit` bytes. A larger one is
/// damaged, since the game writes none so large, and reading it whole would take as much memory as it holds: it is
/// renamed with kDamagedSuffix added (replacing one kept before), a warning says so, and nothing is returned, as for
/// a missing file.
std::optional<std::string> readPlayerFile(const std::string& path, std::size_t limit);

/// Whether the path names a plain file itself: not a link, nor anything else than a plain file.
bool isPlainFile(const std::filesystem::path& path);

/// The file at exactly this path opened with these flags (those of open), a plain file only: a FIFO's other end is
/// never waited on, and in the writable folder a link is never followed out of it. -1 for anything else. `size`, when
/// given, receives the file's size as it was opened.
int openPlainFile(const std::string& path, int flags, std::size_t* size = nullptr);

/// Writes all the bytes, going on after a short write or an interrupted one; false once a write fails.
bool writeAll(int file, std::string_view bytes);

/// Replaces the file in one step, making its folder if need be. Only its owner can read either.
bool writeAtomically(const std::string& path, std::string_view bytes);
/// Adds the bytes at the end of the plain file, made if need be; nothing is written to anything else.
bool appendTo(const std::string& path, std::string_view bytes);
/// The plain file of this name, emptied or made, open for writing and readable by its owner alone; a link of this name
/// is replaced (its target is left as it is), and a device is opened as it is. -1 for anything else, a FIFO among
/// them, which is never waited on.
int createAnew(const std::string& path);

}  // namespace engine::files
