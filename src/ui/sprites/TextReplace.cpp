/*
 * Rewrites a placeholder throughout a nested dictionary by building a new tree, leaving the source
 * as it was. The dictionary function recurses into nested dictionaries and hands text keys and
 * string values to the plain string function.
 */
#include "ui/sprites/TextReplace.h"

namespace ui {

using engine::Dictionary;
using engine::Ref;

std::string replaceAllOccurrences(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    std::size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        // Resuming behind the inserted text lets "a" become "aa" without the result being matched
        // again.
        at = text.find(from, at + to.size());
    }
    return text;
}

Ref<Dictionary> replaceInDictionary(const Dictionary* dict, std::string_view from, std::string_view to) {
    Ref<Dictionary> copy = Dictionary::create();
    if (!dict) return copy;
    for (const Dictionary::Entry* e : dict->entries()) {
        engine::Object* value = e->value.get();
        Ref<engine::Object> replaced = value;
        if (auto* text = dynamic_cast<engine::String*>(value))
            replaced = engine::String::create(replaceAllOccurrences(text->getString(), from, to));
        else if (auto* nested = dynamic_cast<Dictionary*>(value))
            replaced = replaceInDictionary(nested, from, to).get();
        if (e->isIntKey())
            copy->setObject(replaced, e->intKey());
        else
            copy->setObject(replaced, replaceAllOccurrences(e->strKey(), from, to));
    }
    return copy;
}

}  // namespace ui
