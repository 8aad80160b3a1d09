#pragma once
// Every placed thing of a level: blocks, hazards, decoration, portals, pads,
// rings, coins, keys, slopes and the invisible triggers. A sprite that also
// carries the object's identity, placement, collision kind, hit box, draw
// layer, colour records, groups and activation. The per-id behaviour comes
// from the trait tables; the kinds with behaviour of their own derive from it.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "objects/colors/ObjectColors.h"
#include "objects/core/GameObjectType.h"
#include "objects/core/ObjectFields.h"
#include "objects/core/ObjectIds.h"
#include "ui/sprites/SpritePlus.h"

namespace engine {
class Texture2D;
}

namespace objects {

class ObjectKeys;
class ObjectSceneHost;
struct IdTraits;
struct SpriteRecipe;

class GameObject : public ui::SpritePlus {
  public:
    // --- creation ------------------------------------------------------------
    // The object of an id, of its kind's class, or null for an id without a
    // frame. Runs no per-id set-up: the loader and the editor do that next.
    static GameObject* createWithKey(int id);
    static GameObject* createWithFrame(std::string_view frame);
    static bool isTriggerId(int id);
    static GameObject* createWithTexture(engine::Texture2D* texture);
    // One object save string to a set-up object, or null.
    static GameObject* objectFromString(std::string_view text);

    using ui::SpritePlus::init;
    bool init(std::string_view frame);
    bool initWithTexture(engine::Texture2D* texture);

    // The per-id defaults; subclasses extend them.
    virtual void customSetup();
    // The kind's own save keys, after the per-id set-up.
    virtual void customObjectSetup(const ObjectKeys& keys) {}
    // Adds the glow, the secondary colour sprite and the custom sprites.
    void addGlow();
    // Replaces the glow with a sprite of that frame; removeGlow drops it.
    void createGlow(std::string_view frame);
    void removeGlow();
    void addColorSprite();
    void setupCustomSprites();

    // --- save string ---------------------------------------------------------
    std::string getSaveString();
    virtual void writeSaveString(fmt::memory_buffer& out);
    std::string getGroupString() const;
    void loadGroupsFromString(std::string_view text);
    bool shouldNotSave() const { return objectKey_ == ObjectId::TeleportExit; }
    bool dontCountTowardsLimit() const { return objectKey_ == ObjectId::StartPos; }

    // --- identity ------------------------------------------------------------
    int getObjectKey() const { return objectKey_; }
    void setObjectKey(int id) { objectKey_ = id; }
    GameObjectType getType() const { return type_; }
    void setType(GameObjectType t) { type_ = t; }
    GameObjectClass getObjectClass() const { return objectClass_; }
    int getM_ID() const { return mID_; }
    std::string_view getFrame() const { return frame_; }
    int getUniqueID() const { return uniqueID_; }
    void setUniqueID(int id) { uniqueID_ = id; }
    const std::string& getTextBlockString() const { return *textBlockString_; }
    bool getIsTriggerSaved() const { return isTriggerSaved_; }
    bool getIsAnimated() const { return isAnimated_; }

    bool isTrigger() const;
    bool isSpawnableTrigger() const;
    bool isColorTrigger() const;
    bool isSpecialObject() const;
    bool canRotateFree() const;
    int getColorIndex() const;
    static std::string getBallFrame(int n);

    // --- the field groups ----------------------------------------------------
    ObjectPlacement& placement() { return placement_; }
    const ObjectPlacement& placement() const { return placement_; }
    ObjectBox& box() { return box_; }
    const ObjectBox& box() const { return box_; }
    ObjectColors& colors() { return colors_; }
    const ObjectColors& colors() const { return colors_; }
    ObjectGroups& groups() { return groups_; }
    const ObjectGroups& groups() const { return groups_; }
    ObjectActivation& activation() { return activation_; }
    const ObjectActivation& activation() const { return activation_; }
    EditorState& editor() { return editor_; }
    const EditorState& editor() const { return editor_; }
    // Kept apart from the object and made on the first call; the const forms
    // read the defaults of a group never made.
    AnimationState& animation() { return animation_.edit(); }
    const AnimationState& animation() const { return *animation_; }
    ObjectEffects& effects() { return effects_.edit(); }
    const ObjectEffects& effects() const { return *effects_; }
    ObjectLook& look() { return look_; }
    const ObjectLook& look() const { return look_; }

    // --- placement and transform --------------------------------------------
    engine::Vec2 getStartPos() const { return placement_.startPos; }
    virtual void setStartPos(engine::Vec2 p);
    void updateStartPos();
    virtual void updateStartValues();
    engine::Vec2 getRealPosition() const { return placement_.startPos + placement_.tempOffset; }
    void setTempOffset(float x, float y);
    void addToTempOffset(float dx, float dy);
    void quickUpdatePosition();
    void setPosition(const engine::Vec2& p) override;
    void setRotation(float degrees) override;
    void setScale(float s) override;
    void setScaleX(float s) override;
    void setScaleY(float s) override;
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    bool isFlipX() const { return placement_.flipX; }
    bool isFlipY() const { return placement_.flipY; }
    virtual void setRScaleX(float s);
    virtual void setRScaleY(float s);
    virtual void setRScale(float s);
    float getRScaleX() const;
    float getRScaleY() const;
    void updateCustomScale(float s);
    float getCustomScale() const { return box_.customScale; }
    int getObjectZLayer() const { return look_.customZLayer ? look_.customZLayer : look_.zLayer; }
    int getObjectZOrder() const { return look_.customObjectZ ? look_.customObjectZ : look_.objectZ; }
    int getParentMode() const;
    // The untrimmed size of the object's frame in level units, whatever the
    // content scale; the hit box starts from it.
    engine::Size frameSize() const;

    // --- hit boxes -----------------------------------------------------------
    virtual engine::Rect getObjectRect();
    virtual engine::Rect getObjectRect(float fx, float fy);
    virtual engine::Rect getObjectRect2(float fx, float fy);
    virtual engine::Rect getObjectTextureRect();
    engine::Vec2 getBoxOffset();
    void updateOrientedBox();
    void calculateOrientedBox();
    virtual const OBB2D& getOrientedBox();
    engine::Rect getOuterObjectRect();
    float getObjectRadius() const;
    void setObjectRectDirty(bool d) { box_.objectRectDirty = d; }
    void setOrientedRectDirty(bool d) { box_.orientedRectDirty = d; }
    bool isFacingDown() const;
    void determineSlopeDirection();
    bool slopeWallLeft() const;
    bool slopeFloorTop() const;
    float slopeYPos(float x);
    float slopeYPos(const engine::Rect& r);
    float slopeYPos(GameObject* other) { return slopeYPos(other->getObjectRect()); }

    // --- groups --------------------------------------------------------------
    virtual void addToGroup(int id);
    virtual void removeFromGroup(int id);
    int getGroupID(int index) const;
    int getGroupCount() const { return groups_.groupCount; }
    void copyGroups(GameObject* other);
    void duplicateAttributes(GameObject* other);
    void duplicateValues(GameObject* other);
    void groupWasEnabled();
    void groupWasDisabled();
    void resetGroupDisabled();
    bool getGroupDisabled() const { return groups_.groupDisabled; }
    float groupOpacityMod();
    engine::Color3B groupColor(engine::Color3B color, bool mainPart);

    // --- activation ----------------------------------------------------------
    virtual void activateObject();
    virtual void deactivateObject(bool hideNow);
    virtual void resetObject();
    virtual void triggerObject();
    virtual void triggerActivated();
    virtual void powerOnObject();
    virtual void powerOffObject();
    void updateState();
    virtual void calculateSpawnXPos() { placement_.spawnXPos = placement_.startPos.x; }
    virtual float spawnXPosition() { return getRealPosition().x; }
    void activatedByPlayer(const GameObject* player);
    bool hasBeenActivatedByPlayer(const GameObject* player) const;
    bool hasBeenActivated() const { return activation_.activatedByP1 || activation_.activatedByP2; }
    bool waitingForActivation() const;
    bool ignoreFade() const { return look_.dontApplyEffect || look_.customDontFade; }

    // --- colours -------------------------------------------------------------
    ZVSpriteColor* getMainColor() const { return colors_.spriteColor01.get(); }
    ZVSpriteColor* getSecondaryColor() const { return colors_.spriteColor02.get(); }
    int getMainColorMode() const;
    int getSecondaryColorMode() const;
    void setMainColorMode(int m);
    void setSecondaryColorMode(int m);
    void resetMainColorMode();
    void resetSecondaryColorMode();
    void setDefaultMainColorMode(int m);
    void setDefaultSecondaryColorMode(int m);
    void createSpriteColor(int part);
    bool hasSecondaryColor() const { return colors_.colorSprite.get() != nullptr; }
    bool canChangeMainColor() const;
    bool canChangeSecondaryColor() const;
    bool canChangeCustomColor() const { return canChangeMainColor() || canChangeSecondaryColor(); }
    bool isColorObject() const;
    ZVSpriteColor* getRelativeSpriteColor(int which) const;
    void duplicateColorMode(GameObject* other);
    engine::Sprite* getColorSprite() const { return colors_.colorSprite.get(); }
    void addCustomColorChild(std::string_view frame);
    void removeColorSprite();
    static std::string getColorFrame(std::string_view frame);
    static std::string getGlowFrame(std::string_view frame);
    static std::string perspectiveFrame(std::string_view base, int n);
    static std::string perspectiveColorFrame(std::string_view base, int n);

    void saveActiveColors();
    // Binds the main or secondary part to the effect node carrying the channel's colour.
    void setupColorSprite(int channel, bool isMain);
    void updateMainColor();
    void updateSecondaryColor();
    engine::Color3B colorForMode(int channel, bool isMain);
    engine::Color3B getActiveColorForMode(int channel, bool isMain);
    float opacityModForMode(int channel, bool isMain);
    virtual void setObjectColor(const engine::Color3B& color);
    void setChildColor(const engine::Color3B& color);
    void setGlowColor(const engine::Color3B& color);
    void setOpacity(uint8_t opacity) override;
    void setGlowOpacity(uint8_t opacity);
    bool shouldBlendColor(const ZVSpriteColor* record, bool isMain);
    void addMainSpriteToParent(bool reorder);
    void addColorSpriteToParent(bool reorder);

    void updateObjectEditorColor();
    engine::Color3B editorColorForMode(int channel) const;
    static engine::Color3B editorColorForCustomMode(int channel);
    void selectObject(engine::Color3B color);
    void deselectObject();

    // --- effects -------------------------------------------------------------
    // The particle the play layer gives for this object, or null (no play
    // layer, performance mode, a full pool, a particle list not made yet).
    engine::ParticleSystem* createAndAddParticle(int kind, std::string_view plist, int tag, int positionType);
    void setMyAction(engine::Action* action);
    engine::Action* getMyAction() const { return effects_->myAction.get(); }
    // An endless turn; a direction of 0 picks one at random.
    static engine::Action* createRotateAction(float degreesPerSecond, int direction);
    void setupCoinAnimation();
    // The play layer's set-up of a user coin: its spin and, unless collected
    // before, its sparkle.
    void setupCoinArt();
    // "secretCoin" or "secretCoin_2", with "_b" for a coin collected before.
    static std::string coinFrameBase(bool userCoin, bool collected);
    // The flash of a speed portal or coin as a player passes it.
    void playShineEffect();
    std::string shineFrame() const;
    // Broken or collected: the object turns transparent and leaves its pieces.
    void destroyObject();
    // Showing borrows the object's particle from the play layer's pool,
    // hiding gives it back.
    void setVisible(bool visible) override;
    void updateParticleColor(const engine::Color3B& color);
    // Shows the frame of the shared clock for the fires, waves and loaders.
    void updateSyncedAnimation(float time);

    // --- custom children -----------------------------------------------------
    engine::Sprite* addCustomChild(std::string_view frame, engine::Vec2 offset, int z);
    // A shade piece: black at that fraction of the object's opacity, which it
    // keeps; or, when asked, the secondary colour sprite of that frame.
    engine::Sprite* addCustomBlackChild(std::string_view frame, float opacity, bool asColorSprite);
    engine::Sprite* addInternalChild(engine::Sprite* parent, std::string_view frame, engine::Vec2 offset);
    engine::Sprite* addInternalCustomColorChild(std::string_view frame, engine::Vec2 offset);
    engine::Sprite* addInternalGlowChild(std::string_view frame, engine::Vec2 offset);
    // The text object's letters, in the big font or the game's loaded font.
    void updateTextObject(std::string_view text, bool bigFont = false);

    // A colour as a particle's colour, components 0..1.
    static engine::Color4F particleColor(engine::Color3B c, float alpha) {
        return {c.r / 255.f, c.g / 255.f, c.b / 255.f, alpha};
    }

    GameObject();

  protected:
    void commonSetup();
    // The host whose batches hold the object: the editor's or the play layer's.
    class ObjectBatchHost* batchHost() const;

    int objectKey_ = 0;
    GameObjectType type_ = GameObjectType::Solid;
    GameObjectClass objectClass_ = GameObjectClass::Plain;
    bool isAnimated_ = false;

  private:
    void applyTraits(const IdTraits& t);
    void setupUserCoinColor();
    // The particle, own action and coin spin of the per-id set-up (not in the editor).
    void setupPlayEffects(const IdTraits& t);
    engine::Node* actionTarget();
    void destroyKey(ObjectSceneHost* host, engine::Vec2 at);
    void destroyCoin(ObjectSceneHost* host, engine::Vec2 at);
    // The particle's place relative to the object, through its scale and turn.
    engine::Vec2 particlePlace() const;
    void applySpriteRecipe(const SpriteRecipe& recipe, float darkness);
    // The pieces that follow a rule rather than a recipe.
    void setupRuledSprites();
    void setFrameName(std::string_view frame);
    bool traitsHaveEditorToggle() const;
    void markRectsDirty();

    bool isTriggerSaved_ = false;
    int mID_ = 0;
    int uniqueID_ = 0;
    std::string_view frame_;                  // the catalogue's text, or an interned copy
    OutOfLine<std::string> textBlockString_;  // the text object's
    ObjectPlacement placement_;
    ObjectBox box_;
    ObjectColors colors_;
    ObjectGroups groups_;
    ObjectActivation activation_;
    EditorState editor_;
    OutOfLine<AnimationState> animation_;
    OutOfLine<ObjectEffects> effects_;
    ObjectLook look_;
};

}  // namespace objects
