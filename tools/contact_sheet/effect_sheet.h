#pragma once

namespace tormalune {

class Sheet;

inline constexpr int kEffectSheetColumns = 6;
inline constexpr int kEffectSheetRows = 5;

/// Every effect as a strip of three moments, among figures, placed as a skill of the party's front unit would place it.
void FillEffectSheet(Sheet& sheet);

}  // namespace tormalune
