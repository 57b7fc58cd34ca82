/*
 * Fills each call's words into a fresh copy of the template, so placeholders survive for the next
 * call. Pairs apply in order, each to the text already filled.
 */
#include "frame/TextReplace.h"

#include "frame/MyUtil.h"

namespace vumo {

TextReplace::TextReplace(TextField& field, std::string templateText)
    : targetTextField(field), baseText(templateText.empty() ? field.htmlText() : std::move(templateText)) {}

void TextReplace::replace(std::initializer_list<Value> values) {
    std::string text = baseText;
    for (const Value& value : values)
        MyUtil::replaceFirst(text, value.word, value.text);
    targetTextField.setHtmlText(std::move(text));
}

} // namespace vumo
