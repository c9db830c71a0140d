/*
 * Fills the general hospital ward with wounded heroes. The base class is given the names of the
 * layout entries and asks the overrides here for patients, prices and the treatment request, while
 * this class adds a label with the selected hero's hit points.
 */
#include "screens/city/dialogs/hero_hospital_layer.h"

#include "data/hero_state.h"
#include "net/game_state.h"
#include "screens/common/kit/format_text.h"

namespace tolvar {

HeroHospitalLayer::HeroHospitalLayer()
    : HospitalWard({.menu = "pHMenu",
                    .treat = "pHeroCureMenuItem",
                    .treatCaption = "pBMFontHeroCure",
                    .treatAll = "pHeroAllCureMenuItem",
                    .treatAllCaption = "pBMFontHeroAllCure",
                    .arrowLeft = "sprHeroArrowLeft",
                    .arrowRight = "sprHeroArrowRight",
                    .priceCaption = "pBMFontCureTip",
                    .price = "pCureCoin",
                    .priceIcon = "sprCoinIcon3",
                    .total = "pAllCureCoin",
                    .totalIcon = "sprCoinIcon4",
                    .hint = "pTtfTip3",
                    .hintKey = "tip7",
                    .item = "pHeroMenuItem",
                    .card = {"sprHeroIcon", "sprHeroShade", "sprHeroNameBG", "pHeroName"},
                    .listTag = dialog_tag::kHeroList}) {
  layout_.caption(this, "pBMFontInjureHero", "tip5");
  hitPoints_ = layout_.label(this, "pInjuredHeroCount", "", {.tag = dialog_tag::kWoundedHitPoints});
  // The list is first filled here, not in the base constructor, because the overrides are not in
  // force until the base is built. hitPoints_ must also exist by then, as changeSoldierInfo writes
  // to it.
  refreshHeroList();
}

std::vector<HospitalWard::Patient> HeroHospitalLayer::patients() const {
  if (!wounded()) return {};
  const long long pricePerPoint = hospital().get(building_property::kGeneralTreatPrice);
  std::vector<Patient> patients;
  for (const HeroState* hero : wounded()->all<HeroState>()) {
    // A price of 3 per point for a hero with 80 of 120 hit points gives 3 * 40 = 120. The factor
    // is a long long, so the product is computed in that width.
    patients.push_back({hero->getUuid(), CardFace::of(hero), pricePerPoint * (hero->getHpMax() - hero->getHp())});
  }
  return patients;
}

void HeroHospitalLayer::refreshHeroList() { refreshList(); }
engine::MenuCallback HeroHospitalLayer::patientCallback() { return {this, &HeroHospitalLayer::injuredHeroCallback}; }
void HeroHospitalLayer::injuredHeroCallback(engine::Object* item) { select(static_cast<engine::Node*>(item)); }
void HeroHospitalLayer::treateHeroCallback(int result) { postReply(result, kTreated); }

void HeroHospitalLayer::changeSoldierInfo() {
  // With no list, or no hero found under the selected id, the label is emptied so that it does not
  // keep an earlier hero's figures.
  const HeroState* hero = wounded() ? wounded()->get<HeroState>(selectedId()) : nullptr;
  hitPoints_->setString(hero ? ratioText(hero->getHp(), hero->getHpMax()) : "");
}

// Unlike patients, this reads the list without a null check, so it needs a list that the server
// has already sent.
std::vector<int> HeroHospitalLayer::allIds() const { return wounded()->keys(); }

// The price is left to the server.
void HeroHospitalLayer::treat(const std::vector<int>& heroIds, long long) {
  // The hospital's uuid and the heroes' ids go out in one request, whether one hero is treated or
  // several; its reply posts kTreated.
  awaitReply(GameState::shareState()->doTreatHero(hospital().getUuid(), heroIds, this,
                                                  &HeroHospitalLayer::treateHeroCallback));
}

}  // namespace tolvar
