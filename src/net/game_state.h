/*
 * Gives screens one shared object through which they start requests and read what earlier replies
 * left behind. A starter's work is done by the matching static worker, whose exchange waits for
 * the request mutex, talks to the server, enters the gate and calls back. Session facts such as
 * the player's id live apart from the player's caches, so forgetPlayer() can empty the latter and
 * leave the former. Requests are exchanged one after another, so two that are started in a row do
 * not overlap on the wire.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/request_callback.h"
#include "net/request_types.h"
#include "net/result_code.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace tolvar {

class AnnouncementManager;
class AskTripodSettlementState;
class BattleSettlementState;
class BuildingState;
class ChatManager;
class FightSettlementState;
class FriendState;
class HeroState;
class NPCState;
class NpcFightSettlementState;
class OccupyState;
class PlayerState;
class SkyLevelSettlementState;
// The fixed underlying type lets doStartBattle take the enum by value without its definition; the
// definition has to repeat int, or the two will not compile together.
enum class FightType : int;
// Both types stay incomplete here although unique_ptr members hold them, which works because the
// constructor and destructor are defined in game_state.cpp, where the types are known.
struct ServerCache;
struct ServerSession;

/// The one road to the game's services, and the cache of what they have said.
///
/// A starter (`doSomething`) takes the request's arguments, then a target that is kept alive until the reply and a
/// callback; both may be null. It returns at once: 1, and the callback comes exactly once, on the worker's thread and
/// inside the gate, with a code of result_code.h; or 0, and no callback comes. On failure the data are null, empty or
/// 0, and cached containers are unchanged. Retain what is kept beyond the callback: a fresh record dies after it, and a
/// cached one with the next reply that refills its container.
class GameState {
 public:
  using Array = engine::Array;
  using Dictionary = engine::Dictionary;
  using Target = engine::Object*;
  using Str = const std::string&;
  using Ints = const std::vector<int>&;
  // Exchange::finish() passes the code first and the data after it, so a signature here starts
  // with the code and lists the data in the order in which the worker hands them to finish().
  template <class Signature>
  using Callback = RequestCallback<Signature>;
  using CodeCallback = Callback<void(int code)>;
  using TokenCallback = Callback<void(int code, Str token)>;
  /// The reply's members under their names, every number as an engine::Text.
  using WholeReplyCallback = Callback<void(int code, Dictionary* reply)>;

  /// The first call must come from the main thread.
  static GameState* shareState();
  /// Waits for the request that is being exchanged; those still waiting for their turn end without a callback.
  static void purgeSharedState();
  /// Requests that were started and whose callback has not returned yet.
  static int requestsInFlight();

  /// Starts the caches of the player afresh, empty, as they are before a first log-in; the session stays. Called by
  /// `PlayerScope::startAfresh`, with the rest of what belongs to one player.
  void forgetPlayer();

  // The client's id of the player; commonFields() turns it into the server's player_id through
  // uuid() for actions that ask for the local player.
  int getPlayerId() const;
  // Changes the session and nothing else: the cached player, heroes and buildings stay those of
  // the former id until forgetPlayer() or new replies replace them.
  void setPlayerId(int playerId);
  int getSelectedServerId() const;
  // Stores the id without touching the session's gameHost and gamePort, which are what send() uses
  // to reach a game server.
  void setSelectedServerId(int serverId);

  /// Null until the first `doLoadInfoPlayer` has succeeded; the same record from then on.
  PlayerState* getPlayerState() const;
  std::string getNickName() const;
  // A 0 means either a full bag or no cached player; ask getPlayerState() when the difference
  // matters.
  int getPlayerPackageRemainCount() const;
  // This and the container getters below hand out the cache's own containers and not copies, so
  // the contents can change with a later reply.
  Dictionary* getMapPlayerHeroList() const;      ///< HeroState by client id
  Dictionary* getMapPlayerBuildingList() const;  ///< BuildingState by client id
  Dictionary* getMapInjureSoldierList() const;   ///< InjureSoldierState by soldier code
  Dictionary* getMapInjureHeroList() const;      ///< HeroState by client id
  // The address of a member of the cache: not null, not to be retained, and gone once the gateway
  // is purged.
  SoldierCounts* getMapSoldierCount() const;
  AnnouncementManager* getAnnouncementManager() const { return announcementManager_; }
  ChatManager* getChatManager() const { return chatManager_; }

  // Account service: success is result::kServiceOk.
  int doRegistration(Str name, Str email, Str password, bool withEmail, Target, CodeCallback);
  int doLogin(Str name, Str password, Target, TokenCallback);
  int doGmLogin(Str uid, Str password, Target, TokenCallback);
  int doModifyPass(Str name, Str oldPassword, Str newPassword, Target, CodeCallback);
  int doForgetPwd(Str name, Target, CodeCallback);

  // Outside platforms and their bindings: success is result::kServiceOk.
  using ChannelLoginCallback =
      Callback<void(int code, Str token, Str userId, Str name, Str accessToken, Str refreshToken)>;
  int doThirdPartyLogin_uc(Str platform, Str sid, Target, ChannelLoginCallback);
  int doThirdPartyLogin_xiaomi(Str platform, Str uid, Str session, Target, ChannelLoginCallback);
  int doThirdPartyLogin_nd91(Str platform, Str uid, Str session, Target, ChannelLoginCallback);
  int doThirdPartyLogin_mobage(Str platform, Str oauthToken, Str verifier, Target, ChannelLoginCallback);
  int doThirdPartyLogin_qihoo360(Str platform, Str authCode, Target, ChannelLoginCallback);
  int doThirdPartyGetTempCred(Str platform, Target, TokenCallback);
  // Its callback hands over three texts and not the five of ChannelLoginCallback. After a failure
  // they are empty and must not replace the tokens the caller still holds.
  int doThirdPartyRefreshToken(Str platform, Str token, Str accessToken, Str refreshToken, Target,
                               Callback<void(int code, Str token, Str accessToken, Str refreshToken)>);
  // Here and in doDomainBinding the snsId comes before the platform, while the doThirdPartyLogin
  // starters begin with the platform.
  int doDomainLogin(Str snsId, Str platform, Str name, Target, TokenCallback);
  int doDomainBinding(Str snsId, Str platform, Str name, Str token, Target, CodeCallback);
  int doCancelBinding(Str platform, Str token, Target, CodeCallback);
  int doGetBindingDomainList(Str token, Target, Callback<void(int code, DomainMap* bound)>);

  // Server list and updates: success is result::kServiceOk.
  int doGetServersList(Target, Callback<void(int code, Array* zones, Str message)>);
  int doLoadResources(Str resVersion, Target,
                      Callback<void(int code, int version, Str url, Str list, bool appRequireUpdate, int appVersion,
                                    Str appUrl, Str note)>);
  // The exchange holds the request mutex until the transfer has ended, so requests started
  // meanwhile wait behind a long download.
  int doDownload(Str baseUrl, Str fileName, Str localPath, Target, CodeCallback);

  // Everything below goes to the game server: success is result::kGameOk.
  /// A new player: first forgets everything of the one before (`PlayerScope::startAfresh`).
  int doLogin_t(Str token, Target,
                Callback<void(int code, int newLogin, int dailyReward, int loginDays, int salary, int tutorialProcess,
                              Str funcSwitch)>);

  // The player's record, the clock and small facts of the session.
  int doLoadInfoPlayer(Target, Callback<void(int code, PlayerState* player)>);
  int doGetPlayerStatus(Target, Callback<void(int code, Dictionary* statuses)>);
  // After a failure the three facts read false, 0 and false, the same as for a quiet city; believe
  // them only with kGameOk.
  int doClockCheck(Target, Callback<void(int code, bool isOccupied, int npcState, bool hasNewMail)>);
  // The time has aged by the reply's way back and by the wait for the gate, and it is 0 after a
  // failure, so a clock must not be set from it unchecked.
  int doGetNowTime(Target, Callback<void(int code, int time)>);
  int doGetPalaceLevel(Target, CodeCallback);
  // An explicit playerId is a client id like that of getPlayerId(); an action with a given player
  // has it converted by uuid() before it is sent.
  int doSetTutorialProcess(int playerId, int process, Target, CodeCallback);
  int doSetFuncSwicth(int playerId, Str switchText, Target, CodeCallback);
  int doSetNicknamePhoto(Str nickname, Str photo, Target, CodeCallback);
  int doInvitCodeConsume(Str invitCode, Target, CodeCallback);
  int doInvitCodeAllowed(Str invitCode, Target, Callback<void(int code, bool allowed)>);

  // Achievements and rankings.
  int doGetAchievementCompleteList(int playerId, Target, Callback<void(int code, Dictionary* completed)>);
  int doGetAchievementCountList(int playerId, Target, Callback<void(int code, Array* counters)>);
  int doGetAchievementCompleteAward(int playerId, int achievementId, Target,
                                    Callback<void(int code, int achievementId)>);
  // The rows come in a shared_ptr, so a screen keeps them by copying the pointer, with no retain.
  int doGetRankInfo(int type, int page, int num, Target, Callback<void(int code, std::shared_ptr<RankingPage> rows)>);
  // The ranks are a reference that is good during the callback; copy what the screen goes on
  // showing.
  int doGetPlayerRank(Target, Callback<void(int code, const PlayerRanks& ranks)>);
  // isEnd is false after a failure too, so code that asks for page after page has to stop on a
  // failing code as well, or it would go on asking.
  int doGetGeneralRank(int page, int num, Target,
                       Callback<void(int code, Dictionary* ranked, Dictionary* own, Dictionary* owners, bool isEnd)>);

  // City buildings. `buildingId` is a client id, `staticId` a row of the building table.
  int doBuildingConstract(int staticId, int position, Target, Callback<void(int code, int buildingId)>);
  // Takes the client id that doBuildingConstract handed to its callback, not the staticId it was
  // given. Both are int, so the compiler accepts either.
  int doBuildingDestract(int buildingId, Target, CodeCallback);
  int doBuildingMove(const BuildingPositions& positions, Target, CodeCallback);
  int doBuildingUpgrade(int buildingId, Target, CodeCallback);
  int doUpgradeBuildingLevel(int buildingId, Target, CodeCallback);
  int doLoadInfoBuilding(int buildingId, Target, Callback<void(int code, BuildingState* building)>);
  // A worker that uses ExchangeBase::handed() gives the cached dictionary on success and an empty
  // spare on failure. The spare dies with the exchange, so do not keep the pointer as if it were
  // that of getMapPlayerBuildingList().
  int doLoadInfoPlayerBuilding(Target, Callback<void(int code, Dictionary* buildings)>);

  // Harvest and levy. Levy types are 2 (coin) and 3 (food); resource types are 1 (coin) and 2 (food).
  int doBuildingHarvest(Ints buildingIds, int ownerId, Target, CodeCallback);
  // Coin is 2 here but 1 in doGetBuildingForceInfo. The value 2 is valid in both and means coin
  // here and food there, so a constant meant for one must not be passed to the other.
  int doBuildingForced(int levyType, Ints buildingIds, Target, CodeCallback);
  // To ask about a coin levy pass 1, then start the levy with 2; for food the pair is 2 and 3.
  // After a failure both results are 0, and a neededMoney of 0 must not be shown as a price.
  int doGetBuildingForceInfo(int resourceType, Target, Callback<void(int code, int freeLevies, int neededMoney)>);

  // Soldiers, tavern, academy and hospital. `heroId` is a client id, `heroType` a row of the hero table.
  int doTrainingSoldier(int soldierCode, int count, Target, Callback<void(int code, int coin)>);
  int doAddSoldier(int soldierCode, int count, Target, CodeCallback);
  int doLoadInfoPlayerSoldierList(Target, Callback<void(int code, SoldierCounts* soldiers)>);
  int doSetBuildingHero(int playerId, int buildingId, int heroId, Target, CodeCallback);
  int doTavernRefresh(int tavernId, Target, CodeCallback);
  // heroType is a table row and not the id of a hero the player has; doDelHero below takes the
  // client id. Both are int, so the compiler accepts either.
  int doAddHero(int heroType, int tavernId, Target, CodeCallback);
  int doDelHero(int heroId, Target, CodeCallback);
  int doAcademyRefresh(int academyId, Target, CodeCallback);
  int doBuySkillBook(int academyId, int treasureId, Target, CodeCallback);
  int doTreatSoldiers(int hospitalId, Ints soldierCodes, Target, CodeCallback);
  int doTreatHero(int hospitalId, Ints heroIds, Target, CodeCallback);
  int doLoadInfoPlayerHospitalSoldier(int hospitalId, Target, CodeCallback);

  // Army flag, city defence and occupation.
  int doJoinArmyflag(int heroId, int ownerId, int buildingId, Target, CodeCallback);
  int doRecallArmyflag(int heroId, int ownerId, int buildingId, Target, CodeCallback);
  int doStartConquest(int buildingId, Target, CodeCallback);
  int doGetCityDefence(Target, Callback<void(int code, CityDefence defence)>);
  int doReinforceCityDefence(Target, Callback<void(int code, int cityDefence)>);
  int doDestroyCityDefence(int otherId, Target, Callback<void(int code, int cityDefence)>);
  int doGetOccupyInfo(int playerId, Target, Callback<void(int code, OccupyState* summary, int npcState)>);
  int doGetOccupyDetail(Target, Callback<void(int code, Dictionary* cities, int occupyNum, int occupyNumMax)>);
  int doLiberate(int otherId, bool isAfterBattle, Target, CodeCallback);
  // A cost of 0 also arrives with a failure, so it means free of charge only together with
  // kGameOk.
  int doGetLiberateCost(int otherId, Target, Callback<void(int code, int cost)>);

  // Rewards, cards and money.
  int doUseCard(int cardId, Target, CodeCallback);
  int doGetOnlineAward(Target, Callback<void(int code, int count, int award)>);
  int doGainDailyReward(Target, CodeCallback);
  int doGetDailyRewardInfo(Target, Callback<void(int code, int loginDays, int vipLevel, int salary)>);
  int doGetMoney(Target, Callback<void(int code, int money)>);
  int doGetPlayerMoney(int resourceType, Target, Callback<void(int code, int money)>);
  // When the reply to a spending request is lost, the exchange can read the player's record again
  // before it calls back. The code then reports a failure although the figures in getPlayerState()
  // may already be the new ones, so redraw them after a failure as well.
  int doPurchaseSoul(int playerId, int quantity, Target, CodeCallback);
  int doPurchaseStone(int playerId, int count, Target, CodeCallback);

  // World map and visits.
  int doLoadWorldMap(Target, Callback<void(int code, Array* players)>);
  int doVisitPlayer(int otherId, Target,
                    Callback<void(int code, Array* buildings, FriendState* owner, HeroState* defender, int cityDefence,
                                  int destroyCoin, bool isOccupied)>);

  // Heroes and formations.
  int doLoadInfoPlayerHeroList(Target, Callback<void(int code, Dictionary* heroes)>);
  int doGetFriendHeroList(int playerId, Target, Callback<void(int code, Dictionary* heroes)>);
  int doGetGeneral(int heroId, Target, Callback<void(int code, HeroState* hero)>);
  int doLoadInfoPlayerPhalanx(Target, Callback<void(int code, PhalanxMap* formations)>);
  int doGetPlayerPhalanxArrayByHero(int heroId, Target, CodeCallback);
  int doAddPhalanx(int heroId, Ints soldierCodes, Ints soldierCounts, Target, CodeCallback);
  int doAddSpirit(int heroId, SpiritType type, Target, Callback<void(int code, int spiritType)>);
  int doAttrSoulAddCount(int heroId, Target,
                         Callback<void(int code, int str, int intelligence, int vit, int lead, int sp)>);
  int doLearnSkill(int playerId, int heroId, Str skillBooks, Target, CodeCallback);
  int doGeneralPromote(int playerId, int heroId, int count, Target, Callback<void(int code, bool isAdvance)>);
  int doGetBookGenerals(Target, Callback<void(int code, Dictionary* openByHeroType)>);

  // The bag. A gain's id and count arrays are null when nothing of their class was gained.
  using GainCallback = Callback<void(int code, int coin, int gold, int food, int, int, Dictionary* items,
                                     Dictionary* equipment, Dictionary* treasures, int addExp, int addGold, int addFood,
                                     int addCoin, Array* itemIds, Array* equipmentIds, Array* treasureIds,
                                     Array* itemCounts, Array* equipmentCounts, Array* treasureCounts)>;
  int doLoadInfoPlayerItemList(
      Target, Callback<void(int code, Dictionary* items, Dictionary* equipment, Dictionary* treasures)>);
  int doBuyItem(int staticId, int count, Target, Callback<void(int code, Dictionary* items)>);
  // GainCallback takes nineteen arguments, with two unnamed ints after food. The first figures run
  // coin, gold, food and the later ones addExp, addGold, addFood, addCoin, so a handler that
  // assumes one order for both groups mixes up gold and coin.
  int doUseItem(int itemId, int count, Target, GainCallback);
  int doThrowItem(int itemId, Target, CodeCallback);
  int doSellEquipment(int equipmentId, Target, CodeCallback);
  int doDisintegrateEquipment(int playerId, int equipmentId, Target, GainCallback);

  // Equipment and refinement. A `heroId` of 0 says that the piece lies in the bag.
  int doPutEquipment(int heroId, int equipmentId, int type, Target, CodeCallback);
  int doRemoveEquipment(int heroId, int type, Target, CodeCallback);
  // The piece comes first here and the hero second, the reverse of doPutEquipment: piece 40 worn
  // by hero 7 is (40, 7), and the same piece in the bag is (40, 0).
  int doStrengthenEquipment(int equipmentId, int heroId, Target, CodeCallback);
  // Despite the name the callback gets no level, just the code. The hero comes last, after the
  // stone, the source and the destination.
  int doGetEquipInheritLevel(int stoneId, int sourceId, int destinationId, int heroId, Target, CodeCallback);
  int doRefineEquipment(int playerId, int stateId, int equipmentId, Target, CodeCallback);
  // Numbers in the reply are engine::Text objects, so a figure has to be parsed before it is
  // reckoned with.
  int doRefinementAccelerate(int playerId, int stateId, int equipmentId, Target, WholeReplyCallback);
  int doGetRefinementInfo(int playerId, int stateId, Target, WholeReplyCallback);
  int doCancelRefinement(int playerId, int stateId, Target, CodeCallback);
  int doCompleteRefinement(int playerId, int stateId, Target, WholeReplyCallback);

  // Friends and mail.
  int doGetFriends(Target, Callback<void(int code, Dictionary* friends)>);
  int doSearchByName(Str name, int index, Target, Callback<void(int code, Array* players)>);
  int doSendFriendRequest(int otherId, Target, CodeCallback);
  // Takes the id of a mail, where doSendFriendRequest and doDeleteFriend take the id of a player.
  int doAcceptFriend(int mailId, Target, CodeCallback);
  int doDeleteFriend(int friendId, Target, CodeCallback);
  int doGetEmail(int section, Target, Callback<void(int code, Dictionary* mails)>);
  // hasNewMail is false after a failure, so clear a new-mail mark only when the code is kGameOk.
  int doSetMailRead(int mailId, Target, Callback<void(int code, bool hasNewMail)>);
  int doDeleteMails(Ints mailIds, Target, CodeCallback);
  int doSendMessageToFriend(Str nickname, int friendId, Str title, Str content, Target, CodeCallback);

  // Chat and announcements.
  using MessagesCallback = Callback<void(int code, int nextIndex, Array* messages)>;
  // nextIndex is the place to go on from. A failure makes it 0, so keep the old index then, or the
  // next call would ask from 0 again.
  int doGetAnnouncement(int index, Target, MessagesCallback);
  int doGetGroupMsgs(int playerId, int index, Target, MessagesCallback);
  int doSendGroupMsg(int playerId, Str message, bool needNotice, Target, CodeCallback);
  int doGetHornRemain(int playerId, Target, Callback<void(int code, int horns)>);

  // The shop.
  int doGetShopList(int category, Target, Callback<void(int code, Dictionary* entries)>);
  int doShopPurchase(int payType, int entryId, int quantity, Target, CodeCallback);
  // The three lists are passed by reference, so copy what is kept beyond the callback. packIds and
  // cashAmounts share a type and differ just by position.
  int doGetMoneyPackInfo(
      Target,
      Callback<void(int code, Ints packIds, Ints cashAmounts, const std::vector<double>& prices, bool isFirstPay)>);

  // Fights against players. A formation text is nine numbers joined by commas.
  int doStartBattle(int heroId, int otherId, FightType fightType, bool isRevenge, Target,
                    Callback<void(int code, PlayerState* player, Dictionary* statuses, HeroState* hero,
                                  HeroState* otherHero, Array* phalanxes, Array* otherPhalanxes, int fightId,
                                  int effect, int heroComboRate, int soldierComboRate)>);
  // Ends the fight whose fightId doStartBattle handed over. The texts tell who is left: nine
  // numbers, hence eight commas, as in "70,0,0,0,0,0,0,0,0" when one place still holds 70. The
  // finishers with a dead text want the losses instead.
  int doFightFinished(int playerId, int fightId, int outcome, Str alive, Str otherAlive, int heroHp, int otherHeroHp,
                      Target, Callback<void(int code, FightSettlementState* settlement)>);
  int doFightFinishedConfirm(Target, Callback<void(int code, FightSettlementState* settlement)>);
  int doRefreshFightLottery(int lotteryKind, Target,
                            Callback<void(int code, int rewardItemId, int refreshCost, int cash)>);

  // The city's computer opponent, and scouting.
  using FightStartCallback =
      Callback<void(int code, PlayerState* player, Dictionary* statuses, HeroState* hero, HeroState* otherHero,
                    Array* phalanxes, Array* otherPhalanxes, int heroComboRate, int soldierComboRate)>;
  int doGetNpcInfo(int playerId, Target, Callback<void(int code, HeroState* npc)>);
  // FightStartCallback has neither fightId nor effect, so a handler written for doStartBattle does
  // not fit.
  int doFightWithNpc(int playerId, int heroId, Target, FightStartCallback);
  // dead and otherDead tell the losses, where doFightFinished wants the survivors: of 100 soldiers
  // with 30 lost this takes 30 and the other 70. Both are texts, so a mix-up compiles. heroHp
  // stands between the two.
  int doNpcFightFinished(int playerId, int outcome, int heroId, Str dead, int heroHp, Str otherDead, Str otherCodes,
                         int npcType, Target, Callback<void(int code, NpcFightSettlementState* settlement)>);
  int doEmbraceNpc(Target, Callback<void(int code, int addCoin, int addFood, int stones)>);
  int doDetect(int otherId, Target, Callback<void(int code, HeroState* hero, int cityDefence, int destroyCoin)>);
  int doGetDetectHero(int otherId, Target, Callback<void(int code, HeroState* hero)>);

  // The campaign.
  int doGetBattleInfo(int playerId, int battleType, Target, Callback<void(int code, Dictionary* battles)>);
  int doGetBattleCitiesEvaluate(int playerId, int battleId, Target,
                                Callback<void(int code, Dictionary* cities, int battleProgress)>);
  int doGetBattleFightInfo(int playerId, int cityId, Target,
                           Callback<void(int code, HeroState* defender, NPCState* opponent)>);
  int doFastRecover(int playerId, int heroId, Target, Callback<void(int code, int soldierState, int generalState)>);
  int doBattleFightStart(int playerId, int cityId, int heroId, Target,
                         Callback<void(int code, Dictionary* statuses, int heroComboRate, int soldierComboRate)>);
  // The city stands between player and outcome, and there is no npcType at the end; otherwise the
  // arguments match doNpcFightFinished, with losses and not survivors.
  int doBattleFinished(int playerId, int cityId, int outcome, int heroId, Str dead, int heroHp, Str otherDead,
                       Str otherCodes, Target, Callback<void(int code, BattleSettlementState* settlement)>);
  int doBattleFinishedConfirm(Target, Callback<void(int code, BattleSettlementState* settlement)>);

  // The tower of challenge levels.
  int doGetPlayerChallengeInfo(int playerId, Target, WholeReplyCallback);
  int doAddChallengeChance(int playerId, Target, CodeCallback);
  int doAddCurrentLevelChallengeChance(int playerId, Target, CodeCallback);
  int doChallengeStart(int playerId, int level, int heroId, Target, FightStartCallback);
  // Takes survivors again, as doFightFinished does, but the second argument is the level in place
  // of a fightId.
  int doChallengeFinished(int playerId, int level, int outcome, Str alive, Str otherAlive, int heroHp, int otherHeroHp,
                          Target, Callback<void(int code, SkyLevelSettlementState* settlement)>);

  // The ranked arena.
  int doGetRankBattle(int playerId, Target,
                      Callback<void(int code, Dictionary* standing, Array* left, Array* right, HeroState* hero)>);
  int doRankBattleChangeGeneral(int playerId, int heroId, Target, CodeCallback);
  int doRankBattleClearCdTime(int playerId, Target, CodeCallback);
  int doRankBattleAddBattleCount(int playerId, Target, CodeCallback);
  // The opponent is named by player and by hero, in this order. fromLeft is an int, so a bool
  // passed here becomes 0 or 1.
  int doRankBattleStart(int playerId, int otherId, int otherHeroId, int fromLeft, Target,
                        Callback<void(int code, Str fightToken, HeroState* hero, HeroState* otherHero,
                                      int heroComboRate, int soldierComboRate)>);
  // The fightToken from doRankBattleStart identifies the fight, so no player id is passed. It is
  // empty if that start failed, and then there is no fight to finish.
  int doRankBattleFinished(Str fightToken, int win, Target, CodeCallback);
  int doGetWeekRankBattleInfo(int playerId, Target, Callback<void(int code, Dictionary* week, Array* ranking)>);
  int doGetWeekRankBattleAward(int playerId, Target, CodeCallback);

  // State conquest.
  int doGetAllStateInfo(int playerId, Target, Callback<void(int code, Dictionary* states)>);
  int doGetStateInfo(int playerId, int stateId, Target, Callback<void(int code, Dictionary* description)>);
  // State first, player second, the reverse of doGetStateInfo: for player 12 and state 3 this is
  // doStateDetect(3, 12) and the other doGetStateInfo(12, 3). Both calls compile with the numbers
  // swapped.
  int doStateDetect(int stateId, int playerId, Target, Callback<void(int code, int soldierCount, Array* soldierCodes)>);
  int doSetStateGeneral(int playerId, int stateId, int heroId, Target, CodeCallback);
  int doStateRecruitSoldier(int playerId, int stateId, int soldierType, int count, Target, CodeCallback);
  int doStateChangeBattleArray(int playerId, int stateId, Str soldierCodes, Target, CodeCallback);
  // Here fightId comes after openTimeRemain, and each hero is followed by its phalanxes;
  // doStartBattle hands over both heroes first and then both arrays.
  int doFightStateStart(int playerId, int stateId, int heroId, Target,
                        Callback<void(int code, int openTimeRemain, int fightId, PlayerState* player,
                                      Dictionary* statuses, HeroState* hero, Array* phalanxes, HeroState* otherHero,
                                      Array* otherPhalanxes, int heroComboRate, int soldierComboRate)>);
  // Wants the fightId of doFightStateStart, and survivors; an id from doStartBattle has the same
  // type but belongs to another kind of fight.
  int doFightStateFinished(int playerId, int fightId, int outcome, Str alive, Str otherAlive, int heroHp,
                           int otherHeroHp, Target, Callback<void(int code, AskTripodSettlementState* settlement)>);

 private:
  // ExchangeBase reaches s_mutex, session_ and cache_ directly. Friendship is not inherited, so
  // Exchange goes through the base's session() and cache().
  friend class ExchangeBase;

  // Private, so that shareState() is the one place that builds it. s_shareState is still null
  // while this runs, so nothing called from here may ask for shareState(), or it would start
  // building another gateway.
  GameState();
  // purgeSharedState() clears s_shareState before it deletes, so a timer that fired after that and
  // called shareState() would build a new gateway; the destructor therefore stops the schedule and
  // both managers' timers.
  ~GameState();

  // The workers: each runs on a thread of its own. They and their parameter classes are defined in requests/.
  static void doRegistrationImpl(struct RegistrationParams*);
  // The struct keyword inside the parameter list declares the class in namespace tolvar. A
  // definition in another namespace, or spelled differently, would be another type, and this one
  // would stay incomplete.
  static void doLoginImpl(struct LoginParams*);
  static void doGmLoginImpl(struct GmLoginParams*);
  static void doModifyPassImpl(struct ModifyPassParams*);
  static void doForgetPwdImpl(struct ForgetPwdParams*);
  static void doThirdPartyLogin_ucImpl(struct ThirdPartyLoginUcParams*);
  static void doThirdPartyLogin_xiaomiImpl(struct ThirdPartyLoginXiaomiParams*);
  static void doThirdPartyLogin_nd91Impl(struct ThirdPartyLoginNd91Params*);
  static void doThirdPartyLogin_mobageImpl(struct ThirdPartyLoginMobageParams*);
  static void doThirdPartyLogin_qihoo360Impl(struct ThirdPartyLoginQihoo360Params*);
  static void doThirdPartyGetTempCredImpl(struct ThirdPartyGetTempCredParams*);
  static void doThirdPartyRefreshTokenImpl(struct ThirdPartyRefreshTokenParams*);
  static void doDomainLoginImpl(struct DomainLoginParams*);
  // This class name, like Login_t_Params, GetInfoPlayerParams and setBuildingHeroParams below,
  // departs from the pattern of starter name plus Params; the definition has to match it letter
  // for letter.
  static void doDomainBindingImpl(struct DomainBingdingParams*);
  static void doCancelBindingImpl(struct CancelBindingParams*);
  static void doGetBindingDomainListImpl(struct GetBindingDomainListParams*);
  static void doGetServersListImpl(struct GetServersListParams*);
  static void doLoadResourcesImpl(struct LoadResourcesParams*);
  static void doDownloadImpl(struct DownloadParams*);
  static void doLogin_tImpl(struct Login_t_Params*);
  static void doLoadInfoPlayerImpl(struct GetInfoPlayerParams*);
  static void doGetPlayerStatusImpl(struct GetPlayerStatusParams*);
  static void doClockCheckImpl(struct ClockCheckParams*);
  static void doGetNowTimeImpl(struct GetNowTimeParams*);
  static void doGetPalaceLevelImpl(struct GetPalaceLevelParams*);
  static void doSetTutorialProcessImpl(struct SetTutorialProcessParams*);
  static void doSetFuncSwicthImpl(struct SetFuncSwicthParams*);
  static void doSetNicknamePhotoImpl(struct SetNicknamePhotoParams*);
  static void doInvitCodeConsumeImpl(struct InvitCodeConsumeParams*);
  static void doInvitCodeAllowedImpl(struct InvitCodeAllowedParams*);
  static void doGetAchievementCompleteListImpl(struct GetAchievementCompleteListParams*);
  static void doGetAchievementCountListImpl(struct GetAchievementCountListParams*);
  static void doGetAchievementCompleteAwardImpl(struct GetAchievementCompleteAwardParams*);
  static void doGetRankInfoImpl(struct GetRankInfoParams*);
  static void doGetPlayerRankImpl(struct GetPlayerRankParams*);
  static void doGetGeneralRankImpl(struct GetGeneralRankParams*);
  // Static, so a worker has no object of its own to work on: it reaches the gateway's data through
  // session() and cache() of its exchange.
  static void doBuildingConstractImpl(struct BuildingConstractParams*);
  static void doBuildingDestractImpl(struct BuildingDestractParams*);
  static void doBuildingMoveImpl(struct BuildingMoveParams*);
  static void doBuildingUpgradeImpl(struct BuildingUpgradeParams*);
  static void doUpgradeBuildingLevelImpl(struct UpgradeBuildingLevelParams*);
  static void doLoadInfoBuildingImpl(struct LoadInfoBuildingParams*);
  static void doLoadInfoPlayerBuildingImpl(struct LoadInfoPlayerBuildingParams*);
  static void doBuildingHarvestImpl(struct BuildingHarvestParams*);
  static void doBuildingForcedImpl(struct BuildingForcedParams*);
  static void doGetBuildingForceInfoImpl(struct GetBuildingForceInfoParams*);
  static void doTrainingSoldierImpl(struct TrainingSoldierParams*);
  static void doAddSoldierImpl(struct AddSoldierParams*);
  static void doLoadInfoPlayerSoldierListImpl(struct LoadInfoPlayerSoldierListParams*);
  static void doSetBuildingHeroImpl(struct setBuildingHeroParams*);
  static void doTavernRefreshImpl(struct TavernRefreshParams*);
  // A worker builds an Exchange, calls post() once, reads the reply and calls finish() once.
  // Touching the cache before post() would happen outside the gate.
  static void doAddHeroImpl(struct AddHeroParams*);
  static void doDelHeroImpl(struct DelHeroParams*);
  static void doAcademyRefreshImpl(struct AcademyRefreshParams*);
  static void doBuySkillBookImpl(struct BuySkillBookParams*);
  static void doTreatSoldiersImpl(struct TreatSoldiersParams*);
  static void doTreatHeroImpl(struct TreatHeroParams*);
  static void doLoadInfoPlayerHospitalSoldierImpl(struct LoadInfoPlayerHospitalSoldierParams*);
  static void doJoinArmyflagImpl(struct JoinArmyflagParams*);
  static void doRecallArmyflagImpl(struct RecallArmyflagParams*);
  static void doStartConquestImpl(struct StartConquestParams*);
  static void doGetCityDefenceImpl(struct GetCityDefenceParams*);
  static void doReinforceCityDefenceImpl(struct ReinforceCityDefenceParams*);
  static void doDestroyCityDefenceImpl(struct DestroyCityDefenceParams*);
  static void doGetOccupyInfoImpl(struct GetOccupyInfoParams*);
  static void doGetOccupyDetailImpl(struct GetOccupyDetailParams*);
  static void doLiberateImpl(struct LiberateParams*);
  static void doGetLiberateCostImpl(struct GetLiberateCostParams*);
  static void doUseCardImpl(struct UseCardParams*);
  static void doGetOnlineAwardImpl(struct GetOnlineAwardParams*);
  static void doGainDailyRewardImpl(struct GainDailyRewardParams*);
  static void doGetDailyRewardInfoImpl(struct GetDailyRewardInfoParams*);
  static void doGetMoneyImpl(struct GetMoneyParams*);
  static void doGetPlayerMoneyImpl(struct GetPlayerMoneyParams*);
  static void doPurchaseSoulImpl(struct PurchaseSoulParams*);
  static void doPurchaseStoneImpl(struct PurchaseStoneParams*);
  static void doLoadWorldMapImpl(struct LoadWorldMapParams*);
  static void doVisitPlayerImpl(struct VisitPlayerParams*);
  static void doLoadInfoPlayerHeroListImpl(struct LoadInfoPlayerHeroListParams*);
  static void doGetFriendHeroListImpl(struct GetFriendHeroListParams*);
  static void doGetGeneralImpl(struct GetGeneralParams*);
  static void doLoadInfoPlayerPhalanxImpl(struct LoadInfoPlayerPhalanxParams*);
  static void doGetPlayerPhalanxArrayByHeroImpl(struct GetPlayerPhalanxArrayByHeroParams*);
  static void doAddPhalanxImpl(struct AddPhalanxParams*);
  static void doAddSpiritImpl(struct AddSpiritParams*);
  static void doAttrSoulAddCountImpl(struct AttrSoulAddCountParams*);
  static void doLearnSkillImpl(struct LearnSkillParams*);
  static void doGeneralPromoteImpl(struct GeneralPromoteParams*);
  static void doGetBookGeneralsImpl(struct GetBookGeneralsParams*);
  static void doLoadInfoPlayerItemListImpl(struct LoadInfoPlayerItemListParams*);
  static void doBuyItemImpl(struct BuyItemParams*);
  static void doUseItemImpl(struct UseItemParams*);
  // For a callback that takes the code alone a worker can be a single call of postAndReport(),
  // which can also store totals such as kCoin or kCash from the reply.
  static void doThrowItemImpl(struct ThrowItemParams*);
  static void doSellEquipmentImpl(struct SellEquipmentParams*);
  static void doDisintegrateEquipmentImpl(struct DisintegrateEquipmentParams*);
  static void doPutEquipmentImpl(struct PutEquipmentParams*);
  static void doRemoveEquipmentImpl(struct RemoveEquipmentParams*);
  static void doStrengthenEquipmentImpl(struct StrengthenEquipmentParams*);
  static void doGetEquipInheritLevelImpl(struct GetEquipInheritLevelParams*);
  static void doRefineEquipmentImpl(struct RefineEquipmentParams*);
  static void doRefinementAccelerateImpl(struct RefinementAccelerateParams*);
  static void doGetRefinementInfoImpl(struct GetRefinementInfoParams*);
  static void doCancelRefinementImpl(struct CancelRefinementParams*);
  static void doCompleteRefinementImpl(struct CompleteRefinementParams*);
  static void doGetFriendsImpl(struct GetFriendsParams*);
  static void doSearchByNameImpl(struct SearchByNameParams*);
  static void doSendFriendRequestImpl(struct SendFriendRequestParams*);
  static void doAcceptFriendImpl(struct AcceptFriendParams*);
  static void doDeleteFriendImpl(struct DeleteFriendParams*);
  static void doGetEmailImpl(struct GetEmailParams*);
  static void doSetMailReadImpl(struct SetMailReadParams*);
  static void doDeleteMailsImpl(struct DeleteMailsParams*);
  static void doSendMessageToFriendImpl(struct SendMessageToFriendParams*);
  static void doGetAnnouncementImpl(struct GetAnnouncementParams*);
  static void doGetGroupMsgsImpl(struct GetGroupMsgsParams*);
  static void doSendGroupMsgImpl(struct SendGroupMsgParams*);
  static void doGetHornRemainImpl(struct GetHornRemainParams*);
  static void doGetShopListImpl(struct GetShopListParams*);
  static void doShopPurchaseImpl(struct ShopPurchaseParams*);
  static void doGetMoneyPackInfoImpl(struct GetMoneyPackInfoParams*);
  // Data handed to finish() have to last until the callback has returned, so a record made by the
  // worker must be held until then.
  static void doStartBattleImpl(struct StartBattleParams*);
  static void doFightFinishedImpl(struct FightFinishedParams*);
  static void doFightFinishedConfirmImpl(struct FightFinishedConfirmParams*);
  static void doRefreshFightLotteryImpl(struct RefreshFightLotteryParams*);
  static void doGetNpcInfoImpl(struct GetNpcInfoParams*);
  static void doFightWithNpcImpl(struct FightWithNpcParams*);
  static void doNpcFightFinishedImpl(struct NpcFightFinishedParams*);
  static void doEmbraceNpcImpl(struct EmbraceNpcParams*);
  static void doDetectImpl(struct DetectParams*);
  static void doGetDetectHeroImpl(struct GetDetectHeroParams*);
  static void doGetBattleInfoImpl(struct GetBattleInfoParams*);
  static void doGetBattleCitiesEvaluateImpl(struct GetBattleCitiesEvaluateParams*);
  static void doGetBattleFightInfoImpl(struct GetBattleFightInfoParams*);
  static void doFastRecoverImpl(struct FastRecoverParams*);
  static void doBattleFightStartImpl(struct BattleFightStartParams*);
  static void doBattleFinishedImpl(struct BattleFinishedParams*);
  static void doBattleFinishedConfirmImpl(struct BattleFinishedConfirmParams*);
  static void doGetPlayerChallengeInfoImpl(struct GetPlayerChallengeInfoParams*);
  static void doAddChallengeChanceImpl(struct AddChallengeChanceParams*);
  static void doAddCurrentLevelChallengeChanceImpl(struct AddCurrentLevelChallengeChanceParams*);
  static void doChallengeStartImpl(struct ChallengeStartParams*);
  static void doChallengeFinishedImpl(struct ChallengeFinishedParams*);
  static void doGetRankBattleImpl(struct GetRankBattleParams*);
  static void doRankBattleChangeGeneralImpl(struct RankBattleChangeGeneralParams*);
  static void doRankBattleClearCdTimeImpl(struct RankBattleClearCdTimeParams*);
  static void doRankBattleAddBattleCountImpl(struct RankBattleAddBattleCountParams*);
  static void doRankBattleStartImpl(struct RankBattleStartParams*);
  static void doRankBattleFinishedImpl(struct RankBattleFinishedParams*);
  static void doGetWeekRankBattleInfoImpl(struct GetWeekRankBattleInfoParams*);
  static void doGetWeekRankBattleAwardImpl(struct GetWeekRankBattleAwardParams*);
  static void doGetAllStateInfoImpl(struct GetAllStateInfoParams*);
  static void doGetStateInfoImpl(struct GetStateInfoParams*);
  static void doStateDetectImpl(struct StateDetectParams*);
  static void doSetStateGeneralImpl(struct SetStateGeneralParams*);
  static void doStateRecruitSoldierImpl(struct StateRecruitSoldierParams*);
  static void doStateChangeBattleArrayImpl(struct StateChangeBattleArrayParams*);
  static void doFightStateStartImpl(struct FightStateStartParams*);
  // A new request needs its starter above, a worker here and a parameter class in requests/. The
  // worker must reach finish() on each path, since without it the turn is not passed on and the
  // caller gets no callback.
  static void doFightStateFinishedImpl(struct FightStateFinishedParams*);

  // Owned: created by the first shareState(), deleted by purgeSharedState(). After a purge the
  // next shareState() starts again with a new session and cache.
  static GameState* s_shareState;
  /// The request mutex: one exchange at a time.
  static std::mutex s_mutex;

  // Log-in, device, host, port and the chosen ids; forgetPlayer() leaves it alone. Declared before
  // the cache and the managers, so it is built before them and destroyed after them.
  std::unique_ptr<ServerSession> session_;
  // Written by workers inside the gate; forgetPlayer() empties it, while the object itself stays
  // for the gateway's whole life.
  std::unique_ptr<ServerCache> cache_;
  engine::Retained<AnnouncementManager> announcementManager_;
  engine::Retained<ChatManager> chatManager_;
};

}  // namespace tolvar
