#pragma once

#include "frame/IFScene.h"
#include "frame/Main.h"
#include "services/Push_pop.h"

namespace vumo {

/// The title: the way into the game, and to the movies that have been seen.
class TitleScene : public IFScene {
public:
    TitleScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override { titleMC.stop(); }
    void _taiki() override { stopLoop(); }
    void _fukki() override;

private:
    void comeAlive();
    void replay(Main::Movie movie);
    void close_push_pop();

    Clip& titleMC = child("titleMC");
    Clip& start_btn = child("titleMC.start_btn");
    Clip& op_btn = child("titleMC.op_btn");
    Clip& ed_btn = child("titleMC.ed_btn");
    Push_pop& push_pop = bind<Push_pop>("push_pop");
    bool willPushDialogFlg = false;
};

} // namespace vumo
