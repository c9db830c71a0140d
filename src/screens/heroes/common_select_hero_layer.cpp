/*
 * Shows hero cards, marks one as chosen and lets a single button dismiss it, send it to an army
 * flag, pick it for a fight or just close, according to mode_. refreshHeroMenu builds the cards
 * and chooses the first; selectHeroCallback moves the border and has refreshHeroInfo fill the
 * labels. The chosen card's tag is the hero's uuid, which links the card to heroes_. Server
 * replies and the confirmation come back through handleUpdate, which finishes the work that
 * menuCallback began.
 */
#include "screens/heroes/common_select_hero_layer.h"

#include "data/hero_state.h"
#include "data/language_mgr.h"
#include "net/game_state.h"
#include "screens/common/heroes/hero_card.h"
#include "screens/common/heroes/skill_names.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/mailboxes/view_states.h"
#include "ui/widgets/dynamic_rect_border.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

using engine::Sprite;

enum Tag {
  kTagMenu = 0,
  kTagCancel = 1,
  kTagFunction = 2,
  kTagCards = 3,
  kTagLeftArrow = 4,
  kTagRightArrow = 5,
  kTagBorder = 6,
  kTagName = 7,  // The six figures and the skills follow.
  kTagConfirmation = 15,
  kTagBusy = 16,
  kTagToast = 17,
};

}  // namespace

CommonSelectHeroLayer* CommonSelectHeroLayer::create(engine::Dictionary* heroes, int mode, JoinedCallback joined,
                                                     int extra) {
  return engine::makeWithInit<CommonSelectHeroLayer>(heroes, mode, std::move(joined), extra);
}

bool CommonSelectHeroLayer::init(engine::Dictionary* heroes, int mode, JoinedCallback joined, int extra) {
  heroes_ = heroes ? heroes : engine::Dictionary::create();
  mode_ = mode;
  joined_ = std::move(joined);
  extra_ = extra;
  useViewState(CommonSelectHeroLayerViewState::shareViewState());

  addShade();
  layout_.addAll(this, {"pBG", "pBG2", "pBG3"});
  addButtons();
  cards_ = layout_.scrollMenu(this, "pHeroMenu", {1, kTagCards});
  ScrollArrows::attach(cards_, layout_.add(this, "sprArrowLeft", {4, kTagLeftArrow}),
                       layout_.add(this, "sprArrowRight", {4, kTagRightArrow}));
  layout_.add(this, "sprHeroNameBG");
  addFigures();
  addBusyIndicator({6, kTagBusy});
  addToast({7, kTagToast});
  // Comes after addFigures because choosing the first card writes to the labels.
  refreshHeroMenu();
  makeModal();
  return true;
}

void CommonSelectHeroLayer::addButtons() {
  engine::Menu* menu = layout_.menu(this, "pMenu", {1, kTagMenu});
  engine::MenuItem* cancel =
      layout_.button(menu, "pCancelMenuItem", {this, &CommonSelectHeroLayer::close}, {2, kTagCancel});
  // The view-only mode shows no cancel button, as its function button already does nothing but
  // close.
  cancel->setVisible(mode_ != kViewOnly);
  // A mode outside this range gets no function button and leaves just cancel.
  if (mode_ < kPickToDismiss || mode_ > kViewOnly) return;

  const char* frame = mode_ == kPickToDismiss ? "u_02_156.png" : "u_02_154.png";
  Sprite* pressed = Sprite::createWithFrameName(frame);
  pressed->setColor(engine::kGray);
  auto* button = layout_.cell(menu, "pFunctionMenuItem", Sprite::createWithFrameName(frame), pressed,
                              {this, &CommonSelectHeroLayer::menuCallback}, {2, kTagFunction});
  const char* key = mode_ == kPickToDismiss ? "delHero" : mode_ == kPickForArmyFlag ? "add" : "back";
  const std::string caption = mode_ == kPickForFight ? languageText("commonTips", "confirm") : layout_.text(key);
  centered(layout_.label(button, "pBMFontFunction", caption));
}

void CommonSelectHeroLayer::addFigures() {
  int tag = kTagName;
  // Tags follow the order of the calls: name 7, the six figures 8 to 13, skills 14. One more label
  // would reach 15, which is kTagConfirmation.
  const auto label = [&](const std::string& entry) { return layout_.label(this, entry, "", {3, tag++}); };
  const auto figure = [&](const std::string& stem) { return label("pTtf" + stem); };
  name_ = label("pTtfHeroName");
  hp_ = figure("Hp");
  soldiers_ = figure("Soldier");
  strength_ = figure("Str");
  intelligence_ = figure("Int");
  vitality_ = figure("Vit");
  leadership_ = figure("Lead");
  layout_.caption(this, "pTtfSkillTip", "skill");
  skills_ = figure("Skill");
}

void CommonSelectHeroLayer::refreshHeroMenu() {
  cards_->removeAllChildren();
  // removeAllChildren has just taken the chosen card away, so the plain pointer must be cleared
  // before selectHeroCallback could use it.
  chosenItem_ = nullptr;
  for (const auto& [uuid, hero] : heroes_->entries<HeroState>()) {
    // Outside the view-only mode a hero that is not free gets no card and so cannot be chosen.
    if (mode_ != kViewOnly && hero->getState() != hero_state::kFree) continue;
    auto* card = engine::SpriteItem::create(createHeroCard(*hero), createHeroCard(*hero),
                                            withButtonSound({this, &CommonSelectHeroLayer::selectHeroCallback}));
    card->setName("heroCard");
    // The uuid becomes the card's tag, by which chosenHero and the dismissal find the hero.
    cards_->addChild(card, 1, uuid);
    if (!chosenItem_) selectHeroCallback(card);
  }
  // Needed when no card was made: the labels would otherwise keep the figures of a hero who is
  // gone.
  refreshHeroInfo();
}

void CommonSelectHeroLayer::selectHeroCallback(engine::Object* card) {
  if (card == chosenItem_) return;
  if (chosenItem_) chosenItem_->removeChildByTag(kTagBorder);
  chosenItem_ = static_cast<Node*>(card);
  addTo(chosenItem_, DynamicRectBorder::rectBorder(kHeroCardSize), {1, kTagBorder})->setAnchorPoint({0, 0});
  refreshHeroInfo();
}

const HeroState* CommonSelectHeroLayer::chosenHero() const {
  return getChosenItem() ? heroes_->get<HeroState>(getChosenItem()->getTag()) : nullptr;
}

void CommonSelectHeroLayer::refreshHeroInfo() {
  const HeroState* chosen = chosenHero();
  // An empty HeroState stands in when nobody is chosen, so name and colour can be read without a
  // check, while show leaves the bare captions.
  const HeroState& hero = chosen ? *chosen : *engine::make<HeroState>();
  const auto show = [&](engine::Label* label, const char* key, const std::string& value) {
    label->setString(layout_.text(key) + (chosen ? value : ""));
  };
  name_->setString(hero.getName());
  name_->setColor(hero.getColor());
  show(hp_, "HP", ratioText(hero.getHp(), hero.getHpMax()));
  show(soldiers_, "soldier", ratioText(hero.getSoldierCount(), hero.getSoldierCountMax()));
  show(strength_, "str", std::to_string(hero.getTotalStr()));
  show(intelligence_, "int", std::to_string(hero.getTotalInt()));
  show(vitality_, "vit", std::to_string(hero.getTotalVit()));
  show(leadership_, "lead", std::to_string(hero.getTotalLead()));

  skills_->setString(skillNames(hero));
}

void CommonSelectHeroLayer::menuCallback() {
  GameState* state = GameState::shareState();
  const HeroState* hero = chosenHero();
  if (mode_ == kPickToDismiss) return hero ? askToDismiss(*hero) : showTip(layout_.text("tip2"));
  if (mode_ == kPickForArmyFlag) {
    // The picker stays open here; it closes when the reply arrives as kJoined.
    if (hero)
      awaitReply(state->doJoinArmyflag(hero->getUuid(), state->getPlayerId(), extra_, this,
                                       &CommonSelectHeroLayer::joinArmyFlagCallback));
    return;
  }
  if (mode_ == kPickForFight && hero) {
    // The uuid is stored first, so that the update state does not announce a hero who is not there
    // yet.
    SelectHeroLayerViewState::shareViewState()->setHeroUuid(hero->getUuid());
    SelectHeroLayerViewState::shareViewState()->setUpdateState(SelectHeroLayerViewState::kHeroPicked);
  }
  close();
}

void CommonSelectHeroLayer::askToDismiss(const HeroState& hero) {
  const auto text = [](const char* key) { return languageText("tavernBuilding", key); };
  std::string question =
      text("tip1") + hero.getName() + "(" + std::to_string(hero.getLv()) + text("tip2") + ")" + text("tip4");
  // The extra sentence joins the question just for a hero who wears something; a null or empty
  // equipment map adds nothing.
  if (hero.getMapEquipmentState() && !hero.getMapEquipmentState()->empty()) question += text("tip3");
  confirm(question, kDismissalConfirmed, {5, kTagConfirmation});
}

void CommonSelectHeroLayer::handleUpdate(int code) {
  switch (code) {
    case kDismissalConfirmed:
      if (getChosenItem())
        awaitReply(GameState::shareState()->doDelHero(getChosenItem()->getTag(), this,
                                                      &CommonSelectHeroLayer::delHeroCallback));
      return;
    case kDismissed:
      TavernDialogViewState::shareViewState()->setUpdateState(TavernDialogViewState::kHeroesChanged);
      // The rebuild also moves the choice to the first card left, or to none.
      refreshHeroMenu();
      return showTip(layout_.text("tip1"));
    case kJoined:
      // Runs before close, so the callback receives a picker that has not yet been closed.
      joined_(this);
      return close();
  }
}

void CommonSelectHeroLayer::handleFailure(int result) {
  // Set first, as the next line reads it back through getErrorCode.
  errorCode_ = result;
  Screen::handleFailure(getErrorCode());
}

}  // namespace tolvar
