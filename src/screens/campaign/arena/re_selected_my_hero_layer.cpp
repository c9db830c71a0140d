/*
 * Lets the player pick the hero who stands for them in the arena. The base picker is fed the
 * heroes held by the arena model; a choice is kept in chosenId_ and sent to the server, and the
 * reply comes back as the update code kChanged. Only in handleUpdate() is the id written to the
 * model and the layer closed, so choosing alone leaves the model's hero as it was. Texts go
 * through the EditLabel overloads, which find their labels by tag.
 */
#include "screens/campaign/arena/re_selected_my_hero_layer.h"

#include "engine/widgets/label.h"
#include "net/game_state.h"
#include "screens/campaign/arena/ranking_battle_model.h"
#include "screens/common/heroes/skill_names.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

constexpr int kChanged = 1;
constexpr int kToastTag = 23;
constexpr int kBusyTag = 24;
constexpr int kTopZ = 100;

// The rows of figures stand in the order of the Figure enum in showFigures(), because figureTag()
// finds a label by its row index; reorder both together.
constexpr PickerEntries kArenaPickerEntries{
    .backgrounds = {"scale9SpriteBg", "scale9SpriteTop", "scale9SpriteBottom"},
    .namePlate = "IntroduceNameBgSprite",
    .name = "IntroduceNameLabel",
    .figures = {{{"LifeNameLabel", "LifeNumLabel"},
                 {"SoldierNumNameLabel", "SoldierNumNumLabel"},
                 {"StrNameLabel", "StrNumLabel"},
                 {"IntNameLabel", "IntNumLabel"},
                 {"VitNameLabel", "VitNumLabel"},
                 {"LeadNameLabel", "LeadNumLabel"},
                 {"SkillNameLabel", "SkillNumLabel"}}},
    .ok = "misOKMenuItem",
    .close = "misCloseMenuItem",
    .leftArrow = "sprArrowLeft",
    .rightArrow = "sprArrowRight",
    .portrait = "IconSprite",
    .shade = "ShadeSprite",
    .frame = "IconFrameSprite",
    .border = "pRectBorder",
    .cardNamePlate = "NameBGSprite",
    .cardName = "NameLabel",
    .level = "LevelLabel",
    .portraitScale = 0,
    .arrowZ = 0,
};

/// Every hero of the model, in the order in which they were stored.
std::vector<HeroState*> arenaHeroes() {
  const RankingBattleModele3Object& model = arenaModel();
  std::vector<HeroState*> heroes;
  const engine::Dictionary* all = model.getMapPlayerHeroList();
  // The id list gives the order and the dictionary gives the objects. An id without a hero is
  // skipped, so the result can be shorter than the list; with no dictionary it is empty.
  for (const int id : model.getPlayerHeroList()) {
    if (HeroState* hero = all ? all->get<HeroState>(id) : nullptr) heroes.push_back(hero);
  }
  return heroes;
}

}  // namespace

ReSelectedMyHeroLayer::ReSelectedMyHeroLayer()
    : FreeHeroPicker("ReSelectedMyHeroLayer", arenaModel().getMapPlayerHeroList(), arenaHeroes(), kArenaPickerEntries) {
  addToast({kTopZ, kToastTag});
  addBusyIndicator({kTopZ, kBusyTag});
  closeButton()->setCallback({this, &ReSelectedMyHeroLayer::menubackMenuItemCallback});
  // The first hero was shown while this layer was not yet built; show him in this layer's way.
  ReSelectedMyHeroLayer::showFigures(highlightedHero());
}

void ReSelectedMyHeroLayer::menubackMenuItemCallback() {
  playButtonSound();
  close();
}

bool ReSelectedMyHeroLayer::choose(int heroId) {
  chosenId_ = heroId;
  menuOKMenuItemCallback();
  return false;
}

void ReSelectedMyHeroLayer::menuOKMenuItemCallback() {
  GameState* state = GameState::shareState();
  awaitReply(state->doRankBattleChangeGeneral(state->getPlayerId(), chosenId_, this,
                                              &ReSelectedMyHeroLayer::RankBattleChangeGeneralCallback));
}

void ReSelectedMyHeroLayer::RankBattleChangeGeneralCallback(int result) { postReply(result, kChanged); }

void ReSelectedMyHeroLayer::EditLabel(const std::string& text, int tag, engine::Color3 colour) {
  // The cast yields null for a missing child as well as for one that is not a label, so an unknown
  // tag changes nothing.
  if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag))) {
    label->setString(text);
    label->setColor(colour);
  }
}

void ReSelectedMyHeroLayer::EditLabel(const std::string& first, const std::string& second, int tag) {
  EditLabel(first + "/" + second, tag);
}

// The name is white here, where the other pickers give it the hero's colour.
void ReSelectedMyHeroLayer::showFigures(const HeroState* hero) {
  enum Figure { kLife, kSoldiers, kStrength, kIntelligence, kVitality, kLeadership, kSkills, kFigures };
  if (!hero) {
    EditLabel("", kNameTag);
    for (std::size_t figure = 0; figure < kFigures; ++figure) EditLabel("", figureTag(figure));
    return;
  }
  EditLabel(hero->getName(), kNameTag);
  // Hit points of 80 out of 100 reach the label as "80/100".
  EditLabel(hero->getHp(), hero->getHpMax(), figureTag(kLife));
  EditLabel(hero->getSoldierCount(), hero->getSoldierCountMax(), figureTag(kSoldiers));
  EditLabel(hero->getStr(), figureTag(kStrength));
  EditLabel(hero->getInt(), figureTag(kIntelligence));
  EditLabel(hero->getVit(), figureTag(kVitality));
  EditLabel(hero->getLead(), figureTag(kLeadership));
  EditLabel(skillNames(*hero), figureTag(kSkills));
}

void ReSelectedMyHeroLayer::handleFailure(int result) {
  if (result == result::kSessionLost) return FreeHeroPicker::handleFailure(result);
  // The empty text makes the dialog show the error tip for lastResult(); the number passed here is
  // not used.
  showSimpleTipDialog("", result);
}

void ReSelectedMyHeroLayer::handleUpdate(int code) {
  if (code != kChanged) return;
  RankingBattleModele3Object& model = arenaModel();
  // chosenId_ is read before close(), and afterwards only the model is touched, so this method
  // needs nothing of the layer once it is closed.
  model.setMyHeroState(chosenId_);
  close();
  model.setChangeHero(true);
}

}  // namespace tolvar
