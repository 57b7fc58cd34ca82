#include "host/store/FileStores.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace vumo {
namespace {

using Step = FileStores::Step;
using testing::HasSubstr;

class FileStoresTest : public testing::Test {
protected:
    FileStoresTest() { EXPECT_TRUE(mkdtemp(directory.data())); }
    ~FileStoresTest() override { std::filesystem::remove_all(directory); }

    /// Two keys that always agree, so that half a save would show.
    static void save(FileStores& stores, double day) {
        Store& store = stores.open("vumo");
        store.set("days", day);
        store.set("money", day * 1000);
        store.flush();
    }

    void playUntil(int lastDay) {
        std::filesystem::remove_all(directory);
        FileStores stores(directory);
        for (int day = 1; day <= lastDay; ++day)
            save(stores, day);
    }

    double dayAtNextStart() const {
        FileStores stores(directory);
        const Store& store = stores.open("vumo");
        EXPECT_EQ(store.number("money"), store.number("days") * 1000);
        return store.number("days");
    }

    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(directory + "/" + name).rdbuf()).str();
    }

    void write(const std::string& content) const { std::ofstream(directory + "/vumo.json") << content; }

    std::string directory = testing::TempDir() + "stores-XXXXXX";
};

TEST_F(FileStoresTest, KeepsNumbersTextsAndListsWithEmptySlots) {
    const std::string content = R"({"list":[null,3,"あ"],"rate":0.25,"time":1775012400000})";
    write(content);
    FileStores stores(directory);
    Store& store = stores.open("vumo");
    EXPECT_EQ(store.get("list"), StoreValue(StoreValue::List{{}, 3.0, std::string("あ")}));
    EXPECT_TRUE(store.get("other").isMissing());
    store.flush();
    EXPECT_EQ(read("vumo.json"), content + "\n");
}

TEST_F(FileStoresTest, AFlushThatFailsAtAnyStepLeavesTheOldOrTheNewContent) {
    for (int failing = 0; failing <= static_cast<int>(Step::SyncDirectory); ++failing) {
        SCOPED_TRACE(failing);
        playUntil(2);
        {
            FileStores stores(directory);
            stores.allows = [&](Step step) { return step != static_cast<Step>(failing); };
            save(stores, 3);
            save(stores, 3);
        }
        EXPECT_THAT(dayAtNextStart(), testing::AnyOf(2, 3));
    }
}

TEST_F(FileStoresTest, ThePlayerIsToldOnceAndTheNextFlushTriesAgain) {
    {
        FileStores stores(directory);
        int told = 0;
        stores.onCannotWrite = [&] { ++told; };
        stores.allows = [](Step step) { return step != Step::Write; };
        save(stores, 1);
        save(stores, 2);
        EXPECT_EQ(told, 1);
        stores.allows = [](Step) { return true; };
        stores.open("vumo").flush();
    }
    EXPECT_EQ(dayAtNextStart(), 2);
}

TEST_F(FileStoresTest, AnUnreadableFileIsSetAsideAndTheLastGoodOneIsUsed) {
    const std::string nested = std::string(500000, '[') + std::string(500000, ']');
    for (const std::string& damage :
         std::vector<std::string>{"", R"({"days":2,"mon)", "[1]", "\xFF\xFE", R"({"days":1e999})", nested}) {
        SCOPED_TRACE(damage.substr(0, 20));
        playUntil(2);
        write(damage);
        testing::internal::CaptureStderr();
        EXPECT_EQ(dayAtNextStart(), 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("set aside"));
        EXPECT_TRUE(read("vumo.json.damaged") == damage);
        EXPECT_EQ(dayAtNextStart(), 1);
    }
}

TEST_F(FileStoresTest, AnAbsurdlyNestedValueCostsOnlyItself) {
    write(R"({"days":4,"money":4000,"deep":)" + std::string(500000, '[') + std::string(500000, ']') + "}");
    EXPECT_EQ(dayAtNextStart(), 4);
}

TEST_F(FileStoresTest, AnUnreadableLastGoodFileIsNotOverwrittenEither) {
    std::ofstream(directory + "/vumo.json.good") << R"({"days":40,"mon)";
    write("x");
    FileStores stores(directory);
    save(stores, 1);
    save(stores, 2);
    EXPECT_EQ(read("vumo.json.good.damaged"), R"({"days":40,"mon)");
}

TEST_F(FileStoresTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    {
        const FileStores first(directory);
        EXPECT_THROW(FileStores{directory}, std::runtime_error);
    }
    EXPECT_NO_THROW(FileStores{directory});
}

} // namespace
} // namespace vumo
