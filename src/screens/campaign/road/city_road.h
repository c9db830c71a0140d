#pragma once

#include <functional>
#include <vector>

#include "screens/common/kit/layout.h"

namespace tolvar {

/// The cities of the current battle and the marks of the roads between them. All start hidden.
class CityRoad {
 public:
  struct City {
    int id;
    engine::Node* item;
    engine::Node* ring;
    engine::Node* flag;
    engine::Sprite* grade;
    /// The road from the city before.
    std::vector<engine::Node*> marks;
  };

  /// The marks go on the map and the cities into the menu, which own them.
  void _InitBattleCitys(const Layout& layout, engine::Node* map, engine::Menu* menu,
                        const std::function<void(const City&)>& tapped);

  /// Shows the cities that the player has reached, each after its road, with `interval` seconds between two marks.
  void _SetCompleteCityVisible(float interval) const;
  /// The same for every city from this index on.
  void revealFrom(int first, float interval) const;
  /// Shows one city after its road, and its grade once it has been fought.
  void _SetCityVisible(int city, float interval) const;
  /// Shows this city's ring and no other; null shows none.
  void select(const City* chosen) const;
  const City* find(int cityId) const;

 private:
  std::vector<City> cities_;
};

}  // namespace tolvar
