/*
 * Declares the fame screen, which keeps no level of its own but reads the saved one whenever it
 * needs it.
 */
#pragma once

#include "frame/IFScene.h"
#include "frame/TextReplace.h"
#include "progress/fame/Sendenchu_pop.h"

namespace vumo {

// Only a reference to it is held here, so a declaration is enough.
class ChimeidoMasta;

/// The fame screen, where money buys publicity that brings more kinds of customers and higher rewards.
class SendenScene : public IFScene {
public:
    SendenScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _fukki() override;

private:
    bool isAtTopLevel() const;
    bool canRaise() const;
    void _reloadAll();
    void _senden_btn();
    void _back_btn();

    const ChimeidoMasta& masta;
    Clip& _header = child("_header");
    Clip& _dialog = child("_dialog");
    Clip& senden_btn = child("_dialog.senden_btn");
    Clip& spotLight = child("spotLight");
    Sendenchu_pop& sendenchu_pop = bind<Sendenchu_pop>("sendenchu_pop");
    TextReplace numRp{child<TextField>("_dialog.num_txt")};
    TextReplace levelRp{child<TextField>("_dialog.level_txt")};
    // The price as of the last _reloadAll(). canRaise() tests it and _senden_btn() charges it, so
    // a change of level calls for a reload.
    double next_cost = 0;
};

} // namespace vumo
