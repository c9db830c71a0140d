#pragma once

#include <vector>

#include "screens/city/dialogs/building_dialog.h"
#include "screens/city/dialogs/card_face.h"
#include "screens/city/dialogs/hospital_view_state.h"

namespace tolvar {

/// What the hospital's wards share: a row of patients, the price of the selected one and of all, and the two buttons.
class HospitalWard : public CityDialog {
 public:
  void onEnter() override;

 protected:
  enum Update { kTreated = 5, kReloaded = 6 };

  /// The names that a ward's entries and texts go by.
  struct Entries {
    const char *menu, *treat, *treatCaption, *treatAll, *treatAllCaption;
    const char *arrowLeft, *arrowRight;
    const char *priceCaption, *price, *priceIcon, *total, *totalIcon;
    const char *hint, *hintKey;
    const char* item;
    CardEntries card;
    int listTag;
  };

  struct Patient {
    /// A soldier code or a hero's client id.
    int id;
    CardFace face;
    long long price;
  };

  explicit HospitalWard(const Entries& entries);

  /// Fills the row anew and selects its first patient.
  void refreshList();
  /// Null selects nobody.
  void select(engine::Node* item);
  /// 0 for none.
  int selectedId() const { return border_.cell() ? border_.cell()->getTag() : 0; }
  BuildingState& hospital() const { return *viewState_->getBuildingState(); }
  void handleUpdate(int code) override;

  /// In the order of the row.
  virtual std::vector<Patient> patients() const = 0;
  /// Shows what only this ward tells of the selected patient.
  virtual void changeSoldierInfo() = 0;
  /// The ids of all patients, in the order in which the server listed them.
  virtual std::vector<int> allIds() const = 0;
  virtual void treat(const std::vector<int>& ids, long long price) = 0;
  /// What a tap on a patient calls, which selects him.
  virtual engine::MenuCallback patientCallback() = 0;
  /// The coin that treating one patient asks for; the price shown unless the ward reckons otherwise.
  virtual long long costOfOne(int id) const { return priceOf(id); }
  /// Of one patient, or of all for 0.
  long long priceOf(int id) const;

  engine::Retained<HospitalDialogViewState> viewState_;
  const Layout& layout_;

 private:
  void menuCallback(engine::Object* button);

  Entries entries_;
  SelectionBorder border_;
  ScrollMenu* list_;
  engine::MenuItem* treatButton_;
  engine::MenuItem* treatAllButton_;
  engine::Label* price_;
  engine::Label* total_;
  engine::Label* hint_;
};

}  // namespace tolvar
