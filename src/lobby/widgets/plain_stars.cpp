/*
 * Sets star sprites one by one for silver rows, and leaves the one gold grade to the row's own
 * SetGrade().
 */
#include "lobby/widgets/plain_stars.h"

#include "core/data_manager.h"
#include "shell/ui/displays.h"

namespace tormalune {

void ShowSilverStars(ui::StarRow& row, int count) {
  // A count of zero or less turns every star off, and one beyond the row turns them all on.
  for (int i = 0; i < row.ChildCount(); ++i) {
    static_cast<Image&>(row.Child(i))
        .SetSprite(i < count ? "Sprite/UI/Icon/Star_Silver_On_Png" : "Sprite/UI/Icon/Star_Off_Png");
  }
}

void ShowPlainGrade(ui::StarRow& row, int grade) {
  if (grade == Data_Manager_Cntr::Max_UnitGradeCount) return row.SetGrade(grade);
  ShowSilverStars(row, grade);
}

}  // namespace tormalune
