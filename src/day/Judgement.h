#pragma once

namespace vumo {

/// How a dice battle ended. It travels from the battle through the complaint call to the live broadcast.
enum Judgement { JUDGE_NONE = 0, JUDGE_WIN = 1, JUDGE_LOSE = 2, JUDGE_ZORO_WIN = 3 };

} // namespace vumo
