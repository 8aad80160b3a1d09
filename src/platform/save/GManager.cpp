/*
 * Moves a manager's state between the subclass hooks and the save file or a string. Loading tries
 * the main file, then its backup copy, and ends in either dataLoaded() or firstLoad(), never both.
 * Saving runs the other way: encodeDataTo() fills a new document, which saveData() writes. The two
 * sides share unreadableMain_, through which a load tells the next save not to rotate a bad main
 * file over the backup. The string functions use the same hooks but touch no file.
 */
#include "platform/save/GManager.h"

#include "engine/base/GameLog.h"
#include "platform/codec/Compression.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/files/FileOperation.h"

namespace platform {

namespace {
constexpr const char* kLogPlace = "save";
// Names the files of a save and its copy that neither loaded, kept aside.
constexpr const char* kUnreadableTag = "unreadable";
}  // namespace

bool GManager::init() {
    saving_ = false;
    return true;
}

void GManager::setup() {
    // Loading calls the subclass hooks, so the file name and the subclass's own fields must be set
    // before this.
    load();
}

void GManager::load() {
    loadDataFromFile(fileName_);
}

void GManager::loadDataFromFile(const std::string& name) {
    DS_Dictionary document;
    // A mark from an earlier load says nothing about the files as they are now.
    unreadableMain_.clear();
    if (tryLoadData(document, name)) {
        dataLoaded(document);
        return;
    }
    const std::string folder = FileOperation::getFilePath();
    const std::string backup = name + std::string(DS_Dictionary::kBackupSuffix);
    // Both states are taken before the copy below can create or replace the main file, so the log
    // line and the mark describe what was found.
    const bool mainPresent = FileOperation::fileExists(folder + name);
    const bool backupPresent = FileOperation::fileExists(folder + backup);
    const char* mainState = mainPresent ? " did not load (damaged or not a save)" : " is missing";
    if (tryLoadData(document, backup)) {
        engine::GameLog::write(kLogPlace, name + mainState + "; loading " + backup + " in its place");
        // Until the copy is back under the main name, the next save must not
        // turn the file that did not load into the ".bak".
        if (!DS_Dictionary::copyFile(backup, name) && mainPresent) unreadableMain_ = name;
        dataLoaded(document);
        return;
    }
    // When neither file exists this is an ordinary first start, and nothing is moved or logged.
    if (mainPresent || backupPresent) keepUnreadableAside(name, backup, mainPresent, backupPresent);
    firstLoad();
}

void GManager::keepUnreadableAside(const std::string& name, const std::string& backup, bool mainPresent,
                                   bool backupPresent) {
    const std::string folder = FileOperation::getFilePath();
    std::string kept;
    // Set when either file could not be moved, so the main file is looked for on disk again below
    // before it is marked.
    bool lost = false;
    for (const auto& [present, file] : {std::pair{mainPresent, name}, std::pair{backupPresent, backup}}) {
        if (!present) continue;
        if (auto moved = FileOperation::keepAside(folder + file, kUnreadableTag)) {
            // The folder is cut off so that the log shows file names only.
            kept += (kept.empty() ? "" : " and ") + moved->substr(folder.size());
        } else {
            lost = true;
        }
    }
    // A main file that could not be moved is left where it is and must not
    // become the ".bak" either.
    if (lost && mainPresent && FileOperation::fileExists(folder + name)) unreadableMain_ = name;
    std::string line = name + " and " + backup + " did not load; starting a fresh game";
    if (!kept.empty()) line += ", the unreadable files kept as " + kept;
    if (lost) line += " (a file could not be moved aside)";
    engine::GameLog::write(kLogPlace, line);
}

bool GManager::tryLoadData(DS_Dictionary& document, const std::string& name) {
    return document.loadRootSubDictFromCompressedFile(name);
}

bool GManager::save() {
    // Refuses a nested call, such as a save() made from within encodeDataTo(). saveGMTo() called
    // directly does not pass this check.
    if (saving_) return false;
    saving_ = true;
    bool saved = saveGMTo(fileName_);
    saving_ = false;
    return saved;
}

bool GManager::saveGMTo(const std::string& name) {
    DS_Dictionary document;
    encodeDataTo(document);
    return saveData(document, name);
}

bool GManager::saveData(DS_Dictionary& document, const std::string& name) {
    // The mark holds for one name only; saving under another name rotates as usual.
    const bool overUnreadable = !unreadableMain_.empty() && name == unreadableMain_;
    if (!document.saveRootSubDictToCompressedFile(name, !overUnreadable)) {
        engine::GameLog::write(kLogPlace, name + " could not be written; the previous save stays in place");
        return false;
    }
    // Cleared only after a successful write, so a retry after a failed one still spares the
    // backup.
    if (overUnreadable) unreadableMain_.clear();
    return true;
}

std::string GManager::getSaveString() {
    DS_Dictionary document;
    encodeDataTo(document);
    return document.saveRootSubDictToString();
}

std::string GManager::getCompressedSaveString() {
    // The same two arguments, false and 0, are given to decompressString when loading; the pairs
    // must stay equal for the text to read back.
    return compressString(getSaveString(), false, 0);
}

bool GManager::loadFromString(const std::string& text) {
    DS_Dictionary document;
    // Returning before dataLoaded() is what leaves the manager's state unchanged for bad text.
    if (!document.loadRootSubDictFromString(text)) return false;
    dataLoaded(document);
    return true;
}

bool GManager::loadFromCompressedString(const std::string& text) {
    return loadFromString(decompressString(text, false, 0));
}

}  // namespace platform
