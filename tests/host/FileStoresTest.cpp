/*
 * Saves, damages and restarts a store in a temporary directory, and checks what the next start
 * reads from it. A save leaves the newest content in vumo.json and the one before it in
 * vumo.json.good, and a file that cannot be read moves to a name that ends in .damaged. The
 * fixture writes two keys that must agree, so a mixture of two saves shows at once. Since one
 * directory admits one FileStores at a time, the tests close theirs, mostly by an inner block,
 * before they ask for the day at the next start.
 */
#include "host/store/FileStores.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <optional>
#include <ranges>
#include <sstream>
#include <sys/stat.h>

namespace vumo {
namespace {

using Step = FileStores::Step;
using testing::HasSubstr;

class FileStoresTest : public testing::Test {
protected:
    // mkdtemp writes the final name over the X letters in place, so from here on directory names
    // the folder that was made.
    FileStoresTest() { EXPECT_TRUE(mkdtemp(directory.data())); }
    ~FileStoresTest() override { std::filesystem::remove_all(directory); }

    /// Two keys that always agree, so that half a save would show.
    static void save(FileStores& stores, double day) {
        // Day 3 gives {"days":3,"money":3000}, the text that asSaved builds further down.
        Store& store = stores.open("vumo");
        store.set("days", day);
        store.set("money", day * 1000);
        store.flush();
    }

    void playUntil(int lastDay) {
        // Nothing of an earlier round may stay, neither damaged copies nor half-made files. The
        // directory goes too, so FileStores has to make it again. After playUntil(2), vumo.json
        // holds day 2 and vumo.json.good day 1.
        std::filesystem::remove_all(directory);
        FileStores stores(directory);
        for (int day = 1; day <= lastDay; ++day)
            save(stores, day);
    }

    // Reads through a new FileStores, so the answer comes from the disk and not from the memory of
    // an earlier one. No other FileStores may be open on the directory, or the constructor throws.
    double dayAtNextStart() const {
        FileStores stores(directory);
        const Store& store = stores.open("vumo");
        EXPECT_EQ(store.number("money"), store.number("days") * 1000);
        return store.number("days");
    }

    // A file that does not exist reads as an empty text.
    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(directory + "/" + name).rdbuf()).str();
    }

    void write(const std::string& content) const { std::ofstream(directory + "/vumo.json") << content; }

    std::string directory = testing::TempDir() + "stores-XXXXXX";
};

TEST_F(FileStoresTest, KeepsNumbersTextsAndListsWithEmptySlotsAndWhatItDoesNotUnderstandAsItStands) {
    // The keys that the game asked for come first.
    const std::string content = R"({"list":[null,3,"あ"],"u_list":[1,[2],{"a":3},"x",true],"u_object":{"a":[true,)"
                                R"({"b":null},[]],"c":"x","d":{}},"rate":0.25,"time":1775012400000,"u_false":false,)"
                                R"("u_null":null,"u_true":true})";
    write(content);
    FileStores stores(directory);
    Store& store = stores.open("vumo");
    EXPECT_EQ(store.get("list"), StoreValue(StoreValue::List{{}, 3.0, std::string("あ")}));
    // The array, the object and the true inside the list become empty slots, so that "x" keeps its
    // index 3.
    EXPECT_EQ(store.get("u_list"), StoreValue(StoreValue::List{1.0, {}, {}, std::string("x"), {}}));
    EXPECT_TRUE(store.get("u_object").isMissing());
    // This key is not in the file. Having been asked for, it still must not turn up in what is
    // written.
    EXPECT_TRUE(store.get("other").isMissing());
    store.flush();
    // What get() could not represent is written back in full, {"a":3} within the list included;
    // only the line end is new.
    EXPECT_EQ(read("vumo.json"), content + "\n");
}

TEST_F(FileStoresTest, AFlushThatFailsAtAnyStepLeavesTheOldOrTheNewContent) {
    // Counts through the steps by their numbers, so SyncDirectory has to remain the last value of
    // Step. A step added after it would go untested.
    for (int failing = 0; failing <= static_cast<int>(Step::SyncDirectory); ++failing) {
        SCOPED_TRACE(failing);
        playUntil(2);
        {
            FileStores stores(directory);
            // A step for which this returns false counts as failed, here the same one in every
            // save.
            stores.allows = [&](Step step) { return step != static_cast<Step>(failing); };
            save(stores, 3);
            // The second save has to cope with whatever the first one left lying about when it
            // failed.
            save(stores, 3);
        }
        // The capture begins once the failing stores are gone, so it holds only what the next
        // start has to say.
        testing::internal::CaptureStderr();
        // Day 2 stands if the failure came before the new file took its place, day 3 if it came
        // after.
        EXPECT_THAT(dayAtNextStart(), testing::AnyOf(2, 3));
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_THAT(told, testing::Not(HasSubstr("cannot be read"))) << "nothing was damaged";
        if (failing == static_cast<int>(Step::Replace)) {
            EXPECT_THAT(told, HasSubstr("stopped in the middle of a save"));
        }
    }
}

TEST_F(FileStoresTest, ThePlayerIsToldEachTimeSavingStopsWorking) {
    {
        FileStores stores(directory);
        int told = 0;
        stores.onCannotWrite = [&] { ++told; };
        bool isFull = true;
        // Fails the writing alone, like a full disk, for as long as isFull is set.
        stores.allows = [&](Step step) { return !isFull || step != Step::Write; };
        testing::internal::CaptureStderr();
        save(stores, 1);
        save(stores, 2);
        // Days 1 and 2 both failed, but the player hears of it once, until a save succeeds again.
        EXPECT_EQ(told, 1);
        isFull = false;
        // This save succeeds and thereby ends the first run of failures, so the failure on day 4
        // is reported anew.
        save(stores, 3);
        isFull = true;
        save(stores, 4);
        save(stores, 5);
        EXPECT_EQ(told, 2);
        const std::string errors = testing::internal::GetCapturedStderr();
        // Splitting at the message gives one part more than there are messages: two messages,
        // three parts.
        EXPECT_EQ(std::ranges::distance(std::views::split(errors, std::string_view("cannot be written"))), 3) << errors;
        isFull = false;
        // Nothing is set here. The values of day 5, whose save failed, are still waiting and go
        // out with this flush.
        stores.open("vumo").flush();
    }
    EXPECT_EQ(dayAtNextStart(), 5);
}

// The size limit is 4 << 20, or 4,194,304 bytes, and each case comes close to it. An entry such as
// ,"k1000000":1e5 takes 15 bytes, which makes about 266,667 of them; with 100000 in place of 1e5
// each would take 18 and the file about 4.8 million, too large for the next start.
TEST_F(FileStoresTest, AStoreThatWasReadIsWrittenSoThatItCanBeReadAgain) {
    // Nearly as much as is read, of values that a careless writer would write longer.
    const auto many = [](const std::string& value) {
        std::string keys;
        for (int key = 1'000'000; keys.size() < 4'000'000; ++key)
            keys += ",\"k" + std::to_string(key) + "\":" + value;
        return keys;
    };
    std::string braces = ",\"braces\":[{}";
    // Begins with one slot for the {} that braces already holds; the loop then adds one of each,
    // so the two stay equal in number. Written as null, a slot would take two bytes more than {}.
    StoreValue::List emptySlots(1);
    for (; braces.size() < 4'000'000; emptySlots.emplace_back())
        braces += ",{}";
    // The keys that no one uses are kept as they were, unless the file would then be too large to read.
    const struct {
        std::string foreign, key;
        StoreValue kept;
    } cases[] = {{many("1e5"), "k1000001", 1e5},
                 {many("9007199254740993"), "k1000000", 9007199254740993.0},
                 {many("{}"), "k1000000", {}},
                 {braces + "]", "braces", emptySlots}};
    for (const auto& [foreign, key, kept] : cases) {
        SCOPED_TRACE(foreign.substr(0, 30));
        write(R"({"days":2,"money":2000)" + foreign + "}");
        ASSERT_LE(std::filesystem::file_size(directory + "/vumo.json"), 4 << 20);
        {
            FileStores stores(directory);
            save(stores, 3);
            // With the second save, vumo.json.good too is a file that the store itself has
            // written, and its size can be checked as well.
            save(stores, 4);
        }
        EXPECT_LE(std::filesystem::file_size(directory + "/vumo.json"), 4 << 20);
        EXPECT_LE(std::filesystem::file_size(directory + "/vumo.json.good"), 4 << 20);
        EXPECT_EQ(dayAtNextStart(), 4);
        FileStores stores(directory);
        EXPECT_EQ(stores.open("vumo").get(key), kept);
    }
}

TEST_F(FileStoresTest, WhatCouldNotBeReadBackIsNotWrittenAndTheLastGoodFileStays) {
    playUntil(2);
    const std::string last = read("vumo.json"), lastGood = read("vumo.json.good");
    {
        FileStores stores(directory);
        int told = 0;
        stores.onCannotWrite = [&] { ++told; };
        // The note alone fills the whole limit, so together with its key and the others it must
        // exceed it.
        stores.open("vumo").set("note", std::string(4 << 20, 'x'));
        testing::internal::CaptureStderr();
        save(stores, 3);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("larger than the game reads back"));
        EXPECT_EQ(told, 1);
        // The refusal comes before any file is touched: both are still the same to the byte, and
        // the last good copy has not been used up.
        EXPECT_EQ(read("vumo.json"), last);
        EXPECT_EQ(read("vumo.json.good"), lastGood);
        // Once the long value is replaced, the same FileStores saves again without a restart.
        stores.open("vumo").set("note", std::string("short"));
        save(stores, 3);
    }
    EXPECT_EQ(dayAtNextStart(), 3);
}

TEST_F(FileStoresTest, AnUnreadableFileIsSetAsideAndTheLastGoodOneIsUsed) {
    // A million brackets, which a parser that calls itself for each level could not survive on an
    // ordinary stack.
    const std::string nested = std::string(500000, '[') + std::string(500000, ']');
    // In turn: no content, a text cut short, valid JSON that is not an object, bytes that are not
    // UTF-8, a number beyond the range of a double, and the nesting.
    for (const std::string& damage :
         std::vector<std::string>{"", R"({"days":2,"mon)", "[1]", "\xFF\xFE", R"({"days":1e999})", nested}) {
        SCOPED_TRACE(damage.substr(0, 20));
        playUntil(2);
        write(damage);
        testing::internal::CaptureStderr();
        // vumo.json.good is one save behind, so day 1 comes back and not day 2.
        EXPECT_EQ(dayAtNextStart(), 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("set aside"));
        // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both texts on failure, up to a
        // million characters each.
        EXPECT_TRUE(read("vumo.json.damaged") == damage);
        // One more start, now that the damaged file has left its place, must find the same day.
        EXPECT_EQ(dayAtNextStart(), 1);
    }
}

TEST_F(FileStoresTest, AnAbsurdlyNestedValueCostsOnlyItself) {
    // The same brackets as a whole file count as damage. Under a key of an object they lose that
    // key alone, and day 4 is read from vumo.json itself.
    write(R"({"days":4,"money":4000,"deep":)" + std::string(500000, '[') + std::string(500000, ']') + "}");
    EXPECT_EQ(dayAtNextStart(), 4);
}

TEST_F(FileStoresTest, EachFileThatCouldNotBeReadIsKeptAsideInPlaceOfItsOwnEarlierCopy) {
    playUntil(2);
    const auto setAside = [this] {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(directory))
            if (file.path().filename().string().find("damaged") != std::string::npos)
                names.push_back(file.path().filename());
        return names;
    };
    // A file too large to read, at every start, as a hostile server could make it.
    for (const char* start : {"1", "2", "3"}) {
        // Five MiB, one more than is read. The leading digit tells the three files apart, so that
        // the copy set aside can be seen to be the newest.
        write(start + std::string(5 << 20, ' '));
        // The directory is not rebuilt between the rounds, so the last good copy has to outlast
        // every one of these starts.
        EXPECT_EQ(dayAtNextStart(), 1);
        EXPECT_THAT(setAside(), testing::ElementsAre("vumo.json.damaged"));
        EXPECT_EQ(read("vumo.json.damaged").substr(0, 1), start);
    }

    for (const std::string damage : {"x", "y"}) {
        // Now the last good copy is cut short as well. Its 40 can still be made out in the text,
        // but must not be used.
        std::ofstream(directory + "/vumo.json.good") << R"({"days":40,"mon)" << damage;
        write(damage);
        FileStores stores(directory);
        EXPECT_TRUE(stores.open("vumo").get("days").isMissing());
        save(stores, 1);
        // Two saves fill both names with new files, and neither save may disturb what was set
        // aside.
        save(stores, 2);
        EXPECT_THAT(setAside(), testing::UnorderedElementsAre("vumo.json.damaged", "vumo.json.good.damaged"));
        EXPECT_EQ(read("vumo.json.damaged"), damage);
        EXPECT_EQ(read("vumo.json.good.damaged"), R"({"days":40,"mon)" + damage);
    }
}

TEST_F(FileStoresTest, WhatStandsUnderTheStoresNamesNeitherStopsASaveNorIsWrittenThrough) {
    // Links in the store's directory point here. The file mine must keep its content and absent
    // must never come into being; either change would mean that a save had followed a link.
    std::string outside = testing::TempDir() + "outside-XXXXXX";
    ASSERT_TRUE(mkdtemp(outside.data()));
    const std::string target = outside + "/mine", absent = outside + "/absent", mine = R"({"days":9,"money":9000})";
    // The numbers of the kinds are the indexes into kinds, so the two lists must keep the same
    // order.
    enum Kind { File, Directory, Link, BrokenLink, Pipe };
    const char* const kinds[] = {"file", "directory", "link", "broken link", "pipe"};
    // What stands at each name, after vumo.json. A file is a damaged one; a directory holds a file.
    using Entries = std::vector<std::pair<std::string, Kind>>;
    // Every case runs at each of the three timings below, which makes 39 runs, each from a new
    // directory.
    const Entries cases[] = {
        {{".good", Directory}},
        {{".good", Directory}, {".good.damaged", File}},
        {{".new", Directory}},
        {{".new", Link}},
        {{".new", BrokenLink}},
        {{".new", Pipe}},
        {{"", Directory}, {".damaged", File}},
        {{"", Directory}, {".damaged", Directory}},
        {{"", Directory}, {".damaged", Link}},
        {{"", File}, {".damaged", Directory}},
        {{"", File}, {".damaged", Link}},
        {{"", Link}, {".good", Link}},
        {{"", Pipe}, {".good", Pipe}},
    };
    const auto place = [&](const Entries& entries) {
        for (const auto& [name, kind] : entries) {
            const std::string path = directory + "/vumo.json" + name;
            // Takes away the file that a save may have left there, as create_directory,
            // create_symlink and mkfifo cannot replace one.
            std::filesystem::remove(path);
            if (kind == File)
                std::ofstream(path) << "damaged";
            // The file inside holds the name at which its directory was placed, so that it can be
            // recognised wherever the directory is moved.
            if (kind == Directory)
                std::filesystem::create_directory(path), std::ofstream(path + "/keep") << name;
            if (kind == Link || kind == BrokenLink)
                std::filesystem::create_symlink(kind == Link ? target : absent, path);
            // Opening a pipe that has nobody at its other end waits, so a store that opened one in
            // the plain way would hang here.
            if (kind == Pipe) {
                ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
            }
        }
    };
    const auto asSaved = [](int day) {
        return R"({"days":)" + std::to_string(day) + R"(,"money":)" + std::to_string(day * 1000) + "}\n";
    };
    // The last one, as the new file is about to be made, is what another program could do between any two steps.
    enum Timing { BeforeTheStart, WhileRunning, AsTheNewFileIsMade };
    const char* const timings[] = {"before the start", "while running", "as the new file is made"};
    // What is left as the last good copy: a copy that the game saved, or nothing.
    const auto goodCopy = [this]() -> std::optional<std::string> {
        // symlink_status looks at the entry itself and not at what a link leads to. A link, pipe
        // or directory yields "not a file", which equals no saved text, and a pipe is never opened
        // for reading.
        const auto type = std::filesystem::symlink_status(directory + "/vumo.json.good").type();
        if (type == std::filesystem::file_type::not_found)
            return std::nullopt;
        return type == std::filesystem::file_type::regular ? read("vumo.json.good") : "not a file";
    };
    for (const Timing timing : {BeforeTheStart, WhileRunning, AsTheNewFileIsMade}) {
        for (const Entries& entries : cases) {
            std::string label = timings[timing] + std::string(":");
            for (const auto& [name, kind] : entries)
                label += " vumo.json" + name + " " + kinds[kind];
            SCOPED_TRACE(label);
            playUntil(2);
            std::ofstream(target) << mine;
            std::filesystem::remove(absent);
            if (timing == BeforeTheStart)
                place(entries);
            {
                FileStores stores(directory);
                int failures = 0;
                stores.onCannotWrite = [&] { ++failures; };
                stores.open("vumo");
                if (timing == WhileRunning)
                    place(entries);
                // False only for the last timing. The exchange below then places the entries at
                // the first Create step and at no later one; for the other timings it places
                // nothing.
                bool isPlaced = timing != AsTheNewFileIsMade;
                stores.allows = [&](Step step) {
                    if (step == Step::Create && !std::exchange(isPlaced, true))
                        place(entries);
                    return true;
                };
                save(stores, 3);
                // A save that finds its way blocked as it makes the file tries again at the next flush.
                stores.open("vumo").flush();
                // Entries that were there before the save may not cost a single failure. Those
                // that appear during it may cost one, which the extra flush makes good.
                EXPECT_LE(failures, timing == AsTheNewFileIsMade ? 1 : 0);
            }
            // A damaged file that comes while the game runs is taken for a good one, as any file would be.
            if (timing == BeforeTheStart || entries[0] != std::pair<std::string, Kind>("", File)) {
                EXPECT_THAT(goodCopy(), testing::AnyOf(std::nullopt, asSaved(1), asSaved(2)));
            }
            EXPECT_EQ(dayAtNextStart(), 3);
            {
                FileStores stores(directory);
                // Another save after the restart shows that the names work as usual again: day 4
                // in vumo.json and, this time without alternatives, day 3 as the last good copy.
                save(stores, 4);
            }
            EXPECT_EQ(dayAtNextStart(), 4);
            EXPECT_EQ(goodCopy(), asSaved(3));
            EXPECT_EQ((std::ostringstream() << std::ifstream(target).rdbuf()).str(), mine);
            EXPECT_FALSE(std::filesystem::exists(absent));
            // A directory is moved out of the way, never emptied.
            std::vector<std::string> kept, placed;
            // Each placed directory must still be found once, somewhere below the store's
            // directory, with its file in it.
            for (const auto& [name, kind] : entries)
                if (kind == Directory)
                    placed.push_back(name);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
                if (entry.path().filename() == "keep")
                    kept.push_back((std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str());
            EXPECT_THAT(kept, testing::UnorderedElementsAreArray(placed));
        }
    }
    std::filesystem::remove_all(outside);
}

TEST_F(FileStoresTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    {
        const FileStores first(directory);
        // The braces are needed: with round brackets the statement would declare a variable called
        // directory.
        EXPECT_THROW(FileStores{directory}, std::runtime_error);
    }
    // The first one has gone with its block and has given the directory free.
    EXPECT_NO_THROW(FileStores{directory});
}

} // namespace
} // namespace vumo
