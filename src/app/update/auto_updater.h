#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "platform/updater_meta.h"

namespace tolvar {

/// A target and one of its member functions; every one of the updater's is handed the updater.
using SHttpCallback = engine::Callback<engine::Object*>;

/// Brings the downloaded files in line with the update service's list, one file at a time, recording each.
class AutoUpdater : public engine::Node {
 public:
  enum ResultCode { kListMerged = 0, kAllDone = 1, kFailed = 2, kNoStorage = 4 };

  AutoUpdater();
  static AutoUpdater* create() { return engine::make<AutoUpdater>(); }
  /// Sets aside the downloaded files that cannot be read. Runs once at the start, before any of them is read. When
  /// another check holds the folder too long and not every download is as it passed, this start uses none of them.
  static void checkDownloads();

  const std::string& getResourcesVersion() const { return record_.getVersion(); }
  /// Works out what has to be done for the service's Base64 list, and calls back.
  void checkSCB(unsigned version, const std::string& baseUrl, const std::string& list, const SHttpCallback& checked);
  void setStateTarget(SHttpCallback progressed) { progressed_ = std::move(progressed); }
  void runUpdate(SHttpCallback finished, SHttpCallback failed);

  bool getNeedUpdate() const { return needUpdate_; }
  /// From 0 to 1.
  float getProgress() const { return progress_; }
  ResultCode getResultCode() const { return resultCode_; }
  /// Null when nothing is left to do.
  const updater::ActionEntry* getCurrentAction() const { return remaining_.empty() ? nullptr : &remaining_.back(); }

  /// Where a file is saved. Dropping the folders of its name also keeps it from leaving the download folder.
  static std::string getFildName(const std::string& name);
  bool isHasSDCard();

  void downLoadCallback(int result) { downloadResult_ = result; }
  // The buttons of a dialog, tagged 2, that asks before downloading.
  void nd91LoadResourceConfirmCallback(engine::Object* button);
  void nd91LoadResourceCancelCallback();
  void update(float dt) override;

 private:
  /// Carries out actions until one has to wait for its download or none is left.
  void excuteAction();
  void finishDownload(int result);
  /// The current action is done.
  void updateSCB();
  /// Leaves the current action, done or dropped, and finishes after the last one.
  void nextAction();
  void updateFCB();
  void saveMeta(const updater::ActionEntry& done) { record_.action(done); }

  updater::UpdaterMeta record_;
  std::vector<updater::ActionEntry> remaining_;
  std::size_t actionCount_ = 0;
  unsigned serverVersion_ = 0;
  std::string baseUrl_;
  std::optional<int> downloadResult_;
  SHttpCallback progressed_;
  SHttpCallback finished_;
  SHttpCallback failed_;
  float progress_ = 0;
  ResultCode resultCode_ = kListMerged;
  bool needUpdate_ = false;
  /// A download failed its check, so the record keeps its old version and the next start asks again.
  bool dropped_ = false;
};

}  // namespace tolvar
