// Listing, training, promoting, teaching and dismissing heroes.
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// Types 1 to 5 train an attribute, counted in `trained` at type - 1; this one raises the phalanx
// limit.
constexpr int kPhalanxTraining = 6;

Json::Value listHeroes(const Call& call) {
  const Player& owner = call.world.player(call.form.id("player_id"));
  // Someone who is neither the caller nor a friend gets NotFound, so the reply does not say that
  // the heroes are off limits.
  require(owner.id == call.player.id || contains(call.player.friends, owner.id), Code::NotFound);
  // The set mixes a list of ids with one entry per hero under its id: hero 7 appears as 7 in
  // "general_set" and as the member "7".
  Json::Value set = jsonObject({{"general_set", jsonArray()}});
  for (const Hero& hero : owner.heroes) {
    set["general_set"].append(hero.id);
    set[std::to_string(hero.id)] = heroJson(call.tables, hero);
  }
  return jsonObject({{"player_general", set}});
}

Json::Value dismiss(const Call& call) {
  Player& player = call.player;
  Hero& hero = freeHero(player, call.form.id("general_id"));
  disband(player, hero);
  // What the hero wears goes back to the bag, so three worn pieces need three free slots.
  require(std::ssize(hero.worn) <= freeSlots(player), Code::BagFull);
  player.pieces.insert(player.pieces.end(), hero.worn.begin(), hero.worn.end());
  earn(player.pureSpirit, rules::kPureSpiritForDismissal);
  // Has to stay last: `hero` refers into this list, so its pieces are taken over first and nothing
  // may read it afterwards.
  removeById(player.heroes, hero.id);
  return totalsJson(player);
}

Json::Value trainWithSpirit(const Call& call) {
  Hero& hero = call.hero();
  const int type = call.form.integer("type", 1, kPhalanxTraining);
  int step = 0;
  if (type == kPhalanxTraining) {
    require(hero.phalanxLimit < rules::kMaxPhalanxLimit, Code::AtMaximum);
    // The old limit sets the price and is then raised: going from 4 to 5 is priced by 4.
    step = rules::phalanxSpiritStep(hero.phalanxLimit++);
  } else {
    // Here too the count before this training sets the step: the third training of an attribute
    // passes 2.
    step = rules::nextSpiritStep(hero.trained[static_cast<std::size_t>(type - 1)]++);
  }
  const int cost = known(call.tables->getAddSpriteInfo(step)).getNeedSprite();
  spend(call.player.spirit, cost, Code::NotEnoughSpirit);
  return jsonObject({{"soul_cost", cost}});
}

// These are numbers of trainings, not attribute points. The phalanx limit is kept in its own field
// and is not among them.
Json::Value showTraining(const Call& call) {
  const auto& trained = call.hero().trained;
  return jsonObject({{"force_added", trained[kStr]},
                     {"int_added", trained[kInt]},
                     {"phy_added", trained[kVit]},
                     {"takeslead_added", trained[kLead]},
                     {"mp_added", trained[kSkillPoints]}});
}

Json::Value buySpirit(const Call& call) {
  const int count = call.form.integer("quantity", 1, rules::kMaxSpiritPerPurchase);
  spendCash(call.player, rules::spiritPrice(count));
  earn(call.player.spirit, count);
  return totalsJson(call.player);
}

Json::Value buyPureSpirit(const Call& call) {
  const int count = call.form.integer("num", 1, rules::kMaxPureSpiritAtOnce);
  // Multiplied as 64-bit numbers, so a large count cannot overflow before spendCash sees the
  // price.
  spendCash(call.player, std::int64_t{count} * rules::kPureSpiritPrice);
  earn(call.player.pureSpirit, count);
  return totalsJson(call.player);
}

// Pure spirit beyond what the promotion needs stays with the player.
Json::Value promote(const Call& call) {
  Hero& hero = call.hero();
  // Zero passes the range on purpose of the next check, which answers it with NotEnoughPureSpirit
  // in place of a bad request.
  const int offered = call.form.integer("num", 0, rules::kMaxPureSpiritAtOnce);
  require(offered > 0 && offered <= call.player.pureSpirit, Code::NotEnoughPureSpirit);
  require(hero.quality < rules::kTopPromotedQuality, Code::AtMaximum);
  const int needed = call.tables->getParameter("upgradeHeroGrowth", hero.quality);
  // Takes no more than is missing. With 100 needed and 80 fed earlier, an offer of 50 uses 20 and
  // advances the hero; an offer of 10 uses all 10 and leaves him at 90. The check above keeps the
  // offer positive, as clamp needs a lower bound no higher than the upper one.
  const int fed = std::clamp(needed - hero.promotion, 0, offered);
  call.player.pureSpirit -= fed;
  hero.promotion += fed;
  const bool advanced = hero.promotion >= needed;
  if (advanced) {
    hero.quality = rules::promotedQuality(hero.quality);
    hero.promotion = 0;
  }
  // The attributes are worked out after the change of quality, so the reply shows the promoted
  // hero.
  return with(merged(totalsJson(call.player), attributesJson(HeroStats(call.tables, hero))),
              {{"is_advance", advanced}, {"quality", hero.quality}, {"general_promote_num", hero.promotion}});
}

Json::Value learnSkills(const Call& call) {
  Hero& hero = call.hero();
  const auto choices = call.form.ids("skill_book_data");
  // The list is made of pairs, slot first and book second: "1,40,2,41" puts book 40 in slot 1 and
  // book 41 in slot 2.
  require(choices.size() % 2 == 0, Code::BadRequest);
  for (std::size_t index = 0; index < choices.size(); index += 2) {
    const Uuid slot = choices[index];
    require(slot >= 1 && slot <= rules::kSkillSlots, Code::BadRequest);
    const auto& book = call.tables.treasure(takeOne(call.player, choices[index + 1]));
    // The last slot takes passive skills only, the others active ones only.
    const int fitting =
        slot == rules::kSkillSlots ? tolvar::treasure_type::kPassiveSkillBook : tolvar::treasure_type::kActiveSkillBook;
    require(book.getTreasureType() == fitting, Code::WrongSkillSlot);
    hero.skills[static_cast<std::size_t>(slot - 1)] = book.getSkillId();
  }
  // Checked once all books are placed, so one request may move a skill: with skill 5 in slot 1,
  // books for 5 in slot 2 and 7 in slot 1 pass in either order. Empty slots hold 0 and may repeat.
  for (int skill : hero.skills) require(skill == 0 || std::ranges::count(hero.skills, skill) == 1, Code::SkillKnown);
  return {};
}

// Looks at the heroes the player has now, so dismissing the only one of a type shows that type as
// not open again.
Json::Value heroRecord(const Call& call) {
  const auto entryJson = [&](int type) {
    return jsonObject({{"type", type}, {"open", int{findBy(call.player.heroes, &Hero::type, type) != nullptr}}});
  };
  return jsonObject({{"list", jsonList(call.tables.recruits(), entryJson)}});
}

}  // namespace

GameActions heroActions() {
  return {
      {"get_player_general", listHeroes},
      {"get_general",
       [](const Call& call) {
         return jsonObject({{"general", heroJson(call.tables, call.hero())}});
       }},
      {"del_general", dismiss},
      {"soul_add_attribute", trainWithSpirit},
      {"attr_soul_add_count", showTraining},
      {"purchase_soul", buySpirit},
      {"purchase_stone", buyPureSpirit},
      {"general_promote", promote},
      {"learn_skill", learnSkills},
      {"get_book_generals", heroRecord},
  };
}

}  // namespace sandbox
