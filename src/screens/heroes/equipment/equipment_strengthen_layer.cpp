/*
 * Runs a modal dialog that shows a piece at its present and next level and asks the server to
 * strengthen it. init builds empty labels and refreshInfo fills them by tag, both at the start and
 * after each success. The reply callback keeps the result code and posts it; the dialog then stays
 * open for another try, and success and failure alike ask the city to refresh its panel. Only
 * cancelling closes it, which also notifies the equipment screen.
 */
#include "screens/heroes/equipment/equipment_strengthen_layer.h"

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "data/rules/item_rules.h"
#include "net/game_state.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/heroes/equipment/equip_layer.h"
#include "screens/heroes/equipment/equipment_list.h"

namespace tolvar {
namespace {

constexpr int kStrengthened = 1;

enum Tag : int {
  kTagInfo = 1,
  kTagBaseName = 2,
  kTagBaseInfo = 3,
  kTagNextName = 4,
  kTagNextInfo = 5,
  kTagMenu = 6,
  kTagBusy = 20,
  kTagToast = 21,
};

// Does nothing when the tag has no child or the child is not a label, so a wrong tag shows up as
// text that stays empty.
void setText(engine::Node* parent, int tag, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Label*>(parent->getChildByTag(tag))) label->setString(text);
}

}  // namespace

EquipmentStrengthenLayer* EquipmentStrengthenLayer::create(EquipmentState* equipment, int heroId) {
  auto* layer = engine::make<EquipmentStrengthenLayer>();
  return layer->init(equipment, heroId) ? layer : nullptr;
}

bool EquipmentStrengthenLayer::init(EquipmentState* equipment, int heroId) {
  // Without a piece nothing is built, and create passes the refusal on as null.
  if (!equipment) return false;
  equipment_ = equipment;
  heroId_ = heroId;
  addShade();
  uiConfig.addAll(this, {"pBG", "pBG2", "pBG3", "pBG4", "sprArrow"});
  engine::Menu* menu = uiConfig.menu(this, "pMenu", {3, kTagMenu});
  uiConfig.button(menu, "pCancelMenuItem", {this, &EquipmentStrengthenLayer::menuCancelCallback}, "pBMFontCancel",
                  "buttonTip1");
  strengthenButton_ =
      uiConfig.button(menu, "pStrengthenMenuItem", {this, &EquipmentStrengthenLayer::menuStrengthenCallback},
                      "pBMFontStrengthen", "buttonTip2");
  engine::Node* frame = uiConfig.add(this, "sprEquipmentIconFrame", {2});
  uiConfig.icon(frame, "sprEquipmentIcon", equipment->getIcon());
  uiConfig.icon(frame, "sprEquipmentShade", equipment->getShade());
  uiConfig.label(this, "pTtfStrengthenInfo", "", {2, kTagInfo});
  uiConfig.add(this, "sprNameBG");
  uiConfig.label(this, "pTtfBaseNameAndLv", "", {2, kTagBaseName})->setColor(equipment->getColor());
  uiConfig.label(this, "pTtfBaseInfo", "", {2, kTagBaseInfo});
  uiConfig.add(this, "sprNameBG2");
  uiConfig.label(this, "pTtfStrengthenNameAndLv", "", {2, kTagNextName})->setColor(equipment->getColor());
  uiConfig.label(this, "pTtfStrengInfo", "", {2, kTagNextInfo});
  addBusyIndicator({100, kTagBusy});
  addToast({100, kTagToast});
  // Needs the tagged labels and strengthenButton_ to exist already, as it fills the former and may
  // disable the latter.
  refreshInfo();
  makeModal();
  return true;
}

void EquipmentStrengthenLayer::refreshInfo() {
  const EquipmentState& piece = *equipment_;
  const int level = piece.getStrengthen();
  const auto text = [&](const char* key) { return uiConfig.text(key); };
  setText(this, kTagBaseName, nameWithLevel(piece));
  setText(this, kTagBaseInfo, piece.getEquipmentInformation());
  // At the highest level the captions stay without numbers, the next-level texts are emptied and
  // the button is disabled. Returning here also keeps the preview from going past the top: with a
  // count of 10, level 9 previews 10 and level 10 previews nothing.
  if (level >= piece.getStrengthenCount()) {
    setText(this, kTagInfo,
            text("strengthenLv") + "\n" + text("strengthenSuccessRatio") + "\n" + text("strengthenCost"));
    setText(this, kTagNextName, "");
    setText(this, kTagNextInfo, "");
    setButtonEnabled(strengthenButton_, false);
    return;
  }
  const auto factors = rules::StrengthenFactors::of(GameInfo::sharedInfo()->getParameterFile(), piece.getUseLv(),
                                                    piece.getEquipmentType(), piece.getRank());
  // Chance and cost are taken at the present level, since they belong to the step from it: at
  // level 3 the text shows 3 and 4 around the arrow, with the chance and cost for 3.
  setText(this, kTagInfo,
          text("strengthenLv") + std::to_string(level) + languageText("commonTips", "arrow") +
              std::to_string(level + 1) + "\n" + text("strengthenSuccessRatio") +
              std::to_string(rules::strengthenChance(level)) + "%\n" + text("strengthenCost") +
              std::to_string(rules::strengthenCost(factors, level)));
  // A temporary copy with the same ids and one more level lets the usual name and information code
  // describe the next level. The real piece is not changed, and the copy is released when the
  // function ends.
  const auto next = engine::makeRetained<EquipmentState>();
  next->initWithParams(piece.getUuid(), piece.getId(), piece.getCount(), level + 1, piece.getTime(), piece.getLock());
  setText(this, kTagNextName, nameWithLevel(*next));
  setText(this, kTagNextInfo, next->getEquipmentInformation());
}

void EquipmentStrengthenLayer::menuStrengthenCallback() {
  awaitReply(GameState::shareState()->doStrengthenEquipment(equipment_->getUuid(), heroId_, this,
                                                            &EquipmentStrengthenLayer::strengthenEquipmentCallback));
}

void EquipmentStrengthenLayer::menuCancelCallback() {
  // Posted on every cancel, even if nothing was strengthened, whereas the shift dialog posts only
  // after a success.
  EquipLayerViewState::shareViewState()->setUpdateState(EquipLayerViewState::kStrengthenClosed);
  close();
}

void EquipmentStrengthenLayer::strengthenEquipmentCallback(int code) {
  // Stored before posting, so that handleFailure finds this request's code and not the one before.
  errorCode_ = code;
  postReply(code, kStrengthened);
}

void EquipmentStrengthenLayer::handleUpdate(int code) {
  if (code != kStrengthened) return;
  showTip("EquipmentStrengthenLayer", "tip1");
  // The reply hands over only a code, so the new level is read from equipment_ again. Reaching the
  // highest level disables the button here.
  refreshInfo();
  postToCity(city_code::kRefreshPanel);
}

// The callback has kept the code.
void EquipmentStrengthenLayer::handleFailure(int /*result*/) {
  Screen::handleFailure(getErrorCode());
  // A failed roll has cost coin too.
  postToCity(city_code::kRefreshPanel);
}

}  // namespace tolvar
