/*
 * Loads the object definitions once and serves them by type name. On first use, init() parses the
 * file and then resolves its shorthand in two passes, first shared animations and then types built
 * from a template. Lookups return plain pointers into definitions_, which end with a purge.
 * setup() is a separate later step that creates the animations of each usable type.
 */
#include "ui/sprites/ObjectManager.h"

#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/base/PropertyList.h"
#include "ui/sprites/SpriteAnimationManager.h"
#include "ui/sprites/TextReplace.h"

namespace ui {

using engine::Dictionary;
using engine::Ref;

namespace {
std::unique_ptr<ObjectManager>& holder() {
    static std::unique_ptr<ObjectManager> manager;
    return manager;
}
}  // namespace

ObjectManager* ObjectManager::instance() {
    if (!holder()) {
        // Stored before init() runs, so that a call to instance() from within it would get this
        // object and not start another.
        holder().reset(new ObjectManager());
        holder()->init();
    }
    return holder().get();
}

void ObjectManager::purgeObjectManager() {
    holder().reset();
}

void ObjectManager::init() {
    std::optional<std::string> text = engine::FileUtils::get()->readResource(kObjectDefinitionsFile);
    if (text) definitions_ = engine::PropertyList::parseDictionary(*text);
    if (!definitions_) {
        engine::MissingResources::record(engine::ResourceKind::File, kObjectDefinitionsFile);
        // An empty dictionary lets the passes below and getDefinition() go without a null check.
        definitions_ = Dictionary::create();
    }
    // This order matters: shared animations may contain the marker, and the template pass replaces
    // it only in entries that are already in place.
    loadCopiedAnimations();
    loadCopiedSets();
}

Dictionary* ObjectManager::getDefinition(std::string_view type) const {
    return definitions_->get<Dictionary>(type);
}

Dictionary* ObjectManager::getGlobalAnimCopy(std::string_view name) const {
    Dictionary* globals = getDefinition(kGlobalAnimations);
    return globals ? globals->get<Dictionary>(name) : nullptr;
}

// An animation entry with "copy" becomes the shared entry of that name.
void ObjectManager::loadCopiedAnimations() {
    for (const Dictionary::Entry* type : definitions_->entries()) {
        if (type->isIntKey() || type->strKey() == kGlobalAnimations) continue;
        auto* def = dynamic_cast<Dictionary*>(type->value.get());
        Dictionary* animations = def ? def->get<Dictionary>("animations") : nullptr;
        if (!animations) continue;
        // Goes over the keys because setObject() changes animations inside the loop. An unknown
        // "copy" name leaves the entry as it is.
        for (const std::string& name : animations->allKeys()) {
            Dictionary* entry = animations->get<Dictionary>(name);
            const std::string copy = entry ? entry->valueForKey("copy") : std::string();
            if (copy.empty()) continue;
            if (Dictionary* global = getGlobalAnimCopy(copy)) animations->setObject(global, name);
        }
    }
}

// A type with "replaceTag" is its template ("copy", or itself) with every
// "xyz" replaced by the tag.
void ObjectManager::loadCopiedSets() {
    for (const std::string& type : definitions_->allKeys()) {
        Dictionary* def = getDefinition(type);
        if (!def) continue;
        const std::string tag = def->valueForKey("replaceTag");
        if (tag.empty()) continue;
        const std::string& copyOf = def->valueForKey("copy");
        Dictionary* source = copyOf.empty() ? def : getDefinition(copyOf);
        if (!source) continue;
        // With tag "red" and copy "bat_xyz", a template text "bat_xyz_fly" becomes "bat_red_fly".
        // The result replaces the type's whole definition, so other keys written beside "copy" are
        // dropped.
        definitions_->setObject(replaceAllOccurencesOfString(kTemplateMarker, tag, source), type);
    }
}

void ObjectManager::setup() {
    for (const std::string& type : definitions_->allKeys()) {
        // Templates such as "bat_xyz" still hold the marker in their texts, and the shared
        // animations are not a type.
        if (type == kGlobalAnimations || type.find(kTemplateMarker) != std::string::npos) continue;
        SpriteAnimationManager::createAnimations(type);
    }
}

Ref<Dictionary> ObjectManager::replaceAllOccurencesOfString(std::string_view from, std::string_view to,
                                                            const Dictionary* dict) {
    return replaceInDictionary(dict, from, to);
}

}  // namespace ui
