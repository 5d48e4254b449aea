/*
 * Checks that the ledger keeps track of which popups are open, reporting a repeated opening as a
 * fault until that popup is closed or the scene changes.
 */
#include "app/monkey/PopupLedger.h"

#include <gtest/gtest.h>

using Tarnvale::Monkey::PopupLedger;

namespace {

TEST(PopupLedgerTest, AnOpeningOfAnOpenPopupIsAFaultOthersAreNot) {
  PopupLedger ledger;
  ledger.Opened("volume");
  ledger.Opened("headphones");  // another panel may open over it
  EXPECT_FALSE(ledger.TakeFault());
  EXPECT_EQ(ledger.OpenCount(), 2);
  ledger.Closed("volume");
  ledger.Opened("volume");  // closed in between
  EXPECT_FALSE(ledger.TakeFault());

  ledger.Opened("volume");
  const auto fault = ledger.TakeFault();
  ASSERT_TRUE(fault);
  EXPECT_NE(fault->find("volume"), std::string::npos) << *fault;
  EXPECT_FALSE(ledger.TakeFault());  // told once
  // The faulty opening counts too: volume three times and headphones once.
  EXPECT_EQ(ledger.Openings(), 4);
}

TEST(PopupLedgerTest, ASceneChangeClosesEveryPanel) {
  PopupLedger ledger;
  ledger.Opened("introduction");
  // Without this call the second opening below would be a fault.
  ledger.SceneChanged();
  EXPECT_EQ(ledger.OpenCount(), 0);
  ledger.Opened("introduction");
  EXPECT_FALSE(ledger.TakeFault());
}

}  // namespace
