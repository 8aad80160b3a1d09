#pragma once
// The base of every manager whose state survives a restart. It owns the save
// file's name; on save it builds a fresh document, lets the subclass encode
// itself into it and writes the compressed save file; on load it falls back
// from the file to its ".bak" copy and then to first-start defaults.

#include <string>

#include "engine/nodes/Node.h"

namespace platform {

class DS_Dictionary;

// An engine node, so that the game manager can run actions and a per-frame update.
class GManager : public engine::Node {
  public:
    // Subclasses set the file name and their own fields, then call setup().
    bool init() override;
    virtual void setup();

    void load();
    // The file, else its ".bak" copy (which then replaces the file), else
    // firstLoad(); a file that is no save counts as damaged. When neither
    // loads, both are kept aside under new names. Each fallback is logged.
    void loadDataFromFile(const std::string& name);
    bool tryLoadData(DS_Dictionary& document, const std::string& name);

    // False when the file could not be written (the previous save then stays
    // in place) or when a save is already running.
    bool save();
    bool saveGMTo(const std::string& name);
    bool saveData(DS_Dictionary& document, const std::string& name);

    // The document as text, and as the backup save string (compressed, not scrambled).
    std::string getSaveString();
    std::string getCompressedSaveString();
    // dataLoaded() with the document of the text; false, and nothing changed,
    // when the text is not a document.
    bool loadFromString(const std::string& text);
    bool loadFromCompressedString(const std::string& text);

    virtual void encodeDataTo(DS_Dictionary& document) {}
    virtual void dataLoaded(DS_Dictionary& document) {}
    virtual void firstLoad() {}

    // Asks the records being encoded to leave out their large data.
    bool getQuickSave() const { return quickSave_; }
    void setQuickSave(bool quick) { quickSave_ = quick; }

    const std::string& getFileName() const { return fileName_; }

  protected:
    std::string fileName_;

  private:
    void keepUnreadableAside(const std::string& name, const std::string& backup, bool mainPresent,
                             bool backupPresent);

    bool saving_ = false;
    // Set when the main file did not load and is still on disk (the good copy
    // could not replace it); the next save of that name then writes without
    // rotating it over the ".bak". Cleared by that save.
    std::string unreadableMain_;
    bool quickSave_ = false;
};

}  // namespace platform
