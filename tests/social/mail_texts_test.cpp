/*
 * Parses one mail after another from JSON and compares the title of its row and its body with
 * fixed sentences. A table holds what differs between the cases, and a helper wraps that part in
 * the members that stay the same, fills a mail state and hands it to one of the two composing
 * functions. Each text comes from a fresh parse, so composing the title cannot influence the body.
 */
#include "screens/social/mail/mail_texts.h"
#include "net/json.h"
#include "net/parsers/mail_parser.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using MailTexts = ScreenTest;

// The mail text is a run of object members without braces or outer commas, because textsOf puts it
// after a comma and closes the object itself.
struct Composed {
  const char* mail;  // As the server sends it, without the common members.
  const char* row;
  const char* body;
};

// The composer comes in as a function pointer, so that titles and bodies pass through the same
// JSON. The result is returned by value and outlives the document and the mail, which both end
// with this call.
std::string textsOf(const Composed& expected, std::string (*compose)(const EmailState&)) {
  const JsonDocument document(R"({"id":7,"from":9,"name":"Berwin","time":1,"new":1,)" + std::string(expected.mail) +
                              "}");
  MutableEmailState mail;
  mail.setStateFromJson(document.root());
  return compose(mail);
}

// Each type once, with its names and numbers in their places.
TEST_F(MailTexts, EveryTypeReadsAsASentence) {
  // The two entries of type 5 show how members steer the text: both carry level_down_building 3,
  // but the Farm is mentioned just where result is 0 and the city fell. With result 1 the gains of
  // 120 experience and 300 food are told instead. In type 9 the grades 0 and 1 become the names
  // Commoner and Freeholder. The last entry has a type without a text: its brackets and its body
  // stay empty, and its content is not shown.
  const Composed kinds[] = {
      {R"("type":1,"title":"Welcome","content":"The realm is yours.")", "[Herald] Welcome", "The realm is yours."},
      {R"("type":2)", "[Herald] A request of friendship",
       "Lord Berwin wishes to be your friend. Accept, and you can visit each other and see each other's heroes."},
      {R"("type":3)", "[Herald] Friendship sealed", "Lord Berwin has accepted your friendship."},
      {R"("type":4,"title":"hi","content":"there")", "[Berwin] hi", "there"},
      {R"("type":5,"addition":{"general_type":315001,"attack_type":2,"result":0,"attacker_id":9,
          "attacker_name":"Berwin","level_down_building":3})",
       "[Aurel] Your city was plundered",
       "Raiders of Berwin broke through and carried off part of your stores. Your Farm lost a level in the fighting."},
      {R"("type":5,"addition":{"general_type":315001,"attack_type":1,"result":1,"attacker_name":"Berwin",
          "general_exp_add":120,"food_add":300,"level_down_building":3})",
       "[Aurel] Your city stood firm",
       "The army of Berwin tried to take your city, but your defenders threw them back. Aurel gained 120 experience, "
       "and your men took 300 food from the fallen."},
      {R"("type":6,"addition":{"general_type":315001,"npc_type":800002,"result":1})", "[Aurel] ",
       "Your army routed the hill wolves of Ulla the Wolf-Mother at the gate. The road is safe again."},
      {R"("type":7,"addition":{"general_type":315001,"result":0})", "[Aurel] ",
       "Your heroes were defeated. Heal the wounded and try again."},
      {R"("type":8,"addition":{"is_friend":0})", "[Herald] Battle report",
       "[Berwin] met your army in battle. Fight again to settle the matter."},
      {R"("type":9,"addition":{"general_type":315001,"general_level_old":1,"general_level_new":2,"coin_add":500,
          "food_add":300,"general_exp_add":120,"player_exp_add":40,"grade_old":0,"grade_new":1})",
       "[Aurel] Spoils of war",
       "Your campaign has paid off.\nCoin*500;Food*300;Hero experience*120;Experience*120;Prestige*40\n"
       "Hero level: 1 » 2\nYour rank has risen:\nCommoner » Freeholder\n"},
      {R"("type":10,"addition":{"general_type":315001,"other_id":9,"other_name":"Berwin"})",
       "[Aurel] Your holding was attacked", "Word has come that Berwin attacked a city that you hold. Strike back!"},
      {R"("type":11,"addition":{"rank":120})", "[Herald] Arena standing",
       "You were challenged in the arena and now stand at place 120. Challenge back to win your place again."},
      {R"("type":12,"addition":{"money":20,"soul":50})", "[Herald] Arena reward",
       "The masters of the arena send you 20 cash and 50 spirit for your standing."},
      {R"("type":13,"addition":{"general_type":315001,"state_id":1,"soldier_num":400})", "[Aurel] Reedmark is yours",
       "Your banner flies over Reedmark. The people of Reedmark welcome your 400 soldiers."},
      {R"("type":14,"addition":{"general_type":315001,"state_id":2,"other_nickname":"Berwin"})",
       "[Aurel] Dunmoor was lost",
       "The army of Berwin has driven you out of Dunmoor. Gather your strength and win Dunmoor back."},
      {R"("type":15,"content":"unknown")", "[] ", ""},
  };
  for (const Composed& kind : kinds) {
    // The JSON is printed on a failure because the type alone would not tell the two entries of
    // type 5 apart.
    EXPECT_EQ(textsOf(kind, mailRowTitle), kind.row) << kind.mail;
    EXPECT_EQ(textsOf(kind, mailBodyText), kind.body) << kind.mail;
  }
}

}  // namespace
}  // namespace tolvar::test
