#pragma once

#include "frame/IFScene.h"
#include "frame/Main.h"

#include <memory>
#include <string>

namespace vumo {

/// Plays the opening or the ending, a comic whose clip stops on each page until it is tapped.
class MovieScene : public IFScene {
public:
    MovieScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;

    /// What the movies' frames ask for. A cue number without an effect plays nothing.
    void playSE(int cue);
    void chudanBGM();
    void playBGM();

private:
    enum class Step { Running = 1, Ended = 2 };

    const char* movieName() const { return isEnding() ? "Ending" : "Openning"; }
    bool isEnding() const { return playMovieNo == Main::Movie::Ending; }
    bool hasBeenWatched() const;
    void startMovie();
    void fixContractDate();
    void writeContractDate(std::string_view sheet);
    void obey(const std::string& hook, const std::string& argument);
    void turnPage();
    void skip();
    void toEnd();
    void recordFirstViewing();

    Clip& skip_btn = child("skip_btn");
    std::shared_ptr<Clip> movieMC;
    Main::Movie playMovieNo = main.playMovieNo;
    /// What the movie shows on its first frame, decoding behind the shut cover until the movie is made.
    std::vector<PicturePtr> firstPictures;
    Step _step = Step::Running;
    int memento_frame = 0;
    /// The clip has stood on its page for a whole frame, so that a double tap turns only one.
    bool mouseEnabledFlg = false;
};

} // namespace vumo
