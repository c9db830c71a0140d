/*
 * Fills the route table's entries for the world map, the shop and the screens through which
 * players meet, such as chat, mail and friends. Nearly all are the screens' own functions; only
 * the mail composer goes through a lambda, which passes its handler on.
 */
#include "app/routes/fill_routes.h"
#include "screens/campaign/world_map/map_layer.h"
#include "screens/common/routes.h"
#include "screens/social/achievements/achievement_layer.h"
#include "screens/social/chat/chat_layer.h"
#include "screens/social/daily_reward_layer.h"
#include "screens/social/friends/friend_layer.h"
#include "screens/social/friends/invitation_layer.h"
#include "screens/social/friends/search_player_dialog.h"
#include "screens/social/mail/email_layer.h"
#include "screens/social/mail/send_email_dialog.h"
#include "screens/social/player_info_dialog.h"
#include "screens/social/shop/recharge_dialog.h"
#include "screens/social/shop/shop_layer.h"

namespace tolvar {

void fillSocialRoutes(Routes& routes) {
  routes.worldMapScene = MapLayer::scene;
  routes.playerCard = PlayerInfoDialog::create;
  routes.shop = ShopLayer::create;
  routes.recharge = RechargeDialog::create;
  routes.achievements = AchievementLayer::create;
  routes.salary = DailyRewardLayer::create;
  routes.chat = ChatLayer::create;
  routes.mail = EmailLayer::create;
  // The handler arrives by value, so the route owns its copy and can move it into the dialog; it
  // must not be used here after that.
  routes.mailComposer = [](int receiverId, const std::string& receiverName, bool hideAddFriend,
                           Routes::Handler closed) {
    return SendEmailDialog::create(receiverId, receiverName, hideAddFriend, std::move(closed));
  };
  routes.friends = FriendLayer::create;
  routes.playerSearch = SearchPlayerDialog::create;
  routes.invitation = InvitationLayer::create;
}

}  // namespace tolvar
