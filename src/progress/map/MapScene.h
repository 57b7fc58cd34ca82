#pragma once

#include "frame/IFScene.h"
#include "frame/TutorialOverlay.h"
#include "progress/map/AreaHenkou_pop.h"
#include "progress/map/MapSelectIcon.h"
#include "scouting/notices/Levelup_pop.h"
#include "scouting/notices/Sendencar_back_pop.h"

namespace vumo {

/// The map of Japan, from which the player picks the area to scout in and sends the advertising cars.
class MapScene : public IFScene, public TutorialObserver {
public:
    MapScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override { henkou_pop._remove(); }
    TutorialPage tutorialPage(int frame) override;

private:
    /// The panel that tells what a locked area takes.
    enum class Joken { Hidden = 0, Opening, Open, Closing };

    Clip& part(const char* stem, int area) const { return mapMC.child(stem + std::to_string(area)); }
    std::string amountToOpen(int area) const;

    void addEvents();
    void tapArea(int area);
    void setSelectIcon(int area);
    void toViewJoken(int area);
    void joken_loop();
    void tutorial_loop();
    void autoViewPopCheck();

    void reloadHeader();
    void reloadMAP();
    void reloadSendenCarStatus();
    void ad_wide_start();
    void ad_wide_stop();

    Clip& _header = child("_header");
    Clip& mapMC = child("mapMC");
    Clip& kaihouMC = child("kaihouMC");
    Clip& jokenMC = child("jokenMC");
    Clip& joken_close_btn = jokenMC.child("_in.close_btn");
    MapSelectIcon& selectIcon = mapMC.bind<MapSelectIcon>("selectIcon");
    AreaHenkou_pop& henkou_pop = bind<AreaHenkou_pop>("henkou_pop");
    Levelup_pop& levelup_pop = bind<Levelup_pop>("levelup_pop");
    Sendencar_back_pop& sendencar_back_pop = bind<Sendencar_back_pop>("sendencar_back_pop");
    TextReplace nextRp{kaihouMC.child<TextField>("next_txt")};
    TextReplace jokenRp{jokenMC.child<TextField>("_in.joken_txt")};
    /// Held only on a visit with the tutorial, which has no wide ad.
    Weak<TutorialOverlay> tutorial_pop;

    Joken viewJokenFlg = Joken::Hidden;
    int update_cnt = 0;
    bool adStartFlg = false;
};

} // namespace vumo
