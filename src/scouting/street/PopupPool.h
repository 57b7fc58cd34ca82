#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace vumo {

/// A few clips that float a gain up from the street. They are used in turn, the oldest again even while it shows.
class PopupPool {
public:
    /// The clip's `_in` shows its text twice, in the field `textName` and in that name with a "2".
    PopupPool(Container& street, const std::string& libraryName, std::string textName, int count)
        : field(std::move(textName)) {
        for (int number = 1; number <= count; ++number)
            clips.push_back(street.addNew<Clip>(libraryName + std::to_string(number), libraryName));
    }

    Clip& show(const std::string& text, Point place) {
        Clip& popup = *clips[next];
        next = (next + 1) % clips.size();
        popup.child<TextField>("_in." + field).setText(text);
        popup.child<TextField>("_in." + field + "2").setText(text);
        popup.moveTo(place);
        popup.visible = true;
        popup.gotoAndPlay(1);
        return popup;
    }

private:
    std::string field;
    std::vector<std::shared_ptr<Clip>> clips;
    std::size_t next = 0;
};

} // namespace vumo
