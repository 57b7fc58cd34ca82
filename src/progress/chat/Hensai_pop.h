#pragma once

#include "frame/Base_pop.h"

namespace vumo {

/// The dialog in which the player pays the current step of the debt, or admits that he cannot.
class Hensai_pop : public Base_pop {
public:
    enum class Result { NONE = 0, PAY = 1, NOT_PAY = 2 };

    explicit Hensai_pop(ClipSource source);

    /// How it was last closed; the chat clears it.
    Result payFlg = Result::NONE;

    void _start();
    void play_loop() override;
    void _remove() override;

private:
    void _reload();
    bool canPay() const;
    void ad_start();
    void _done_btn();
    void _cancel_btn();
    void _stop();

    Clip& _in = child("_in");
    Clip& _dialog = child("_in._dialog");
    Clip& done_btn = _dialog.child("done_btn");
    Clip& cancel_btn = _dialog.child("cancel_btn");
    double cost = 0;
    bool adStartFlg = false;
};

} // namespace vumo
