/*
 * Compares the server's list with the local record and carries out the resulting actions from the
 * back of remaining_, one download at a time. checkSCB must come before runUpdate, as it supplies
 * the address and the actions. excuteAction starts a download, update picks up its result, and
 * finishDownload checks the file, puts it in place and starts the next. nextAction alone removes
 * entries, and with the last one it saves the record and reports the end.
 */
#include "app/update/auto_updater.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>

#include "app/update/dialog_marks.h"
#include "app/update/download_check.h"
#include "app/update/resource_manager.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "platform/base64.h"
#include "platform/kvo_curl.h"

namespace tolvar {
namespace {

constexpr char kRecordFile[] = "res.txt";
/// A download replaces its file only once it is whole.
constexpr char kUnfinishedSuffix[] = ".part";
constexpr int kTagConfirmDialog = 2;

const std::string& downloadRoot() { return ResourceManager::sharedManager()->getRootPath(); }

// The local record of the downloaded files.
updater::UpdaterMeta loadedRecord() {
  // The record is read from wherever the resource manager finds it, but is saved under the
  // download root.
  updater::UpdaterMeta record;
  record.setFileName(ResourceManager::sharedManager()->getResourcePath(kRecordFile));
  record.setSaveFileName(AutoUpdater::getFildName(kRecordFile));
  record.load();
  return record;
}

}  // namespace

AutoUpdater::AutoUpdater() : record_(loadedRecord()) { scheduleUpdate(); }

void AutoUpdater::checkDownloads() {
  updater::UpdaterMeta record = loadedRecord();
  // The second check runs only if the first returns false; either one returning true keeps the
  // downloads in use.
  if (setAsideUnreadableDownloads(downloadRoot(), record) || everyDownloadPassed(downloadRoot())) return;
  // Unchecked, a download may be one that ends the process or shows the player damage: this start does without them.
  engine::logWarning("update", "this start uses none of the downloads, which are not all checked");
  engine::files::setDownloadRoot("");
}

std::string AutoUpdater::getFildName(const std::string& name) {
  // Drops the folders: "plist/a.png" becomes "a.png" under the root. Without a slash, rfind gives
  // npos, which plus 1 wraps to 0, so the whole name is kept.
  return downloadRoot() + "/" + name.substr(name.rfind('/') + 1);
}

bool AutoUpdater::isHasSDCard() {
  if (access("/mnt/sdcard", R_OK | W_OK) != 0) {
    engine::logInfo("update", "No SDCard!");
    resultCode_ = kNoStorage;
    return false;
  }
  ResourceManager::makeNoExistDir("./sdcard/tolvar/");
  return true;
}

void AutoUpdater::checkSCB(unsigned version, const std::string& baseUrl, const std::string& list,
                           const SHttpCallback& checked) {
  serverVersion_ = version;
  baseUrl_ = baseUrl;
  std::istringstream bytes(updater::base64Decode_E(list));
  updater::Updater comparison;
  comparison.run(bytes, record_.getEntries());
  remaining_ = comparison.getActions();
  // Kept apart as the divisor for the progress, since remaining_ shrinks.
  actionCount_ = remaining_.size();
  resultCode_ = kListMerged;
  needUpdate_ = !remaining_.empty();
  checked(this);
}

void AutoUpdater::runUpdate(SHttpCallback finished, SHttpCallback failed) {
  // Both callbacks are stored before anything else, because an empty list or a request that fails
  // to start reports through them too.
  finished_ = std::move(finished);
  failed_ = std::move(failed);
  progressed_(this);
  if (remaining_.empty()) return finished_(this);
  ResourceManager::makeNoExistDir(downloadRoot());
  excuteAction();
}

void AutoUpdater::excuteAction() {
  // Works off entries that need no transfer, forgotten files and refused names, until one has to
  // be downloaded. If that empties the list, nextAction has already reported the end, and nothing
  // is left to do here.
  while (!remaining_.empty()) {
    const updater::ActionEntry& entry = remaining_.back();
    if (entry.action == updater::Action::Forget) {
      updateSCB();
      continue;
    }
    const auto fault = listedNameFault(entry.name);
    if (!fault) break;
    // Its place belongs to the updater, whose records and folders it would replace.
    engine::contentWarning("the list names \"" + entry.name + "\", " + *fault +
                           "; it is not downloaded, and the shipped file stays in use");
    dropped_ = true;
    nextAction();
  }
  if (remaining_.empty()) return;
  const std::string& name = remaining_.back().name;
  if (!GameState::shareState()->doDownload(baseUrl_, name, getFildName(name) + kUnfinishedSuffix, this,
                                           &AutoUpdater::downLoadCallback)) {
    // A request that could not start takes the same path as a failed transfer.
    downLoadCallback(result::kFailed);
  }
}

void AutoUpdater::update(float) {
  if (const auto result = std::exchange(downloadResult_, std::nullopt)) finishDownload(*result);
  if (takeMark(getChildByTag(kTagConfirmDialog)) == kMarkUpdateResources) excuteAction();
}

void AutoUpdater::finishDownload(int result) {
  if (remaining_.empty()) return updateFCB();
  const updater::ActionEntry& entry = remaining_.back();
  const std::string path = getFildName(entry.name);
  const std::string unfinished = path + kUnfinishedSuffix;
  // A file that outgrew the limit ends its transfer as a failure, but it is the file that is at fault.
  std::error_code ignored;
  // On an error file_size returns the largest possible number, which would pass as too large; the
  // test of the error code, made after the call, rules out a missing file.
  const bool tooLarge = std::filesystem::file_size(unfinished, ignored) > kvo::KVOCurl::kMaxFileBytes && !ignored;
  if (result == result::kServiceOk || tooLarge) {
    // A faulty file costs only itself: it is dropped and the next action follows. A failed
    // transfer ends the whole update below.
    if (const auto fault = downloadFault(unfinished, entry)) {
      engine::contentWarning("the download of \"" + entry.name + "\" " + *fault + "; the shipped file stays in use");
      std::remove(unfinished.c_str());
      dropped_ = true;
      nextAction();
      return excuteAction();
    }
  }
  // The rename is tried only after a good result, and puts the whole file in place of the old one
  // in a single step.
  if (result != result::kServiceOk || std::rename(unfinished.c_str(), path.c_str()) != 0) {
    std::remove(unfinished.c_str());
    return updateFCB();
  }
  if (!recordDownload(path)) {
    engine::logWarning("update", "the check's record of \"" + entry.name +
                                     "\" could not be saved; the next start may set it aside and fetch it again");
  }
  updateSCB();
  excuteAction();
}

void AutoUpdater::updateSCB() {
  // Must come before nextAction, which removes this entry from the list.
  saveMeta(remaining_.back());
  nextAction();
}

void AutoUpdater::nextAction() {
  remaining_.pop_back();
  // With four actions, finishing the first leaves three: 1 - 3/4 = 0.25. The count cannot be zero
  // here, as an entry has just been removed.
  progress_ = 1 - static_cast<float>(remaining_.size()) / static_cast<float>(actionCount_);
  progressed_(this);
  if (!remaining_.empty()) return;
  // After a dropped file the record keeps its old version, as this device does not hold all that
  // the server listed. The files that did arrive are saved in it all the same.
  if (!dropped_) record_.setVersion(std::to_string(serverVersion_));
  record_.save();
  resultCode_ = kAllDone;
  finished_(this);
}

void AutoUpdater::updateFCB() {
  engine::logInfo("update", "AutoUpdater::updateFCB");
  resultCode_ = kFailed;
  failed_(this);
}

void AutoUpdater::nd91LoadResourceConfirmCallback(engine::Object* button) {
  // Only leaves a mark; update finds it on the dialog and resumes the actions.
  markDialogOf(button, kMarkUpdateResources, true);
}

void AutoUpdater::nd91LoadResourceCancelCallback() { engine::Director::shared().end(); }

}  // namespace tolvar
