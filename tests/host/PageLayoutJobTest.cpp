/*
 * Serves pages and pictures from a local server, has them laid out in a separate process, and
 * looks at the pixels that come back. A page is laid out first without its pictures; the game then
 * fetches those that the layout lists and lays the page out a second time with what has come. The
 * tests bound each part of this: the formats drawn, the number fetched, the time, the memory and
 * what the process can reach. The server answers on threads of its own, so the files it serves and
 * its counts of requests are shared under the fixture's mutex.
 */
#include "host/web/PageLayoutJob.h"

#include "adserver/AdServer.h"
#include "host/graphics/Sdl.h"

#include <SDL_image.h>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <thread>
#include <tuple>
#include <zlib.h>

namespace vumo {
namespace {

using testing::ElementsAre;

std::string fileOf(const std::filesystem::path& path) {
    // Reads to the end and does not ask for a size, which suits the files of /proc. A file that is
    // missing, such as that of a process that has just ended, gives an empty text.
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

/// A small red square, in a format that SDL writes.
std::string redSquare(const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    const auto square = owned(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), "no surface");
    SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, 255, 0, 0, 255));
    // Room for far more than 64 pixels need; the position of the writer afterwards tells how much
    // was used. The save functions are therefore passed a 0, so that they leave the writer open.
    std::string file(1 << 16, '\0');
    const Sdl<SDL_RWops> out(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    EXPECT_EQ(save(square.get(), out.get()), 0) << SDL_GetError();
    file.resize(static_cast<std::size_t>(SDL_RWtell(out.get())));
    return file;
}

/// One red pixel, from a two-colour palette.
const std::string ONE_RED_GIF("GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;", 35);

/// A black greyscale PNG of that side that is small to fetch and large to decode.
std::string hugeBlackPng(std::uint32_t side) {
    // Appends one chunk: the length of the data, the type, the data and a checksum, the numbers
    // with the highest byte first.
    const auto chunk = [](std::string& file, const char* type, const std::string& data) {
        for (const std::uint32_t word : {static_cast<std::uint32_t>(data.size())})
            for (int shift = 24; shift >= 0; shift -= 8)
                file += static_cast<char>(word >> shift);
        // The checksum covers the type and the data but not the length.
        const std::string typed = type + data;
        file += typed;
        const auto crc =
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size()));
        for (int shift = 24; shift >= 0; shift -= 8)
            file += static_cast<char>(crc >> shift);
    };
    std::string header;
    // The same side twice, as width and as height.
    for (int twice = 0; twice < 2; ++twice)
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>(side >> shift);
    // Eight bits a sample, greyscale, then the standard compression and filter and no interlacing.
    // The length is given because the text contains zero bytes.
    header += std::string("\x08\0\0\0\0", 5);
    z_stream zip{};
    deflateInit(&zip, Z_BEST_COMPRESSION);
    // One byte to a pixel, with the row's filter byte, zero for none, in front. The same row
    // serves for the whole picture.
    std::string row(side + 1, '\0'), packed, buffer(1 << 16, '\0');
    // One round more than there are rows: the last brings no input and tells zlib to finish.
    for (std::uint32_t y = 0; y <= side; ++y) {
        zip.next_in = reinterpret_cast<Bytef*>(row.data());
        zip.avail_in = y < side ? static_cast<uInt>(row.size()) : 0;
        // A full buffer may mean that more output is waiting, so deflate is called until it leaves
        // room.
        do {
            zip.next_out = reinterpret_cast<Bytef*>(buffer.data());
            zip.avail_out = static_cast<uInt>(buffer.size());
            deflate(&zip, y < side ? Z_NO_FLUSH : Z_FINISH);
            packed.append(buffer.data(), buffer.size() - zip.avail_out);
        } while (zip.avail_out == 0);
    }
    deflateEnd(&zip);
    std::string file = "\x89PNG\r\n\x1a\n";
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", "");
    return file;
}

/// A PNG, a GIF and a JPEG of a few bytes whose headers say that they are 60000 pixels wide and high, by name.
std::vector<std::pair<std::string, std::string>> hugeClaims() {
    // Overwrites size bytes with 60000, which is 0xEA60: four bytes with the highest first are 00
    // 00 EA 60, two with the lowest first 60 EA.
    const auto claim = [](std::string& file, std::size_t at, std::size_t size, bool mostFirst) {
        for (std::size_t index = 0; index < size; ++index)
            file[at + index] = static_cast<char>(60000 >> 8 * (mostFirst ? size - 1 - index : index));
    };
    std::string png = hugeBlackPng(100);
    // Eight bytes of signature, four of length and four of type put the width at 16 and the height
    // at 20.
    claim(png, 16, 4, true);
    claim(png, 20, 4, true);
    // The header's checksum must match the new sides, or the picture would be turned down for that
    // and not for its size. It covers 17 bytes from 12 on, the type and 13 of data, and so stands
    // at 29.
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data()) + 12, 17));
    for (int index = 0; index < 4; ++index)
        png[29 + index] = static_cast<char>(crc >> (24 - 8 * index));
    std::string gif = ONE_RED_GIF;
    // The screen's sides, and the picture's.
    for (const std::size_t at : {6, 8, 24, 26})
        claim(gif, at, 2, false);
    std::string jpeg =
        redSquare([](SDL_Surface* square, SDL_RWops* out) { return IMG_SaveJPG_RW(square, out, 0, 95); });
    // Finds the frame header. After the marker come two bytes of length and one of precision, so
    // the height is at 5 and the width at 7.
    const std::size_t frame = jpeg.find("\xff\xc0");
    claim(jpeg, frame + 5, 2, true);
    claim(jpeg, frame + 7, 2, true);
    return {{"a PNG that claims too much", png},
            {"a GIF that claims too much", gif},
            {"a JPEG that claims too much", jpeg}};
}

/// The layout process that this test has started, once it can gain no privileges, the last of its setting up; or 0.
pid_t layoutProcess() {
    // Looks for at least three seconds, a millisecond apart, since the process starts in its own
    // time.
    for (int attempt = 0; attempt < 3000; ++attempt) {
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            // The line begins with the process number, the name in brackets, the state and the
            // parent. Asking for this test as the parent keeps out the layouts of other tests that
            // run at the same time.
            std::istringstream stat(fileOf(entry.path() / "stat"));
            std::string pid, name, state;
            pid_t parent = 0;
            if (stat >> pid >> name >> state >> parent && parent == getpid() && name == "(pagelayout)" &&
                fileOf(entry.path() / "status").find("NoNewPrivs:\t1") != std::string::npos)
                return std::stoi(pid);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

class PageLayoutJobTest : public testing::Test {
protected:
    std::string at(const std::string& path) const { return "http://" + server.host() + path; }

    /// Serves the page at "/dir/page". The file at "/slow" comes after a second.
    std::string serve(const std::string& html) {
        const std::scoped_lock lock(mutex);
        files["/dir/page"] = html;
        return at("/dir/page");
    }

    std::optional<PageImage> layOut(const std::string& html,
                                    const std::filesystem::path& program = PageLayoutJob::layoutProgram()) {
        // A page that fails gives no result, so callers check for one before they look at pixels.
        // Another program can take the place of the layout.
        PageLayoutJob job(pages, serve(html), 300, 100, program);
        while (!job.isOver())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return job.result();
    }

    /// Lets the picture at "/hang", which never answers by itself, go.
    void releaseHangingPicture() {
        const std::scoped_lock lock(mutex);
        released = true;
        release.notify_all();
    }

    // All that the server's handler uses is declared before the server, and so still exists while
    // the server is being taken down.
    std::mutex mutex;
    std::condition_variable release;
    bool released = false;
    std::map<std::string, std::string> files;
    std::map<std::string, int> asked;
    AdServer server{
        0, [this](const std::string& target) -> std::optional<AdServer::Answer> {
            // Sleeps before taking the lock, so other requests are answered meanwhile. The wait
            // for "/hang" gives the lock up as well.
            if (target == "/slow")
                std::this_thread::sleep_for(std::chrono::seconds(1));
            std::unique_lock lock(mutex);
            if (target == "/hang")
                release.wait_for(lock, std::chrono::seconds(60), [this] { return released; });
            // Counts requests for files that do not exist too, and counts "/hang" only once it has
            // been let go.
            ++asked[target];
            return files.contains(target) ? std::optional(AdServer::Answer{200, files[target], "image"}) : std::nullopt;
        }};
    const std::shared_ptr<PageLoader> pages = std::make_shared<PageLoader>();
};

TEST_F(PageLayoutJobTest, TheGameFetchesThePicturesAndOnlyPngJpegAndGifAreDrawn) {
    Pixels red(8, 8, {255, 0, 0});
    const auto png = red.encodePng();
    // The bool says whether the picture is drawn. The last four are fetched like the others but
    // leave their place empty.
    const std::pair<std::string, bool> cases[] = {
        {std::string(png.begin(), png.end()), true},
        {redSquare([](SDL_Surface* square, SDL_RWops* out) { return IMG_SaveJPG_RW(square, out, 0, 95); }), true},
        {ONE_RED_GIF, true},
        {redSquare([](SDL_Surface* square, SDL_RWops* out) { return SDL_SaveBMP_RW(square, out, 0); }), false},
        {std::string("P6\n1 1\n255\n\xff\0\0", 14), false},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8' fill='red'/></svg>",
         false},
        {"not a picture", false}};
    for (const auto& [file, drawn] : cases) {
        SCOPED_TRACE(file.substr(0, 4));
        {
            const std::scoped_lock lock(mutex);
            files["/dir/pic"] = file;
            asked.clear();
        }
        const auto page = layOut("<body style='margin:0'><img src='pic' width='20' height='20'>");
        ASSERT_TRUE(page);
        // The page is "/dir/page", so the relative address pic leads to "/dir/pic".
        EXPECT_THAT(page->pictures, ElementsAre(at("/dir/pic")));
        const Color middle = page->pixels.at(15, 15);
        // Allows for the slight change of colour that JPEG brings.
        EXPECT_EQ(middle.red > 200 && middle.green < 60 && middle.blue < 60, drawn);
        // A picture that is not drawn leaves the plain white of the page, with no sign in its
        // place.
        EXPECT_EQ(middle == (Color{255, 255, 255}), !drawn);
        const std::scoped_lock lock(mutex);
        // The page is laid out twice, but the picture is fetched once.
        EXPECT_EQ(asked["/dir/pic"], 1);
    }
}

TEST_F(PageLayoutJobTest, APictureThatFailsToComeIsLeftOutAndAPageFetchesSixteenAtMost) {
    const auto page = layOut("<title>t</title><body style='margin:0'><img src='/missing' width='20' height='20'>");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title, "t");
    EXPECT_EQ(page->pixels.at(15, 15), (Color{255, 255, 255}));
    EXPECT_TRUE(layOut("<title>none</title>")->pictures.empty());
    std::string many;
    for (int i = 0; i < 20; ++i)
        many += "<img src='/many/" + std::to_string(i) + "'>";
    // Twenty are asked for; both the list in the result and the requests at the server must stop
    // at sixteen.
    EXPECT_EQ(layOut(many)->pictures.size(), 16u);
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(asked["/missing"], 1);
    EXPECT_EQ(std::ranges::count_if(asked, [](const auto& entry) { return entry.first.starts_with("/many/"); }), 16);
}

TEST_F(PageLayoutJobTest, APageWhosePicturesAreSlowShowsAfterFourSecondsWithThoseThatHaveCome) {
    const auto png = Pixels(8, 8, {255, 0, 0}).encodePng();
    {
        const std::scoped_lock lock(mutex);
        files["/slow"] = std::string(png.begin(), png.end());
    }
    const auto begun = std::chrono::steady_clock::now();
    // The first picture never comes by itself and the second takes a second, well within the time
    // that pictures are given.
    const auto page = layOut("<title>t</title><body style='margin:0'>"
                             "<img src='/hang' width='20' height='20' style='display:block'>"
                             "<img src='/slow' width='20' height='20' style='display:block'>");
    const auto took = std::chrono::steady_clock::now() - begun;
    // Comes before the ASSERT, which could leave the test with the handler still waiting, for up
    // to 60 seconds.
    releaseHangingPicture();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title, "t");
    EXPECT_THAT(page->pictures, ElementsAre(at("/hang"), at("/slow")));
    EXPECT_EQ(page->pixels.at(15, 15), (Color{255, 255, 255}));
    // The second picture had come and is drawn, although the first was still awaited.
    EXPECT_EQ(page->pixels.at(15, 45), (Color{255, 0, 0}));
    // The pictures have four seconds after the first layout; the page is given up after ten.
    EXPECT_GE(took, std::chrono::seconds(4));
    // Well below ten seconds, so the page was shown because the pictures' time was up, and not
    // given up.
    EXPECT_LT(took, std::chrono::seconds(7));
}

TEST_F(PageLayoutJobTest,
       TheGameFetchesSixteenPicturesAtMostWhateverTheLayoutListsAndAPageWhoseSecondLayoutFailsStandsAsFirstLaidOut) {
    {
        const std::scoped_lock lock(mutex);
        for (int picture = 0; picture < 20; ++picture)
            files["/dir/page/" + std::to_string(picture)] = "a picture";
    }
    // This layout lists twenty, and says in the title which it was given the second time; the page "once" makes the
    // second time fail, and the page stands as first laid out.
    const std::tuple<std::string, std::string, std::size_t> cases[] = {
        {"<title>t</title>", "16 0 1 10 11 12 13 14 15 2 3 4 5 6 7 8 9", 0}, {"once", "0", 20}};
    for (const auto& [html, title, listed] : cases) {
        SCOPED_TRACE(html);
        {
            const std::scoped_lock lock(mutex);
            asked.clear();
        }
        // Another program, from the same directory as the real layout, takes its part.
        const auto page = layOut(html, PageLayoutJob::layoutProgram().replace_filename("listinglayout"));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title, title);
        EXPECT_EQ(page->pictures.size(), listed);
        const std::scoped_lock lock(mutex);
        EXPECT_EQ(std::ranges::count_if(asked, [](const auto& entry) { return entry.first.starts_with("/dir/page/"); }),
                  16);
    }
}

TEST_F(PageLayoutJobTest, APictureOfAPageLongerThanTheLayoutDrawsIsAFailedPage) {
    const std::string longest = std::to_string(PageImage::LONGEST_SIDE_PIXELS);
    const std::string longer = std::to_string(PageImage::LONGEST_SIDE_PIXELS + 1);
    // Here the page's text is the size of the picture that the layout program returns. The longest
    // side is allowed in both directions at once; one pixel more in either fails the page, however
    // small the other side is.
    const std::pair<std::string, bool> cases[] = {{longest + "x" + longest, true},
                                                  {longer + "x1", false},
                                                  {"1x" + longer, false},
                                                  {"100000x1", false},
                                                  {"1x2000000", false},
                                                  {"20000x200", false}};
    for (const auto& [size, shown] : cases) {
        SCOPED_TRACE(size);
        const auto page = layOut(size, PageLayoutJob::layoutProgram().replace_filename("listinglayout"));
        ASSERT_EQ(page.has_value(), shown);
        if (page) {
            // Shows that the page accepted really had the size asked for.
            EXPECT_EQ(std::to_string(page->pixels.width) + "x" + std::to_string(page->pixels.height), size);
        }
    }
}

TEST_F(PageLayoutJobTest, APictureThatWouldOutgrowTheMemoryCapIsNotDrawn) {
    // The large one has 81 million pixels, each half about 4.4 million. All are a single colour
    // and pack into very little, so the size of the file says nothing about the memory needed.
    const std::string small = hugeBlackPng(100), large = hugeBlackPng(9000), half = hugeBlackPng(2100);
    std::vector<std::tuple<std::string, std::string, std::string, bool, bool>> cases = {
        {"two small ones", small, small, true, true},
        {"more than the layout could hold decoded", large, small, false, true},
        {"two that could each be shown, but not both", half, half, true, false}};
    // A header that claims too much costs only its own picture; the small one after it is still
    // drawn.
    for (const auto& [name, claim] : hugeClaims())
        cases.emplace_back(name, claim, small, false, true);
    const Color black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0};
    for (const auto& [name, one, two, oneDrawn, twoDrawn] : cases) {
        SCOPED_TRACE(name);
        {
            const std::scoped_lock lock(mutex);
            files["/dir/one"] = one;
            files["/dir/two"] = two;
        }
        const auto page = layOut("<title>t</title><body style='margin:0'>"
                                 "<img src='one' width='20' height='20' style='display:block'>"
                                 "<img src='two' width='20' height='20' style='display:block'>"
                                 "<div style='height:10px;background:red'></div>");
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title, "t");
        EXPECT_THAT(page->pictures, ElementsAre(at("/dir/one"), at("/dir/two")));
        // The points fit a page drawn at one and a half pixels to the CSS pixel: the pictures take
        // the rows 0 to 30 and 30 to 60, the strip 60 to 75.
        EXPECT_EQ(page->pixels.at(15, 15), oneDrawn ? black : white);
        EXPECT_EQ(page->pixels.at(15, 45), twoDrawn ? black : white);
        // The strip below the pictures shows that the page was laid out to its end whichever of
        // them was left out.
        EXPECT_EQ(page->pixels.at(15, 67), red);
    }
}

TEST_F(PageLayoutJobTest, ALayoutThatNeverAnswersIsEndedWhenThePagesTimeIsUp) {
    // It waits without spending the processor time that its limit counts.
    const auto sleeper = std::filesystem::temp_directory_path() / ("sleepinglayout" + std::to_string(getpid()));
    // exec puts the sleep in the place of the shell, so that ending the one process ends it all.
    // The stream closes with the statement, as a file still open for writing could not be run.
    std::ofstream(sleeper) << "#!/bin/sh\nexec /bin/sleep 25\n";
    std::filesystem::permissions(sleeper, std::filesystem::perms::owner_all);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(layOut("<title>t</title>", sleeper));
    // Lies between the ten seconds after which a page is given up and the 25 that the program
    // would sleep.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(12));
    std::filesystem::remove(sleeper);
}

TEST_F(PageLayoutJobTest, TheLayoutHoldsNothingOfTheGamesAndCanGainNoPrivileges) {
    // As a careless library would leave them: open across exec, and a setting in the environment.
    int pipe[2];
    // Made without the close-on-exec flag, so both ends would pass to a new program unless they
    // are closed on the way.
    ASSERT_EQ(::pipe(pipe), 0);
    setenv("VUMO_TEST_SECRET", "kept", 1);
    std::string tables;
    for (int i = 0; i < 40; ++i)
        tables += "<table><tr><td>";
    // Nested tables keep the layout busy until its time is up.
    PageLayoutJob job(pages, serve(tables), 300, 100);
    // Waits until the process has finished setting itself up; looked at sooner, it might still
    // hold what it is about to give up.
    const pid_t child = layoutProcess();
    ASSERT_NE(child, 0);
    const std::filesystem::path proc = "/proc/" + std::to_string(child);

    // Its own fonts aside.
    for (const auto& entry : std::filesystem::directory_iterator(proc / "fd")) {
        const std::string target = std::filesystem::read_symlink(entry).string();
        // Allows the three standard streams and, beyond them, font files only. The ends of the
        // pipe would show up here as "pipe:" targets.
        EXPECT_TRUE(std::stoi(entry.path().filename()) <= STDERR_FILENO || target.ends_with(".ttf")) << target;
    }
    // Its input is a file in memory, not a terminal or a file that the game was started with.
    EXPECT_THAT(std::filesystem::read_symlink(proc / "fd/0").string(), testing::HasSubstr("memfd:"));
    // The settings are separated by zero bytes. Only options for the sanitizers may be passed on,
    // so VUMO_TEST_SECRET would fail the match.
    std::istringstream environment(fileOf(proc / "environ"));
    for (std::string setting; std::getline(environment, setting, '\0');)
        EXPECT_THAT(setting, testing::MatchesRegex("(ASAN|UBSAN|LSAN)_OPTIONS=.*"));
    std::istringstream limits(fileOf(proc / "limits"));
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with("Max cpu time") || line.starts_with("Max data size") || line.starts_with("Max core")) {
            // A line gives the soft and the hard limit, so the word may stand in neither column:
            // the process cannot raise a limit again.
            EXPECT_THAT(line, testing::Not(testing::HasSubstr("unlimited")));
        }
    }

    unsetenv("VUMO_TEST_SECRET");
    close(pipe[0]);
    close(pipe[1]);
}

} // namespace
} // namespace vumo
