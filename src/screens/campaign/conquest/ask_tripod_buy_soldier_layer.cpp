/*
 * Builds a dialog with a count, a slider and two step buttons, and sends a recruiting request for
 * the chosen count. count_ is the value that decides: the buttons and the slider's callback write
 * it, and update() copies it back to the slider, the count label and the cost label. init() must
 * read the kind and its price first, because the pictures, the figures and the slider's limit
 * follow from them. After a purchase handleUpdate() adds the count to the model's tally and raises
 * a flag, which AskTripodLayer::update() polls to redraw its numbers.
 */
#include "screens/campaign/conquest/ask_tripod_buy_soldier_layer.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "net/game_state.h"
#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/common/heroes/formation_look.h"
#include "ui/widgets/common_control_slider.h"

namespace tolvar {
namespace {

using Model = AskTripodModel3Object;

constexpr char kLayoutFile[] = "AskTripodBuySoldierLayerUIConfig.xml";
constexpr char kSection[] = "AskTripodBuySoldierLayer";
constexpr engine::Color3 kTrackTint{132, 88, 52};
constexpr engine::Point kSliderPlace{528, 140.5f};
constexpr int kMostSoldiers = 10000;
constexpr int kStartingValue = 50;
constexpr int kTopZ = 100;

enum Tag {
  kPictureTag,
  kBorderTag,
  kFrameTag,
  kNamePlateTag,
  kNameTag,
  kFirstFigureTag,  // Caption and value of hit points, attack, defence, soldiers held and soldiers to buy.
  // Five pairs of caption and value take the tags 5 to 14, so the next free one is 15; another
  // pair would need this number raised.
  kCostCaptionTag = 15,
  kCostIconTag,
  kCostTag,
  kDownTag,
  kUpTag,
  kSliderTag,
  kCancelTag,
  kCancelCaptionTag,
  kBuyTag,
  kBuyCaptionTag,
  kMenuTag,
  kToastTag,
  kBusyTag,
};
enum Update { kBought = 1 };

GameState& server() { return *GameState::shareState(); }

}  // namespace

bool AskTripodBuySoldierLayer::init() {
  AskTripodModel3Object& model = conquestModel();
  code_ = model.getSelectedBuySoldierType();
  const soldier_kind::Keys keys = soldier_kind::keysOf(TranslateTypeToIndex(code_));
  // An empty key leaves the price at 1, and a missing or smaller value is raised to 1, so
  // maximum() never divides by zero.
  if (*keys.price) price_ = std::max(1, Model::GetIntValue(model.GetStateInfo(), keys.price).value_or(1));

  addShade();
  const Layout layout(kLayoutFile, kSection);
  layout.addAll(this, {"scale9sprite_buy_soldier_background", "scale9sprite_buy_soldier_background_inside"});
  buildSoldier(layout);
  // The menu joins the dialog last, so that its buttons lie over their glows and the slider.
  engine::Retained<engine::Menu> menu = engine::Menu::createAtOrigin();
  auto* down = layout.item(menu, "mis_left_button", [this] { count_ = std::max(0, count_ - 1); }, {.tag = kDownTag});
  // Both of its pictures point the other way; mirroring the button mirrors them about its middle.
  down->setScaleX(-down->getScaleX());
  layout.item(menu, "mis_right_button",
              [this] {
                // With a limit of 40 the count stops there, since 40 >= 41 fails.
                if (slider_->getMaximumValue() >= static_cast<float>(count_ + 1)) ++count_;
              },
              {.tag = kUpTag});
  layout.addAll(this, {"sprite_left_background", "sprite_right_background"});
  buildSlider(layout);
  engine::Node* cancel = layout.button(menu, "mis_cancel_buy_soldier", [this] { close(); }, {.tag = kCancelTag});
  centered(layout.caption(cancel, "bmf_cancel_buy_soldier", "Cancel", {1, kCancelCaptionTag}));
  const auto buy = [this] {
    awaitReply(server().doStateRecruitSoldier(server().getPlayerId(), conquestModel().getSelectStateId(), code_, count_,
                                              this, &AskTripodBuySoldierLayer::StateRecruitSoldierCallback));
  };
  engine::Node* buyButton = layout.button(menu, "mis_buy_soldier", buy, {.tag = kBuyTag});
  centered(layout.caption(buyButton, "bmf_buy_soldier", "BuySoldier", {1, kBuyCaptionTag}));
  addTo(this, menu.get(), {.tag = kMenuTag});
  addToast({kTopZ, kToastTag});
  addBusyIndicator({kTopZ, kBusyTag});
  // Touches beneath would reach the state's own buy buttons, which change the kind that this dialog buys.
  makeModal();
  return true;
}

void AskTripodBuySoldierLayer::buildSoldier(const Layout& layout) {
  // For index 0 no soldier is looked up; the default pictures, an empty name and zero figures are
  // then shown, and the null pointer is never followed.
  const SoldierInfo* soldier = TranslateTypeToIndex(code_) ? soldierInfoOfCode(code_) : nullptr;
  layout.icon(this, "sprite_soldier_icon", soldier ? soldier->getSoldierPicture() : "u_06_13.png",
              {.tag = kPictureTag});
  layout.icon(this, "sprite_soldier_color_shade", soldier ? soldier->getShade() : "u_01_201.png", {.tag = kBorderTag});
  layout.sprite(this, "sprite_soldier_frame", {.tag = kFrameTag});
  layout.sprite(this, "sprite_soldier_name_backgrond", {.tag = kNamePlateTag});
  engine::Label* name = layout.label(this, "lable_soldier_name", soldier ? soldier->getName() : "", {.tag = kNameTag});
  if (soldier) name->setColor(soldier->getColor());

  const soldier_kind::Keys keys = soldier_kind::keysOf(TranslateTypeToIndex(code_));
  const AskTripodModel3Object& model = conquestModel();
  // The record's number plus the model's tally of purchases: 120 in the record and 30 bought show
  // as 150. An empty key gives 0.
  const int held =
      *keys.count ? Model::GetIntValue(model.GetStateInfo(), keys.count).value_or(0) + model.boughtOf(code_) : 0;
  const struct {
    const char* caption;
    const char* key;
    const char* value;
    int number;
  } figures[] = {{"bmf_life_name", "LIFE", "lable_life_number", soldier ? soldier->getHp() : 0},
                 {"bmf_atk_name", "ATK", "lable_atk_number", soldier ? soldier->getAtk() : 0},
                 {"bmf_def_name", "DEF", "lable_def_number", soldier ? soldier->getDef() : 0},
                 {"bmf_soldier_number_name", "SoldierNumber", "lable_soldier_number_number", held}};
  int tag = kFirstFigureTag;
  for (const auto& figure : figures) {
    layout.caption(this, figure.caption, figure.key, {.tag = tag++});
    layout.label(this, figure.value, std::to_string(figure.number), {.tag = tag++});
  }
  layout.caption(this, "bmf_buy_soldier_number_name", "BuySoldierNumber", {.tag = tag++});
  countLabel_ = layout.label(this, "lable_buy_soldier_number_number", "0", {.tag = tag});
  layout.caption(this, "bmf_cost_name", "Cost", {.tag = kCostCaptionTag});
  layout.sprite(this, "sprite_cost_icon", {.tag = kCostIconTag});
  cost_ = layout.label(this, "lable_cost_number", "0", {.tag = kCostTag});
}

void AskTripodBuySoldierLayer::buildSlider(const Layout& layout) {
  engine::Sprite* track = engine::Sprite::createWithFrameName("u_01_325.png");
  // Only the first sprite is tinted; the second uses the same frame in its own colours.
  track->setColor(kTrackTint);
  slider_ = addTo(this,
                  CommonControlSlider::create(track, engine::Sprite::createWithFrameName("u_01_325.png"),
                                              engine::Sprite::createWithFrameName("u_01_28.png")),
                  {.tag = kSliderTag});
  slider_->setPosition(kSliderPlace);
  slider_->setMinimumValue(0);
  // The limit is taken once, from the coins held while the dialog is built, and is the bound that
  // the up button checks too.
  slider_->setMaximumValue(static_cast<float>(maximum()));
  slider_->setValue(kStartingValue);
  // The cast drops the fraction, so a slider at 37.9 gives 37 soldiers.
  slider_->setValueChangedCallback([this] { count_ = static_cast<int>(slider_->getValue()); });
  (void)layout;
}

int AskTripodBuySoldierLayer::maximum() const {
  const PlayerState* player = server().getPlayerState();
  const int coins = player ? player->getCoin() : 0;
  // Whole soldiers only: 1250 coins at a price of 20 allow 62, and never more than kMostSoldiers.
  // Without a player record the limit is 0.
  return std::min(coins / price_, kMostSoldiers);
}

void AskTripodBuySoldierLayer::update(float dt) {
  slider_->setValue(static_cast<float>(count_));
  countLabel_->setString(std::to_string(count_));
  // The product is formed in long long, so the range of int does not limit it; 62 soldiers at 20
  // show 1240.
  cost_->setString(std::to_string(static_cast<long long>(price_) * count_));
  Screen::update(dt);
}

void AskTripodBuySoldierLayer::StateRecruitSoldierCallback(int result) { postReply(result, kBought); }

void AskTripodBuySoldierLayer::handleUpdate(int code) {
  if (code != kBought) return;
  // The tally is raised before the flag, because the screen that answers the flag reads the tally
  // for its counts.
  conquestModel().addBought(code_, count_);
  conquestModel().setIsNeedUpdateBuySoldierInfo(true);
  close();
}

}  // namespace tolvar
