#include "app/update/download_check.h"

#include <tinyxml.h>

#include <filesystem>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/xml_limits.h"
#include "engine/graphics/image.h"
#include "platform/kvo_curl.h"
#include "platform/utf8.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

constexpr char kSetAsideFolder[] = "set-aside";
constexpr char kRecordFile[] = "res.txt";
constexpr char kUnfinishedSuffix[] = ".part";

std::string extensionOf(const std::string& name) {
  std::string extension = fs::path(name).extension().string();
  for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return extension;
}

std::optional<std::string> xmlFault(std::string_view bytes) {
  if (auto refusal = engine::xmlRefusal(bytes)) return refusal;
  TiXmlDocument document;
  document.Parse(std::string(bytes).c_str());
  if (document.Error() || !document.RootElement()) return "is not well-formed XML";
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

}  // namespace

std::optional<std::string> contentFault(const std::string& name, std::string_view bytes) {
  const std::string extension = extensionOf(name);
  if (extension == ".xml" || extension == ".plist" || extension == ".tmx") return xmlFault(bytes);
  if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return pictureFault(bytes);
  if ((extension == ".ini" || extension == ".txt" || extension == ".fnt") &&
      (bytes.find('\0') != std::string_view::npos || !kvo::is_utf8(bytes))) {
    return "is not a text";
  }
  return std::nullopt;
}

std::optional<std::string> downloadFault(const std::string& path, const updater::Entry& entry) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return "cannot be read";
  if (size > kvo::KVOCurl::kMaxFileBytes) {
    return "is larger than " + std::to_string(kvo::KVOCurl::kMaxFileBytes >> 20) + " MB";
  }
  if (entry.value2 != 0 && size != entry.value2) {
    return "has " + std::to_string(size) + " bytes where the list states " + std::to_string(entry.value2);
  }
  const auto bytes = engine::files::readPath(path);
  if (!bytes) return "cannot be read";
  return contentFault(entry.name, *bytes);
}

void setAsideUnreadableDownloads(const std::string& folder, updater::UpdaterMeta& record) {
  std::error_code error;
  std::vector<fs::path> files;
  for (const auto& file : fs::directory_iterator(folder, error)) {
    const std::string name = file.path().filename().string();
    if (file.is_regular_file(error) && name != kRecordFile && !name.ends_with(kUnfinishedSuffix)) {
      files.push_back(file.path());
    }
  }
  for (const fs::path& path : files) {
    const std::string name = path.filename().string();
    const auto bytes = engine::files::readPath(path.string());
    std::optional<std::string> fault = bytes ? contentFault(name, *bytes) : "cannot be read";
    if (!fault && bytes && bytes->size() > kvo::KVOCurl::kMaxFileBytes) fault = "is too large";
    if (!fault) continue;
    engine::contentWarning("the downloaded \"" + name + "\" " + *fault + "; it is set aside for the shipped one");
    const fs::path aside = fs::path(folder) / kSetAsideFolder;
    fs::create_directories(aside, error);
    fs::permissions(aside, fs::perms::owner_all, error);
    fs::rename(path, aside / name, error);
    if (error) fs::remove(path, error);
    for (const auto& [listed, entry] : record.getEntries()) {
      if (fs::path(listed).filename() == name) {
        record.action({entry, updater::Action::Forget});
        break;
      }
    }
  }
}

}  // namespace tolvar
