#pragma once

#include "frame/Base_pop.h"

namespace vumo {

/// The boss's profile card, whose one-line comment changes as the debt is repaid.
class Prof_pop : public Base_pop {
public:
    explicit Prof_pop(ClipSource source);

    void _start();
    void play_loop() override;
    void _remove() override;

private:
    void _reload();
    void _tw_btn();
    void _close_btn();
    void _stop();

    Clip& tw_btn = child("tw_btn");
    Clip& close_btn = child("close_btn");
    std::string hitokoto_str;
};

} // namespace vumo
