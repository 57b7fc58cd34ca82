#pragma once

#include <map>
#include <string>

namespace vumo {

/// The parameters and loop counters in force at some place of a clip's description.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each {NAME} by that variable's text, and any other {EXPRESSION} by its value. An expression has numbers,
/// variables, + - * / %, the comparisons == and !=, brackets, and the functions sin and cos (of degrees), floor, abs
/// and rand (a fixed number from 0 to 1 for each argument). A fault throws std::invalid_argument.
std::string substitute(std::string_view text, const Variables& variables);

/// Reads a text that is wholly a number, or throws std::invalid_argument.
double parseNumber(std::string_view text);

} // namespace vumo
