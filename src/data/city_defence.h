#pragma once

namespace tolvar {

/// The state of a city's defence, as the garrison shows it.
struct CityDefence {
  int cityDefence = 0;
  int cityDefenceMax = 0;
  int effect = 0;
  int nextMax = 0;
  int neededCoin = 0;  // the price of reinforcing

  bool operator==(const CityDefence&) const = default;
};

}  // namespace tolvar
