/*
 * Sets texts in the very fields that show them and reports where their lines break. wrappedTexts()
 * gathers them from three sources: the clips of the library, the rows of the tables put into the
 * fields of TABLE_USES, and the chat lines among the literals of the code. Each is read back from
 * the field's finished layout, so the wrapping is the game's own. breaksOf() then judges the
 * breaks for both public reports. The stage must exist before any of this, as the clips come from
 * its library.
 */
#include "lines/WrappedTexts.h"

#include "data/TextMasta.h"
#include "host/graphics/Fonts.h"
#include "host/graphics/LineBreaks.h"
#include "progress/chat/FitTalkBox.h"
#include "runtime/Stage.h"
#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"

#include <fstream>
#include <set>

namespace vumo {

namespace {

/// Which lines of the tables are shown in which wrapping field.
struct TableUse {
    std::string table;
    // Column numbers as MastaTable counts them. Each column is set as a text of its own.
    std::vector<int> columns;
    std::string clip;
    // The path of the field from the clip, by instance names joined with dots.
    std::string field;
};

const TableUse TABLE_USES[] = {
    {"manUniqDataMasta", {2, 3, 4, 5, 6, 7}, "Shoukai_pop", "_animation.bigTalkBox.naiyo_txt"},
    {"manUniqDataMasta", {8, 9, 10}, "Claim_pop", "talkBoxies.forMan.talk_txt"},
    {"womanUniqDataMasta", {11}, "Claim_pop", "talkBoxies.forWoman.talk_txt"},
    {"womanUniqDataMasta", {13}, "Vanish_pop", "talkBox._talkbox.talk_txt"},
    {"scoutTalkMasta", {1, 5, 6, 7, 11, 12}, "Scout_pop", "_animation._in.talkBox.naiyo_txt"},
    {"debtMasta", {6}, "Prof_pop", "_dialog.hitokoto_txt"},
};

/// The boss and the player talk in bubbles of one width; these are the lines of the code that they say.
constexpr std::string_view CHAT_SOURCE = "src/progress/chat/HensaiScene.cpp:";

// Copies the lines out of the layout, so the field can take its next text afterwards. The scale is
// the size used over the size asked for: 18 in place of 24 gives 0.75.
WrappedText setIn(const TextField& field, std::string origin) {
    const auto& layout = static_cast<const GlyphLayout&>(field.layout());
    return {std::move(origin), layout.lines, layout.style.size / field.style().size};
}

/// A field is known by its clip and the path of named objects down to it.
void addWrappedFields(const DisplayObject& object, const std::string& clip, const std::string& path,
                      std::vector<WrappedText>& texts) {
    if (const auto* field = dynamic_cast<const TextField*>(&object);
        field && field->wordWraps() && !field->text().empty())
        texts.push_back(setIn(*field, clip + " " + path));
    // An unnamed child passes its parent's path on unchanged: "talkBox", an unnamed clip and
    // "talk_txt" give "talkBox.talk_txt".
    if (const auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children())
            addWrappedFields(*child, clip,
                             child->name.empty() ? path
                             : path.empty()      ? child->name
                                                 : path + "." + child->name,
                             texts);
}

// Puts a line into the bubble through its own writeText(), so that the fitting done there is part
// of the result.
class ChatLine : public FitTalkBoxL {
public:
    WrappedText say(std::string_view text, std::string origin) {
        writeText(text, 0);
        return setIn(talk_txt, std::move(origin));
    }
};

// Encodes each code point in one to four bytes. For example, U+3093 takes the third branch and
// becomes E3 82 93.
std::string utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | c >> 6);
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | c >> 12);
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | c >> 18);
            bytes += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

struct Break {
    std::string context;
    bool withinWord;
};

// Joins the lines again, so that findLineBreaks() judges the text as a whole and its result can be
// indexed by position in it. The end of the last line is not a break, and a text of one line gives
// none.
std::vector<Break> breaksOf(const WrappedText& text) {
    constexpr std::size_t AROUND = 4;
    std::u32string whole;
    for (const std::u32string& line : text.lines)
        whole += line;
    const std::vector<LineBreak> kinds = findLineBreaks(whole);
    std::vector<Break> breaks;
    std::size_t end = 0;
    for (std::size_t i = 0; i + 1 < text.lines.size(); ++i) {
        end += text.lines[i].size();
        // A line feed in the text is a break that was asked for, not one made by wrapping.
        if (whole[end - 1] == U'\n')
            continue;
        // Near the start there are fewer than four characters to show, and the unsigned
        // subtraction would wrap around. With a break at 10, characters 6 to 9 come before the bar
        // and 10 to 13 after it.
        const std::size_t from = end > AROUND ? end - AROUND : 0;
        std::u32string shown = whole.substr(from, end - from) + U"|" + whole.substr(end, AROUND);
        // The marks are removed only from the excerpt. Taken out of the whole text, they would
        // shift the positions that the line lengths and the kinds share. An excerpt may therefore
        // show fewer than four characters on a side.
        std::erase(shown, PHRASE_END);
        // kinds[end - 1] belongs to the last character before the break. Any kind but
        // BetweenPhrases counts as within a word.
        breaks.push_back({utf8(shown), kinds[end - 1] != LineBreak::BetweenPhrases});
    }
    return breaks;
}

} // namespace

std::vector<WrappedText> wrappedTexts() {
    std::vector<WrappedText> texts;
    std::set<std::u32string> seen;
    const auto add = [&](WrappedText text) {
        // The separator keeps apart the same text broken in different places: "ab", "c" and "a",
        // "bc" give different keys. Neither origin nor scale is part of the key, so of equal
        // settings the first one found is kept.
        std::u32string key;
        for (const std::u32string& line : text.lines)
            key += line + U'\x1F';
        if (seen.insert(key).second)
            texts.push_back(std::move(text));
    };

    for (const std::string& name : stage().library().clipNames()) {
        std::vector<WrappedText> inClip;
        addWrappedFields(*std::make_shared<Clip>(name), name, "", inClip);
        // What the clips contain goes in first, so a table row that is set in the same lines is
        // not listed again.
        for (WrappedText& text : inClip)
            add(std::move(text));
    }

    const TextMasta tables;
    for (const TableUse& use : TABLE_USES) {
        const auto clip = std::make_shared<Clip>(use.clip);
        // One field serves all the rows. Each setText() replaces the text before, which setIn()
        // has already copied.
        auto& field = clip->child<TextField>(use.field);
        const MastaTable rows = tables.read(use.table);
        // Rows count from 1, so the last index is size() itself.
        for (int row = 1; row <= rows.size(); ++row) {
            for (const int column : use.columns) {
                field.setText(rows[row].text(column));
                add(setIn(field, use.clip + " " + use.field + " ← " + use.table + " " + std::to_string(row) + ":" +
                                     std::to_string(column)));
            }
        }
    }

    // The build lists the literals of the code, a line each: origin, tab, text.
    std::ifstream literals(TEXTS_IN_CODE);
    ChatLine bubble;
    for (std::string line; std::getline(literals, line);) {
        // Literals from other sources are passed over, as only these are set in the chat bubble.
        if (line.starts_with(CHAT_SOURCE)) {
            const auto tab = line.find('\t');
            add(bubble.say(line.substr(tab + 1), "FitTalkBoxL talk_txt ← " + line.substr(0, tab)));
        }
    }
    return texts;
}

// Empty when the text fits on one line or breaks only at line feeds and between phrases.
std::vector<std::string> breaksWithinWords(const WrappedText& text) {
    std::vector<std::string> within;
    for (const Break& found : breaksOf(text))
        if (found.withinWord)
            within.push_back(found.context);
    return within;
}

std::vector<std::string> describeBreaks(const WrappedText& text) {
    std::vector<std::string> lines;
    for (const Break& found : breaksOf(text))
        lines.push_back(found.context + (found.withinWord ? "  ✗" : ""));
    return lines;
}

} // namespace vumo
