#pragma once

#include "frame/Base_pop.h"
#include "frame/OneBased.h"

namespace vumo {

class TextField;
class WomanDataMasta;

/// The talk that wins a woman for the club: two questions of three answers each, and both must be answered well.
class Scout_pop : public Base_pop {
public:
    static constexpr int TUTORIAL_LABEL = 5;

    /// `showTutorial` is given the page of the talk's tutorial topic, counted from 0.
    Scout_pop(ClipSource source, std::function<void(int offset)> showTutorial);

    /// Raised when the talk has closed; the street lowers it.
    bool endFlg = false;
    bool scoutSeikou = false;

    void _start(int womanIndex);
    void play_loop() override;
    void addEvents();
    void _remove() override;
    /// The button of the right answer; null while no answer is awaited.
    DisplayObject* getTrueSentakushi() const;

private:
    enum class Phase { Opening = 99, CardOpening = 1, FirstLine, AnswersSliding, Quiz, Success, Failure, Closing };
    enum class Quiz { FirstAnswer = 1, Reaction, BoxOpening, SecondAnswer, BoxClosing, LastLine };

    static constexpr int ANSWERS = 3;
    /// An answer's code is its place in the talk table.
    static constexpr int RIGHT_ANSWER = 1;
    static constexpr double CARD_LOW = -100, CARD_HIGH = -275, CARD_STEP = 25;

    void resetClips();
    void showWoman();
    void showAnswers();
    void say(const std::string& line);
    void _stop();

    void openCard();
    void slideAnswersIn();
    void quiz_loop();
    void success_loop();

    void tapTalkBox();
    /// Whether the answer was taken.
    bool tapAnswer(int box);
    void answerFirst(int code);
    void answerSecond(int code);
    void persuade();
    void giveVerdict();

    bool awaitsTap() const;
    /// In the tutorial the answers count only once they stand still, where its page explains them; otherwise as soon
    /// as they show.
    bool awaitsAnswer() const;
    int question() const { return sentaku_step == Quiz::FirstAnswer ? 1 : 2; }
    int codeIn(int box) const { return answer_sheet[question()][box - 1]; }
    Clip& answerButton(int box) const { return selectBox.child("answer" + std::to_string(box) + "._in"); }
    bool isTutored() const;

    Clip& _animation = child("_animation");
    Clip& talkGroup = _animation.child("_in");
    Clip& tap_mark = talkGroup.child("talkBox.tap_mark");
    Clip& midashi = _animation.child("midashi");
    Clip& midashi_s = _animation.child("midashi_s");
    Clip& rarelityMC = _animation.child("rarelityMC");
    Clip& successMC = _animation.child("successMC");
    Clip& sucessEffect = _animation.child("sucessEffect");
    Clip& tw_btn = _animation.child("tw_btn");
    Clip& selectBox = child("selectBox");
    Clip& failureMC = child("failureMC");
    TextField& naiyo_txt;

    std::function<void(int)> callTutorial;
    const WomanDataMasta* womData = nullptr;
    Phase statsFlg = Phase::Opening;
    Quiz sentaku_step = Quiz::FirstAnswer;
    /// For each question, the codes of the answers in the order of their boxes.
    OneBased<std::vector<int>> answer_sheet;
    bool firstWasRight = false;
};

} // namespace vumo
