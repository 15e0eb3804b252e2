#pragma once

namespace tormalune {

namespace ui {
class StarRow;
}

void ShowSilverStars(ui::StarRow& row, int count);
/// Stars as the recruits and the illustration viewer show them: gold at grade 5 alone, and otherwise silver.
void ShowPlainGrade(ui::StarRow& row, int grade);

}  // namespace tormalune
