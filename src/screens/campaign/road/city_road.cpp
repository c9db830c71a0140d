/*
 * Builds the cities and road marks of the current battle's map from its view table and reveals
 * them along the road. _InitBattleCitys walks the points in order, places each node hidden and
 * gives a city the marks gathered since the city before it. The reveal methods all end in
 * _SetCityVisible, which reads the city's state from the battle model. A city's index is its place
 * in cities_, and tap callbacks use it too, so the order must not change after the build.
 */
#include "screens/campaign/road/city_road.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/rules/army_rules.h"
#include "engine/actions/actions.h"
#include "screens/campaign/road/battle_model.h"

namespace tolvar {
namespace {

using engine::Node;

enum Tag { kGradeTag = 0, kRingTag = 10101, kFlagTag = 10102 };
constexpr int kFlagZ = 10;
constexpr int kRoadMark = 0;

void showAfter(Node* node, float seconds) {
  // Without a delay the node shows at once and no action is run, which lets a map appear complete
  // when it opens.
  if (seconds <= 0) return node->setVisible(true);
  node->runAction(engine::Sequence::create(engine::Delay::create(seconds), engine::Show::create()));
}

}  // namespace

void CityRoad::_SetCityVisible(int index, float interval) const {
  const City& city = cities_.at(static_cast<std::size_t>(index));
  const BattleCityState* state = battleModel().cityState(city.id);
  // A city without a state in the model or a row in the tables stays hidden, together with its
  // road.
  if (!state || !GameInfo::sharedInfo()->getBattleCityInfo(city.id)) return;
  // The delay grows mark by mark. With three marks and an interval of 0.05, the marks show at 0,
  // 0.05 and 0.10 seconds and the city at 0.15.
  float delay = 0;
  for (Node* mark : city.marks) {
    showAfter(mark, delay);
    delay += interval;
  }
  showAfter(city.item, delay);
  if (!state->getFirstTime()) {
    city.grade->setFrameName(BattleModel3Object::changeEvaluateToABCEEFspriteName(state->getEvaluate()));
    city.grade->setVisible(true);
  }
  // The flag goes once the city is passed; a lower grade leaves it standing.
  if (state->getEvaluate() >= rules::kPassingGrade) city.flag->setVisible(false);
}

namespace {

CityRoad::City dressCity(const Layout& layout, Node* item, int cityId) {
  const BattleCityInfo* info = GameInfo::sharedInfo()->getBattleCityInfo(cityId);
  item->setName("city" + std::to_string(cityId));
  layout.label(layout.sprite(item, "titileSprite"), "cityTitleLabel", orEmpty(info, &BattleCityInfo::getCityName));
  Node* ring = layout.sprite(item, "selectedSprite", {.tag = kRingTag});
  ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 35)));
  Node* flag = layout.sprite(item, "flagSprite", {kFlagZ, kFlagTag});
  engine::Sprite* grade = layout.sprite(item, "evaluateSprite", {.tag = kGradeTag});
  grade->setVisible(false);
  // The marks start empty here; _InitBattleCitys hands them over once the city is in the list.
  return {cityId, item, ring, flag, grade, {}};
}

}  // namespace

void CityRoad::_InitBattleCitys(const Layout& layout, Node* map, engine::Menu* menu,
                                const std::function<void(const City&)>& tapped) {
  const BattleViewInfo* view = GameInfo::sharedInfo()->getBattleViewInfo(battleModel().getCurBattleID());
  if (!view) return;
  // Both lists are read at the same index, so the shorter one sets the limit.
  const int points = static_cast<int>(std::min(view->getRoad().size(), view->getPicNameIndex().size()));
  std::vector<Node*> marks;
  // Points and cities are counted apart. Pictures 1, 0, 0, 2 make city 0 at point 0, two marks,
  // and city 1 at point 3, which owns both marks. The loop stops when the city ids run out, so a
  // road after the last city is not built.
  for (int point = 0; point < points && cities_.size() < view->getCityId().size(); ++point) {
    const int picture = view->getPicNameIndex()[point];
    const std::string frame = BattleModel3Object::getCityNameByCityIndex(picture);
    Node* node = nullptr;
    if (picture == kRoadMark) {
      node = addTo(map, engine::Sprite::createWithFrameName(frame), {.tag = point});
      if (point < std::ssize(view->getRotate())) node->setRotation(view->getRotate()[point]);
      // Marks before the first city join no road, so no reveal reaches them and they stay hidden.
      if (!cities_.empty()) marks.push_back(node);
    } else {
      const std::size_t index = cities_.size();
      // The index is captured rather than a pointer, because cities_ may move its elements as it
      // grows. The callback also holds this object's address, so the object must stay in place
      // while the menu can be tapped.
      const auto callback = withButtonSound([this, index, tapped] { tapped(cities_[index]); });
      node = addTo(menu, engine::SpriteItem::createWithFrameNames(frame, frame, callback), {.tag = point});
      cities_.push_back(dressCity(layout, node, view->getCityId()[index]));
      cities_.back().marks = std::exchange(marks, {});
    }
    node->setPosition(view->getRoad()[point]);
    node->setVisible(false);
  }
}

void CityRoad::_SetCompleteCityVisible(float interval) const {
  for (int index = 0; index < std::ssize(cities_); ++index) {
    const BattleCityState* state = battleModel().cityState(cities_[index].id);
    // A city is reached when it has no city before it, or when that one has a passing grade.
    if (state && (state->getPreCityId() == 0 || state->getPreCityEvaluate() >= rules::kPassingGrade)) {
      _SetCityVisible(index, interval);
    }
  }
}

void CityRoad::revealFrom(int first, float interval) const {
  // Every city's delay starts from zero, so the roads grow side by side rather than one after
  // another. An index past the end reveals nothing.
  for (int index = std::max(first, 0); index < std::ssize(cities_); ++index) _SetCityVisible(index, interval);
}

void CityRoad::select(const City* chosen) const {
  // Cities are compared by address, so the argument must point into cities_; a copy would match
  // nothing and hide every ring.
  for (const City& city : cities_) city.ring->setVisible(&city == chosen);
}

const CityRoad::City* CityRoad::find(int cityId) const {
  const auto city = std::ranges::find(cities_, cityId, &City::id);
  return city == cities_.end() ? nullptr : &*city;
}

}  // namespace tolvar
