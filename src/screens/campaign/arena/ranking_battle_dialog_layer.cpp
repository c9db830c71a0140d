/*
 * Builds a modal notice in one of three variants and, apart from it, a scene that holds just the
 * arena layer. init picks the variant, the numbered builders supply its text and first button, and
 * createDialog lays out the label and menu they share. The close button and the first button of
 * variants 2 and 3 end in close(), while the first button of variant 1 leaves the notice open.
 */
#include "screens/campaign/arena/ranking_battle_dialog_layer.h"

#include "engine/scene/director.h"
#include "screens/campaign/arena/ranking_battle_layer.h"

namespace tolvar {
namespace {

constexpr char kLayoutFile[] = "RankingBattleDialogLayerUIConfig.xml";
constexpr char kSection[] = "RankingBattleDialogLayer";
constexpr engine::Size kDesignSize{800, 480};

}  // namespace

bool RankingBattleDialogLayer::init(int variant) {
  switch (variant) {
    case 1:
      createDialog1();
      break;
    case 2:
      createDialog2();
      break;
    case 3:
      createDialog3();
      break;
    default:
      break;
  }
  makeModal();
  return true;
}

void RankingBattleDialogLayer::createDialog(int variant, const std::string& text, const char* firstItem,
                                            engine::MenuCallback first) {
  // Variants count from 1 and the layout's sets from 0, so variant 3 reads set 2.
  const Layout layout(kLayoutFile, kSection, variant - 1);
  layout.label(this, "pLabelCompetitorName", text);
  auto* menu = addTo(this, engine::Menu::createAtOrigin());
  layout.button(menu, firstItem, std::move(first));
  layout.button(menu, "mitClose", [this] { menuCloseCallback(); });
}

void RankingBattleDialogLayer::createDialog1() {
  const Layout texts(kLayoutFile, kSection);
  createDialog(1, texts.text("DialogContent1"), "mitOK", [this] { menuFightingOKCallback(); });
}

void RankingBattleDialogLayer::createDialog2() {
  const Layout texts(kLayoutFile, kSection);
  createDialog(2, texts.text("DialogContent2_1") + "XX" + texts.text("DialogContent2_2"), "mitUpdateNow",
               [this] { menuUpdateNowCallback(); });
}

void RankingBattleDialogLayer::createDialog3() {
  const Layout texts(kLayoutFile, kSection);
  createDialog(3, texts.text("DialogContent3_1") + "3" + texts.text("DialogContent3_2"), "mitUpdateNow",
               [this] { menuIncreaseRemainderNumCallback(); });
}

// The button has played its sound; the notice stays.
void RankingBattleDialogLayer::menuFightingOKCallback() {}

engine::Scene* RankingBattleScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  const engine::Size window = engine::Director::shared().getWindowSize();
  // With the anchor at the origin the scale works from the corner, so the 800 by 480 design fills
  // the window: 1600 by 960 gives a factor of 2 on both axes. Each axis has its own factor, so a
  // window of another shape stretches the picture.
  scene->setAnchorPoint({});
  scene->setScaleX(window.width / kDesignSize.width);
  scene->setScaleY(window.height / kDesignSize.height);
  addTo(scene, RankingBattleLayer::create());
  return scene;
}

}  // namespace tolvar
