/*
 * Ties each field of a saved game to its key in a single list, which three visitors walk to read,
 * to write or to name the keys. A field added to that list is therefore handled in all three ways
 * at once. The tutorial flags stay outside it, because they are written separately. Nothing here
 * flushes the store; that is left to the caller.
 */
#include "data/SaveState.h"

#include "data/Pro.h"
#include "runtime/Numbers.h"
#include "runtime/ports/Store.h"

#include <cmath>

namespace vumo {

namespace {

/// Names every key once, for reading and for writing.
template <class State, class Visitor>
void visitKeys(State& state, Visitor visit) {
    visit.value("money", state.money);
    visit.value("days", state.days);
    visit.value("debt_step", state.debt_step);
    visit.value("nowStageNo", state.nowStageNo);
    visit.value("selectTissueNo", state.selectTissueNo);
    visit.value("chimeidoLv", state.chimeidoLv);
    // The key differs from the field's name here. Changing the key would make existing saves lose
    // the value.
    visit.value("mapKaihouLv", state.areaKaihouLv);
    visit.value("sendenCarKaihouLv", state.sendenCarKaihouLv);
    visit.value("scratchCnt", state.scratchCnt);
    visit.value("scratchMustCnt", state.scratchMustCnt);
    visit.value("ikasamaTS", state.ikasamaTS);
    visit.value("opPlayFlg", state.opPlayFlg);
    visit.value("edPlayFlg", state.edPlayFlg);
    visit.value("op_year", state.op_year);
    visit.value("op_month", state.op_month);
    visit.value("op_day", state.op_day);
    visit.list("scoutLvs", 1, state.areas, &SaveState::Area::scoutLv);
    visit.list("scoutExps", 1, state.areas, &SaveState::Area::scoutExp);
    visit.list("sendenCarTimeStampArray", 1, state.areas, &SaveState::Area::carTimeStamp);
    visit.list("sendenCarStartLvArray", 1, state.areas, &SaveState::Area::carStartLv);
    visit.list("girlKaihouArray", 1, state.girls, &SaveState::Girl::held);
    visit.list("girlHadArray", 1, state.girls, &SaveState::Girl::everHeld);
    visit.list("girlUseCount", 1, state.girls, &SaveState::Girl::useCount);
    visit.list("girlStressArray", 1, state.girls, &SaveState::Girl::stress);
    visit.list("girlKakouArray", 1, state.girls, &SaveState::Girl::kakou);
    // This array has an element for slot 0 itself, so it is stored from slot 0, and pack numbers
    // still equal slot numbers.
    visit.list("tissueKaihouArray", 0, state.tissueKaihouArray, std::identity());
}

// A list that is absent or too short yields the shared missing value, so the element keeps its
// default. It is static because a reference to it is returned.
const StoreValue& slotOf(const StoreValue& stored, std::size_t slot) {
    static const StoreValue missing;
    return stored.list() && slot < stored.list()->size() ? (*stored.list())[slot] : missing;
}

struct Reader {
    const Store& store;

    template <class Number>
    static void convert(const StoreValue& stored, Number& field) {
        // Far beyond anything that play can reach, yet low enough that the game can go on adding to it.
        constexpr double LARGEST_COUNT = 1e9;
        if (stored.isMissing())
            return;
        // Text, a list, NaN and infinity become 0 here, whereas a missing value has already
        // returned with the field unchanged.
        const double number = stored.number() && std::isfinite(*stored.number()) ? *stored.number() : 0;
        if constexpr (std::is_integral_v<Number>)
            field = toWhole(std::clamp(number, -LARGEST_COUNT, LARGEST_COUNT));
        else
            field = number;
    }

    void value(const char* key, auto& field) const { convert(store.get(key), field); }

    void list(const char* key, std::size_t slot, auto& elements, auto field) const {
        const StoreValue& stored = store.get(key);
        // Walks the elements that exist and never adds one, so surplus slots in the store are
        // ignored.
        for (auto& element : elements)
            convert(slotOf(stored, slot++), std::invoke(field, element));
    }
};

struct Writer {
    Store& store;

    void value(const char* key, double number) const { store.set(key, number); }

    void list(const char* key, std::size_t firstSlot, const auto& elements, auto field) const {
        // Starts with empty slots as padding: with firstSlot 1, area 1 lands in slot 1 and slot 0
        // stays missing.
        StoreValue::List slots(firstSlot);
        for (const auto& element : elements)
            slots.emplace_back(static_cast<double>(std::invoke(field, element)));
        store.set(key, std::move(slots));
    }
};

struct Namer {
    std::vector<std::string>& names;

    void value(const char* key, auto&) const { names.emplace_back(key); }
    void list(const char* key, std::size_t, auto&, auto) const { names.emplace_back(key); }
};

} // namespace

std::vector<std::string> SaveState::keys() {
    // Added by hand, since visitKeys does not name it.
    std::vector<std::string> names{"tutorialFlgs"};
    // Only gives the visitor something to walk; its values are not used.
    SaveState state;
    visitKeys(state, Namer{names});
    return names;
}

// The sizes must be set before reading, because the reader fills only elements that are already
// there.
SaveState::SaveState() : areas(Pro::STAGE_NUMS), girls(Pro::WOMAN_TABLE_NUMS) {}

void SaveState::readFrom(const Store& store) {
    visitKeys(*this, Reader{store});
    Reader{store}.list("tutorialFlgs", 0, tutorialFlgs, std::identity());
    for (int area = 1; area <= areas.size(); ++area)
        if (!slotOf(store.get("sendenCarStartLvArray"), area).number())
            areas[area].carTimeStamp = 0;
}

void SaveState::writeTo(Store& store) const {
    visitKeys(*this, Writer{store});
}

void SaveState::writeTutorialTo(Store& store) const {
    Writer{store}.list("tutorialFlgs", 0, tutorialFlgs, std::identity());
}

} // namespace vumo
