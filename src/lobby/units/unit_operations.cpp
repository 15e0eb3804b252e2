/*
 * Carries out dismissal, star upgrades and floor tickets for the unit on show, each in two steps.
 * Step 1 makes its early checks, ties step 2 to a dialog's type name and opens the dialog under
 * that same name. Step 2 runs on the "yes", reads the grade, stock or floor from the store again,
 * writes the change and reopens the unit screen.
 */
#include "lobby/units/unit_operations.h"

#include <algorithm>

#include "core/keys.h"
#include "core/rules.h"
#include "lobby/units/dismissal.h"
#include "lobby/units/roster_rules.h"
#include "shell/ui/theme.h"

namespace tormalune {
namespace {

constexpr int kGoldGrade = Data_Manager_Cntr::Max_UnitGradeCount;
constexpr int kFirstPurpleGrade = kGoldGrade + 1;

IntKey StockOf(FloorTicket ticket) {
  return ticket == FloorTicket::Ten ? keys::Floor10Ticket() : keys::Floor100Ticket();
}

}  // namespace

int UnitOperations::Grade() const { return UnitKeys(unit_no()).Grade().Get(store()); }

void UnitOperations::UnitFire_Step_1() {
  if (IsHomeUnit(unit_no())) return ShowTwoLines("Menu_Manager_161", "Menu_Manager_162");
  system().OnConfirm("UnitFire", [this] { UnitFire_Step_2(); });
  system().OpenConfirm("UnitFire", DismissalQuestion(lang(), Grade(), kFirstPurpleGrade));
}

void UnitOperations::UnitFire_Step_2() {
  // The refund comes first because it depends on the grade, which is read from the unit's own keys
  // and has to be taken before the unit is deleted. The screen then moves to roster number 1, as
  // the number on show has just been emptied.
  PayDismissalRefund(store(), menu().shell(), Grade());
  DeleteUnit(store(), menu().items(), unit_no());
  menu().Screen_Unit_UnitNo = 1;
  menu().OpenUnitScreen();
}

void UnitOperations::StarUpgrade_Step_1() {
  if (Grade() >= kMaxUnitGrade) return ShowTwoLines("Menu_Manager_183", "Menu_Manager_184");
  // The price is that of the grade to be reached: at grade 3 it is GetNeedSoulStone(4). A shortage
  // doesn't stop the question, which shows both the price and the stock; step 2 refuses it.
  const int need = Common::GetNeedSoulStone(Grade() + 1);
  system().OnConfirm("StarUpgrade", [this] { StarUpgrade_Step_2(); });
  system().OpenImageConfirm("StarUpgrade",
                            {.title = lang().getText("Menu_Manager_185"),
                             .message = lang().Format("Menu_Manager_186", need, keys::SoulStone().Get(store())),
                             .sprite = std::string(ui::art::kSoulStone)});
}

void UnitOperations::StarUpgrade_Step_2() {
  const int grade = Grade() + 1;
  const int need = Common::GetNeedSoulStone(grade);
  // This return comes before the first write, so a shortage costs nothing and leaves the grade as
  // it was.
  if (keys::SoulStone().Get(store()) < need) return system().ShowMessage("Menu_Manager_187");
  Common::SoulStoneChange(store(), -need);
  UnitKeys(unit_no()).Grade().Set(store(), grade);

  // Going from 4 to 5 or from 5 to 6 changes the colour and gets its own text. Going from 6 to 7
  // plays "Grade_5" too, but with the ordinary text.
  const bool stars_change_colour = grade == kGoldGrade || grade == kFirstPurpleGrade;
  sound().CallClipByName(grade < kGoldGrade ? "Grade_4" : "Grade_5");
  ShowTwoLines("Menu_Manager_188", stars_change_colour ? "Menu_Manager_190" : "Menu_Manager_189");
  menu().OpenUnitScreen();
}

void UnitOperations::MaxFloorUp_Step_1(FloorTicket ticket) {
  const int floors = static_cast<int>(ticket);
  const int stock = StockOf(ticket).Get(store());
  if (stock <= 0) {
    return system().OpenSystemMessage(lang().Format("Menu_Manager_171", floors) + "\n" +
                                      lang().Format("Menu_Manager_172", floors));
  }
  const int reached = UnitKeys(unit_no()).Max_Floor().Get(store());
  const int limit = keys::Diamond_Floor().Get(store());
  if (reached >= limit) return system().ShowMessage("Menu_Manager_173");

  // A ticket that would pass the limit gets a question naming the limit. With a limit of 500 and
  // 100 floors, a unit at 450 gets it (450 > 400), while one at 400 lands exactly on 500 and gets
  // the plain one.
  const std::string question = reached > limit - floors ? lang().Format("Menu_Manager_174", limit) + "\n" +
                                                              lang().getText("Menu_Manager_175") + " " +
                                                              lang().Format("Menu_Manager_176", stock)
                                                        : lang().Format("Menu_Manager_177", floors, stock);
  // The floors are part of the type name, so the two kinds of ticket don't share a handler.
  const std::string type = NumberedKey("MaxFloor", floors, "Up");
  system().OnConfirm(type, [this, ticket] { MaxFloorUp_Step_2(ticket); });
  system().OpenConfirm(type, question);
}

void UnitOperations::MaxFloorUp_Step_2(FloorTicket ticket) {
  StockOf(ticket).Add(store(), -1);
  const IntKey max_floor = UnitKeys(unit_no()).Max_Floor();
  const int raised = SaturatingStockSum(max_floor.Get(store()), static_cast<int>(ticket));
  // The limit cuts the gain but not the price: from 450 with a limit of 500, a ticket of 100
  // floors is spent whole and gives 50.
  max_floor.Set(store(), std::min(raised, keys::Diamond_Floor().Get(store())));
  system().ShowMessage("Menu_Manager_178");
  menu().OpenUnitScreen();
}

}  // namespace tormalune
