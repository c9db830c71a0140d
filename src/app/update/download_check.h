#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/updater_meta.h"

namespace tolvar {

/// What a sheet's frames are measured against: the largest picture, or the sheet's own picture as the game finds it
/// by the sheet's name (the largest when none is found).
enum class Pictures { Largest, AsFound };

/// The most samples, of all channels together, that the check of music decodes: thirty minutes of stereo at 48 kHz,
/// longer than any music of the game, which is streamed and plays at any length (an effect, decoded whole, is bound
/// far shorter, by engine::Sound::kLongestEffectSeconds). A sound that holds more is set aside,
/// whatever its file states, so that no file sets the check's work: decoding this many samples of one repeated packet
/// of silence (181 KB, the most samples per byte) takes about 1.5 s on one core of a current server processor, once,
/// for a file that then passes or is set aside.
inline constexpr long kCheckedSoundSamples = 1'800L * 48'000 * 2;

/// Why bytes of this file name cannot be read as their kind of file (layouts and lists, sheets, pictures, tables),
/// or nothing when they can. A kind that has no reader of its own is taken as it is.
std::optional<std::string> contentFault(const std::string& name, std::string_view bytes, Pictures pictures);

/// Why a finished download for `entry` must not replace its file: larger than the client takes, the very bytes of the
/// file set aside under its name (unread), or not its kind of file. Nothing is compared with the list's second value.
/// A refused download is not recorded, so that the list's version waits for a later start that takes every file. Its
/// check is marked as the start's checks are.
std::optional<std::string> downloadFault(const std::string& path, const updater::Entry& entry);

/// Why a file that the list names cannot be downloaded: its name, folders dropped as the updater drops them, is no file
/// name, or names one of the check's own files in the downloads folder (its records, marks and lock, its "set-aside"
/// folder), or one that it passes over there (an unfinished download, a damaged file, what a killed write of a record
/// left). Nothing for any other name.
std::optional<std::string> listedNameFault(const std::string& listedName);

/// Moves every downloaded file in `folder` that cannot be read into its "set-aside" folder, so that the shipped one is
/// used, and forgets it in the record so that the next update fetches it again. Warns for each. A file whose check
/// began in an earlier pass or at the end of its download and never ended (the process died in it) is set aside
/// first, unread. A file is checked once: what passed, here or at the end of its download, is remembered by its bytes,
/// and one whose bytes changed since is set aside unread. Each record is written once at the most, and what a killed
/// write of one left is removed. Returns how many files were read and checked as their kind of file, or nothing, with
/// a warning, when another check held the folder past the time that its lock is waited for: then nothing was read or
/// changed, and a download's check refuses its file in the same way.
std::optional<std::size_t> setAsideUnreadableDownloads(const std::string& folder, updater::UpdaterMeta& record);

/// Whether every file of the downloads folder is as it passed the start's check, told from the record of what passed
/// and the folder's stamps of the files alone: nothing is written, and no lock is taken. A start that could not check
/// the folder uses its downloads only then.
bool everyDownloadPassed(const std::string& folder);

/// How long a check waits for another to leave the folder, three seconds unless set; returns the former. Once a wait
/// has run out, later checks of the process try the lock once, without waiting, until they take it again (or the wait
/// is set anew).
std::chrono::milliseconds setLockWait(std::chrono::milliseconds wait);

/// Remembers the file that a download has just written, once it has passed its check, so that the next start does not
/// take it for one changed since it passed. False when it could not be remembered: the next start may then set it aside
/// as changed, and the next update fetches it again and takes it.
[[nodiscard]] bool recordDownload(const std::string& path);

}  // namespace tolvar
