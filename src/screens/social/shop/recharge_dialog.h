#pragma once

#include <vector>

#include "screens/common/kit/screen.h"

namespace tolvar {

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

 private:
  struct Pack {
    int id;
    int amount;
    double price;
  };

  void addRow(ScrollMenu& list, int index, const Pack& pack);
  void pay(const Pack& pack) const;

  Layout layout_{"RechargeDialogUIConfig.xml", "RechargeDialog"};
};

}  // namespace tolvar
