#pragma once

#include "screens/common/kit/layout.h"
#include "ui/widgets/selected_soldier_slide_layer.h"

namespace tolvar {

/// A slide list over the layout's "show_range_*" strings, with cells of "pic_width" by "pic_height".
SelectedSoldierSlideLayer* createSlideList(const Layout& layout, int rows, int columns, int count, bool vertical);

/// What one report of a slide list does to one of its arrows.
enum class ArrowMove { kKeep, kShow, kHide };

/// What one report does to the arrow towards the list's start (left or up) and to the one towards its end.
struct ArrowStep {
  ArrowMove towardsStart;
  ArrowMove towardsEnd;
};

/// What the three reports of a list's position do to its arrows.
struct ArrowSteps {
  ArrowStep atStart;
  ArrowStep atEnd;
  ArrowStep between;
};

/// The arrows point where the list has more: none towards the end it rests at.
inline constexpr ArrowSteps kArrowsFollowList{
    {ArrowMove::kHide, ArrowMove::kShow}, {ArrowMove::kShow, ArrowMove::kHide}, {ArrowMove::kShow, ArrowMove::kShow}};
/// The reports leave the arrows as they are.
inline constexpr ArrowSteps kArrowsStay{
    {ArrowMove::kKeep, ArrowMove::kKeep}, {ArrowMove::kKeep, ArrowMove::kKeep}, {ArrowMove::kKeep, ArrowMove::kKeep}};
/// Every report hides both arrows.
inline constexpr ArrowSteps kArrowsHidden{
    {ArrowMove::kHide, ArrowMove::kHide}, {ArrowMove::kHide, ArrowMove::kHide}, {ArrowMove::kHide, ArrowMove::kHide}};

/// How a screen shows its list's arrows: at opening, and as the list reports where it rests.
struct ArrowRules {
  bool towardsStartShown;
  bool towardsEndShown;
  ArrowSteps steps = kArrowsFollowList;
};

/// A slide list's delegate that shows and hides the list's two arrows as its screen's rules say.
class SlideArrows : public SelectedDelegate {
 public:
  /// `towardsStart` is the left or upper arrow; both take the rules' opening state.
  void setArrows(engine::Node* towardsStart, engine::Node* towardsEnd, const ArrowRules& rules);
  /// The same with both arrows left as the layout shows them.
  void setArrows(engine::Node* towardsStart, engine::Node* towardsEnd, const ArrowSteps& steps);
  /// What the reports do from now on; the arrows stay as they are.
  void setArrowSteps(const ArrowSteps& steps) { steps_ = steps; }

  void hasMoveLeft() override { showArrows(steps_.atStart); }
  void hasMoveTop() override { showArrows(steps_.atStart); }
  void hasMoveRight() override { showArrows(steps_.atEnd); }
  void hasMoveBottom() override { showArrows(steps_.atEnd); }
  void inMiddles() override { showArrows(steps_.between); }

 private:
  void showArrows(const ArrowStep& step);

  engine::Retained<engine::Node> towardsStart_;
  engine::Retained<engine::Node> towardsEnd_;
  ArrowSteps steps_ = kArrowsFollowList;
};

}  // namespace tolvar
