#pragma once

#include <array>

#include "screens/common/kit/screen.h"

namespace tolvar {

/// The hero screen's attribute panel, with the ways to the hero's history, recall, training and promotion.
class HeroInfoLayer : public Screen {
 public:
  /// Makes the first hero the current one.
  static HeroInfoLayer* create() { return engine::makeWithInit<HeroInfoLayer>(); }
  bool init();

  void update(float dt) override;

 private:
  enum Update { kCountersLoaded = 1, kRecalled = 2 };

  void addFigures();
  void addButtons();
  /// `fromModel` for every refresh after the first.
  void refresh(bool fromModel);
  void handleUpdate(int code) override;

  void menuHeadCallback();
  void menuCallHeroBackCallback();
  void menuExerciseCallback();
  void menuImproveCallback();
  void AttrSoulAddCountCallback(int result, int strengthSteps, int intelligenceSteps, int vitalitySteps,
                                int leadershipSteps, int skillPointSteps);
  void RecallArmyflagCallback(int result) { postReply(result, kRecalled); }

  // The explanations of single attributes, which no button offers.
  void menuCONCallback();
  void menuINTCallback();
  void menuHealthCallback();
  void menuLeadCallback();
  void menuSPCallback();
  void setParameter() {}
  void hideIncreseButton() {}

  Layout layout_{"HeroInfoLayerUIConfig.xml", "HeroInfoLayer"};
  std::array<engine::Node*, 3> markers_{};
  engine::Sprite* portrait_ = nullptr;
  engine::Sprite* shade_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* staticName_ = nullptr;
  engine::Label* hp_ = nullptr;
  engine::Label* soldiers_ = nullptr;
  engine::Label* vitality_ = nullptr;
  engine::Label* leadership_ = nullptr;
  engine::Label* level_ = nullptr;
  engine::Label* strength_ = nullptr;
  engine::Label* intelligence_ = nullptr;
  engine::Label* experience_ = nullptr;
  engine::Label* skillPoints_ = nullptr;
  CommonBarNode* experienceBar_ = nullptr;
  engine::Node* recallButton_ = nullptr;
  engine::Node* recallCaption_ = nullptr;
};

}  // namespace tolvar
