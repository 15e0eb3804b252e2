#pragma once

#include <string>

// What dismissing a unit and dismissing a recruit have in common.

namespace tormalune {

class Lang_Manager_Cntr;
class Store;
struct Shell;

/// The question to ask first. From `warning_grade` up it begins with a warning.
std::string DismissalQuestion(const Lang_Manager_Cntr& lang, int grade, int warning_grade);
/// Pays the soul stones for a unit of that grade, and says so.
void PayDismissalRefund(Store& store, Shell& shell, int grade);

}  // namespace tormalune
