#pragma once

#include "runtime/display/TextField.h"

namespace vumo {

/// Keeps a field's styled text as a template and fills its placeholder words, such as "XX", again and again.
class TextReplace {
public:
    /// A placeholder word and what takes its place. A text may carry markup.
    struct Value {
        Value(std::string_view placeholder, std::string value) : word(placeholder), text(std::move(value)) {}
        Value(std::string_view placeholder, int value) : Value(placeholder, std::to_string(value)) {}

        std::string_view word;
        std::string text;
    };

    /// Without a template of its own it takes the text that the field has now.
    explicit TextReplace(TextField& field, std::string templateText = "");

    /// Replaces the first occurrence of each word.
    void replace(std::initializer_list<Value> values);

private:
    TextField& targetTextField;
    std::string baseText;
};

} // namespace vumo
