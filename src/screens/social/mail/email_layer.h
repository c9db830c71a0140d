#pragma once

#include "data/email_state.h"
#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/selection_border.h"
#include "screens/common/players/attack_preparation.h"

namespace tolvar {

class ScrollMenu;

/// The mailbox: three sections of mail, the chosen mail's text, and what can be done about it.
class EmailLayer : public Screen {
 public:
  explicit EmailLayer(engine::Dictionary* mails);
  /// `mails` is the gateway's dictionary of the battle reports, which each "get_mail" refills.
  static EmailLayer* create(engine::Dictionary* mails) { return mails ? engine::make<EmailLayer>(mails) : nullptr; }

  void update(float dt) override;

  /// The sections, by the number that the server knows them by.
  enum Section { kLetters = 1, kReports = 2, kFriendship = 3 };

 private:
  enum Update {
    kMailsArrived = 1,
    kFriendAccepted = 2,
    kMailsDeleted = 4,
    kMarkedRead = 8,
    kRevengeReady = 112,
    kFriendsArrived = 128,
    kArenaArrived = 256,
  };

  void addButtons();
  void addTabs();
  void addDetails();

  void refreshEmailMenu(bool markRead = true);
  void refreshEmailInfo(bool markRead);
  void setMenuItemVisible(int type);
  engine::Node* createSprite(const EmailState& mail) const;
  void mailCallback(engine::Object* row);
  void selectMailTypeCallback(engine::Object* tab);
  void menuCallback(engine::Object* sender);

  void sendReadMark(EmailState* mail);
  // Request callbacks, on the worker.
  void getEmailCallback(int result, engine::Dictionary* mails);
  void getAcceptFriendCallback(int result);
  void deleteMailsCallback(int result);
  void setEmailReadCallback(int result, bool newMails);
  void getFriendsCallback(int result, engine::Dictionary* friends);
  void getRankBattleCallback(int result, engine::Dictionary* standing, engine::Array* left, engine::Array* right,
                             HeroState* hero);

  void startRevenge(int opponentId, const std::string& opponentName);
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  void openFriendPicker();
  void openArena();

  Layout layout_{"EmailLayerUIConfig.xml", "Email"};
  SelectionBorder selection_;
  engine::Retained<engine::Dictionary> mails_;
  engine::Retained<EmailState> selectedMail_;
  /// The mail whose read mark is on its way; its row loses the unread sign when the mark has gone through.
  engine::Retained<EmailState> markedMail_;
  bool hasNewMail_ = false;
  int section_ = kReports;
  std::string acceptedName_;
  engine::Retained<engine::Dictionary> friends_;
  struct Arena {
    engine::Retained<engine::Dictionary> standing;
    engine::Retained<engine::Array> left;
    engine::Retained<engine::Array> right;
    engine::Retained<HeroState> hero;
  } arena_;
  AttackPreparation revenge_{*this, kRevengeReady};

  engine::Menu* menu_ = nullptr;
  engine::Menu* tabs_ = nullptr;
  ScrollMenu* list_ = nullptr;
  engine::Label* sender_ = nullptr;
  engine::Label* date_ = nullptr;
  engine::Label* content_ = nullptr;
};

}  // namespace tolvar
