/*
 * Builds a dialog whose controls write straight into the edited objects as they are used, with no
 * separate apply step. determineStartValues reads the targets into member copies, refreshAll shows
 * those copies, and the press and step handlers change a copy, write it to the targets and redraw
 * what shows it. Group membership has no such copy: the buttons are rebuilt from the objects after
 * an addition, a removal or a paste. The id waiting to be added comes from GameManager on opening
 * and goes back there on closing.
 */
#include "editor/dialogs/objects/SetGroupIDLayer.h"
#include "editor/ui/EditorUI.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "editor/dialogs/common/DialogValues.h"
#include "editor/dialogs/common/EditorReach.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/TeleportPortalObject.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"

namespace editor::dialogs {

namespace {
// Heights hang from one another, so moving kTopY shifts the rows derived from it as well. The
// values stand at 138 - 30 = 108, and the arrows of the column at x 125 stand at 85 and 165.
constexpr float kTopY = 138, kColumnX = 125, kValueDrop = 30, kValueArrowGap = 40;
constexpr float kAddY = kTopY - 65, kFieldDrop = 30, kFieldArrowGap = 50;
// kAddY is 138 - 65 = 73, so the Z Layer caption lands at 73 - 137 = -64 and its buttons at -92.
constexpr float kZLayerY = kAddY - 137, kZLayerButtonDrop = 28;
// The strip is centred at -17 and 68 high, so it covers -51 to 17. The button rows at -1 and -31
// both fall inside it, and a third at -61 would not.
constexpr float kGroupsY = -17, kGroupRowY = -1, kGroupRowGap = 30;
constexpr engine::Size kGroupStrip{360, 68};
constexpr uint8_t kGroupStripOpacity = 50;
// Up to ten distinct ids (and always for one object) get wide buttons, five a
// row; a selection with more gets narrow ones, ten a row. Rows start at the left.
constexpr int kWidePerRow = 5, kNarrowPerRow = 10, kNarrowFrom = 11;
constexpr float kWideGap = 58, kNarrowGap = 35, kWideWidth = 30, kNarrowWidth = 15;
// Names the scheduled removal, so that both the callback itself and dialogClosing can cancel it.
constexpr const char* kRemoveKey = "removeGroup";
constexpr engine::Size kPanel{390, 310};
// Copy and Paste stand beyond the panel's top right corner, wholly outside
// the rim and clear of the help button in the corner.
constexpr float kCopyY = 140, kPasteDrop = 31, kCornerGap = 4;

struct ZLayerChoice {
    int value;
    const char* name;
};
// Listed in the order the buttons appear from left to right. The value is what goes into
// customZLayer, where 0 stands for no layer of the object's own.
constexpr ZLayerChoice kZLayers[] = {{1, "Bot"}, {3, "Mid"}, {5, "Top"}, {0, "Default"}};

std::string zOrderText(int z) {
    return z == SetGroupIDLayer::kMixedZOrder ? "Mixed" : fmt::format("{}", z);
}
std::string layerText(int l) {
    return l == SetGroupIDLayer::kMixedLayer ? "Mixed" : fmt::format("{}", l);
}
}  // namespace

SetGroupIDLayer* SetGroupIDLayer::create(objects::GameObject* single,
                                         const std::vector<objects::GameObject*>& list) {
    return engine::create<SetGroupIDLayer>(single, list);
}

// Also run after a paste, so it must set each copy anew and not lean on earlier values. A flag
// counts as on only if all targets have it; a number on which they differ becomes its mixed
// marker.
void SetGroupIDLayer::determineStartValues() {
    const auto& t = targets_;
    dontFade_ = t.all([](auto& o) { return o.look().customDontFade; });
    groupParent_ = t.all([](auto& o) { return o.groups().isGroupParent; });
    zLayer_ = t.common([](auto& o) { return o.getObjectZLayer(); }).value_or(kMixedLayer);
    editorLayer_ = t.common([](auto& o) { return o.editor().editorLayerID; }).value_or(kMixedLayer);
    editorLayer2_ = t.common([](auto& o) { return o.editor().editorLayerID2; }).value_or(kMixedLayer);
    zOrder_ = t.common([](auto& o) { return o.getObjectZOrder(); }).value_or(kMixedZOrder);
    // Objects may sit on different layers merely because their defaults differ. When none has a
    // custom layer, the selection counts as Default and not as mixed, so the Default button lights
    // up.
    if (zLayer_ == kMixedLayer && !t.any([](auto& o) { return o.look().customZLayer != 0; })) zLayer_ = 0;
}

bool SetGroupIDLayer::init(objects::GameObject* single, const std::vector<objects::GameObject*>& list) {
    targets_ = EditedTargets<objects::GameObject>(single, list);
    DialogSpec spec;
    spec.size = kPanel;
    spec.dimOpacity = 200;
    spec.okInset = 23;
    spec.helpOnLeft = false;
    spec.helpInset = 16;  // in the corner, clear of the "Z Order" caption beside it
    spec.helpText =
        "<cg>Editor L1, L2 places the object on an editor layer.</c>\n<cy>Z-order changes the draw order of "
        "the "
        "object.</c>\n<cl>An object can belong to a maximum of 10 different groups</c>\n<co>Z-layer changes "
        "the "
        "draw layer of the object. Top is above the player, Mid and Bot are below the player.</c>\n<cp>Some "
        "object "
        "can not be moved between layers (portals, coins etc.)</c>\n<cy>Group parent is used by custom "
        "objects. "
        "The group parent will be used as the center of a group.</c>";
    // An empty target list ends here, before any widget exists. The handlers use the labels, field
    // and boxes without null checks, so they rely on init having got through.
    if (targets_.empty() || !initDialog(spec)) return false;
    // Held up while the controls are built and filled, and lowered just before the successful
    // return.
    writing_ = true;
    groupToAdd_ = state::GameManager::sharedState()->getLastGroupID();
    // Has to come before the check boxes are made, since they take their starting state from these
    // copies.
    determineStartValues();

    // The three numbers along the top.
    struct Column {
        const char* caption;
        float x;
        const char* arrow;
        // Address of the member that receives the value label, so one loop can fill all three.
        engine::LabelBMFont** label;
        std::function<void(int)> step;
    };
    Column columns[] = {
        {"Editor L", -kColumnX, "ZV_arrow_02_001.png", &layerLabel_,
         [this](int d) { stepEditorLayer(1, d); }},
        {"Editor L2", 0, "ZV_arrow_02_001.png", &layer2Label_, [this](int d) { stepEditorLayer(2, d); }},
        {"Z Order", kColumnX, "ZV_arrow_03_001.png", &zOrderLabel_, [this](int d) { stepZOrder(d); }},
    };
    for (Column& c : columns) {
        addLabel(c.caption, "goldFont.fnt", 0.7f, {c.x, kTopY});
        *c.label = addLabel("", "bigFont.fnt", 0.7f, {c.x, kTopY - kValueDrop});
        // The step function is captured by value because columns is a local array that is gone
        // once init returns, while the arrows live on.
        addArrow(c.arrow, {c.x - kValueArrowGap, kTopY - kValueDrop}, 0.8f, [s = c.step] { s(-1); });
        addArrow(
            c.arrow, {c.x + kValueArrowGap, kTopY - kValueDrop}, 0.8f, [s = c.step] { s(1); }, true);
    }

    // The dark strip that holds the group buttons.
    engine::Scale9Sprite* strip = engine::Scale9Sprite::create("square02_001.png");
    strip->setContentSize(kGroupStrip);
    strip->setOpacity(kGroupStripOpacity);
    strip->setPosition(screenPoint({0, kGroupsY}));
    internalLayer_->addChild(strip);

    addLabel("Add Group ID", "goldFont.fnt", 0.65f, {0, kAddY});
    FieldSpec field;
    field.at = {0, kAddY - kFieldDrop};
    field.mixed = groupToAdd_ == -1;
    field.clearAtZero = false;
    groupField_ = addField(field);
    addArrow("ZV_arrow_01_001.png", {-kFieldArrowGap, kAddY - kFieldDrop}, 0.6f,
             [this] { stepGroupToAdd(-1); });
    addArrow(
        "ZV_arrow_01_001.png", {kFieldArrowGap, kAddY - kFieldDrop}, 0.6f, [this] { stepGroupToAdd(1); },
        true);
    addTextButton("Next Free", {-kColumnX, kAddY - kFieldDrop}, 50, 0.7f, "goldFont.fnt", "ZV_button_04.png",
                  25, [this] { onNextFree(); });
    addTextButton("Add", {kColumnX, kAddY - kFieldDrop}, 50, 0.7f, "goldFont.fnt", "ZV_button_04.png", 25,
                  [this] { onAddGroup(); });

    addLabel("Z Layer", "goldFont.fnt", 0.65f, {0, kZLayerY});
    // Four buttons 85 apart, at -127, -42, 43 and 128, which leaves the row centred to within half
    // a unit.
    float x = -127;
    for (const ZLayerChoice& z : kZLayers) {
        ui::MenuItemSpriteExtra* b =
            addTextButton(z.name, {x, kZLayerY - kZLayerButtonDrop}, 220, 0.4f, "bigFont.fnt",
                          "ZV_button_04.png", 25, [this, v = z.value] { chooseZLayer(v); });
        b->setTag(z.value);
        zLayerButtons_.emplace_back(z.value, b);
        x += 85;
    }

    dontFadeBox_ = addCheck({"Dont Fade", {-170, -130}, dontFade_, 0.7f, 0.4f}, [this] { pressDontFade(); });
    // The second box has two roles. For a single teleport entry that casts to the portal type it
    // edits smooth ease; otherwise portal_ stays null and it edits the group parent flag.
    objects::GameObject* one = targets_.single();
    if (one && one->getObjectKey() == objects::ObjectId::TeleportEntry)
        portal_ = dynamic_cast<objects::TeleportPortalObject*>(one);
    parentBox_ = addCheck({portal_ ? "Smooth Ease" : "Group Parent",
                           {90, -130},
                           portal_ ? portal_->getSmoothEase() : groupParent_,
                           0.7f,
                           0.4f},
                          [this] { pressGroupParent(); });

    LevelEditorLayer* editor = runningEditor();
    float y = kCopyY;
    // Puts the button's left edge at 390 / 2 + 4 = 199 whatever its width, then moves y down for
    // the next one. With Copy present Paste lands at 109; without it Paste takes the top place at
    // 140.
    auto besidePanel = [&](ui::MenuItemSpriteExtra* button) {
        button->setPosition(
            menuPoint({kPanel.width / 2 + kCornerGap + button->getContentSize().width / 2, y}));
        y -= kPasteDrop;
        return button;
    };
    // Copying needs one source object, so a selection gets no Copy button and copyButton_ stays
    // null.
    if (one)
        copyButton_ = besidePanel(addTextButton("Copy", {0, 0}, 20, 0.5f, "goldFont.fnt", "ZV_button_04.png",
                                                25, [this] { onCopy(); }));
    // A single object gets Paste at all times, a selection only if the editor has a state to paste
    // when the dialog opens.
    if (one || (editor && editor->canPasteState()))
        pasteButton_ = besidePanel(addTextButton("Paste", {0, 0}, 20, 0.5f, "goldFont.fnt",
                                                 "ZV_button_04.png", 25, [this] { onPaste(); }));
    refreshAll();
    writing_ = false;
    return true;
}

// Touches every control, so it may run only once init has built them all.
void SetGroupIDLayer::refreshAll() {
    writeGroupField();
    refreshLabels();
    // A mixed layer is -1, which matches no button's value, so all four then keep the plain face.
    for (auto& [value, button] : zLayerButtons_)
        setButtonFace(button, value == zLayer_ ? "ZV_button_02.png" : "ZV_button_04.png");
    dontFadeBox_->toggle(dontFade_);
    // A portal's box shows smooth ease, and writing the group parent flag into it would show the
    // wrong setting.
    if (!portal_) parentBox_->toggle(groupParent_);
    updateGroupIDButtons();
}

void SetGroupIDLayer::onCopy() {
    if (LevelEditorLayer* editor = runningEditor()) editor->copyObjectState(targets_.single());
}

void SetGroupIDLayer::onPaste() {
    LevelEditorLayer* editor = runningEditor();
    if (!editor) return;
    ObjectList list;
    // The editor takes either the single object or a list. The list stays empty for a single
    // object, and single() is null for a selection.
    if (!targets_.single()) targets_.each([&](objects::GameObject& o) { list.emplace_back(&o); });
    editor->pasteAtributeState(targets_.single(), list);
    // Puts back the earlier value instead of plain false, so a caller that had already raised the
    // flag keeps it raised.
    bool was = writing_;
    writing_ = true;
    // The paste changed the objects behind the dialog's back, so the copies must be read again
    // before they are shown; otherwise the next step or toggle would start from stale values.
    determineStartValues();
    refreshAll();
    writing_ = was;
}

void SetGroupIDLayer::refreshLabels() {
    layerLabel_->setString(layerText(editorLayer_));
    layer2Label_->setString(layerText(editorLayer2_));
    zOrderLabel_->setString(zOrderText(zOrder_));
}

void SetGroupIDLayer::writeGroupField() {
    writeField(groupField_, fmt::format("{}", groupToAdd_));
}

// Bounded like every group id the triggers can target.
void SetGroupIDLayer::stepGroupToAdd(int direction) {
    // Stepping down from 0 or up from kMaxTargetID leaves the id where it is.
    groupToAdd_ = std::clamp(groupToAdd_ + direction, 0, kMaxTargetID);
    writeGroupField();
}

void SetGroupIDLayer::onNextFree() {
    // With no editor running the id stays as it was and is simply written to the field again.
    if (LevelEditorLayer* editor = runningEditor()) groupToAdd_ = editor->getNextFreeGroupID();
    writeGroupField();
}

void SetGroupIDLayer::fieldTyped(ui::TextInputNode* field, const std::string& text) {
    // The id is bounded here but the field's text is left alone, so a number above kMaxTargetID
    // can stand in the field while the id held is kMaxTargetID.
    if (field == groupField_) groupToAdd_ = std::clamp(readInt(text), 0, kMaxTargetID);
}

void SetGroupIDLayer::onAddGroup() {
    LevelEditorLayer* editor = runningEditor();
    targets_.each([&](objects::GameObject& o) {
        o.addToGroup(groupToAdd_);
        bool carries = false;
        // Looks at the object's own list after the attempt instead of assuming it worked, so the
        // editor is told only about objects that really carry the id. One that carried it
        // beforehand counts too.
        for (int i = 0; i < o.getGroupCount(); ++i) carries |= o.getGroupID(i) == groupToAdd_;
        if (carries && editor) editor->addToGroup(&o, groupToAdd_);
    });
    updateGroupIDButtons();
}

void SetGroupIDLayer::onRemoveGroup(int id) {
    // One removal at a time: groupToRemove_ holds a single id, and a second press before the
    // callback runs would overwrite it.
    if (removalPending_) return;
    removalPending_ = true;
    groupToRemove_ = id;
    // The buttons are not enabled again later; updateGroupIDButtons replaces them with new ones
    // once the removal is done.
    for (ui::MenuItemSpriteExtra* b : groupButtons_) b->setEnabled(false);
    schedule(
        [this](float) {
            // Cancels its own schedule first, so one press leads to one removal.
            unschedule(kRemoveKey);
            removalPending_ = false;
            LevelEditorLayer* editor = runningEditor();
            targets_.each([&](objects::GameObject& o) {
                o.removeFromGroup(groupToRemove_);
                // The editor keeps its own record of group members, which has to follow the
                // object's list.
                if (editor) editor->removeFromGroup(&o, groupToRemove_);
            });
            groupToRemove_ = 0;
            updateGroupIDButtons();
        },
        kRemoveKey);
}

void SetGroupIDLayer::updateGroupIDButtons() {
    for (ui::MenuItemSpriteExtra* b : groupButtons_) b->removeFromParentAndCleanup(true);
    groupButtons_.clear();
    // A set merges ids shared between objects and sorts them, so the buttons run in ascending
    // order.
    std::set<int> ids;
    targets_.each([&](objects::GameObject& o) {
        for (int i = 0; i < o.getGroupCount(); ++i) ids.insert(o.getGroupID(i));
    });
    // With eleven ids a selection switches to narrow buttons, so twenty still fit in two rows. A
    // single object keeps the wide ones whatever its count.
    bool narrow = targets_.isSelection() && ids.size() >= static_cast<std::size_t>(kNarrowFrom);
    int perRow = narrow ? kNarrowPerRow : kWidePerRow;
    float gap = narrow ? kNarrowGap : kWideGap;
    // Centres a full row on x 0: five wide buttons start at -4 / 2 * 58 = -116, ten narrow ones at
    // -9 / 2 * 35 = -157.5.
    float firstX = -(perRow - 1) / 2.0f * gap;
    int index = 0;
    for (int id : ids) {
        // Because the ids are sorted, the highest ones go without a button when there are more
        // than kMaxShownGroups.
        if (index == kMaxShownGroups) break;
        // Picks the face: one for an id that all targets carry, another for an id that only some
        // have. Pressing either kind removes the id from all targets.
        bool everyone = targets_.all([id](auto& o) {
            for (int i = 0; i < o.getGroupCount(); ++i)
                if (o.getGroupID(i) == id) return true;
            return false;
        });
        // In the wide layout index 7 gives row 1, column 2, so x = -116 + 2 * 58 = 0 and y = -1 -
        // 30 = -31.
        int row = index / perRow, column = index % perRow;
        ui::MenuItemSpriteExtra* b = addTextButton(
            fmt::format("{}", id), {firstX + column * gap, kGroupRowY - row * kGroupRowGap},
            narrow ? kNarrowWidth : kWideWidth, 0.5f, "goldFont.fnt",
            everyone ? "ZV_button_04.png" : "ZV_button_05.png", 20, [this, id] { onRemoveGroup(id); });
        b->setTag(id);
        groupButtons_.push_back(b);
        ++index;
    }
}

void SetGroupIDLayer::stepEditorLayer(int which, int direction) {
    int& layer = which == 2 ? editorLayer2_ : editorLayer_;
    // The mixed marker -1 needs no case of its own: up gives 0, and down gives -2, which is raised
    // to 0. Either arrow therefore brings a mixed selection to layer 0.
    layer = std::max(0, layer + direction);
    targets_.each([&](objects::GameObject& o) {
        (which == 2 ? o.editor().editorLayerID2 : o.editor().editorLayerID) = layer;
    });
    refreshLabels();
}

// Never 0 through the arrows: 0 means no order of its own.
void SetGroupIDLayer::stepZOrder(int direction) {
    // A mixed selection starts from 0, so its first step gives every target 1 or -1.
    int z = zOrder_ == kMixedZOrder ? 0 : zOrder_;
    z += direction;
    // Skips over 0 in the direction of travel: from 1 a step down gives -1, and from -1 a step up
    // gives 1.
    if (z == 0) z = direction;
    zOrder_ = std::clamp(z, -kMaxZOrder, kMaxZOrder);
    targets_.each([&](objects::GameObject& o) {
        o.look().customObjectZ = zOrder_;
        // Changing the number alone does not mark the object for sorting, so the flag is set along
        // with it.
        o.editor().needsReorder = true;
    });
    refreshLabels();
}

// Picking Default writes 0 and so clears the custom layer on all targets.
void SetGroupIDLayer::chooseZLayer(int layer) {
    zLayer_ = layer;
    targets_.each([&](objects::GameObject& o) {
        o.look().customZLayer = layer;
        o.editor().needsReorder = true;
    });
    for (auto& [value, button] : zLayerButtons_)
        setButtonFace(button, value == zLayer_ ? "ZV_button_02.png" : "ZV_button_04.png");
}

void SetGroupIDLayer::pressDontFade() {
    // A selection that disagrees starts as off, so the first press turns the flag on everywhere
    // and the second turns it off everywhere.
    dontFade_ = !dontFade_;
    targets_.each([&](objects::GameObject& o) { o.look().customDontFade = dontFade_; });
    dontFadeBox_->toggle(dontFade_);
}

void SetGroupIDLayer::pressGroupParent() {
    // The portal holds the setting itself, so it is read back for the box, and groupParent_ and
    // the object's group parent flag stay untouched.
    if (portal_) {
        portal_->setSmoothEase(!portal_->getSmoothEase());
        parentBox_->toggle(portal_->getSmoothEase());
        return;
    }
    groupParent_ = !groupParent_;
    targets_.each([&](objects::GameObject& o) { o.groups().isGroupParent = groupParent_; });
    parentBox_->toggle(groupParent_);
}

void SetGroupIDLayer::dialogClosing() {
    // A removal still waiting for its frame is dropped here, and the objects keep that group.
    unschedule(kRemoveKey);
    state::GameManager::sharedState()->setLastGroupID(groupToAdd_);
    // Marks all targets for sorting even if nothing was changed.
    targets_.each([](objects::GameObject& o) { o.editor().needsReorder = true; });
    if (EditorUI* editorUI = EditorUI::live()) editorUI->updateObjectInfoLabel();
}

}  // namespace editor::dialogs
