/*
 * Words the question before a dismissal and pays the refund after it. Both take the amount from
 * DismissalRefund by the grade, so the sum promised is the sum paid. Removing the unit is left to
 * the caller.
 */
#include "lobby/units/dismissal.h"

#include "content/colors.h"
#include "core/rules.h"
#include "lobby/units/roster_rules.h"
#include "shell/shell.h"
#include "shell/ui/theme.h"

namespace tormalune {

std::string DismissalQuestion(const Lang_Manager_Cntr& lang, int grade, int warning_grade) {
  // The warning brings its own line break, so without it the question does not begin with an empty
  // line.
  const std::string warning =
      grade >= warning_grade ? Common::TextColorTag(lang.getText("Menu_Manager_153"), "white") + "\n" : "";
  return warning + lang.Format("Menu_Manager_154", DismissalRefund(grade)) + "\n" + lang.getText("Menu_Manager_155") +
         "\n" + lang.getText("Menu_Manager_156");
}

void PayDismissalRefund(Store& store, Shell& shell, int grade) {
  const int refund = DismissalRefund(grade);
  Common::SoulStoneChange(store, refund);
  shell.system.OpenSystemImgMessage({.title = shell.lang.getText("Menu_Manager_157"),
                                     .message = shell.lang.Format("Menu_Manager_158", refund),
                                     .sprite = std::string(ui::art::kSoulStone)});
  shell.sound.CallClipByName("SoulStone");
}

}  // namespace tormalune
