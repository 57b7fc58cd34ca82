/*
 * Fills in the {…} parts of a text and works out the arithmetic in them. substitute finds each
 * pair of braces and hands its content to valueOf, which tries it as a variable's name and
 * otherwise runs an Evaluator over it. The Evaluator eats its text from the front, with one method
 * for each level of precedence calling the next.
 */
#include "runtime/library/Expression.h"

#include "runtime/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vumo {

namespace {

/// Works an expression out while reading it.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Variables& known) : rest(expression), variables(known) {}

    // Takes one comparison at most, outside any brackets, and compares exactly: 1+1==2 gives 1,
    // while a second == stays in the rest and is refused.
    double whole() {
        double value = sum();
        if (take("=="))
            value = value == sum();
        else if (take("!="))
            value = value != sum();
        // take with an empty token always succeeds, but first drops trailing spaces, so that only
        // real leftovers count as a fault.
        if (!take("") || !rest.empty())
            throw std::invalid_argument("cannot make sense of \"" + std::string(rest) + "\"");
        return value;
    }

private:
    bool take(std::string_view token) {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        if (!rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    double sum() {
        for (double value = product();;) {
            if (take("+"))
                value += product();
            else if (take("-"))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = operand();;) {
            if (take("*"))
                value *= operand();
            else if (take("/"))
                value /= operand();
            else if (take("%"))
                value = std::fmod(value, operand());
            else
                return value;
        }
    }

    // A minus binds to the operand alone. The word before a bracket is a function's name, or empty
    // for plain grouping, as in 2*(3+1).
    double operand() {
        if (take("-"))
            return -operand();
        const std::string word = takeWord();
        if (take("(")) {
            // filled asks about the variable itself, so its name must not go through sum, where an
            // empty value would fail as a number.
            const double argument = word == "filled" ? isFilled(takeWord()) : sum();
            if (!take(")"))
                throw std::invalid_argument("a bracket is not closed");
            return word == "filled" ? argument : call(word, argument);
        }
        const auto variable = variables.find(word);
        return parseNumber(variable == variables.end() ? word : variable->second);
    }

    std::string takeWord() {
        std::string word;
        for (; !rest.empty() && (std::isalnum(static_cast<unsigned char>(rest[0])) || rest[0] == '.');
             rest.remove_prefix(1))
            word += rest[0];
        return word;
    }

    bool isFilled(const std::string& name) const {
        const auto variable = variables.find(name);
        if (variable == variables.end())
            throw std::invalid_argument("there is no parameter \"" + name + "\"");
        return !variable->second.empty();
    }

    static double call(const std::string& function, double argument) {
        if (function.empty())
            return argument;
        if (function == "sin" || function == "cos")
            return std::sin(radians(argument + (function == "cos" ? 90 : 0)));
        if (function == "floor")
            return std::floor(argument);
        if (function == "abs")
            return std::abs(argument);
        if (function == "rand")
            return std::fmod(std::abs(std::sin(argument * 12.9898 + 1) * 43758.5453), 1);
        throw std::invalid_argument("there is no function \"" + function + "\"");
    }

    std::string_view rest;
    const Variables& variables;
};

// Looking up the whole text first lets values that are not numbers through unchanged, since the
// Evaluator yields only numbers. Ten significant digits hide rounding noise: 0.1+0.2 is written as
// 0.3.
std::string valueOf(std::string_view expression, const Variables& variables) {
    if (const auto variable = variables.find(expression); variable != variables.end())
        return variable->second;
    char digits[32];
    const double value = Evaluator(expression, variables).whole();
    return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::general, 10).ptr};
}

} // namespace

// Text already handled is cut off the front, so a value that itself contains braces is not
// expanded again. With N as 3, a{N+1}b becomes a4b.
std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::invalid_argument("a brace is not closed");
        result.append(text.substr(0, open)).append(valueOf(text.substr(open + 1, close - open - 1), variables));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

double parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and accepts inf and nan, so each test
    // is needed: 12px fails on its end, inf on isfinite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
    return value;
}

} // namespace vumo
