/*
 * Checks the baked assets against what the game asks of them: clips build and reach their frames,
 * texts have glyphs, sounds have a length. The fixture starts a game first, since the library, the
 * fonts and the mixer are reached through it. Most tests walk a whole list and also check that a
 * known entry or a least number was found, so that an empty list cannot pass.
 */
#include "frame/Main.h"
#include "frame/SoundMaster.h"
#include "host/System.h"
#include "host/graphics/LineBreaks.h"
#include "runtime/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace vumo {
namespace {

class AssetsTest : public GameTest {
protected:
    AssetsTest() { start(); }

    // Control characters such as line ends are skipped, and so is PHRASE_END, as these need no
    // glyph. Each missing glyph is reported with its origin and the walk goes on, so one run lists
    // them all.
    void expectGlyphs(const std::string& text, const std::string& origin) {
        for (const char32_t character : decodeUtf8(text))
            if (character >= U' ' && character != PHRASE_END && !game->system().fonts.hasGlyph(character))
                ADD_FAILURE() << origin << ": no glyph for U+" << std::hex << static_cast<int>(character);
    }

    // Goes down through the containers and passes the clip's name along, so that a failure deep
    // inside still names the clip.
    void expectGlyphs(const DisplayObject& object, const std::string& origin) {
        if (const auto* field = dynamic_cast<const TextField*>(&object))
            expectGlyphs(field->text(), origin);
        if (const auto* container = dynamic_cast<const Container*>(&object))
            for (const auto& child : container->children())
                expectGlyphs(*child, origin);
    }
};

TEST_F(AssetsTest, EveryClipBuildsReachesAllItsFramesAndHasItsGlyphs) {
    const std::vector<std::string> names = stage().library().clipNames();
    ASSERT_THAT(names, testing::Contains("Loading"));
    for (const std::string& name : names) {
        // Building and stepping stand inside the check, so a clip that throws is reported by name
        // and the next one is still tried.
        EXPECT_NO_THROW({
            const auto built = std::make_shared<Clip>(name);
            expectGlyphs(*built, name);
            for (int frame = 1; frame <= built->totalFrames(); ++frame)
                built->gotoAndStop(frame);
        }) << name;
    }
}

/// The boards that stand in for ads on one screen, such as a dialog's and the shelf's or the footer's under it.
void collectMottoes(const DisplayObject& object, std::vector<std::string>& mottoes) {
    // A board is known by the field name motto_txt alone, so a field of another name is not
    // counted.
    if (const auto* field = dynamic_cast<const TextField*>(&object); field && field->name == "motto_txt")
        mottoes.push_back(field->text());
    if (const auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children())
            collectMottoes(*child, mottoes);
}

TEST_F(AssetsTest, NoScreenHangsTheSameMottoTwice) {
    std::size_t boards = 0;
    for (const std::string& name : stage().library().clipNames()) {
        std::vector<std::string> mottoes;
        collectMottoes(*std::make_shared<Clip>(name), mottoes);
        boards += mottoes.size();
        // The set drops repeats: two boards with the same text give one entry against two
        // collected.
        const std::set<std::string> different(mottoes.begin(), mottoes.end());
        EXPECT_EQ(different.size(), mottoes.size()) << name << ": " << testing::PrintToString(mottoes);
    }
    // Shows that boards were found at all. If the field were renamed, every clip would have zero
    // mottoes and pass the comparison above.
    EXPECT_GT(boards, 10u);
}

TEST_F(AssetsTest, EveryCharacterOfTheTablesHasAGlyph) {
    for (const auto& file : std::filesystem::directory_iterator(assetDirectory() + "/tables"))
        expectGlyphs(stage().library().table(file.path().stem()), file.path().filename());
}

TEST_F(AssetsTest, EveryCharacterThatTheCodeWritesHasAGlyph) {
    // The build lists every literal of the game's sources that holds more than ASCII, a line each: origin, tab, text.
    std::ifstream texts(TEXTS_IN_CODE);
    std::set<std::string> files;
    for (std::string line; std::getline(texts, line);) {
        const auto tab = line.find('\t');
        expectGlyphs(line.substr(tab + 1), line.substr(0, tab));
        // An origin begins with the path and a colon, so the part before the first colon is the
        // source file.
        files.insert(line.substr(0, line.find(':')));
    }
    // Two known sources prove that the list was opened and read. A missing file would give no
    // lines and no failure in the loop.
    EXPECT_THAT(files, testing::IsSupersetOf({"src/host/WindowLoop.cpp", "src/day/GameScene.cpp"}));
}

TEST_F(AssetsTest, EverySoundOfTheCatalogueIsBaked) {
    const std::vector<std::string> assets = main().soundMaster->assetNames();
    ASSERT_THAT(assets, testing::Contains("ClickSound"));
    for (const std::string& asset : assets)
        EXPECT_GT(game->system().mixer.lengthMs(asset), 0) << asset;
}

} // namespace
} // namespace vumo
