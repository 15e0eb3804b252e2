/*
 * Keeps the floor plans as text and expands them into grids. LastLayoutOfFloor bounds the numbers
 * that a floor may draw, LayoutByNumber turns the line of one number into cell codes, and
 * MakeWalkGrid reduces those codes to blocked or open. No function here keeps state, so a layout's
 * number is enough to build the same grid again. For that reason the position of a line in the
 * table is part of the saved data: a line put in or taken out in the middle would give the later
 * numbers other maps.
 */
#include "map/layouts.h"

#include <algorithm>
#include <string_view>

namespace tormalune {
namespace {

// One layout a line, its four rows parted by slashes. Saved runs refer to a layout by its number.
// clang-format off
constexpr std::array<std::string_view, kLayoutCount> kLayouts = {
 "o1 o1 t2 o2 o1 o1 t3 e3 o1/x1 t1 o1 x1 o1 e1 x1 o1 o1/x1 o1 o1 x1 t1 b3 x1 t1 a1/b2 e1 t3 o1 o1 t5 x1 t4 b1",  // 1
 "o1 o1 o1 o1 t2 o1 o1 e2 o1/t1 x1 e2 x1 o1 x1 t1 x1 o1/o1 x1 t4 x1 o1 x1 b2 x1 e3/o1 t1 b1 o1 t3 t1 b1 e3 a1",  // 2
 "o1 t1 o1 b3 t1 t3 e2 t4 o1/x1 x1 x1 x1 x1 b1 x1 x1 x1/x1 x1 x1 x1 x1 o1 x1 x1 x1/t5 e3 o1 t2 o1 a1 t1 e3 b5",  // 3
 "o1 t3 o1 e1 t4 b1 t1 x1 o1/x1 x1 t2 x1 o1 x1 o1 e1 o1/x1 x1 t1 x1 e3 x1 e3 x1 o1/x1 x1 b3 x1 a1 x1 b4 t1 o1",  // 4
 "o1 x1 e1 o1 t3 x1 o1 e1 o1/o1 x1 t1 x1 t1 x1 b2 x1 x1/o1 x1 b1 x1 o1 x1 t1 x1 x1/t1 o1 o1 x1 t2 e1 o1 x1 x1",  // 5
 "o1 o2 b4 t4 e3 t3 o1 t1 o1/o1 x1 x1 x1 x1 x1 x1 o1 x1/o1 x1 x1 x1 t2 t4 o1 o1 e3/b1 e1 t1 t1 o1 x1 x1 x1 a1",  // 6
 "o1 x1 o1 o1 o1 e1 b2 x1 o1/o1 t1 o1 x1 x1 b1 x1 x1 e1/o1 x1 x1 x1 x1 o1 x1 x1 t1/t1 o1 t2 o1 o1 e1 t3 o1 b5",  // 7
 "o1 x1 x1 x1 o1 x1 x1 x1 o1/t1 x1 x1 x1 e2 x1 x1 x1 t4/b1 e1 o1 t2 t1 o1 t3 e1 t1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 8
 "o1 x1 x1 o1 t3 t1 b2 x1 o1/o1 x1 x1 t2 x1 o1 x1 x1 e1/o1 x1 b1 o1 x1 o1 x1 x1 o1/o1 e1 o1 t3 x1 t1 o1 t1 o1",  // 9
 "o1 x1 x1 o1 t3 t2 b3 x1 o1/o1 o1 o1 e3 x1 x1 x1 x1 e1/x1 o1 x1 x1 x1 t4 t1 o1 b1/t1 a1 t1 o1 e1 t5 x1 x1 x1",  // 10
 "o1 t1 o1 a1 o1 o1 b3 e2 o1/o1 x1 b1 o1 t1 o1 x1 x1 o1/o1 x1 o1 x1 x1 o1 x1 x1 e4/t1 e1 o1 e3 t3 t2 e4 t4 b4",  // 11
 "o1 o1 e1 t1 b2 t3 o1 x1 o1/x1 x1 o1 o1 o1 o1 t4 x1 e1/x1 x1 o1 o1 e2 o1 a1 x1 o1/x1 x1 b1 o1 t2 o1 t1 o1 t5",  // 12
 "o1 o1 o1 x1 t1 o1 t2 e1 o1/o1 x1 e1 x1 o1 a1 o1 o1 x1/e4 x1 o1 o1 t1 x1 x1 o1 t1/b4 t3 x1 x1 b1 b2 b3 x1 t1",  // 13
 "o1 o1 e1 x1 o1 o1 e3 o1 o1/o1 x1 o1 o1 e5 x1 x1 o1 o1/o1 x1 t1 x1 t4 b3 x1 t1 o1/e1 b2 x1 x1 b5 t3 x1 b1 t2",  // 14
 "o1 t1 x1 x1 x1 x1 b2 t4 o1/o1 o1 x1 x1 x1 x1 o1 o1 o1/o1 x1 x1 x1 x1 x1 o1 b1 o1/t1 e1 t1 e3 t2 o1 e4 b3 t1",  // 15
 "o1 e1 t1 o1 e3 t4 o1 e2 o1/x1 x1 x1 x1 o1 x1 x1 x1 x1/b4 t1 t5 x1 o1 x1 t2 t1 b3/t3 o1 t4 e4 o1 e4 o1 a1 t3",  // 16
 "o1 e3 o1 o1 t2 o1 b3 e2 o1/x1 o1 o1 t1 o1 o1 t3 o1 e2/x1 x1 o1 o1 o1 t1 o1 o1 x1/x1 x1 x1 x1 b1 t1 x1 x1 x1",  // 17
 "o1 t1 o1 t1 o1 o1 e2 e3 o1/o2 x1 x1 x1 x1 x1 x1 o1 x1/b5 o1 e5 b3 t4 t1 x1 t3 x1/a1 o1 e5 b2 o1 t1 e5 o1 x1",  // 18
 "o1 t1 t2 o1 t4 b2 e2 e3 o1/e3 x1 o1 x1 x1 x1 x1 x1 e4/o1 x1 o1 x1 x1 x1 x1 x1 o1/o1 o1 b1 o1 t3 o1 o1 t3 t1",  // 19
 "o1 e2 o1 o1 o1 o1 e3 o1 o1/o1 x1 x1 x1 x1 x1 x1 x1 o1/e4 x1 x1 x1 x1 x1 x1 x1 e5/t4 o1 o1 b2 a1 t3 t5 t4 b3",  // 20
 "o1 t1 e1 b1 o1 e2 o1 o1 o1/x1 x1 o1 x1 x1 e4 x1 x1 a1/x1 x1 o1 x1 x1 t4 x1 x1 o1/x1 x1 t1 e2 t2 t3 o1 b2 t1",  // 21
 "o1 t2 x1 x1 x1 x1 o1 e5 o1/o1 o1 x1 x1 x1 x1 o1 o1 e2/o1 o1 e1 t1 o1 o1 t3 o1 e5/b1 o1 e3 t1 a1 o1 o1 e5 b4",  // 22
 "o1 o1 x1 x1 x1 x1 x1 b2 o1/x1 t5 x1 t4 o1 o1 x1 x1 e2/x1 o1 x1 o1 x1 t3 x1 x1 o1/x1 e1 o1 e3 x1 b3 o1 b5 t1",  // 23
 "o1 x1 o1 b2 x1 x1 e5 a1 o1/e3 x1 o1 x1 x1 x1 o1 x1 x1/t1 o1 e3 b1 t2 t3 t1 x1 x1/b3 x1 x1 x1 x1 x1 x1 x1 x1",  // 24
 "o1 x1 x1 x1 x1 x1 o1 e4 o1/o1 x1 b4 t4 e5 x1 b1 x1 x1/o1 x1 x1 x1 o1 x1 o1 x1 x1/e2 o1 t1 o1 o1 o1 t3 x1 x1",  // 25
 "o1 o1 e1 o1 o2 o1 e1 o1 o1/x1 x1 o1 e2 x1 o1 x1 a1 x1/x1 x1 o1 o1 x1 o1 x1 o1 x1/t1 t2 o1 o1 e2 t4 x1 t5 t3",  // 26
 "o1 b1 x1 x1 x1 o1 e4 t2 o1/x1 o1 e2 x1 t3 b2 x1 x1 x1/x1 x1 t1 x1 o1 x1 x1 x1 x1/x1 x1 o1 o1 e3 x1 x1 x1 x1",  // 27
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 x1 x1 x1 x1 x1 x1 o1/e2 o1 o1 e6 b5 a1 b1 o1 t1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 28
 "o1 e3 o1 t2 t4 t3 e5 o1 o1/o1 x1 x1 x1 o1 x1 x1 x1 t1/t1 x1 x1 x1 o1 x1 x1 x1 o1/e1 o1 o1 b3 e5 a1 e4 o1 b1",  // 29
 "o1 o1 t1 o1 e5 b4 x1 e2 o1/o1 x1 o1 x1 b2 x1 x1 o1 e4/o1 x1 t3 x1 o1 t4 o1 x1 o1/e2 o1 o1 t2 o1 o1 o1 o1 b2",  // 30
 "o1 o2 b5 b4 e7 t3 b1 e6 o1/o1 x1 o1 o1 x1 o1 x1 e7 x1/t1 x1 x1 x1 x1 o1 x1 t4 x1/o1 t1 o1 t2 o1 b3 x1 a1 t5",  // 31
 "o1 e2 o1 t1 t4 t2 o1 e3 o1/x1 x1 x1 o1 x1 x1 x1 x1 o1/a1 e6 o1 o1 o1 t3 x1 x1 e1/x1 x1 x1 x1 x1 t1 e1 b1 b2",  // 32
 "o1 x1 x1 o1 t4 e3 a1 o1 o1/o1 x1 b1 t3 x1 x1 o1 x1 e7/e2 x1 x1 o1 x1 x1 e5 x1 o1/o1 e2 o1 t1 x1 x1 t1 o1 b4",  // 33
 "o1 o1 b3 x1 t4 o1 o1 e6 o1/t1 x1 x1 x1 o1 x1 t3 x1 x1/o1 x1 b1 o1 e3 x1 b2 x1 o1/o1 o1 o1 x1 t1 x1 o1 e5 e7",  // 34
 "o1 o1 o1 o1 e2 x1 o1 e5 o1/x1 o1 x1 x1 b1 e2 o1 x1 x1/t1 e1 x1 x1 x1 x1 b4 x1 a1/t1 o1 o1 t3 t2 o1 o1 o1 e6",  // 35
 "o1 b2 e3 o1 o1 o1 o2 o1 o1/o1 x1 x1 o1 x1 e3 x1 t4 e7/e1 t1 x1 t3 x1 t1 x1 x1 o1/x1 o1 o1 t2 x1 t1 e5 o1 b4",  // 36
 "o1 o1 t1 t2 e6 e7 t5 o2 o1/o1 x1 x1 x1 x1 x1 x1 x1 a1/o1 x1 x1 x1 o1 x1 x1 x1 e7/o1 t3 o1 o1 e5 b3 b1 o1 o1",  // 37
 "o1 o1 o1 o1 x1 e3 o1 e6 o1/x1 x1 x1 e3 x1 t4 x1 o1 x1/t4 x1 x1 o1 x1 o1 x1 e5 x1/t1 e6 o1 b1 t3 b2 x1 t1 b3",  // 38
 "o1 x1 t1 e7 e7 t5 a1 x1 o1/o1 x1 o1 x1 x1 x1 x1 e3 o1/e3 x1 o1 x1 b2 b5 t3 o1 e7/o1 o1 t2 o1 t1 x1 x1 x1 t4",  // 39
 "o1 o1 t2 x1 o1 o1 o1 e3 o1/x1 t1 o1 x1 o1 e1 x1 o1 o1/x1 o1 o1 x1 t1 t3 x1 t1 o1/b2 e1 o1 o1 o1 t5 x1 t4 b1",  // 40
 "o1 e7 t3 x1 t5 x1 o1 x1 o1/o1 x1 e7 x1 b5 x1 e8 x1 e8/e2 x1 t4 x1 e9 x1 b2 x1 o1/t1 o1 t2 o1 t1 o1 t2 o1 o1",  // 41
 "o1 e5 t2 t3 t1 o1 o1 e7 o1/o1 x1 x1 o1 o1 t1 x1 x1 o1/o1 e8 o1 o1 x1 x1 x1 x1 e9/t1 o1 o1 b1 t4 b3 e4 e9 a1",  // 42
 "o1 t1 o1 t1 o1 e8 o1 e9 o1/o1 t1 o1 t1 o1 e8 t3 e9 o1/o1 t1 o1 t1 o1 e8 o1 e9 o1/o1 t1 a1 t1 b1 e8 o1 e9 o1",  // 43
 "o1 x1 o1 o1 b2 o1 o1 e6 o1/o1 x1 e5 x1 x1 x1 t3 x1 e9/o1 x1 o1 x1 t4 x1 o1 x1 o1/e4 o1 t1 x1 t1 e9 o1 b1 o1",  // 44
 "o1 t1 o1 o1 x1 x1 x1 x1 o1/x1 x1 x1 e9 o1 t3 b3 e9 o1/x1 x1 x1 o1 b2 t2 o1 x1 a1/x1 x1 x1 b3 o1 t1 o1 e9 b4",  // 45
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 t1 o1 t4 o1 e8 e9 o1 t1/o1 t1 o1 t4 t3 e8 e9 o1 t5/b2 x1 x1 x1 x1 x1 x1 x1 a1",  // 46
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/t3 e3 e4 t4 e6 e7 e8 t5 o1/x1 x1 x1 x1 x1 x1 x1 x1 x1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 47
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/t3 t1 t2 t3 t4 t5 b1 b2 o5/x1 x1 x1 x1 x1 x1 x1 x1 x1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 48
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/e9 b1 b2 b3 b4 o1 a1 t1 t1/x1 x1 x1 x1 x1 x1 x1 x1 x1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 49
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/e9 t4 t4 t4 t4 t4 t4 t4 e9/x1 x1 x1 x1 x1 x1 x1 x1 x1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 50
 "o1 x1 x1 x1 x1 x1 o1 e9 o1/o1 e5 x1 x1 x1 e5 o1 x1 x1/x1 o1 t1 x1 t1 o1 x1 x1 x1/x1 x1 o1 t1 o1 x1 x1 x1 x1",  // 51
 "o1 t1 t1 t1 t1 t1 t1 t1 o1/x1 x1 x1 x1 x1 x1 x1 x1 x1/x1 x1 x1 x1 x1 x1 x1 x1 x1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 52
 "o1 x1 x1 x1 x1 x1 e9 o1 o1/o1 x1 x1 x1 e6 t3 t3 x1 x1/o1 x1 e5 t2 t2 x1 x1 x1 x1/e3 t1 t1 x1 x1 x1 x1 x1 x1",  // 53
 "o1 o2 t1 t1 t1 t1 t1 o2 o1/o1 x1 t1 x1 x1 x1 t1 x1 o1/o1 e9 t1 x1 x1 x1 t1 e9 t5/x1 x1 t1 t1 t1 t1 t1 x1 x1",  // 54
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 e1 b1 e1 b1 e1 b1 e1 o1/o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 e9 b4 e9 b5 e9 b4 e9 o1",  // 55
 "o1 x1 x1 t1 o1 o1 o1 x1 o1/o1 e5 t1 t1 x1 x1 e5 x1 o1/o1 x1 x1 x1 a1 x1 o1 x1 o1/e9 a1 a1 a1 a1 x1 t3 t3 t3",  // 56
 "o1 e9 b3 x1 x1 o1 o1 o1 o1/o1 x1 b4 x1 x1 o1 x1 o1 x1/o1 x1 x1 o1 e7 b1 x1 b2 x1/e5 t1 t1 t1 x1 t2 t3 t4 x1",  // 57
 "o1 t1 t2 t3 t4 t5 o1 a1 o1/x1 x1 o1 x1 x1 x1 o1 x1 x1/x1 x1 e3 x1 x1 x1 e3 x1 x1/b5 e9 t1 x1 x1 x1 t1 e9 b5",  // 58
 "o1 o1 o1 o1 t2 t3 e9 o1 o1/o1 x1 x1 x1 x1 x1 x1 o1 x1/o1 x1 x1 x1 x1 x1 x1 o1 x1/o1 t1 t1 e7 a1 e8 b5 e9 t5",  // 59
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 e1 b1 e2 b1 e3 b1 e4 b1/o1 x1 x1 x1 x1 x1 x1 x1 e9/o1 e5 a1 e6 a1 e7 a1 e8 a1",  // 60
 "o1 e9 e9 t1 t1 t1 t1 e9 o1/o1 e9 e9 t1 t1 t1 t1 e9 o1/o1 e9 e9 t1 t1 t1 t1 e9 o1/o1 e9 e9 t1 t1 t1 t1 e9 o1",  // 61
 "o1 x1 t4 x1 b4 x1 t4 x1 o1/o1 x1 o1 t1 e4 t1 o1 x1 o1/o1 t1 e3 x1 o1 x1 e5 t1 o1/o1 x1 b3 x1 t4 x1 b5 x1 a1",  // 62
 "o1 x1 x1 b2 b2 x1 x1 x1 o1/o1 e4 t2 t3 t3 t3 t2 e4 o1/x1 t1 o1 o1 o1 o1 a1 t1 x1/x1 x1 x1 b1 b1 x1 x1 x1 x1",  // 63
 "o1 x1 x1 x1 e9 b4 b5 x1 o1/o1 o1 o1 o1 o1 x1 x1 x1 o1/x1 x1 e6 x1 t2 x1 t4 t5 e8/t1 t1 t1 x1 o1 o1 b3 x1 x1",  // 64
 "o1 e3 o1 t2 t3 o1 o1 e5 o1/o2 x1 x1 x1 x1 x1 x1 o1 x1/t4 x1 x1 x1 x1 x1 x1 t1 x1/t4 t4 a1 e9 e9 e9 t1 t1 x1",  // 65
 "o1 e3 o1 t2 t3 o1 o1 e5 o1/x1 x1 x1 x1 x1 x1 x1 o1 x1/b4 x1 x1 x1 x1 x1 x1 t1 x1/b3 b5 a1 e9 e9 e9 t1 t1 x1",  // 66
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 t1 e3 t2 t3 a1 e3 b1 o1/x1 x1 o1 x1 x1 x1 o1 x1 x1/a1 a1 e8 x1 t5 t5 e8 x1 x1",  // 67
 "o1 x1 t3 o1 t1 x1 o1 t1 o1/e3 t2 b1 x1 o1 o1 e4 x1 x1/o2 x1 x1 x1 x1 x1 o1 x1 x1/t5 t4 a1 b5 e9 e8 o1 x1 x1",  // 68
 "o1 e6 t1 o1 t2 o1 o1 o2 o1/x1 x1 o2 x1 x1 x1 e4 x1 o1/x1 x1 o2 x1 x1 x1 o1 x1 o1/a1 a1 a1 a1 a1 x1 a1 b1 e8",  // 69
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 e5 e5 x1 e7 e7 x1 o1/t1 t1 e5 e5 o1 e7 e7 a1 b3/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 70
 "o1 x1 x1 x1 x1 x1 t1 t1 o1/o1 o1 t5 o2 o2 o2 t1 t1 t1/o1 x1 x1 x1 x1 x1 t1 t1 t1/o1 o1 o1 e9 e9 e9 t1 t1 t1",  // 71
 "o1 o2 o1 o1 o1 t3 t4 x1 o1/o1 x1 o1 x1 t2 x1 x1 x1 o1/o1 x1 o1 x1 o1 x1 x1 x1 o1/o1 e3 b2 x1 e7 b5 o1 t1 t1",  // 72
 "o1 e3 o1 e1 o1 t2 o1 o1 o1/x1 o1 x1 x1 x1 x1 x1 x1 x1/x1 o1 x1 x1 x1 x1 x1 t3 t3/x1 b1 b2 o1 t5 e8 e8 t3 t3",  // 73
 "o1 x1 b4 e9 t1 t5 b3 x1 o1/o1 x1 b4 e9 t1 t5 b5 x1 o1/o1 x1 e7 x1 x1 x1 x1 x1 o1/o1 o1 o1 o1 o1 o1 o1 o1 o1",  // 74
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 t5 o1 x1 b5 o1 x1 o1/o1 x1 x1 e7 x1 x1 e9 x1 o1/t1 t2 o1 o1 b2 o1 o1 t1 t2",  // 75
 "o1 t1 e5 t2 e7 t3 e9 t4 o1/o1 t1 e5 t2 e7 t3 e9 t4 o1/o1 t1 e5 t2 e7 t3 e9 t4 o1/o1 t1 e5 t2 e7 t3 e9 t4 o1",  // 76
 "o1 e9 o1 t1 b1 o1 o1 e9 o1/o1 e9 o1 t1 b2 o1 o1 e9 o1/o1 e9 o1 t1 b3 o1 o1 e9 o1/o1 e9 o1 t1 b4 o1 o1 e9 o1",  // 77
 "o1 o1 e9 b3 e9 b4 e9 a1 o1/x1 o1 x1 x1 x1 x1 x1 x1 o1/x1 o1 x1 x1 x1 x1 x1 x1 o1/x1 o1 e5 e5 e5 e5 e5 e5 o1",  // 78
 "o1 o1 x1 x1 x1 x1 x1 x1 o1/o1 o1 o1 t4 x1 x1 x1 x1 o1/t1 t2 o1 o1 e4 b2 x1 x1 o1/t1 t2 o1 o1 e4 b2 e7 b4 t5",  // 79
 "o1 o2 o2 o2 a1 a1 o2 o2 o1/o1 x1 x1 x1 a1 a1 x1 x1 t3/t3 e7 e8 e9 a1 a1 t1 t1 t2/x1 x1 x1 x1 a1 a1 x1 x1 x1",  // 80
 "o1 x1 x1 x1 b1 b1 x1 x1 o1/o1 x1 x1 x1 b2 b2 x1 x1 t5/o1 e5 e6 e7 b3 b3 t1 t1 t2/x1 x1 x1 x1 b4 b4 x1 x1 x1",  // 81
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 x1 x1 x1 b2 b2 o1 o1/o1 x1 b1 b1 e4 b2 b2 x1 x1/o1 e3 b1 b1 x1 x1 x1 x1 x1",  // 82
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 x1 x1 x1 b4 b4 o1 o1/o1 x1 b3 b3 e7 b4 b4 x1 x1/t2 e5 b3 b3 x1 x1 x1 x1 x1",  // 83
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 x1 x1 x1 b4 b4 t5 o1/o1 x1 b3 b3 e7 b4 b4 x1 x1/t3 e5 b3 b3 x1 x1 x1 x1 x1",  // 84
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 o1 o1 o1 e9 o1 o1 o1 o1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 85
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 x1 x1 x1 x1 x1 x1 o1/t1 t1 x1 x1 x1 x1 x1 t1 t1/t1 t1 o1 e4 e5 o1 o1 t1 t1",  // 86
 "o1 x1 x1 e6 e3 e7 t4 t5 o1/o1 x1 x1 e5 e4 e7 x1 x1 x1/o1 x1 x1 e6 e2 e8 x1 x1 x1/t1 t2 t3 e1 e5 e9 x1 x1 x1",  // 87
 "o1 x1 x1 t5 x1 a1 x1 x1 o1/o1 x1 x1 o1 x1 o1 x1 x1 o1/o1 x1 x1 e7 x1 e9 x1 x1 o1/t3 t1 t1 o1 e6 o1 t2 t2 o1",  // 88
 "o1 x1 a1 a1 a1 a1 a1 x1 o1/o1 x1 x1 x1 o2 x1 x1 x1 o1/o1 e5 t1 t1 e5 t1 t1 e5 o1/x1 b1 b2 b3 x1 b1 b2 b3 x1",  // 89
 "o1 x1 b5 b5 b5 b5 b5 x1 o1/o1 x1 x1 x1 o2 x1 x1 x1 o1/o1 e3 t3 t3 e5 t3 t3 e7 o1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 90
 "o1 o2 o1 t2 t3 o1 e5 b4 o1/o1 x1 o1 x1 x1 o1 x1 x1 x1/o1 x1 o1 x1 x1 o1 x1 x1 x1/e3 t1 e7 a1 x1 o1 e9 t4 t5",  // 91
 "o1 x1 b2 x1 b3 x1 b4 x1 o1/b1 o1 e2 o1 e4 o1 e9 o1 e7/e1 o1 e3 o1 e5 o1 e7 o1 e9/t1 x1 t1 x1 t3 x1 t5 x1 b5",  // 92
 "o1 t1 t1 o1 o1 o1 o1 o1 o1/o2 x1 x1 x1 x1 x1 x1 o1 o1/a1 x1 x1 x1 x1 x1 x1 x1 t2/a1 a1 a1 a1 a1 e9 e9 e9 t3",  // 93
 "o1 e3 t1 t1 o1 o1 e5 o1 o1/x1 x1 x1 x1 x1 x1 x1 o1 t4/t5 x1 x1 x1 x1 x1 x1 x1 t2/t3 b4 b5 b4 b4 e9 e9 e9 t3",  // 94
 "o1 e9 t1 t1 t1 t3 t3 e9 o1/o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 o1 e3 o1 x1 o1 e3 o1/t3 e3 o1 x1 o1 e3 o1 x1 x1",  // 95
 "o1 e8 e9 t4 t4 t4 e8 e9 o1/o1 x1 x1 x1 x1 x1 x1 x1 t4/o1 x1 o1 e2 o1 x1 o1 e2 o1/o1 e2 o1 x1 o1 e2 o1 x1 x1",  // 96
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 e7 e7 e7 b4 b5 e7 e7 o1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 97
 "o1 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 x1 x1 x1 x1 x1 x1 t4/t2 e7 e7 e7 a1 a1 e7 e7 o1/x1 x1 x1 x1 x1 x1 x1 x1 x1",  // 98
 "o1 t1 t1 x1 x1 o1 o1 t4 o1/t1 t1 t1 x1 x1 o1 x1 x1 x1/t1 t1 t1 x1 x1 o1 x1 x1 x1/t1 t1 t1 e6 e6 o1 x1 x1 x1",  // 99
 "o1 t2 o1 o1 e9 o1 o1 o1 o1/t2 x1 x1 x1 x1 x1 x1 x1 o1/o1 x1 x1 x1 x1 x1 x1 x1 o1/t3 e6 o1 o1 e6 o1 o1 e6 o1",  // 100
};
// clang-format on

/// A letter, a digit and a separator.
constexpr std::size_t kCodeWidth = 3;
// Four rows of nine codes make 36 cells, and 36 * 3 - 1 = 107 characters, as no separator follows
// the last code. LayoutByNumber reads the line with unchecked indexing, so this length is what
// keeps it inside the text. A table with too few lines fails here too, because the remaining
// entries of the array would be empty views. The slash between rows is one character like the
// space between codes, so both count as the separator.
static_assert(std::ranges::all_of(kLayouts, [](auto line) { return line.size() == kMapCellCount * kCodeWidth - 1; }));

// Decodes one cell: the letter chooses the kind and the digit gives the power, so "e7" becomes an
// enemy of power 7 and "b3" a weapon box of grade 3. One character holds the power, so a layout
// cannot ask for more than 9, which is also kMaxEnemyPower.
MapCellCode ParseCellCode(char letter, char digit) {
  // Digits are consecutive in the character set, so '7' - '0' is 7. Walls, floors and passages
  // leave this value out and keep power 0.
  const int power = digit - '0';
  switch (letter) {
    // The digit of a wall is not looked at; it is there to keep every code two characters wide.
    case 'x': return {MapCellKind::Wall};
    case 't': return {MapCellKind::Event, power};
    case 'e': return {MapCellKind::Enemy, power};
    case 'a': return {MapCellKind::ArtifactBox, power};
    case 'b': return {MapCellKind::WeaponBox, power};
    // Takes 'o' and also any letter without a case above. Only the digit 2 makes a hidden passage;
    // "o1" and the "o5" of layout 48 both become the same plain floor, and compare as equal.
    default: return {digit == '2' ? MapCellKind::HiddenPassage : MapCellKind::Floor};
  }
}

}  // namespace

// Builds a new grid on each call and leaves the table untouched, so a caller may change its copy
// freely.
FloorLayout LayoutByNumber(int layout_no) {
  // Numbers count from 1 and the array from 0. Number 0 becomes a huge index after the cast and
  // number 101 becomes index 100; at() throws std::out_of_range for both instead of reading past
  // the table.
  const std::string_view line = kLayouts.at(static_cast<std::size_t>(layout_no - 1));
  FloorLayout layout;
  std::size_t at = 0;
  // The text position and the cell advance together, so kMapCells has to list the cells in the
  // order in which the lines are written, row by row. In layout 1, positions 0 and 3 hold "o1" and
  // position 6 holds "t2", an event of power 2. The ninth code stands at 24, the slash at 26, and
  // the second row begins at 27 with "x1".
  for (const MapCell cell : kMapCells) {
    layout[cell] = ParseCellCode(line[at], line[at + 1]);
    // Steps over the code and its separator, whether space or slash. The last code is read at 105
    // and 106; the step to 108 after it is never used as an index.
    at += kCodeWidth;
  }
  return layout;
}

// Gives the highest layout number open to a floor, not the start of a range: floor 15 gets 20 and
// so may draw any of layouts 1 to 20, including those of the first ten floors. The result must
// stay within kLayoutCount, or a number drawn up to it would make LayoutByNumber throw.
int LastLayoutOfFloor(int floor) {
  // The bounds have to rise, since the first one that fits is returned; with 40 in front, floor 5
  // would get 40 at once. Each bound belongs to its own band: floor 10 gives 10 and floor 11 gives
  // 20. Floors below 1 fall into the first band.
  for (const int band_end : {10, 20, 30, 40}) {
    if (floor <= band_end) return band_end;
  }
  // From floor 41 on, the whole table is open.
  return kLayoutCount;
}

// Derives the walking map from a layout. The result is a separate grid that does not follow later
// changes, so it has to be made again once `passages_open` changes.
WalkGrid MakeWalkGrid(const FloorLayout& layout, bool passages_open) {
  WalkGrid blocked;
  for (const MapCell cell : kMapCells) {
    const MapCellKind kind = layout[cell].kind;
    // Events, enemies and boxes do not block here; whatever they do to a party's path is not part
    // of this grid. A wall blocks in both cases, while the "o2" in the first row of layout 1 is
    // true with `passages_open` false and false with it true.
    blocked[cell] = kind == MapCellKind::Wall || (kind == MapCellKind::HiddenPassage && !passages_open);
  }
  return blocked;
}

}  // namespace tormalune
