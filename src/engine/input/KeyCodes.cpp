/*
 * Translates between numeric key codes and their names. A fixed table covers the irregular names,
 * and generatedName() computes the rest from ranges of codes that the table leaves out, so the two
 * never compete for a code. Both directions try the table first; name lookup then generates each
 * candidate and compares it without regard to case. An unknown code gives an empty name and an
 * unknown name gives 0.
 */
#include "engine/input/KeyCodes.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

struct NamedKey {
    int code;
    std::string_view name;
};

// Searched from the top in both directions, so order would matter only if a code or name were
// listed twice, when the first would win.
constexpr NamedKey kNamedKeys[] = {
    {8, "Backspace"},
    {9, "Tab"},
    {12, "Clear"},
    {13, "Enter"},
    {16, "Shift"},
    {17, "Control"},
    {18, "Alt"},
    {19, "Pause"},
    {20, "CapsLock"},
    {27, "Escape"},
    {32, "Space"},
    {33, "PageUp"},
    {34, "PageDown"},
    {35, "End"},
    {36, "Home"},
    {37, "Left"},
    {38, "Up"},
    {39, "Right"},
    {40, "Down"},
    {41, "Select"},
    {42, "Print"},
    {43, "Execute"},
    {44, "PrintScreen"},
    {45, "Insert"},
    {46, "Delete"},
    {47, "Help"},
    {91, "LeftWindowsKey"},
    {92, "RightWindowsKey"},
    {93, "ApplicationsKey"},
    {95, "Sleep"},
    {106, "Multiply"},
    {107, "Add"},
    {108, "Separator"},
    {109, "Subtract"},
    {110, "Decimal"},
    {111, "Divide"},
    {144, "Numlock"},
    {145, "ScrollLock"},
    {160, "LeftShift"},
    {161, "RightShift"},
    {162, "LeftControl"},
    {163, "RightContol"},
    {164, "LeftMenu"},
    {165, "RightMenu"},
    {166, "BrowserBack"},
    {167, "BrowserForward"},
    {168, "BrowserRefresh"},
    {169, "BrowserStop"},
    {170, "BrowserSearch"},
    {171, "BrowserFavorites"},
    {172, "BrowserHome"},
    {173, "VolumeMute"},
    {174, "VolumeDown"},
    {175, "VolumeUp"},
    {176, "NextTrack"},
    {177, "PreviousTrack"},
    {178, "StopMedia"},
    {179, "PlayPause"},
    {180, "LaunchMail"},
    {181, "SelectMedia"},
    {182, "LaunchApp1"},
    {183, "LaunchApp2"},
    {184, "OEMPlus"},
    {186, "OEM1"},
    {188, "comma"},
    {189, "minus"},
    {190, "period"},
    {191, "OEM2"},
    {192, "OEM3"},
    {219, "OEM4"},
    {220, "OEM5"},
    {221, "OEM6"},
    {222, "OEM7"},
    {223, "OEM8"},
    {226, "less-than"},
    {229, "Process"},
    {231, "Packet"},
    {246, "Attn"},
    {247, "CrSel"},
    {248, "ExSel"},
    {249, "EraseEOF"},
    {250, "Play"},
    {251, "Zoom"},
    {253, "PA1"},
    {254, "OEMClear"},
    {283, "ArrowUp"},
    {284, "ArrowDown"},
    {285, "ArrowLeft"},
    {286, "ArrowRight"},
    {1001, "Controller_A"},
    {1002, "Controller_B"},
    {1003, "Controller_Y"},
    {1004, "Controller_X"},
    {1005, "Controller_Start"},
    {1006, "Controller_Back"},
    {1007, "Controller_RB"},
    {1008, "Controller_LB"},
    {1009, "Controller_RT"},
    {1010, "Controller_LT"},
    {1011, "Controller_Up"},
    {1012, "Controller_Down"},
    {1013, "Controller_Left"},
    {1014, "Controller_Right"},
};

// Digits, letters, number-pad keys and function keys have generated names.
std::string generatedName(int code) {
    if (code >= 48 && code <= 57) return std::string(1, static_cast<char>(code));
    if (code >= 65 && code <= 90) return std::string(1, static_cast<char>(code));
    // The offsets turn a code into the number in its name: 96 gives NumPad0 here, and 112 gives F1
    // below.
    if (code >= 96 && code <= 105) return "NumPad" + std::to_string(code - 96);
    if (code >= 112 && code <= 135) return "F" + std::to_string(code - 111);
    return {};
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower() is undefined for negative values other than EOF, hence the casts to unsigned char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view keyName(int code) {
    for (const auto& key : kNamedKeys)
        if (key.code == code) return key.name;
    // Gives the returned view storage that outlives the call. Each thread has one buffer, and a
    // later call that misses the table overwrites it, so a caller keeping the name of 65 past a
    // call for 66 must copy it; table names stay valid.
    thread_local std::string generated;
    generated = generatedName(code);
    return generated;
}

int keyCodeForName(std::string_view name) {
    for (const auto& key : kNamedKeys)
        if (equalsIgnoreCase(key.name, name)) return key.code;
    // This span covers all the generated ranges, from the digits to F24; codes in its gaps, such
    // as 58, yield an empty string and are skipped.
    for (int code = 48; code <= 135; ++code) {
        std::string g = generatedName(code);
        if (!g.empty() && equalsIgnoreCase(g, name)) return code;
    }
    return 0;
}

}  // namespace engine
