/*
 * Holds effects and music in two maps of MySound and runs sound_loop on every entry at each stage
 * frame. The music calls revolve around nowBGM, the id of the current music: playBGM sets it,
 * stopBGM clears it, and chudanBGM and rePlayBGM do nothing while it is empty. Ids are resolved
 * through lookUp, which throws for one that was not registered.
 */
#include "frame/sound/MySoundManager.h"

#include "runtime/Stage.h"

#include <stdexcept>

namespace vumo {

MySoundManager::MySoundManager() {
    stage().onFrame.connect(*this, [this] {
        for (Registry* registry : {&mySoundBGMArr, &mySoundSEArr})
            for (auto& [id, sound] : *registry)
                sound.sound_loop();
    });
}

void MySoundManager::addSE(std::string_view id, std::string asset, double startMs, int passes, double volume,
                           bool makeNow) {
    // An empty id is skipped without an error. The volume is capped from above only: 3 becomes
    // 2.5.
    if (!id.empty())
        mySoundSEArr.try_emplace(std::string(id), asset, startMs, passes, std::min(volume, VOLME_250), makeNow);
}

void MySoundManager::addBGM(std::string_view id, std::string asset, double startMs, int passes, double volume,
                            bool makeNow) {
    if (!id.empty())
        mySoundBGMArr.try_emplace(std::string(id), asset, startMs, passes, std::min(volume, VOLME_250), makeNow);
}

std::vector<std::string> MySoundManager::assetNames() const {
    std::vector<std::string> names;
    for (const Registry* registry : {&mySoundSEArr, &mySoundBGMArr})
        for (const auto& [id, sound] : *registry)
            names.push_back(sound.asset());
    return names;
}

void MySoundManager::playBGM(std::string_view id) {
    if (id == nowBGM)
        return;
    // The old music stops before the new id is looked up. If that lookup throws, nowBGM is already
    // empty and nothing is current.
    stopBGM();
    music(id)._play();
    nowBGM = id;
}

void MySoundManager::stopBGM() {
    if (!nowBGM.empty())
        music(nowBGM)._stop();
    nowBGM.clear();
}

void MySoundManager::chudanBGM() {
    if (!nowBGM.empty())
        music(nowBGM)._chudan();
}

void MySoundManager::rePlayBGM() {
    if (!nowBGM.empty())
        music(nowBGM)._rePlay();
}

void MySoundManager::stopSEAll() {
    for (auto& [id, sound] : mySoundSEArr)
        sound._stop();
}

void MySoundManager::chudanSEAll() {
    for (auto& [id, sound] : mySoundSEArr)
        if (sound.isPlaying())
            sound._chudan();
}

void MySoundManager::rePlaySEAll() {
    for (auto& [id, sound] : mySoundSEArr)
        sound._rePlay();
}

MySound& MySoundManager::lookUp(Registry& registry, std::string_view id) {
    // The map's std::less<> lets find compare a string_view directly, without building a string
    // for each call.
    const auto found = registry.find(id);
    if (found == registry.end())
        throw std::logic_error("there is no sound \"" + std::string(id) + "\"");
    return found->second;
}

void MySoundManager::setMuted(Registry& registry, bool muted) {
    for (auto& [id, sound] : registry)
        sound.setMuted(muted);
}

} // namespace vumo
