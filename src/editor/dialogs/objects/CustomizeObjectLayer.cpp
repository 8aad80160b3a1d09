/*
 * Edits the colour channel and HSV shift of the base and detail parts of one object or a group,
 * and the text of a lone text object. init gathers the targets and builds the controls for all
 * parts at once; onSelectMode then shows those of the chosen part, and refresh reads the state
 * back from the targets' colour records. Channel and HSV choices are written into those records
 * through eachRecord as they are made, so nothing waits for the dialog to close. part_ decides
 * which records a channel write reaches, and plus_ is the number carried by the "+" button.
 */
#include "editor/dialogs/objects/CustomizeObjectLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/dialogs/color/ColorChannelSprite.h"
#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "editor/dialogs/common/DialogValues.h"
#include "editor/dialogs/common/EditorReach.h"
#include "editor/ui/EditorUI.h"
#include "engine/base/Containers.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "objects/colors/ZVSpriteColor.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/input/TextInputNode.h"
#include "ui/widgets/Sprites.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
// The whole dialog sits this much below the window's centre.
constexpr float kDrop = 15;
// Layout numbers are measured from the lowered centre: at(0, 0) gives {0, -15}.
Vec2 at(float x, float y) {
    return {x, y - kDrop};
}

constexpr int kPlayer1 = 1005, kPlayer2 = 1006, kLightBG = 1007;
constexpr int kLastTableChannel = 1100;
// Channels whose colour the edit swatch does not offer: players, light background, black, white, lighter.
constexpr int kNoSwatch[] = {1005, 1006, 1007, 1010, 1011, 1012};

struct NamedChannel {
    const char* caption;
    int tag;
};
// Tag 0 is not a channel: writeChannel takes it as a reset to each record's own default.
constexpr NamedChannel kNamedRow[] = {
    {"P-Col 1", kPlayer1}, {"P-Col 2", kPlayer2}, {"Light BG", kLightBG}, {"Default", 0}};
constexpr float kNamedY = 25, kNamedGap = 90, kNumberGap = 65, kNumberDrop = 40;

constexpr const char* kTextChars =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,-!?:;)(/\\\"'*=+_%[]<>|@&^#{}$~`";
constexpr int kTextLimit = 20;
constexpr float kModeY = 72, kTextY = 40;
constexpr float kResetX = 30, kSplitX = -30;
// Copy, Paste and Browse: a column right of the panel where the window has
// room for it, else a row above the panel.
constexpr engine::Size kPanel{360, 240};
constexpr float kSideColumnX = 215, kCopyY = 75, kPasteY = 44, kBrowseY = -110;
constexpr float kSideGap = 4, kSideRowHeight = 25;

constexpr const char* kHelp =
    "<cg>Select color channel to use for this object(s).</c>\n<cy>Edit the selected channel in the bottom "
    "right.</c>\n<cl>Next free selectes an unused color channel.</c>\n<cp>Use HSV to modify the color of the "
    "object.</c>\n<co>Copy the color configuration to quickly apply to other objects</c>";

std::vector<objects::GameObject*> colourable(const std::vector<objects::GameObject*>& list) {
    std::vector<objects::GameObject*> out;
    for (objects::GameObject* o : list)
        if (o && o->canChangeCustomColor()) out.push_back(o);
    return out;
}
}  // namespace

CustomizeObjectLayer* CustomizeObjectLayer::create(objects::GameObject* single,
                                                   const std::vector<objects::GameObject*>& list) {
    return engine::create<CustomizeObjectLayer>(single, list);
}

template <class F>
void CustomizeObjectLayer::eachRecord(int part, F f) const {
    // Targets without a record for the part are skipped, so in a mixed group a detail write leaves
    // objects that have no detail part as they are.
    targets_.each([&](objects::GameObject& o) {
        if (objects::ZVSpriteColor* rec = o.getRelativeSpriteColor(part)) f(o, *rec);
    });
}

bool CustomizeObjectLayer::init(objects::GameObject* single, const std::vector<objects::GameObject*>& list) {
    // A group is filtered down to its colourable members, and init fails if none are left. With a
    // single object the list is passed on unfiltered.
    targets_ = EditedTargets<objects::GameObject>(single, single ? list : colourable(list));
    DialogSpec spec;
    spec.title = "Base Color";
    spec.size = kPanel;
    spec.titleInset = 25 + kDrop;
    spec.okInset = 24 - kDrop;
    spec.helpText = kHelp;
    spec.helpOnLeft = false;
    spec.panelDrop = kDrop;
    if (targets_.empty() || !initDialog(spec)) return false;
    writing_ = true;
    // One target with the part is enough to offer its button, since eachRecord passes over the
    // others.
    hasBase_ = targets_.any([](auto& o) { return o.getRelativeSpriteColor(kBase) != nullptr; });
    hasDetail_ = targets_.any([](auto& o) { return o.getRelativeSpriteColor(kDetail) != nullptr; });
    // Text can only be edited on a lone text object; in a group textObject_ stays null, and with
    // it the Text button stays hidden and the text field is not built.
    if (objects::GameObject* one = targets_.single();
        one && one->getObjectKey() == objects::ObjectId::TextObject)
        textObject_ = one;
    // The clamp matters because typing can leave plus_ below kMinPlus, and dialogClosing stores it
    // as it is.
    plus_ = std::clamp(state::GameManager::sharedState()->getLastCustomColorIdx(), kMinPlus, kMaxChannel);

    // Parts.
    const char* names[] = {"Base", "Detail", "Text"};
    const float xs[] = {-110, -15, 110};
    for (int part = kBase; part <= kText; ++part) {
        modeButtons_[part - 1] =
            addTextButton(names[part - 1], at(xs[part - 1], kModeY), 70, 0.6f, "bigFont.fnt",
                          "ZV_button_04.png", 30, [this, part] { onSelectMode(part); });
        modeButtons_[part - 1]->setTag(part);
    }
    // Without a base part the Detail button takes the Base button's place, so the row has no gap
    // at its start.
    if (!hasBase_) modeButtons_[kDetail - 1]->setPosition(modeButtons_[kBase - 1]->getPosition());
    modeButtons_[kBase - 1]->setVisible(hasBase_);
    modeButtons_[kBase - 1]->setEnabled(hasBase_);
    modeButtons_[kDetail - 1]->setVisible(hasDetail_);
    modeButtons_[kDetail - 1]->setEnabled(hasDetail_);
    modeButtons_[kText - 1]->setVisible(textObject_ != nullptr);
    modeButtons_[kText - 1]->setEnabled(textObject_ != nullptr);
    // Both HSV buttons share one spot, and onSelectMode shows at most one of them. Tag 2 stands
    // for the base part and tag 3 for the detail part; onHSV and hsvPopupClosed rely on that.
    for (int tag : {2, 3}) {
        auto* b = addArrow("ZV_hsvBtn_001.png", at(-160, 95), 1, [this, tag] { onHSV(tag); });
        b->setTag(tag);
        hsvButtons_[tag - 2] = b;
    }

    // Channels.
    for (int i = 0; i < 4; ++i) {
        int tag = kNamedRow[i].tag;
        auto* b = addTextButton(kNamedRow[i].caption, at((i - 1.5f) * kNamedGap, kNamedY), 0, 0.4f,
                                "bigFont.fnt", "ZV_button_04.png", 25, [this, tag] { onChannelButton(tag); });
        channelButtons_.emplace_back(tag, b);
    }
    for (int i = 0; i < 10; ++i) {
        int tag = i < 9 ? i + 1 : kPlusTag;
        // Two rows of five, with "+" as the last cell. For i = 7, the button for channel 8, the
        // column gives x = (2 - 2) * 65 = 0 and the row gives y = 25 - 40 * 2 = -55, before the
        // drop.
        Vec2 where = at((i % 5 - 2) * kNumberGap, kNamedY - kNumberDrop * (1 + i / 5));
        std::string caption = i < 9 ? fmt::format("{}", tag) : fmt::format("{}", plus_);
        auto* b = addTextButton(caption, where, 20, 0.4f, "bigFont.fnt",
                                i < 9 ? "ZV_button_04.png" : "ZV_button_05.png", 25,
                                [this, tag] { onChannelButton(tag); });
        channelButtons_.emplace_back(tag, b);
    }
    colorNodes_.push_back(addTextButton("Next Free", at(-115, -95), 0, 0.7f, "goldFont.fnt",
                                        "ZV_button_04.png", 25, [this] { onNextFree(); }));
    // Anchored at its right edge, so a long channel name grows to the left, away from the swatch.
    channelLabel_ = addLabel("", "goldFont.fnt", 0.75f, at(112, -95), {1, 0.5f});
    swatch_ = ColorChannelSprite::create();
    swatch_->setScale(0.8f);
    swatchButton_ =
        ui::MenuItemSpriteExtra::create(swatch_, nullptr, [this](engine::Object*) { onEditSwatch(); });
    swatchButton_->setPosition(menuPoint(at(140, -95)));
    buttonMenu_->addChild(swatchButton_);
    // colorNodes_ is what onSelectMode hides for the Text part. The swatch button is left out
    // because updateSwatch decides by itself whether it shows.
    for (auto& [tag, b] : channelButtons_) colorNodes_.push_back(b);
    colorNodes_.push_back(channelLabel_);

    // Beside the panel: the colour clipboard, the pages, and the "+" channel.
    engine::Size win = engine::Director::get()->getWinSize();
    // Copy needs one source object, so a group does not get the button.
    if (targets_.single()) {
        copyButton_ = addTextButton("Copy", at(0, 0), 0, 0.5f, "goldFont.fnt", "ZV_button_04.png", 25,
                                    [this] { onCopy(); });
        colorNodes_.push_back(copyButton_);
    }
    LevelEditorLayer* editor = runningEditor();
    // For a group this is asked once, when the dialog is built. A lone object has Paste from the
    // start, as its own Copy button can be pressed while the dialog is open.
    if (targets_.single() || (editor && editor->canPasteState())) {
        pasteButton_ = addTextButton("Paste", at(0, 0), 0, 0.5f, "goldFont.fnt", "ZV_button_04.png", 25,
                                     [this] { onPaste(); });
        colorNodes_.push_back(pasteButton_);
    }
    browseButton_ = addTextButton("Browse", at(0, 0), 0, 0.5f, "goldFont.fnt", "ZV_button_04.png", 25,
                                  [this] { onBrowse(); });
    colorNodes_.push_back(browseButton_);
    // The three buttons were created at a dummy position; the layout needs their widths and has to
    // know which of them exist.
    placeSideButtons(win);
    FieldSpec plus;
    plus.at = at(win.width / 2 - 30, -35);
    plus.size = {100, 40};
    plus.box = {50, 30};
    plusField_ = addField(plus);
    plusField_->setTag(0);
    plusNodes_ = {plusField_, boxOf(plusField_),
                  addArrow("edit_upBtn_001.png", plus.at + Vec2(0, 40), 1.4f, [this] { stepPlus(1); }),
                  addArrow("edit_downBtn_001.png", plus.at - Vec2(0, 40), 1.4f, [this] { stepPlus(-1); })};
    plusNodes_[2]->setTag(1);
    plusNodes_[3]->setTag(2);
    writeField(plusField_, fmt::format("{}", plus_));

    // Text.
    if (textObject_) {
        FieldSpec text;
        text.at = at(0, kTextY);
        text.placeholder = "Text";
        text.size = {240, 40};
        text.box = {240, 30};
        text.allowed = kTextChars;
        text.limit = kTextLimit;
        text.maxWidth = 230;
        text.clearAtZero = false;
        textField_ = addField(text);
        textField_->setTag(1);
        textNodes_ = {textField_, boxOf(textField_),
                      addArrow("ZV_resetBtn_001.png", at(kResetX, 5), 1, [this] { onResetText(); }),
                      addTextButton("Split", at(kSplitX, 5), 40, 0.5f, "goldFont.fnt", "ZV_button_04.png", 25,
                                    [this] { onSplit(); })};
        writeField(textField_, textObject_->getTextBlockString());
    }
    // Comes last because it touches the title, the part buttons, both node lists, the HSV buttons
    // and the swatch. A text object also opens on a colour part, not on its text.
    onSelectMode(hasBase_ ? kBase : kDetail);
    writing_ = false;
    return true;
}

// Returns null for a tag that has no button; updateCurrentSelection uses that to tell that there
// is nothing to light.
ui::MenuItemSpriteExtra* CustomizeObjectLayer::getChannelButton(int tag) const {
    for (auto& [t, b] : channelButtons_)
        if (t == tag) return b;
    return nullptr;
}

void CustomizeObjectLayer::onSelectMode(int part) {
    part_ = part;
    getTitleLabel()->setString(part == kBase     ? "Base Color"
                               : part == kDetail ? "Detail Color"
                                                 : "Insert Text");
    for (int p = kBase; p <= kText; ++p)
        setButtonFace(modeButtons_[p - 1], p == part ? "ZV_button_03.png" : "ZV_button_04.png");
    bool text = part == kText;
    showNodes(colorNodes_, !text);
    showNodes(textNodes_, text);
    for (int p : {kBase, kDetail}) {
        hsvButtons_[p - 1]->setVisible(part == p);
        hsvButtons_[p - 1]->setEnabled(part == p);
    }
    // Must follow the showNodes calls and the change of part_: highlight and updateSwatch use
    // part_ to hide the "+" field and the swatch while text is edited.
    refresh();
}

void CustomizeObjectLayer::refresh() {
    updateHSVButtons();
    updateCurrentSelection();
    updateSwatch();
}

// Gives the channel shared by all records of the current part, kMixed when they differ, and 0 when
// there are none. With chosen set, a record on its own default channel counts as 0. Two objects on
// channels 1 and 1004, each being that object's default, thus give 0 with chosen and kMixed
// without.
int CustomizeObjectLayer::getActiveMode(bool chosen) const {
    std::optional<int> common;
    bool mixed = false;
    eachRecord(part_, [&](objects::GameObject&, objects::ZVSpriteColor& rec) {
        int channel = rec.getColorMode();
        if (chosen && channel == rec.getDefaultColorMode()) channel = 0;
        if (!common)
            common = channel;
        else if (*common != channel)
            mixed = true;
    });
    if (mixed) return kMixed;
    return common.value_or(0);
}

void CustomizeObjectLayer::updateCurrentSelection() {
    // Asked with chosen set, so that records on their defaults light the Default button and not
    // the button of the channel they happen to use.
    int channel = part_ == kText ? kMixed : getActiveMode(true);
    if (channel >= kMinPlus && channel <= kMaxChannel) {
        plus_ = channel;
        highlight(kPlusTag, true);
    } else {
        // A channel that has no button and lies outside the "+" range is treated like a mixed
        // group.
        highlight(getChannelButton(channel) ? channel : kMixed, true);
    }
}

// Only repaints the controls; callers write the records themselves. The "+" button always shows
// plus_, even while another button is lit, whereas its field and arrows appear only when "+" is
// the lit one.
void CustomizeObjectLayer::highlight(int tag, bool rewriteField) {
    highlighted_ = tag;
    for (auto& [t, b] : channelButtons_)
        setButtonFace(b, t == highlighted_ ? "ZV_button_02.png"
                                           : (t == kPlusTag ? "ZV_button_05.png" : "ZV_button_04.png"));
    if (auto* face = dynamic_cast<ui::ButtonSprite*>(getChannelButton(kPlusTag)->getNormalImage()))
        face->setString(fmt::format("{}", plus_));
    if (rewriteField) writeField(plusField_, fmt::format("{}", plus_));
    showNodes(plusNodes_, highlighted_ == kPlusTag && part_ != kText);
}

// Does not move the highlight, so each caller follows it with highlight or updateCurrentSelection.
// The objects are only flagged for reordering and recolouring here.
void CustomizeObjectLayer::writeChannel(int channel) {
    eachRecord(part_, [&](objects::GameObject& o, objects::ZVSpriteColor& rec) {
        if (channel == 0)
            rec.resetCustomColorMode();
        else
            rec.setCustomColorMode(channel);
        o.editor().needsReorder = true;
        o.editor().needsUpdateColor = true;
    });
    updateSwatch();
}

void CustomizeObjectLayer::onChannelButton(int tag) {
    writeChannel(tag == kPlusTag ? plus_ : tag);
    // Lights the pressed button itself and does not read the records back. If channel 3 is the
    // object's default, pressing 3 lights 3, while updateCurrentSelection would light Default.
    highlight(tag, true);
}

void CustomizeObjectLayer::stepPlus(int step) {
    // A typed number below kMinPlus jumps to kMinPlus on the next step, whichever arrow is
    // pressed: after 3, a step of 1 gives 4, which is clamped up.
    plus_ = std::clamp(plus_ + step, kMinPlus, kMaxChannel);
    writeChannel(plus_);
    highlight(kPlusTag, true);
}

// A channel from outside the buttons: from 10 up it becomes the "+" channel.
void CustomizeObjectLayer::chooseChannel(int channel) {
    // A negative channel becomes 0 and so resets the records to their defaults.
    channel = std::clamp(channel, 0, kMaxChannel);
    writeChannel(channel);
    // Reads the records back, which also moves a high channel into plus_ before the button is
    // relabelled.
    updateCurrentSelection();
}

void CustomizeObjectLayer::onNextFree() {
    if (LevelEditorLayer* editor = runningEditor()) chooseChannel(editor->getNextColorChannel());
}

void CustomizeObjectLayer::placeSideButtons(engine::Size win) {
    std::vector<ui::MenuItemSpriteExtra*> side;
    for (ui::MenuItemSpriteExtra* b : {copyButton_, pasteButton_, browseButton_})
        if (b) side.push_back(b);
    float widest = 0;
    for (ui::MenuItemSpriteExtra* b : side) widest = std::max(widest, b->getContentSize().width);
    // The strip between the panel and the window's edge. A window 569 wide leaves 284.5 - 180 =
    // 104.5, so buttons up to 60 wide, needing 68, fit as a column at x = min(250.5, 215) = 215. A
    // width of 480 leaves only 60, and the same buttons go into the row.
    const float room = win.width / 2 - kPanel.width / 2;
    if (room >= widest + 2 * kSideGap) {
        // A column right of the panel, as far out as the window lets it stand.
        const float x = std::min(win.width / 2 - kSideGap - widest / 2, kSideColumnX);
        if (copyButton_) copyButton_->setPosition(menuPoint(at(x, kCopyY)));
        if (pasteButton_) pasteButton_->setPosition(menuPoint(at(x, kPasteY)));
        browseButton_->setPosition(menuPoint(at(x, kBrowseY)));
        return;
    }
    // No room beside the panel (480 x 320, 4:3): a row along the panel's top
    // edge, outside it, ending at its right corner.
    float right = kPanel.width / 2;
    // Placed from the right corner inwards, so the row still reads Copy, Paste, Browse. With
    // buttons 60 wide, Browse is centred at x = 180 - 30 = 150 and the next one ends at 180 - 64 =
    // 116.
    for (auto it = side.rbegin(); it != side.rend(); ++it) {
        const float w = (*it)->getContentSize().width;
        (*it)->setPosition(menuPoint(at(right - w / 2, kPanel.height / 2 + kSideGap + kSideRowHeight / 2)));
        right -= w + kSideGap;
    }
}

void CustomizeObjectLayer::onBrowse() {
    LevelEditorLayer* editor = runningEditor();
    if (!editor) return;
    if (ZVColorSetupLayer* pages = ZVColorSetupLayer::create(editor->getLevelSettings())) {
        // One pick in the pages is enough: they close and hand the channel to colorSetupClosed.
        pages->setCloseOnSelect(true);
        pages->setDelegate(this);
        pages->show();
    }
}

void CustomizeObjectLayer::colorSetupClosed(int channel) {
    chooseChannel(channel);
}

// An empty result means that the records disagree. Having no record at all is not a disagreement
// and yields the default shift, so the button for a missing part keeps its plain face.
std::optional<platform::HSVValue> CustomizeObjectLayer::commonShift(int part) const {
    std::optional<platform::HSVValue> common;
    bool mixed = false;
    eachRecord(part, [&](objects::GameObject&, objects::ZVSpriteColor& rec) {
        if (!common)
            common = rec.getHSVValue();
        else if (!(*common == rec.getHSVValue()))
            mixed = true;
    });
    if (mixed) return std::nullopt;
    return common.value_or(platform::HSVValue{});
}

void CustomizeObjectLayer::onHSV(int tag) {
    int part = tag == 2 ? kBase : kDetail;
    std::string title = tag == 2 && hasBase_ ? "Base HSV" : "Detail HSV";
    // Records that disagree have no one value to start from, so the popup opens on kMixedHSV. Its
    // tag carries the part over to hsvPopupClosed.
    HSVWidgetPopup* popup = HSVWidgetPopup::create(commonShift(part).value_or(kMixedHSV), this, title);
    popup->setTag(tag);
    popup->show();
}

// Writes one shift to every record of the part, so shifts that differed before become equal. The
// part comes from the popup's tag and not from part_. A default shift is stored with HSV switched
// off.
void CustomizeObjectLayer::hsvPopupClosed(HSVWidgetPopup* popup, const platform::HSVValue& value) {
    int part = popup->getTag() == 2 ? kBase : kDetail;
    eachRecord(part, [&](objects::GameObject& o, objects::ZVSpriteColor& rec) {
        rec.setHSVValue(value);
        rec.setEnableHSV(!value.isDefault());
        o.editor().needsUpdateColor = true;
    });
    updateHSVButtons();
}

void CustomizeObjectLayer::updateHSVButtons() {
    for (int part : {kBase, kDetail}) {
        std::optional<platform::HSVValue> shift = commonShift(part);
        // The plain face needs every record to hold the default shift; a mixed group gets the
        // other face, just as a shared change does.
        bool plain = shift && shift->isDefault();
        if (auto* face = dynamic_cast<engine::Sprite*>(hsvButtons_[part - 1]->getNormalImage()))
            face->setDisplayFrame(engine::String::create(plain ? "ZV_hsvBtn_001.png" : "ZV_hsv2Btn_001.png"));
    }
}

void CustomizeObjectLayer::updateSwatch() {
    // Asked without chosen, so the label names the channel really in use even while the Default
    // button is lit. Channel 5 reads "5"; 1010 gets its name from textForColorIdx but has no
    // swatch.
    int channel = getActiveMode(false);
    channelLabel_->setString(channel < 1       ? ""
                             : channel >= 1000 ? ZVSpecialColorSelect::textForColorIdx(channel)
                                               : fmt::format("{}", channel));
    // Only channels the colour tables hold have a colour to edit.
    bool shown = part_ != kText && channel > 0 && channel <= kLastTableChannel &&
                 std::find(std::begin(kNoSwatch), std::end(kNoSwatch), channel) == std::end(kNoSwatch);
    swatchButton_->setVisible(shown);
    swatchButton_->setEnabled(shown);
    LevelEditorLayer* editor = runningEditor();
    if (shown)
        swatch_->showChannel(editor ? editor->getLevelSettings()->getColorManager() : nullptr, channel);
}

void CustomizeObjectLayer::onEditSwatch() {
    LevelEditorLayer* editor = runningEditor();
    int channel = getActiveMode(false);
    if (!editor || channel <= 0) return;
    if (ColorSelectPopup* popup =
            ColorSelectPopup::create(editor->getLevelSettings()->getColorManager(), channel)) {
        popup->setDelegate(this);
        popup->show();
    }
}

// The popup edits the channel's colour and not the objects' choice of channel, so repainting the
// swatch is enough.
void CustomizeObjectLayer::colorSelectClosed(ColorSelectPopup*) {
    updateSwatch();
}

void CustomizeObjectLayer::onCopy() {
    // The Copy button exists only when there is a single target, so single() is not null here.
    if (LevelEditorLayer* editor = runningEditor()) editor->copyObjectState(targets_.single());
}

void CustomizeObjectLayer::onPaste() {
    LevelEditorLayer* editor = runningEditor();
    if (!editor) return;
    ObjectList list;
    // A lone object travels as the first argument with an empty list; a group travels in the list
    // with no single object.
    if (!targets_.single()) targets_.each([&](objects::GameObject& o) { list.emplace_back(&o); });
    editor->pasteColorState(targets_.single(), list);
    // A paste can change both channel and shift, so every readout is taken again from the records.
    refresh();
}

void CustomizeObjectLayer::textInputOpened(ui::TextInputNode* field) {
    // A new text object reads "A" until it is given its own text.
    if (field == textField_ && textObject_ && field->getString() == "A") {
        textObject_->updateTextObject("");
        writeField(textField_, "");
    }
}

void CustomizeObjectLayer::onResetText() {
    if (!textObject_) return;
    textObject_->updateTextObject("");
    writeField(textField_, "");
}

void CustomizeObjectLayer::fieldTyped(ui::TextInputNode* field, const std::string& text) {
    if (field == plusField_) {
        // The field keeps what is being typed; 0 stands for the object's default.
        plus_ = std::clamp(readInt(text), 0, kMaxChannel);
        // The lower bound above is 0 and not kMinPlus because numbers arrive digit by digit:
        // typing 25 passes through 2, and each value is written to the records as it comes.
        writeChannel(plus_);
        highlight(kPlusTag, false);
    } else if (field == textField_ && textObject_) {
        textObject_->updateTextObject(text);
    }
}

void CustomizeObjectLayer::onSplit() {
    // The dialog closes first: the editor replaces the object it edits.
    engine::Ref<objects::GameObject> text(textObject_);
    // The local reference keeps the object alive past this call. After it only that local is used
    // and no member, since closing may release the dialog.
    onClose(nullptr);
    if (LevelEditorLayer* editor = runningEditor()) editor->breakApartTextObject(text.get());
}

void CustomizeObjectLayer::dialogClosing() {
    // plus_ is remembered even if "+" was never pressed: opening an object on channel 42 has
    // already set it to 42, provided that is not the object's default and lies in the "+" range.
    state::GameManager::sharedState()->setLastCustomColorIdx(plus_);
    if (EditorUI* editorUI = EditorUI::live()) editorUI->updateObjectInfoLabel();
}

}  // namespace editor::dialogs
