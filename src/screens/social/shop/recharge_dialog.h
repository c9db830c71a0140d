#pragma once

#include <vector>

#include "screens/common/kit/screen.h"

namespace tolvar {

/// The four texts that the payment module is handed for a pack.
struct PaymentOrder {
  std::string productId;
  std::string subject;
  std::string body;
  std::string price;
};
PaymentOrder paymentOrder(int packId, int amount, double price);

/// Lists the money packs and hands the chosen one to the payment module, which reports only success.
class RechargeDialog : public Screen {
 public:
  RechargeDialog(const std::vector<int>& packIds, const std::vector<int>& amounts, const std::vector<double>& prices,
                 bool firstPay);
  ~RechargeDialog() override;
  static RechargeDialog* create(const std::vector<int>& packIds, const std::vector<int>& amounts,
                                const std::vector<double>& prices, bool firstPay) {
    return engine::make<RechargeDialog>(packIds, amounts, prices, firstPay);
  }

  void update(float dt) override;
  /// A touch on a row, away from its button, does nothing.
  void rechargeMenuCallback() {}

 private:
  void addRow(ScrollMenu& list, int index, int packId, int amount, double price);

  Layout layout_{"RechargeDialogUIConfig.xml", "RechargeDialog"};
};

}  // namespace tolvar
