#pragma once

#include <optional>
#include <string>

#include "app/update/auto_updater.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace tolvar {

/// Asks the update service, offers a newer program when there is one, and shows the download of changed files. Its
/// origin is the middle of the screen.
class AutoUpdateLayer : public engine::Node {
 public:
  AutoUpdateLayer();
  static AutoUpdateLayer* create() { return engine::make<AutoUpdateLayer>(); }

  /// Called when the files are up to date.
  void setTarget(SHttpCallback completed) { completed_ = std::move(completed); }
  void update(float dt) override;
  void startCheckUpdate() {}

  void loadResourcesCallback(int result, int version, const std::string& baseUrl, const std::string& list,
                             bool clientUpdateRequired, int newestClient, const std::string& clientUrl,
                             const std::string& announcementUrl);

  // The updater's callbacks.
  void checkUpdateSCB();
  void checkUpdateFCB(engine::Object* source);
  void progressCallback();
  void updateSCB();
  void updateFCB();
  void endUpdate();

  // The dialogs' buttons.
  void updateConfirmCallback(engine::Object* button);
  void updateCancelCallback(engine::Object* button);
  void updateWithoutWIFICallback();
  void networkTimeoutCallback() { exitCallback(); }
  void exitCallback();

 private:
  struct Offer {
    int version = 0;
    std::string baseUrl;
    std::string list;
    bool clientUpdateRequired = false;
    int newestClient = 0;
    std::string clientUrl;
    std::string announcementUrl;
  };

  void handleReply(int result);
  void checkFiles();
  void addDialog(engine::Node* dialog, int tag);

  AutoUpdater* updater_;
  engine::Label* statusLabel_;
  engine::Label* progressLabel_ = nullptr;
  SHttpCallback completed_;
  Offer offer_;
  std::optional<int> replyResult_;
};

/// The scene's layer between the logo and the title.
class LoadResourcesScene : public engine::ColorLayer {
 public:
  LoadResourcesScene();
  static LoadResourcesScene* createWithLayer() { return engine::make<LoadResourcesScene>(); }
  static engine::Scene* createWithScene() { return engine::Scene::create(createWithLayer()); }

  void loadResourcesCallback();
};

}  // namespace tolvar
