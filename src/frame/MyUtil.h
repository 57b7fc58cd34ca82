#pragma once

#include "frame/OneBased.h"
#include "runtime/Geometry.h"

#include <array>
#include <cstdint>
#include <string>

namespace vumo {

class DisplayObject;

/// Small jobs on texts, numbers and addresses that every screen has.
namespace MyUtil {

using Row = OneBased<std::string>;

/// Cuts a master table into rows at carriage returns, and those into cells. The table ends at its first empty line,
/// and a row at its first empty cell.
OneBased<Row> textFieldToArrayArray(std::string_view text, std::string_view delimiter = ",");

/// A random whole number; both ends are included.
int xGetRandom(int low, int high);

/// Takes spaces and line ends off both ends.
std::string_view trim(std::string_view text);
std::vector<std::string_view> split(std::string_view text, std::string_view delimiter);
void replaceFirst(std::string& text, std::string_view word, std::string_view replacement);
/// The markup that shows a text in a colour.
std::string colored(std::string_view text, std::string_view color);

/// 120000500 gives "1億2000万0500". A fraction is cut off.
std::string numberFormatJP(double number);
/// The same with "円" after it.
std::string yen(double amount);
/// Makes every digit full-width.
std::string Han2Zen(std::string_view text);
std::string Han2Zen(int number);
/// Hours, minutes and seconds, each of two digits at least.
std::array<std::string, 3> secToArray(std::int64_t seconds);

Point getGlobalPoint(const DisplayObject& object);

void webOpen(const std::string& url);
/// Opens the store's review page.
void _review();

} // namespace MyUtil

} // namespace vumo
