#pragma once

#include "day/intro/GirlBook.h"
#include "day/intro/KakouAnimation.h"
#include "day/intro/KakouMenu.h"

namespace vumo {

/// The introduction: the customer says what he wants, and the player picks a woman and a photo for him, or the crane.
class Shoukai_pop : public Base_pop {
public:
    Shoukai_pop(ClipSource source, GameScene& day);

    /// The man is on his way to the counter: his photo can be got ready.
    void prepare(const ManDataMasta& customer);
    void _start(const ManDataMasta& customer);
    void play_loop() override;
    void _remove() override;
    /// The man who was at the counter last.
    const ManDataMasta* customer() const { return man; }

private:
    enum class Phase { Man = 1, Book, Rewind, Reaction, Closing };
    /// The portrait's frame on which he talks. Its last frame shows his type.
    static constexpr int TALK_FRAME = 2;
    static constexpr int PLEASING_PERCENT = 75;

    void showMan();
    void addEvents();
    void say(const std::string& line);
    bool stepMenus();
    void stepBook();
    void rewind();
    void tapPortrait();
    void refuse();
    void choosePlan(const WomanDataMasta& woman, int plan);
    void pay(double cost);
    void startIconAd();
    void stopIconAd();
    void close();

    GameScene& scene;
    Clip& _animation = child("_animation");
    Bitmap& manPhoto = child<Bitmap>("_animation.chara.photo");
    Clip& deny_btn = child("_animation.deny_btn");
    Clip& say_tw_btn = child("_animation.say_tw_btn");
    Clip& seikaku_tw_btn = child("_animation.seikaku_tw_btn");
    Clip& produceWomanMC = child("_animation.produceWomanMC");
    Clip& shoukai_interface = child("shoukai_interface");
    Clip& choiceMC = child("shoukai_interface.choiceMC");
    GirlBook& _book = bind<GirlBook>("shoukai_interface._book", child("shoukai_interface.penMC"));
    KakouMenu& kakou_menu = bind<KakouMenu>("kakou_menu", scene);
    KakouAnimation& kakou_animation = bind<KakouAnimation>("kakou_animation");

    Phase pop_status = Phase::Man;
    const ManDataMasta* man = nullptr;
    bool portraitTapped = false;
    bool tutorialFlg = false;
    bool adStartFlg = false;
    int shokaiWomanNo = 0;
    int selectMenuNo = 0;
    std::string say_string;
    std::string seikaku_string;
};

} // namespace vumo
