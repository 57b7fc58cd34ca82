#pragma once

#include "frame/Base_pop.h"

namespace vumo {

/// How one page of the tutorial behaves in the scene that shows it.
struct TutorialPage {
    enum class Mark { Finger, Answer };

    /// The control that the page points at. Taps then pass through the overlay, and a tap on it answers the page.
    DisplayObject* target = nullptr;
    Mark mark = Mark::Finger;
    /// Whether a tap turns to the next page; otherwise it closes the overlay, after `beforeClosing`.
    bool advances = false;
    std::function<void()> beforeClosing;
    /// Closes the overlay without waiting for a tap.
    bool isOver = false;
};

/// A scene that drives the tutorial overlay, and so has to say what its pages do.
class TutorialObserver {
public:
    /// Asked on every step, for the frame of the overlay's dialog that is showing.
    virtual TutorialPage tutorialPage(int frame) = 0;

protected:
    ~TutorialObserver() = default;

private:
    friend class TutorialOverlay;
    Owner presence;
};

/// The tutorial overlay as the scenes see it. They get it from Main::getTutorialPop and step it with play_loop.
class TutorialOverlay : public Base_pop {
public:
    using Base_pop::Base_pop;

    /// The first frame of a topic; the topics count from 0.
    virtual int getFrameNo(int labelNo) const = 0;
    virtual void _start(int playFrame, int delay = 0) = 0;
    virtual void _stop() = 0;

    /// The control that the last pointing page marked.
    Weak<DisplayObject> target_button;

    void observe(TutorialObserver& user) {
        myObserver = &user;
        observerPresence = &user.presence;
    }

protected:
    /// The overlay outlives the scenes; without one, a page is plain text that a tap closes.
    TutorialPage pageRules(int frame) const {
        return observerPresence ? myObserver->tutorialPage(frame) : TutorialPage{};
    }

private:
    TutorialObserver* myObserver = nullptr;
    Weak<Owner> observerPresence;
};

} // namespace vumo
