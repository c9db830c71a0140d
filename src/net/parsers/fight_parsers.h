// The wire forms that the kinds of fight share.
#pragma once

#include <array>
#include <tuple>

#include "net/parsers/hero_parser.h"
#include "net/parsers/player_parsers.h"
#include "net/server_action.h"

namespace tolvar {

/// Both sides of a fight that the server has opened, as fresh records; they are empty when there is no reply.
struct OpenedFight {
  enum class Opponent { Other, Npc };

  /// Also refills `statuses` with the player's bonuses.
  OpenedFight(Json reply, engine::Dictionary* statuses, Opponent opponent = Opponent::Other);

  engine::Retained<MutablePlayerState> player;
  engine::Retained<MutableHeroState> hero;
  engine::Retained<MutableHeroState> otherHero;
  engine::Retained<engine::Array> phalanxes;
  engine::Retained<engine::Array> otherPhalanxes;
};

// The two ways of reporting a fight's end; `fight` is the field that names it.
FormFields survivorFields(FormField fight, int outcome, const std::string& alive, const std::string& otherAlive,
                          int heroHp, int otherHeroHp);
FormFields casualtyFields(FormField fight, int outcome, int heroId, const std::string& dead, int heroHp,
                          const std::string& otherDead, const std::string& otherCodes);

/// A settlement record whose `initWithParams` takes the values of these runs, one after the other.
template <class Settlement, class... Runs>
engine::Retained<Settlement> settle(const Runs&... runs) {
  auto settlement = engine::makeRetained<Settlement>();
  std::apply([&](const auto&... values) { settlement->initWithParams(values...); }, std::tuple_cat(runs...));
  return settlement;
}

template <std::size_t count>
std::array<int, count> zeros() {
  return {};
}

template <class... Names>
std::array<int, sizeof...(Names)> numbers(Json reply, Names... members) {
  return {reply.int32(members)...};
}

/// Salary, highest building level, and the hero's level and four attributes after the fight.
std::array<int, 7> growth(Json reply);
/// The lottery's items, the one drawn and the price of another draw.
std::tuple<std::vector<int>, int, int> lottery(Json reply);

}  // namespace tolvar
