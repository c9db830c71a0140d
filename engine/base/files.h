#pragma once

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
/// The whole file at exactly this path; silent.
std::optional<std::string> readPath(const std::string& path);

/// Replaces the file in one step, making its folder if need be. Only its owner can read either.
bool writeAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine::files
