// Plays the game from a script: one command a line on standard input, one line of JSON for each on standard output.
// docs/tools.md lists the commands.

#include "drive/Driver.h"
#include "host/System.h"
#include "runtime/display/TextField.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

namespace vumo {

namespace {

using Json = nlohmann::ordered_json;
using Refusal = Driver::Refusal;

/// The words of a command after its first.
struct Arguments : std::vector<std::string> {
    // Returns the arguments themselves, so that a command can check the count and read a word in
    // one expression. Check first: at() throws std::out_of_range on a missing word, which is not a
    // Refusal and would end the script.
    const Arguments& expect(std::size_t count) const {
        if (size() != count)
            throw Refusal("expected " + std::to_string(count) + " arguments");
        return *this;
    }

    template <class Number>
    Number number(std::size_t index, double least, double most) const {
        const std::string& word = at(index);
        Number value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up: "12x" is refused, and so is "1e3" where an integer is
        // wanted, as parsing stops at the "e". The range is tested in the positive and then
        // negated, so that a NaN, which fails every comparison, is refused too.
        if (error != std::errc() || end != word.data() + word.size() || !(value >= least && value <= most))
            throw Refusal("\"" + word + "\" is not a number that will do");
        return value;
    }

    // A braced list is evaluated from left to right, so expect(2) runs before either word is read.
    Point point() const { return {expect(2).number<double>(0, -1e6, 1e6), number<double>(1, -1e6, 1e6)}; }
};

Json toJson(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Adds to the answer it is given and keeps the "ok" already in it. The bounds are in stage
// coordinates, the ones that a tap at a point uses.
void describe(const DisplayObject& object, Json& answer) {
    answer.update({{"visible", object.isShown()}, {"x", object.x}, {"y", object.y}, {"alpha", object.alpha}});
    answer["bounds"] = toJson(object.stageBounds());
    if (const auto* clip = dynamic_cast<const Clip*>(&object)) {
        const std::string label = clip->currentLabel();
        answer.update(
            {{"frame", clip->currentFrame()}, {"frames", clip->totalFrames()}, {"playing", clip->isPlaying()}});
        // A clip without a current label answers null, not an empty string.
        answer["label"] = label.empty() ? Json() : Json(label);
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        answer["text"] = field->text();
}

// Collects paths that Driver::find() resolves back to the same objects, going down through the
// named children. An object that is no container adds nothing.
void listNamed(const DisplayObject& object, const std::string& path, Json& paths) {
    const auto* holder = dynamic_cast<const Container*>(&object);
    for (int i = 0; holder && i < holder->numChildren(); ++i) {
        const DisplayObject& child = *holder->children()[i];
        // No dot follows an empty path or the leading "/": from "/" come "/menu" and then
        // "/menu.ok".
        const std::string stem = path.empty() || path == "/" ? path : path + ".";
        // An unnamed holder is looked through, unless a name in it would then mean something else.
        if (child.name.empty()) {
            // Collected with an empty path, so that the names are relative to the unnamed child
            // and can be tried from the holder as well.
            Json inside = Json::array();
            listNamed(child, "", inside);
            for (const std::string& inner : inside.get<std::vector<std::string>>()) {
                // If unnamed child 2 contains "ok", the path is "ok" when the holder finds the
                // same object by it, and "#2.ok" when it finds another or none. A path that starts
                // with "#" keeps the prefix, since its number counts among the child's own
                // children. The cast holds because only a container can have put names into the
                // list.
                const bool isDirect =
                    holder->find(inner) == static_cast<const Container&>(child).find(inner) && !inner.starts_with('#');
                paths.push_back(stem + (isDirect ? "" : "#" + std::to_string(i) + ".") + inner);
            }
            continue;
        }
        // Of siblings with the same name, find() returns one. Any other is listed by its position.
        const std::string own = stem + (holder->find(child.name) == &child ? child.name : "#" + std::to_string(i));
        paths.push_back(own);
        listNamed(child, own, paths);
    }
}

// These are the same views that Driver::reach() treats as covering the game.
Json listViews(const System& system) {
    Json views = Json::array();
    for (const auto& view : system.browser.viewsOn(system.visibleArea))
        views.push_back({{"url", view.url}, {"title", view.title}, {"bounds", toJson(view.bounds)}});
    return views;
}

// Reading the events takes them from the log, so each is reported by one command only.
Json listEvents(Driver& game) {
    Json events = Json::array();
    for (const OutsideEvent& event : game.events()) {
        events.push_back({{"kind", event.kind}, {"value", event.value}});
        if (event.kind == "notification")
            events.back()["delay"] = event.delay;
    }
    return events;
}

/// Steps until a condition holds, for two minutes of the game's time at most.
void stepUntil(Driver& game, const std::function<bool()>& holds) {
    // The condition is tested before the first step, so one that already holds costs no frame. At
    // 24 frames a second the limit is 2880 steps, and the condition is tested once more after the
    // last of them.
    for (int frames = 0; !holds(); ++frames) {
        if (frames == 120 * Stage::DESIGN_RATE)
            throw Refusal("that never came");
        game.step();
    }
}

Json perform(Driver& game, const std::string& command, const Arguments& words) {
    Json answer{{"ok", true}};
    if (command == "step") {
        game.step(words.expect(1).number<int>(0, 0, 1e9));
        answer["frame"] = game.frameCount();
    } else if (command == "until") {
        const std::string& goal = words.expect(1)[0];
        // The goal is a scene's name or an object's path. If the current scene has that name, it
        // must have started. Otherwise the goal is tried as a path, which cannot be tapped as long
        // as it names nothing.
        stepUntil(game, [&] { return game.sceneName() == goal ? game.sceneStarted() : game.canTap(goal); });
        answer["frame"] = game.frameCount();
    } else if (command == "tap") {
        // One word is a path. With any other number, point() insists on two coordinates.
        words.size() == 1 ? game.tap(words[0]) : game.tap(words.point());
    } else if (command == "down") {
        game.down(words.point());
    } else if (command == "move") {
        game.move(words.point());
    } else if (command == "up") {
        game.up(words.point());
    } else if (command == "get") {
        describe(game.get(words.expect(1)[0]), answer);
    } else if (command == "tree") {
        const std::string path = words.empty() ? "" : words.expect(1)[0];
        // Set to an empty array first, so that a tree without names answers [] and not null.
        listNamed(game.get(path), path, answer["paths"] = Json::array());
    } else if (command == "scene") {
        answer["name"] = game.sceneName().empty() ? Json() : Json(game.sceneName());
        answer["started"] = game.sceneStarted();
    } else if (command == "wait") {
        game.wait(words.expect(1).number<std::int64_t>(0, -1e15, 1e15));
    } else if (command == "suspend") {
        game.suspend();
    } else if (command == "resume") {
        game.resume();
    } else if (command == "settle") {
        game.settle();
    } else if (command == "views") {
        answer["views"] = listViews(game.system());
    } else if (command == "events") {
        answer["events"] = listEvents(game);
    } else if (command == "shot") {
        game.shot(words.expect(1)[0]);
    } else if (command != "quit") {
        // "quit" does nothing here and gets a plain "ok". The loop in runScript() ends after
        // printing it.
        throw Refusal("there is no command \"" + command + "\"");
    }
    return answer;
}

void runScript(Driver& game) {
    // The last command is tested before another line is read, so whatever follows "quit" stays
    // unread. A blank line gets no answer.
    for (std::string line, command; command != "quit" && std::getline(std::cin, line);) {
        std::istringstream words(line);
        if (!(words >> command))
            continue;
        Arguments arguments;
        for (std::string word; words >> word;)
            arguments.push_back(word);
        Json answer;
        // Only a Refusal becomes an answer and lets the script go on. Any other exception ends the
        // program through main().
        try {
            answer = perform(game, command, arguments);
        } catch (const Refusal& refusal) {
            answer = {{"ok", false}, {"error", refusal.what()}};
        }
        // Bytes that are not valid UTF-8 are replaced, where dump() would otherwise throw. The
        // flush matters to a caller that waits for each answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

} // namespace

} // namespace vumo

int main(int argc, char** argv) try {
    using namespace vumo;
    Driver game(
        parseOptions(argc, argv, "Plays the game from a script on standard input", [](CLI::App& app, Options& options) {
            // parseOptions() has already added this option; here it becomes mandatory.
            app.get_option("--data-dir")->required();
            app.add_option("--now", options.nowMs, "Where the wall clock starts, in Unix milliseconds");
        }));
    runScript(game);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << "\n";
    return 1;
}
