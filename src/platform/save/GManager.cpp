#include "platform/save/GManager.h"

#include "platform/codec/Compression.h"
#include "platform/document/DS_Dictionary.h"

namespace platform {

namespace {
constexpr const char* kBackupSuffix = ".bak";
}  // namespace

bool GManager::init() {
    saving_ = false;
    return true;
}

void GManager::setup() {
    load();
}

void GManager::load() {
    loadDataFromFile(fileName_);
}

void GManager::loadDataFromFile(const std::string& name) {
    DS_Dictionary document;
    if (tryLoadData(document, name)) {
        dataLoaded(document);
        return;
    }
    const std::string backup = name + kBackupSuffix;
    if (tryLoadData(document, backup)) {
        DS_Dictionary::copyFile(backup, name);
        dataLoaded(document);
        return;
    }
    firstLoad();
}

bool GManager::tryLoadData(DS_Dictionary& document, const std::string& name) {
    return document.loadRootSubDictFromCompressedFile(name);
}

bool GManager::save() {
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
    return document.saveRootSubDictToCompressedFile(name);
}

std::string GManager::getSaveString() {
    DS_Dictionary document;
    encodeDataTo(document);
    return document.saveRootSubDictToString();
}

std::string GManager::getCompressedSaveString() {
    return compressString(getSaveString(), false, 0);
}

bool GManager::loadFromString(const std::string& text) {
    DS_Dictionary document;
    if (!document.loadRootSubDictFromString(text)) return false;
    dataLoaded(document);
    return true;
}

bool GManager::loadFromCompressedString(const std::string& text) {
    return loadFromString(decompressString(text, false, 0));
}

}  // namespace platform
