#pragma once
// One separately placed piece of a part-animated character. It remembers
// whether the frame being shown placed it, so the pieces a frame leaves out
// can be hidden afterwards.

#include <string>
#include <string_view>

#include "ui/sprites/SpritePlus.h"

namespace ui {

class SpritePart : public SpritePlus {
  public:
    // A part showing the frame, remembered as its active frame.
    static SpritePart* createWithSpriteFrameName(std::string_view name);
    // A part of the whole texture with an empty rectangle (invisible until a
    // frame gives it a picture).
    static SpritePart* create(engine::Texture2D* texture);

    bool getBeingUsed() const { return beingUsed_; }
    void setBeingUsed(bool used) { beingUsed_ = used; }
    // Hides the part when the last placement left it out; otherwise only
    // clears the flag for the next placement.
    void hideInactive();
    // Shows the named sprite frame.
    void updateDisplayFrame(std::string_view name);
    void resetTextureRect();
    // The quad is computed again before the next draw.
    void dirtify() { markGeometryDirty(); }

    virtual const std::string& getActiveFrame() const { return activeFrame_; }
    virtual void setActiveFrame(std::string name) { activeFrame_ = std::move(name); }

  private:
    bool beingUsed_ = false;
    std::string activeFrame_;
};

}  // namespace ui
