/*
 * Collects the day's dates through setDateKekka until _start totals them and shows the sheet.
 */
#pragma once

#include "day/result/Shosai_pop.h"
#include "frame/dummySprite.h"
#include "services/ads/RectangleAd.h"

namespace vumo {

class GameScene;

/// The day's result sheet: fees, photo costs and what is left of the one after the other.
class Result_pop : public Base_pop {
public:
    Result_pop(ClipSource source, GameScene& day);

    // The order of calls decides the gondola: the first result goes to the first cabin of the
    // wheel.
    void setDateKekka(const ResultData& result) { myResults.push_back(result); }
    void _start();
    void play_loop() override;
    void _remove() override;

private:
    void sumUp();
    void onSheetCue(const std::string& cue);
    void call_ad_rectangle();
    std::string boast() const;
    void openWheel();
    void _end();

    GameScene& scene;
    Clip& _animation = child("_animation");
    Clip& tw_btn = child("tw_btn");
    Clip& shosai_btn = child("_animation.shosai_btn");
    Clip& standby_btn = child("_animation.standby_btn");
    Shosai_pop& shosai_pop = bind<Shosai_pop>("shosai_pop");
    std::shared_ptr<dummySprite> blocker = std::make_shared<dummySprite>();
    // Must stay below _animation, which its constructor receives: members are built in the order
    // declared here.
    RectangleAd ad;

    std::vector<ResultData> myResults;
    // sumUp adds to these and nothing sets them back to 0, so they fit one _start per object.
    int success_num = 0;
    double sumReward = 0;
    double total_cost = 0;
    double today_margin = 0;
};

} // namespace vumo
