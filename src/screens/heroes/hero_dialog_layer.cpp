/*
 * Shows one of three dialogs about the current hero: the biography, the training of five
 * attributes with spirit, or the purchase of spirit. The purchase form also opens on top of the
 * training dialog, when more spirit is asked for or a training is refused. trainingMenu_ tells the
 * two uses apart: if it is null, closing the form closes the whole dialog. A purchase goes from
 * the form to the server, comes back through PurchaseSoulCallback, and handleUpdate then marks the
 * training rows for redrawing.
 */
#include "screens/heroes/hero_dialog_layer.h"

#include "net/game_state.h"
#include "platform/number_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/cursor_text_field.h"

namespace tolvar {
namespace {

// Each training row uses four tags, for its name, value, next value and cost, so five rows fill 4
// to 23, just below kTagTotalPrice. Another row would run into the tags after it.
enum Tag {
  kTagSpiritIcon = 1,
  kTagCountBackground = 2,
  kTagSpirit = 3,
  kTagFirstRow = 4,
  kTagTotalPrice = 24,
  kTagMoreSpirit = 25,  // The five training buttons follow, in the order of SpiritIncreaseType.
  kTagClose = 31,
  kTagTrainingMenu = 32,
  kTagBuyMenu = 33,
  kTagBuyPart = 34,
  kTagCountInput = 35,
  kTagToast = 36,
  kTagBusy = 37,
};

// Handed to Layout as a number to choose among the sets of one layout file, so the order matters.
enum LayoutSet { kHistorySet, kTrainingSet, kBuySet };

struct RowEntries {
  SpiritIncreaseType type;
  const char* prefix;
  const char* buttonCaption;
};
// The order here is the order of the rows on screen. A prefix is both the start of a row's layout
// names and the key of its caption.
constexpr RowEntries kRows[] = {
    {SpiritIncreaseType::Vit, "CON", "CONIncreaseBMF"}, {SpiritIncreaseType::Lead, "LEAD", "LEADIncreaseBMF"},
    {SpiritIncreaseType::Str, "STR", "STRIncreaseBMF"}, {SpiritIncreaseType::Int, "INT", "INTIncreaseBMF"},
    {SpiritIncreaseType::Sp, "SP", "SPBIncreaseMF"},
};

// The training menu gives way to the dialog, which swallows its touches, while spirit is being bought.
constexpr int kPriorityBehindDialog = -118;
// The lower number gets a touch first, so the dialog's own priority has to lie between this and
// the one above.
constexpr int kPriorityBeforeDialog = -138;
constexpr engine::Point kCountInputPosition{409, 284};
constexpr int kCountInputLength = 7;

Layout layoutOf(LayoutSet set) { return Layout("HeroDialogLayerUIConfig.xml", "HeroDialogLayer", set); }

}  // namespace

// Does not call init, which creates the contents of each kind. Only a history dialog already
// receives a node here, a menu with its close button.
HeroDialogLayer* HeroDialogLayer::create(HeroDialogKind kind, const std::string&) {
  auto* dialog = engine::make<HeroDialogLayer>();
  if (kind != HeroDialogKind::History) return dialog;
  auto* button =
      engine::SpriteItem::createWithFrameNames("u_02_21.png", "", {dialog, &HeroDialogLayer::menuCloseCallback});
  button->setAnchorPoint({0, 0});
  button->setPosition(580, 310);
  dialog->addChild(engine::Menu::createAtOrigin({button}), 0, kTagBuyMenu);
  return dialog;
}

bool HeroDialogLayer::init(HeroDialogKind kind) {
  if (kind == HeroDialogKind::History) createHeroHistoryDialog();
  if (kind == HeroDialogKind::Training) createExerciseDialog();
  if (kind == HeroDialogKind::BuySpirit) createGeneralHeartLackDialog();
  addToastAndBusyIndicator(kTagToast, kTagBusy);
  return true;
}

// The texts are written once and no label is kept, so the dialog doesn't follow later changes of
// the hero.
void HeroDialogLayer::createHeroHistoryDialog() {
  const Layout layout = layoutOf(kHistorySet);
  const HeroState& hero = heroModel().hero();
  layout.addAll(this, {"scale9SpriteBg", "scale9SpriteRightInside"});
  layout.label(this, "titleLabel", hero.getName() + layout.text("History"));
  layout.label(this, "label", hero.getBiography());
  layout.button(addTo(this, engine::Menu::createAtOrigin()), "mitClose", {this, &HeroDialogLayer::menuCloseCallback});
  setAnchorPoint({0.5f, 0.5f});
}

// Builds the rows and their buttons, and keeps the labels in spirit_ and rows_ so that showRows
// can refill them. Setting trainingMenu_ marks this dialog as the training one for update and
// closeBuyPart.
void HeroDialogLayer::createExerciseDialog() {
  const Layout layout = layoutOf(kTrainingSet);
  layout.addAll(this, {"scale9SpriteBg", "scale9SpriteBgInside", "sprGeneralHeartBg"});
  layout.add(this, "GeneralHeartSprite", {.tag = kTagSpiritIcon});
  spirit_ = layout.label(this, "GeneralHeartLabel", "", {.tag = kTagSpirit});

  int tag = kTagFirstRow;
  for (const RowEntries& row : kRows) {
    const std::string prefix = row.prefix;
    // Takes the next tag on each call, so the order of the calls below decides which label gets
    // which tag.
    const auto number = [&](const char* entry) { return layout.label(this, prefix + entry, "", {.tag = tag++}); };
    layout.caption(this, prefix + "NameLabel", prefix, {.tag = tag++});
    engine::Label* value = number("NumLabel");
    layout.caption(this, prefix + "ArrowLabel", "Arrow");
    engine::Label* nextValue = number("Num2Label");
    rows_.push_back({row.type, value, nextValue, number("NextStepNeedSpiritLabel")});
  }

  const engine::MenuCallback increase{this, &HeroDialogLayer::menuIncreaseCallback};
  trainingMenu_ = addTo(this, engine::Menu::createAtOrigin(), {.tag = kTagTrainingMenu});
  layout.button(trainingMenu_, "misGeneralHeartIncreaseMenuItem", increase, "GeneralIncreaseHeartBMF", "Add",
                {.tag = kTagMoreSpirit});
  for (const RowEntries& row : kRows) {
    // The tag carries the attribute's type, which menuIncreaseCallback recovers by subtracting
    // kTagMoreSpirit.
    layout.button(trainingMenu_, "mis" + std::string(row.prefix) + "IncreaseMenuItem", increase, row.buttonCaption,
                  "Increase", {.tag = kTagMoreSpirit + static_cast<int>(row.type)});
  }
  layout.button(trainingMenu_, "misCloseMenuItem", {this, &HeroDialogLayer::menuCloseCallback}, {.tag = kTagClose});
  showRows();
}

void HeroDialogLayer::showRows() {
  const HeroModel3Object& model = heroModel();
  spirit_->setString(model.getCurrentSpiritString());
  for (const Row& row : rows_) {
    const auto texts = model.getTrainingTexts(row.type);
    row.value->setString(texts.value);
    row.nextValue->setString(texts.nextValue);
    row.cost->setString(texts.cost);
  }
}

void HeroDialogLayer::update(float dt) {
  heroModel().applyTrainingResults();
  Screen::update(dt);
  using M = HeroModel3Object;
  // The menu is tested first, so a dialog without rows neither takes the flag nor reaches
  // showRows, where spirit_ would be null.
  if (trainingMenu_ && heroModel().takeFlag(&M::getIsNeedUpdateExerciseDialog, &M::setIsNeedUpdateExerciseDialog)) {
    showRows();
  }
}

// Handles the button for more spirit and the five attribute buttons. A tag of 27 means the type
// with value 2. The form opens for the first button or when the model refuses the training.
void HeroDialogLayer::menuIncreaseCallback(engine::Object* sender) {
  const int tag = tagOf(sender);
  const auto type = static_cast<SpiritIncreaseType>(tag - kTagMoreSpirit);
  // The tag test comes first, so the button for more spirit never reaches the model with a type
  // that is no attribute.
  if (tag != kTagMoreSpirit && heroModel().increaseParamBySprite(type) != HeroModel3Object::kTrainingRefused) return;
  trainingMenu_->setTouchPriority(kPriorityBehindDialog);
  createGeneralHeartLackDialog();
}

// The shading layer holds the form and the count input; the buttons stand on the dialog. The total price keeps the
// layout's text until the count first changes.
void HeroDialogLayer::createGeneralHeartLackDialog() {
  const Layout layout = layoutOf(kBuySet);
  buyPart_ = addTo(this, engine::ColorLayer::create({0, 0, 0, 128}), {.tag = kTagBuyPart});
  // The form's nodes are kept because setCount writes the total price and onTouchEnded measures
  // the count's background.
  form_ = addPurchaseForm(layout, buyPart_, {kTagTotalPrice, kTagCountBackground});

  countInput_ = addTo(buyPart_, CursorTextField::textFieldWithPlaceHolder("", "Thonburi", 20), {1, kTagCountInput});
  // Text and string are set together here and in setCount: typedCount reads the input text, so the
  // two must agree.
  countInput_->setInputText("1");
  countInput_->setString("1");
  // Seven digits reach 9999999 at most, which still fits the int that typedCount parses.
  countInput_->setMaxSize(kCountInputLength);
  countInput_->setIsOnlyNum(true);
  countInput_->setAnchorPoint({0, 0});
  countInput_->setPosition(kCountInputPosition);
  countInput_->setColor(engine::kBlack);
  buyMenu_ = addPurchaseButtons(layout, this, [this](PurchaseButton button) { onPurchaseButton(button); });
  buyMenu_->setTag(kTagBuyMenu);
}

// Brings the typed number into the allowed range without changing the field: a typed 0 counts as
// 1.
int HeroDialogLayer::typedCount() const {
  return std::clamp(kvo::from_string<int>(countInput_->getInputText()), 1, rules::kMaxSpiritPerPurchase);
}

// The one place where the count changes after the form has opened. It ends the typing, then writes
// the clamped number and its price, so that the field and the total match.
void HeroDialogLayer::setCount(int count) {
  count = std::clamp(count, 1, rules::kMaxSpiritPerPurchase);
  countInput_->myDetachWithIME();
  countInput_->setInputText(std::to_string(count));
  countInput_->setString(std::to_string(count));
  form_.totalPrice->setString(std::to_string(CaculateMoney(count)));
}

// A touch on the count starts typing, and one elsewhere ends it and corrects the number. Without
// an open form it returns at once, since the form's pointers may be unset or belong to removed
// nodes.
void HeroDialogLayer::onTouchEnded(const engine::Touch& touch) {
  if (!buyPart_) return;
  const engine::Size size = form_.countBackground->getContentSize();
  // The area is twice the background's content size each way: 100 by 20 would answer over 200 by
  // 40.
  const engine::Rect area{form_.countBackground->getPosition(), {size.width * 2, size.height * 2}};
  area.contains(convertToNodeSpace(touch.location)) ? countInput_->myAttachWithIME() : setCount(typedCount());
}

void HeroDialogLayer::onPurchaseButton(PurchaseButton button) {
  switch (button) {
    case PurchaseButton::Plus:
      return menuAddCallback();
    case PurchaseButton::Minus:
      return menuSubCallback();
    case PurchaseButton::Maximum:
      return menuMaxCallback();
    case PurchaseButton::Minimum:
      return menuMinCallback();
    case PurchaseButton::Buy:
      return menuBuySpiritCallback();
    case PurchaseButton::Cancel:
      return menuBackCallback();
  }
}

// The step starts from what is typed now, so a half-finished entry counts. At the maximum,
// setCount clamps the sum and the number stays.
void HeroDialogLayer::menuAddCallback() { setCount(typedCount() + 1); }
void HeroDialogLayer::menuSubCallback() { setCount(typedCount() - 1); }
void HeroDialogLayer::menuMaxCallback() { setCount(rules::kMaxSpiritPerPurchase); }
void HeroDialogLayer::menuMinCallback() { setCount(1); }

void HeroDialogLayer::menuBuySpiritCallback() {
  GameState* state = GameState::shareState();
  playButtonSound();
  // Corrects the field first, so the player sees the very number that is sent. The form stays open
  // while the reply is awaited.
  setCount(typedCount());
  awaitReply(state->doPurchaseSoul(state->getPlayerId(), typedCount(), this, &HeroDialogLayer::PurchaseSoulCallback));
}

void HeroDialogLayer::menuBackCallback() {
  playButtonSound();
  closeBuyPart();
}

void HeroDialogLayer::menuCloseCallback() { close(); }

void HeroDialogLayer::PurchaseSoulCallback(int result) { postReply(result, kPurchased); }

// Leaves the form. Opened alone, it takes the dialog with it; over the training dialog, only the
// form goes and the training buttons get their touches back.
void HeroDialogLayer::closeBuyPart() {
  if (!trainingMenu_) return close();
  trainingMenu_->setTouchPriority(kPriorityBeforeDialog);
  // The keyboard is released while the input still exists, as removing buyPart_ takes the input
  // with it.
  countInput_->myDetachWithIME();
  // The menu hangs on the dialog and not on the shading layer, so it is removed separately. Both
  // pointers become null, and onTouchEnded relies on that for buyPart_.
  std::exchange(buyMenu_, nullptr)->removeFromParent();
  std::exchange(buyPart_, nullptr)->removeFromParent();
}

void HeroDialogLayer::handleUpdate(int code) {
  if (code != kPurchased) return;
  // Asks update to redraw the rows with the new spirit; a dialog that shows only the form has no
  // rows and leaves the flag set.
  heroModel().setIsNeedUpdateExerciseDialog(true);
  postToCity(city_code::kReloadPlayer);
  closeBuyPart();
}

}  // namespace tolvar
