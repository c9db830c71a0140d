/*
 * Builds the rows of a form's text inputs, decides which of them holds the keyboard, and turns the
 * numeric results of the format checks into tips. Derived forms call addFrame and addInput while
 * they are constructed; addInput appends to rows_, which the touch and tab handlers read later.
 * The focus mode given to the constructor decides whether a touch moves the focus when it begins,
 * when it ends as a tap, or not at all.
 */
#include "screens/entry/account_form.h"

#include <cmath>

#include "screens/common/models/account_checks.h"
#include "ui/widgets/cursor_text_field.h"

namespace tolvar {
namespace {

constexpr float kFontSize = 20;
constexpr int kMaxInputUnits = 120;
constexpr float kTapTolerance = 5;
constexpr std::size_t kShortestName = 5, kLongestName = 254;
constexpr std::size_t kShortestPassword = 6, kLongestPassword = 22;

}  // namespace

AccountForm::AccountForm(const std::string& name, Focus focus) : layout_(name + "UIConfig.xml", name), focus_(focus) {
  if (focus == Focus::ByInput) return;
  makeModal();
}

void AccountForm::addFrame(const char* titleEntry, const char* titleKey) {
  layout_.add(this, "scale9SpriteBg");
  if (titleEntry) layout_.caption(this, titleEntry, titleKey);
}

CursorTextField* AccountForm::addInput(const Input& input) {
  engine::Node* background = layout_.sprite(this, input.background, {.tag = input.backgroundTag});
  auto* field = CursorTextField::textFieldWithPlaceHolder(layout_.text(input.placeholderKey), input.font, kFontSize,
                                                          input.masked, focus_ != Focus::ByInput);
  field->setMaxSize(kMaxInputUnits);
  field->setRect({{}, background->getContentSize()});
  field->setAnchorPoint({0, 0});
  field->setPosition(input.position);
  field->keepInside(background->getBoundingBox());
  field->setColor(engine::kBlack);
  // The row is pushed only below, so `next` is the index after it, and the modulo waits until tab
  // is pressed and the final count is known. With three rows the last one stores 3, and 3 % 3
  // leads back to row 0; a lone row attaches itself again. The order of the addInput calls is
  // therefore the tab order.
  field->setTabHandler([this, next = rows_.size() + 1] { rows_[next % rows_.size()].input->myAttachWithIME(); });
  rows_.push_back({background, field});
  return addTo(this, field, {.tag = input.tag});
}

void AccountForm::fill(CursorTextField* input, const std::string& text) {
  // In this order, a masked input ends up showing its mask.
  input->setString(text);
  input->setInputText(text);
}

bool AccountForm::onTouchBegan(const engine::Touch& touch) {
  if (focus_ == Focus::OnTouch) focusAt(touch.location);
  return true;
}

void AccountForm::onTouchEnded(const engine::Touch& touch) {
  const engine::Point travel = touch.location - touch.startLocation;
  // The limit holds for each axis by itself: a touch that drifts by (5, -5) still counts as a tap,
  // while one that drifts by (6, 0) leaves the focus where it was.
  const bool tapped = std::abs(travel.x) <= kTapTolerance && std::abs(travel.y) <= kTapTolerance;
  if (focus_ == Focus::OnTap && tapped) focusAt(touch.location);
}

// Detaches all the inputs before it looks for a hit, so a touch beside the backgrounds leaves none
// of them attached. Where backgrounds overlap, the row added first wins.
void AccountForm::focusAt(engine::Point location) {
  for (const Row& row : rows_) row.input->myDetachWithIME();
  for (const Row& row : rows_) {
    if (row.background->containsWorldPoint(location)) return row.input->myAttachWithIME();
  }
}

// Code 0 means that the text passed; code n picks the nth key. The keys must therefore stand in
// the order of the check's codes, with one for each code it can return, because the index is not
// checked. Code 3 from the password check with the prefix "Old" shows
// "OldPasswordAllCharacterError".
bool AccountForm::accept(int checkCode, const std::string& section, const std::string& keyPrefix,
                         std::initializer_list<const char*> keys) {
  if (checkCode != 0) showTip(section, keyPrefix + keys.begin()[checkCode - 1]);
  return checkCode == 0;
}

bool AccountForm::acceptName(const std::string& name) {
  return accept(AccountChecks::checkUserNameFormat(name, kShortestName, kLongestName), kChecksSection, "",
                {"UserNameIsEmpty", "UserNameHasChineseCharacter", "UserNameFirstCharacterError",
                 "UserNameOtherCharacterError", "UserNameLengthLimite"});
}

// An email shares the length limits of a name, 5 and 254, so a change to those constants moves
// both checks.
bool AccountForm::acceptEmail(const std::string& email) {
  return accept(AccountChecks::checkEmailFormat(email, kShortestName, kLongestName), kChecksSection, "",
                {"EmailIsEmpty", "EmailHasChineseChar", "EmailFormatError", "EmailLengthLimite"});
}

bool AccountForm::acceptPassword(const std::string& password, const std::string& section,
                                 const std::string& keyPrefix) {
  return accept(
      AccountChecks::checkPasswordFormat(password, kShortestPassword, kLongestPassword), section, keyPrefix,
      {"PasswordIsEmpty", "PasswordHasChineseCharacter", "PasswordAllCharacterError", "PasswordLengthNoAllow"});
}

}  // namespace tolvar
