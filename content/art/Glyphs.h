#pragma once
// The pictograms that buttons and icons carry. Each glyph is drawn in a unit
// box (-1..1 on both axes, y down) and rendered twice: once widened in the
// outline colour, then in its fill colours, so every glyph has the same bold rim.

#include <cairo.h>

#include <optional>

#include "Geometry.h"
#include "Palette.h"

namespace art {

enum class Glyph {
    Play,
    Pause,
    Stop,
    Close,
    Plus,
    Minus,
    Check,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    ChevronLeft,
    ChevronRight,
    Gear,
    Trophy,
    Chart,
    Star,
    Heart,
    Coin,
    Note,
    Speaker,
    SpeakerMute,
    Question,
    Info,
    Exclamation,
    Trash,
    Pencil,
    Hammer,
    Copy,
    Paste,
    Undo,
    Redo,
    ZoomIn,
    ZoomOut,
    Refresh,
    Share,
    Download,
    Upload,
    Search,
    Person,
    People,
    PersonPlus,
    PersonMinus,
    PersonClock,
    PersonBlock,
    Envelope,
    EnvelopeOut,
    Chat,
    Flag,
    Lock,
    Unlock,
    Grid,
    Clock,
    ThumbUp,
    ThumbDown,
    Diamond,
    DiamondMinus,
    Bolt,
    Flame,
    Crown,
    Cube,
    Ship,
    Ball,
    Ufo,
    Dart,
    Robot,
    Trail,
    Lines,
    Layers,
    Hsv,
    Chest,
    Key,
    Horns,
    Home,
    Menu,
    Gamepad,
    Video,
    Wand,
    RotateCw,
    RotateCcw,
    FlipX,
    FlipY,
    Magnet,
    Move,
    Swipe,
    Scale,
    Eye,
    EyeOff,
    Globe,
    Cloud,
    Bars3,
    SelectOff,
    ObjectEdit,
    GroupId,
    Plus2,
    Sliders,
    Knob,
    Medal,
    MusicPlus,
    Folder,
    Ghost,
    Fade,
    Pulse,
    Spawn,
    Toggle,
    ChevronUp,
    ChevronDown,
    Count
};

struct GlyphStyle {
    Rgba fill = palette::kWhite;
    Rgba ink = palette::kInk;
    double outline = 0.14;  // rim width in unit-box lengths
    // Accent colour for the glyph's secondary parts (coin faces, hearts...).
    std::optional<Rgba> accent;
};

// Draws the glyph fitted into the square centred in `box`.
void drawGlyph(cairo_t* cr, Glyph g, Rect box, const GlyphStyle& style = {});

}  // namespace art
