#include "app/update/download_check.h"

#include <fcntl.h>
#include <sys/file.h>
#include <tinyxml.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "app/update/passed_downloads.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/xml_limits.h"
#include "engine/graphics/image.h"
#include "engine/graphics/property_list.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/system/sound.h"
#include "engine/system/sound_bytes.h"
#include "platform/ini_file.h"
#include "platform/kvo_curl.h"
#include "platform/utf8.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

constexpr char kSetAsideFolder[] = "set-aside";
/// In the "set-aside" folder: the bytes of each name that failed their check, or whose check the process did not
/// survive, which a download refuses unread when they come again. A file set aside only because its bytes changed since
/// they passed has no line there: its server bytes are good, and the next update takes them.
constexpr char kRefusedFile[] = ".refused";
constexpr char kChangedFault[] = "has changed since it was checked";
constexpr char kRecordFile[] = "res.txt";
constexpr char kUnfinishedSuffix[] = ".part";
/// Names each file, ended by a zero byte, as its check begins, and adds a lone zero byte once the check has ended, at
/// the start and at the end of a download alike. A process that dies during a check leaves the name of that file last.
constexpr char kCheckingFile[] = ".checking";
/// Past this the marks are damaged: a pass writes a name and two zero bytes for each file, and this holds some 32,000
/// of the longest names (255 bytes), where the marks of a real pass take a few KB.
constexpr std::size_t kLargestMarks = std::size_t{8} << 20;

/// Held by the check of the folder, at the start and at the end of a download alike, so that two processes take turns:
/// neither takes the file whose check the other has begun for one whose check a process did not survive.
constexpr char kLockFile[] = ".lock";
constexpr char kHeldElsewhere[] = "another check holds the downloads folder past the time that it is waited for";

/// How long the folder's lock is waited for, in milliseconds: a check takes a few seconds at the most, and whatever
/// holds the lock longer (a stopped game, any process) must not stop the start.
std::atomic<std::chrono::milliseconds::rep> lockWait{std::chrono::milliseconds(std::chrono::seconds(3)).count()};
constexpr auto kLockRetry = std::chrono::milliseconds(20);
/// Set once a wait ran out, until the lock is taken again: whatever held it so long is not waited for a second time, as
/// every download of a list would hold the title's frames for the whole wait.
std::atomic<bool> waitRanOut{false};

/// The folder's lock, waited for within lockWait. Without a lock file (a folder that cannot hold one) the check goes on
/// alone.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder)
      : file_(engine::files::openPlainFile((folder / kLockFile).string(), O_RDWR | O_CREAT)) {
    const auto wait = waitRanOut ? std::chrono::milliseconds(0) : std::chrono::milliseconds(lockWait.load());
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    while (file_ >= 0 && flock(file_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
        held_ = errno != EWOULDBLOCK;
        break;
      }
      std::this_thread::sleep_for(kLockRetry);
    }
    waitRanOut = !held_;
  }
  ~FolderLock() {
    if (file_ >= 0) close(file_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// False when another holds the lock still.
  bool held() const { return held_; }

 private:
  int file_;
  bool held_ = true;
};

/// The marks of the checks, written to the file at once: a process that is killed keeps what it has written.
class CheckMarks {
 public:
  explicit CheckMarks(const fs::path& path) : file_(engine::files::createAnew(path.string())) {}
  ~CheckMarks() {
    if (file_ >= 0) close(file_);
  }
  CheckMarks(const CheckMarks&) = delete;
  CheckMarks& operator=(const CheckMarks&) = delete;

  void begin(const std::string& name) { write(name + '\0'); }
  void end() { write(std::string(1, '\0')); }

 private:
  void write(const std::string& bytes) {
    if (file_ >= 0 && !engine::files::writeAll(file_, bytes)) close(std::exchange(file_, -1));
  }

  int file_;
};

std::string largerThanAnyDownload() {
  return "is larger than " + std::to_string(kvo::KVOCurl::kMaxFileBytes >> 20) + " MB";
}

// The whole file, when it holds no more than a download may: its size is looked at first, so that a larger one is
// never read, and the read stops at that bound should the file grow meanwhile.
std::optional<std::string> readDownload(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error || size > kvo::KVOCurl::kMaxFileBytes) return std::nullopt;
  return engine::files::readPlayerFile(path, kvo::KVOCurl::kMaxFileBytes);
}

std::string extensionOf(const std::string& name) {
  std::string extension = fs::path(name).extension().string();
  for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return extension;
}

bool isPicture(const std::string& name) {
  const std::string extension = extensionOf(name);
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::optional<std::string> xmlFault(std::string_view bytes) {
  if (auto refusal = engine::xmlRefusal(bytes)) return refusal;
  TiXmlDocument document;
  document.Parse(std::string(bytes).c_str());
  if (document.Error() || !document.RootElement()) return "is not well-formed XML";
  return std::nullopt;
}

// Every frame of a sheet lies within its picture: the one that the game will take for it, when its header tells its
// size, and within the largest picture otherwise.
std::optional<std::string> sheetFault(const std::string& name, const std::string& bytes, Pictures pictures) {
  const auto sheet = engine::PropertyList::parse(bytes);
  if (!sheet || !sheet->has("frames")) return std::nullopt;
  engine::PixelSize picture{engine::kLargestPictureSide, engine::kLargestPictureSide};
  const auto path =
      pictures == Pictures::AsFound ? engine::files::find(engine::sheetPicture(name, *sheet)) : std::nullopt;
  if (path) {
    if (const auto pictureBytes = readDownload(*path)) {
      picture = engine::statedPictureSize(*pictureBytes).value_or(picture);
    }
  }
  for (const auto& [frame, entry] : (*sheet)["frames"].entries) {
    if (!engine::frameFits(entry, picture)) {
      return "has the frame \"" + frame + "\" outside its picture of " + std::to_string(picture.width) + " x " +
             std::to_string(picture.height) + " pixels";
    }
  }
  return std::nullopt;
}

// Whether the last whole page of the stream ends it: a stream cut short on its way, at a page's end, still decodes to
// the end of what it holds, and only the missing mark tells that its end is gone.
bool endsWithItsLastPage(std::string_view bytes) {
  constexpr std::string_view kCapture = "OggS";
  constexpr std::size_t kHeaderBytes = 27;
  constexpr std::size_t kTypePlace = 5;
  constexpr std::size_t kSegmentsPlace = 26;
  constexpr unsigned char kLastPage = 0x04;
  bool ended = false;
  for (std::size_t page = 0; page + kHeaderBytes <= bytes.size() && bytes.substr(page).starts_with(kCapture);) {
    const std::size_t segments = static_cast<unsigned char>(bytes[page + kSegmentsPlace]);
    if (page + kHeaderBytes + segments > bytes.size()) break;
    std::size_t body = 0;
    for (std::size_t segment = 0; segment < segments; ++segment) {
      body += static_cast<unsigned char>(bytes[page + kHeaderBytes + segment]);
    }
    const std::size_t next = page + kHeaderBytes + segments + body;
    if (next > bytes.size()) break;
    ended = (static_cast<unsigned char>(bytes[page + kTypePlace]) & kLastPage) != 0;
    page = next;
  }
  return ended;
}

/// The sounds that the game plays as music, streamed, by their file names. Every other sound is an effect, which the
/// game decodes whole before it plays.
constexpr std::string_view kMusicFiles[] = {"background_music.ogg", "fight_music.ogg"};

bool isMusic(const std::string& name) {
  return std::ranges::find(kMusicFiles, fs::path(name).filename().string()) != std::end(kMusicFiles);
}

// As the game's sound library decodes it: its headers, then its samples, within what the mixer plays and what the game
// plays of it: an effect within engine::Sound::kLongestEffectSeconds, and music within kCheckedSoundSamples, which
// bound the check's work whatever the file states.
std::optional<std::string> soundFault(const std::string& name, std::string_view bytes) {
  engine::SoundBytes source{bytes};
  OggVorbis_File sound;
  // Read straight through, as no seek is offered.
  if (ov_open_callbacks(&source, &sound, nullptr, 0, {engine::SoundBytes::read, nullptr, nullptr, nullptr}) != 0) {
    return "is not a sound";
  }
  constexpr int kSampleBytes = 2;
  const vorbis_info* info = ov_info(&sound, -1);
  std::optional<std::string> fault;
  if (!info || info->channels <= 0 || info->rate <= 0) {
    fault = "is not a sound";
  } else if (info->channels > engine::Sound::kMostChannels) {
    fault = "is a sound of " + std::to_string(info->channels) + " channels, more than the game plays";
  } else if (info->rate < engine::Sound::kLowestRate || info->rate > engine::Sound::kHighestRate) {
    fault = "is a sound at " + std::to_string(info->rate) + " Hz, which the game does not play";
  }
  const bool music = isMusic(name);
  const long mostSamples =
      music || fault ? kCheckedSoundSamples : engine::Sound::kLongestEffectSeconds * info->rate * info->channels;
  std::vector<char> buffer(std::size_t{1} << 14);
  int section = 0;
  for (long decoded = 0; !fault;) {
    const long got = ov_read(&sound, buffer.data(), static_cast<int>(buffer.size()), 0, kSampleBytes, 1, &section);
    if (got == 0) break;
    if (got < 0) fault = "is a sound that does not decode";
    decoded += got / kSampleBytes;
    if (decoded <= mostSamples) continue;
    fault = music ? "is a sound longer than the start checks"
                  : "is an effect longer than " + std::to_string(engine::Sound::kLongestEffectSeconds) +
                        " s, which the game decodes whole";
  }
  ov_clear(&sound);
  if (!fault && !endsWithItsLastPage(bytes)) fault = "is a sound cut short before its end";
  return fault;
}

// As the game reads a table.
std::optional<std::string> tableFault(std::string_view bytes) {
  kvo::KVOIniFile table;
  if (!table.initWithCString(bytes.data(), bytes.size())) {
    return kvo::kNoDataFile;
  }
  if (table.getSectionList().empty()) return "is a table without a section";
  return std::nullopt;
}

std::optional<std::string> pictureFault(std::string_view bytes) {
  const auto size = engine::statedPictureSize(bytes);
  if (!size) return "is not a picture";
  if (size->width > engine::kLargestPictureSide || size->height > engine::kLargestPictureSide) {
    return "is larger than " + std::to_string(engine::kLargestPictureSide) + " pixels a side";
  }
  if (!engine::Image::decode(bytes)) return "is not a picture";
  return std::nullopt;
}

// The file whose check began and did not end, as the marks that a pass left tell it.
std::optional<std::string> unfinishedCheck(const std::string& marksPath) {
  const auto marks = engine::files::readPlayerFile(marksPath, kLargestMarks);
  if (!marks || marks->empty()) return std::nullopt;
  const std::string_view written = std::string_view(*marks).substr(0, marks->size() - (marks->back() == '\0'));
  const std::string_view last = written.substr(written.rfind('\0') + 1);
  if (last.empty() || last.find('/') != std::string_view::npos || last == "." || last == "..") return std::nullopt;
  return std::string(last);
}

// The name that a download has once whole.
std::string wholeName(const std::string& name) {
  return name.ends_with(kUnfinishedSuffix) ? name.substr(0, name.size() - std::string_view(kUnfinishedSuffix).size())
                                           : name;
}

// The record whose write in one step left this file when the process ended in it: the record's name, a dot and six
// letters or digits, as engine::files::writeAtomically names the file that it fills first.
std::optional<std::string_view> unfinishedRecordOf(std::string_view name) {
  constexpr std::size_t kTemporaryLetters = 6;
  for (const std::string_view record : {std::string_view(kRecordFile), std::string_view(PassedDownloads::kFile)}) {
    if (name.size() != record.size() + 1 + kTemporaryLetters || !name.starts_with(record) ||
        name[record.size()] != '.') {
      continue;
    }
    const std::string_view letters = name.substr(record.size() + 1);
    if (std::all_of(letters.begin(), letters.end(),
                    [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); })) {
      return record;
    }
  }
  return std::nullopt;
}

bool isUnfinishedRecord(std::string_view name) { return unfinishedRecordOf(name).has_value(); }

/// The record of the list is also written by the update of a start that runs beside this one, outside the folder's
/// lock, in a few milliseconds: a copy written to this recently may be that write, under way.
constexpr auto kUnfinishedWriteRest = std::chrono::seconds(30);

// Removes the file when a killed write of one of the records left it: the record of what passed is written under the
// folder's lock alone, which this check holds, and the record of the list once its copy has rested.
void removeIfLeftByAKilledWrite(const fs::path& path) {
  const auto record = unfinishedRecordOf(path.filename().string());
  if (!record || !engine::files::isPlainFile(path)) return;
  std::error_code error;
  if (*record == kRecordFile) {
    const auto written = fs::last_write_time(path, error);
    if (error || written + kUnfinishedWriteRest > fs::file_time_type::clock::now()) return;
  }
  fs::remove(path, error);
}

bool isOwnFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(fs::symlink_status(path, error));
}

// The "set-aside" folder as a folder of the downloads' own, made if need be: a link in its place is removed, never
// followed, so that no file leaves the player's folder and no other folder's mode is changed.
bool makeAsideFolder(const fs::path& aside) {
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(aside, error))) fs::remove(aside, error);
  if (!isOwnFolder(aside) && !fs::create_directory(aside, error)) return false;
  fs::permissions(aside, fs::perms::owner_all, fs::perm_options::replace | fs::perm_options::nofollow, error);
  return isOwnFolder(aside);
}

// The names that the list gave, by the names of their files in the downloads folder (the first in name order, where
// two lead to one file).
using ListedNames = std::map<std::string, std::string>;

ListedNames listedNamesOf(const updater::UpdaterMeta& record) {
  ListedNames names;
  for (const auto& [listed, entry] : record.getEntries()) names.emplace(fs::path(listed).filename(), listed);
  return names;
}

// The records that setting a file aside changes, in memory; the caller saves them.
struct Records {
  updater::UpdaterMeta& record;
  const ListedNames& listedNames;
  PassedDownloads& passed;
  PassedDownloads& refused;
};

// Moves the file into the "set-aside" folder under the name it has once whole, or deletes it when it cannot be moved,
// and forgets it in both records: the next update fetches it again. Its bytes are to be refused when they come again
// unless it is set aside only because it changed since it passed: those are noted before the move, so that a process
// that ends between the two refuses bytes that did fail and no others.
void setAside(const std::string& folder, const std::string& name, const std::string& fault, Records records) {
  std::error_code error;
  const fs::path path = fs::path(folder) / name;
  if (!engine::files::isPlainFile(path)) return;
  engine::contentWarning("the downloaded \"" + wholeName(name) + "\" " + fault +
                         "; it is set aside for the shipped one");
  if (fault != kChangedFault && fs::file_size(path, error) <= kvo::KVOCurl::kMaxFileBytes && !error) {
    // A larger one is refused by its size alone.
    if (const auto fingerprint = fingerprintOfFile(path)) {
      records.refused.pass(wholeName(name), {*fingerprint, PassedDownloads::Stage::Start, ""});
    }
  }
  const fs::path aside = fs::path(folder) / kSetAsideFolder;
  const bool asideMade = makeAsideFolder(aside);
  if (asideMade) fs::rename(path, aside / wholeName(name), error);
  if (error || !asideMade) fs::remove(path, error);
  records.passed.forget(name);
  const auto listed = records.listedNames.find(name);
  const auto& entries = records.record.getEntries();
  const auto entry = listed == records.listedNames.end() ? entries.end() : entries.find(listed->second);
  if (entry != entries.end()) records.record.apply({entry->second, updater::Action::Forget});
}

bool isSheet(const std::string& name) { return extensionOf(name) == ".plist"; }

// Whether the file is one that the check judges: a plain file of the folder's own that is none of the check's files
// and none that it passes over.
bool isDownload(const fs::path& path) {
  const std::string name = path.filename().string();
  return engine::files::isPlainFile(path) && name != kRecordFile && name != kCheckingFile && name != kLockFile &&
         name != PassedDownloads::kFile && !name.ends_with(kUnfinishedSuffix) &&
         !name.ends_with(engine::files::kDamagedSuffix) && !isUnfinishedRecord(name);
}

}  // namespace

std::optional<std::string> contentFault(const std::string& name, std::string_view bytes, Pictures pictures) {
  const std::string extension = extensionOf(name);
  if (extension == ".xml" || extension == ".tmx") return xmlFault(bytes);
  if (extension == ".plist") {
    if (auto fault = xmlFault(bytes)) return fault;
    return sheetFault(name, std::string(bytes), pictures);
  }
  if (isPicture(name)) return pictureFault(bytes);
  if (extension == ".ogg") return soundFault(name, bytes);
  if (extension == ".ini") return tableFault(bytes);
  if ((extension == ".txt" || extension == ".fnt") &&
      (bytes.find('\0') != std::string_view::npos || !kvo::is_utf8(bytes))) {
    return "is not a text";
  }
  return std::nullopt;
}

std::optional<std::string> listedNameFault(const std::string& listedName) {
  const std::string name = listedName.substr(listedName.rfind('/') + 1);
  if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos) {
    return "which is no file name";
  }
  if (name == kRecordFile || name == kCheckingFile || name == kLockFile || name == PassedDownloads::kFile ||
      name == kSetAsideFolder || name.ends_with(kUnfinishedSuffix) || name.ends_with(engine::files::kDamagedSuffix) ||
      isUnfinishedRecord(name)) {
    return "which is the updater's own";
  }
  return std::nullopt;
}

std::optional<std::string> downloadFault(const std::string& path, const updater::Entry& entry) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return "cannot be read";
  // The list's second value is carried along and means nothing here: the bytes alone are judged.
  if (size > kvo::KVOCurl::kMaxFileBytes) return largerThanAnyDownload();
  const auto bytes = readDownload(path);
  if (!bytes) return "cannot be read";
  const fs::path folder = fs::path(path).parent_path();
  const FolderLock lock(folder);
  if (!lock.held()) return std::string("cannot be checked: ") + kHeldElsewhere;
  // The same bytes as a file set aside before for its content fail again, or end the process again where its check
  // did.
  const fs::path aside = folder / kSetAsideFolder;
  if (isOwnFolder(aside)) {
    const PassedDownloads refused(aside, kRefusedFile);
    const PassedDownloads::Passed* failed = refused.find(fs::path(entry.name).filename().string());
    if (failed && failed->fingerprint == fingerprintOf(*bytes)) return "is the file set aside before";
  }
  // A process that dies in the check leaves the file's name, and the next start sets the file aside unread.
  const fs::path checking = folder / kCheckingFile;
  std::optional<std::string> fault;
  {
    CheckMarks marks(checking);
    marks.begin(fs::path(path).filename().string());
    // Its sheet's picture may come later in the same update.
    fault = contentFault(entry.name, *bytes, Pictures::Largest);
  }
  fs::remove(checking, error);
  return fault;
}

std::optional<std::size_t> setAsideUnreadableDownloads(const std::string& folder, updater::UpdaterMeta& record) {
  if (!engine::files::downloadsStayInHome(folder)) return 0;
  const FolderLock lock(folder);
  if (!lock.held()) {
    engine::logWarning("update", std::string(kHeldElsewhere) + "; the downloads are not checked now");
    return std::nullopt;
  }
  const std::size_t listedBefore = record.getEntries().size();
  PassedDownloads passed(folder);
  const fs::path aside = fs::path(folder) / kSetAsideFolder;
  PassedDownloads refused(aside, kRefusedFile);
  // A file is judged by the name that the list gave it, where a sheet's picture is found beside it.
  const ListedNames listedNames = listedNamesOf(record);
  const Records records{record, listedNames, passed, refused};
  const fs::path checking = fs::path(folder) / kCheckingFile;
  std::error_code error;
  if (const auto unfinished = unfinishedCheck(checking.string())) {
    setAside(folder, *unfinished, "was being checked when the game last ended", records);
    // Kept at once: should the process end in this pass too, these bytes still cannot end it at every start.
    refused.save();
  }
  fs::remove(checking, error);
  std::vector<fs::path> files;
  std::set<std::string> present;
  for (const auto& file : fs::directory_iterator(folder, error)) {
    const std::string name = file.path().filename().string();
    removeIfLeftByAKilledWrite(file.path());
    if (isDownload(file.path())) {
      files.push_back(file.path());
      present.insert(name);
    }
  }
  // A picture that is gone, like one that is new or set aside, changes what a sheet is measured against.
  bool picturesChanged = false;
  for (const auto& [name, file] : std::map(passed.files())) {
    if (present.contains(name)) continue;
    picturesChanged = picturesChanged || isPicture(name);
    passed.forget(name);
  }
  // Pictures first, so that a sheet is measured against the picture that stays in use.
  std::stable_partition(files.begin(), files.end(),
                        [](const fs::path& path) { return isPicture(path.filename().string()); });
  std::optional<CheckMarks> marks;
  if (!files.empty()) marks.emplace(checking);
  std::size_t checked = 0;
  for (const fs::path& path : files) {
    const std::string name = path.filename().string();
    const PassedDownloads::Passed* known = passed.find(name);
    std::optional<std::string> bytes;
    std::optional<Fingerprint> fingerprint;
    std::optional<std::string> fault;
    // The same stamp as it passed with is the same bytes; another has its bytes read again for their digest.
    const std::string stamp = stampOf(path);
    const bool restamped = known && (known->stamp.empty() || stamp != known->stamp);
    std::error_code sizeError;
    const std::uintmax_t size = fs::file_size(path, sizeError);
    if (known) {
      // Another size is another file, told without reading it.
      const bool resized = !sizeError && size != known->fingerprint.size;
      fingerprint = resized ? std::nullopt : restamped ? fingerprintOfFile(path) : known->fingerprint;
      if (!resized && !fingerprint) {
        fault = "cannot be read";
      } else if (resized || *fingerprint != known->fingerprint) {
        // Not by the game, which records what it downloads: damage that its kind of file may not show.
        fault = kChangedFault;
      }
    }
    const bool due = known && known->stage == PassedDownloads::Stage::Download;
    const bool checkAgain = !known || (!fault && isSheet(name) && (due || picturesChanged));
    if (checkAgain) {
      ++checked;
      marks->begin(name);
      if (!sizeError && size > kvo::KVOCurl::kMaxFileBytes) {
        fault = largerThanAnyDownload();
      } else {
        bytes = readDownload(path.string());
        const auto listed = listedNames.find(name);
        fault = bytes ? contentFault(listed == listedNames.end() ? name : listed->second, *bytes, Pictures::AsFound)
                      : "cannot be read";
      }
      marks->end();
    }
    if (isPicture(name) && (!known || due || fault)) picturesChanged = true;
    if (fault) {
      setAside(folder, name, *fault, records);
    } else if (!known || checkAgain || due || restamped) {
      passed.pass(name, {bytes ? fingerprintOf(*bytes) : *fingerprint, PassedDownloads::Stage::Start, stamp});
    }
  }
  refused.save();
  passed.save();
  if (record.getEntries().size() != listedBefore) record.save();
  marks.reset();
  fs::remove(checking, error);
  return checked;
}

bool everyDownloadPassed(const std::string& folder) {
  if (!engine::files::downloadsStayInHome(folder)) return true;
  const PassedDownloads passed(folder);
  if (unfinishedCheck((fs::path(folder) / kCheckingFile).string())) return false;
  std::error_code error;
  for (const auto& file : fs::directory_iterator(folder, error)) {
    if (!isDownload(file.path())) continue;
    const PassedDownloads::Passed* known = passed.find(file.path().filename().string());
    // What a download's end passed is still to be measured as the start measures it.
    if (!known || known->stage != PassedDownloads::Stage::Start || known->stamp.empty() ||
        known->stamp != stampOf(file.path())) {
      return false;
    }
  }
  return !error;
}

std::chrono::milliseconds setLockWait(std::chrono::milliseconds wait) {
  waitRanOut = false;
  return std::chrono::milliseconds(lockWait.exchange(wait.count()));
}

bool recordDownload(const std::string& path) {
  const fs::path file(path);
  if (!engine::files::downloadsStayInHome(file.parent_path().string())) return false;
  const FolderLock lock(file.parent_path());
  if (!lock.held()) return false;
  PassedDownloads passed(file.parent_path());
  const auto fingerprint = fingerprintOfFile(file);
  if (fingerprint) {
    passed.pass(file.filename().string(), {*fingerprint, PassedDownloads::Stage::Download, stampOf(file)});
  } else {
    passed.forget(file.filename().string());
  }
  return passed.save() && fingerprint;
}

}  // namespace tolvar
