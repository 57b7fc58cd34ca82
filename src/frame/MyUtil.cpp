/*
 * Holds stateless helpers: parsing of tables, formatting of numbers and durations, and thin calls
 * to the stage's ports for chance and the browser. trim and split return views into the caller's
 * text, which must outlive them; textFieldToArrayArray builds on both and copies the cells into
 * strings.
 */
#include "frame/MyUtil.h"

#include "frame/Main.h"
#include "runtime/Numbers.h"
#include "runtime/Stage.h"
#include "runtime/ports/Device.h"
#include "runtime/ports/Random.h"

#include <charconv>
#include <cmath>

namespace vumo::MyUtil {

OneBased<Row> textFieldToArrayArray(std::string_view text, std::string_view delimiter) {
    OneBased<Row> table;
    // "1,a\r2,,x\r\r3,b" gives the rows {1, a} and {2}: the empty cell cuts off x, and the empty
    // line cuts off the last row.
    for (const std::string_view line : split(trim(text), "\r")) {
        if (line.empty())
            break;
        Row row;
        // Trimming each line takes off the "\n" that a "\r\n" ending leaves at the start of the
        // next one.
        for (const std::string_view cell : split(trim(line), delimiter)) {
            if (cell.empty())
                break;
            row.push_back(std::string(cell));
        }
        table.push_back(std::move(row));
    }
    return table;
}

int xGetRandom(int low, int high) {
    // For 1 to 6, a draw of 0.5 gives floor(0.5 * 6) + 1 = 4. The 1.0 makes the width a double, so
    // a wide range does not overflow int.
    return toWhole(std::floor(stage().ports.random.next() * (1.0 + high - low)) + low);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \r\n";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
    // For a text of blanks alone the search finds nothing, and npos + 1 wraps to 0, which gives an
    // empty view.
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

// Gives one piece more than there are delimiters, so an empty text yields one empty piece. The
// delimiter must not be empty: it would be found at 0 forever.
std::vector<std::string_view> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(delimiter)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.push_back(text);
    return pieces;
}

void replaceFirst(std::string& text, std::string_view word, std::string_view replacement) {
    if (const std::size_t found = text.find(word); found != std::string::npos)
        text.replace(found, word.size(), replacement);
}

std::string colored(std::string_view text, std::string_view color) {
    return std::string("<font color='").append(color).append("'>").append(text).append("</font>");
}

std::string numberFormatJP(double number) {
    constexpr std::string_view GROUP_WORDS[] = {"万", "億", "兆", "京", "垓"};
    const double whole = std::isfinite(number) ? std::trunc(number) : 0;
    char buffer[320];
    std::string digits(buffer, std::to_chars(buffer, std::end(buffer), std::abs(whole), std::chars_format::fixed).ptr);
    // This one value is shown as sixteen nines, "9999兆9999億9999万9999", and not as
    // "1京0000兆0000億0000万0000".
    if (whole == 1e16)
        digits.assign(16, '9');
    std::size_t digitsLeft = digits.size();
    // Works from the right, so an insertion never shifts the digits still to be grouped. 120000500
    // has nine digits: "万" goes in at 5, then "億" at 1, and the one digit left ends it. Beyond "垓"
    // the leading group simply grows longer.
    for (const std::string_view word : GROUP_WORDS)
        if (digitsLeft > 4)
            digits.insert(digitsLeft -= 4, word);
    return whole < 0 ? "-" + digits : digits;
}

std::string yen(double amount) {
    return numberFormatJP(amount) + "円";
}

std::string Han2Zen(std::string_view text) {
    constexpr std::string_view WIDE_DIGITS = "０１２３４５６７８９";
    constexpr std::size_t BYTES = WIDE_DIGITS.size() / 10;
    std::string wide;
    for (const char letter : text) {
        // Bytes of multi-byte UTF-8 characters never fall in the range of the ASCII digits, so
        // other text passes through whole.
        if (letter >= '0' && letter <= '9')
            wide += WIDE_DIGITS.substr((letter - '0') * BYTES, BYTES);
        else
            wide += letter;
    }
    return wide;
}

std::string Han2Zen(int number) {
    return Han2Zen(std::to_string(number));
}

// 3725 gives "01", "02" and "05". A negative time counts as 0, and hours do not roll over into
// days: 360000 gives "100" hours.
std::array<std::string, 3> secToArray(std::int64_t seconds) {
    const auto twoDigits = [](std::int64_t part) { return (part < 10 ? "0" : "") + std::to_string(part); };
    seconds = std::max<std::int64_t>(seconds, 0);
    return {twoDigits(seconds / 3600), twoDigits(seconds % 3600 / 60), twoDigits(seconds % 60)};
}

Point getGlobalPoint(const DisplayObject& object) {
    return object.localToGlobal();
}

void webOpen(const std::string& url) {
    stage().ports.device.openBrowser(url);
}

void _review() {
    webOpen("http://" + Main::getInstance().domain + "/api_v1/review.php?app_id=" + std::to_string(Main::appID));
}

} // namespace vumo::MyUtil
