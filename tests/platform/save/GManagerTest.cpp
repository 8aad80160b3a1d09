/*
 * Tests saving and loading through GManager on real files: the document text is gzipped, written
 * as URL-safe base64 and XORed, and the previous main file is kept as ".bak". Loading happens
 * while a manager is being made: first the main file, then the backup, and firstLoad only if
 * neither is usable. Many tests therefore make a second manager to see what the disk holds. Disk
 * faults are injected through FileOperation's shared table of write calls, which must be reset
 * before a later step writes normally.
 */
#include "platform/save/GManager.h"

#include <gtest/gtest.h>
#include <zlib.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/base/GameLog.h"
#include "platform/DataFolderFixture.h"
#include "platform/codec/Compression.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/files/FileOperation.h"

namespace {

using platform::DS_Dictionary;
using platform::FileOperation;

constexpr const char* kSaveName = "TestSave.dat";
// Differs from 0, which is what a document without the key gives, so a first start can be told
// from a load that found no value.
constexpr int kFirstStartValue = 100;

// A saved manager with one number and one text.
class CounterManager : public platform::GManager {
  public:
    bool init(const std::string& fileName) {
        if (!GManager::init()) return false;
        fileName_ = fileName;
        // The save is read in here and ends in dataLoaded or firstLoad, so fileName_ has to be set
        // before this call.
        setup();
        return true;
    }
    void encodeDataTo(DS_Dictionary& document) override {
        document.setIntegerForKey("value", value);
        document.setStringForKey("name", name);
        // Calls save again while the outer one is still collecting its data.
        if (saveAgainWhileEncoding) nestedSaveResult = save();
    }
    void dataLoaded(DS_Dictionary& document) override {
        ++loads;
        value = document.getIntegerForKey("value");
        name = document.getStringForKey("name");
    }
    void firstLoad() override {
        ++firstLoads;
        value = kFirstStartValue;
    }

    int value = 0;
    std::string name;
    int loads = 0;
    int firstLoads = 0;
    bool saveAgainWhileEncoding = false;
    // Starts as true so that only a refused inner save can turn it false.
    bool nestedSaveResult = true;
};

std::string readBytes(const std::string& path) {
    // An unreadable file becomes a marker text, so a comparison with real contents fails with a
    // readable message.
    return FileOperation::readFile(path).value_or("<missing>");
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // Binary mode matters because scrambled bytes may look like line ends, which some platforms
    // would translate.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The steps a person takes with standard tools, written out here without the
// game's codec: XOR, URL-safe base64 (as `tr '_-' '/+' | base64 -d`), gunzip.
const std::string kUrlSafeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// XOR with the same key undoes itself, so this one function both scrambles and unscrambles.
std::string xorBytes(std::string bytes) {
    for (char& c : bytes) c ^= static_cast<char>(platform::kSaveScrambleKey);
    return bytes;
}

std::string referenceBase64Decode(const std::string& text) {
    std::string out;
    unsigned group = 0;
    int bits = 0;
    for (char c : text) {
        // Padding only marks the end; the fewer than 8 bits still waiting in the group are filler
        // and are dropped.
        if (c == '=') break;
        std::size_t value = kUrlSafeAlphabet.find(c);
        if (value == std::string::npos) ADD_FAILURE() << "not base64: " << int(c);
        group = group << 6 | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(group >> bits & 0xFF);
        }
    }
    return out;
}

std::string referenceBase64Encode(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned group = 0;
        // The number of real bytes in this group. Missing bytes count as zero bits, and n bytes
        // need n + 1 characters: the two bytes "AB" give Q, U and I, then one '=' fills the fourth
        // place.
        std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j)
            out += j <= n ? kUrlSafeAlphabet[group >> (18 - 6 * j) & 63] : '=';
    }
    return out;
}

// zlib with window bits 15 + 16: gzip framing only, as gunzip reads and writes it.
std::string gzipWithZlib(const std::string& text, bool compress) {
    // Zeroing leaves the allocator fields null, which makes zlib use its own, and gives
    // inflateInit2 defined input fields to look at.
    z_stream stream{};
    int status = compress ? deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY)
                          : inflateInit2(&stream, 15 + 16);
    EXPECT_EQ(status, Z_OK);
    // One MiB holds the whole result of these small texts, so a single call with Z_FINISH must
    // reach Z_STREAM_END. A cut-off stream or a result that does not fit fails the check below.
    std::string out(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    status = compress ? deflate(&stream, Z_FINISH) : inflate(&stream, Z_FINISH);
    EXPECT_EQ(status, Z_STREAM_END);
    // Without this the unused rest of the buffer would follow the result as zero bytes.
    out.resize(stream.total_out);
    compress ? deflateEnd(&stream) : inflateEnd(&stream);
    return out;
}

class SaveFileTest : public platformtest::DataFolderFixture {
  protected:
    // The manager has already loaded, or started fresh, when this returns, so a new one serves as
    // an independent reader of the files.
    engine::Ref<CounterManager> makeManager() {
        return engine::create<CounterManager>(std::string(kSaveName));
    }
    // The main file holds value 2 and the backup value 1.
    void saveTwice() {
        auto manager = makeManager();
        manager->value = 1;
        ASSERT_TRUE(manager->save());
        manager->value = 2;
        ASSERT_TRUE(manager->save());
    }
    std::string mainPath() const { return file(kSaveName); }
    std::string backupPath() const { return file(std::string(kSaveName) + ".bak"); }
};

TEST_F(SaveFileTest, SaveFileDecodesWithStandardTools) {
    auto manager = makeManager();
    manager->value = 7;
    // The ampersand and the brackets must show up escaped in the unpacked text.
    manager->name = "Zed & <co>";
    ASSERT_TRUE(manager->save());

    std::string bytes = readBytes(mainPath());
    std::string base64 = xorBytes(bytes);
    EXPECT_EQ(base64.find_first_not_of(kUrlSafeAlphabet + "="), std::string::npos);
    EXPECT_EQ(base64.size() % 4, 0u) << "padded with =";
    EXPECT_EQ(gzipWithZlib(referenceBase64Decode(base64), false),
              "<?xml version=\"1.0\"?><plist version=\"1.0\" zvver=\"2.0\"><dict><k>value</k><i>7</i>"
              "<k>name</k><s>Zed &amp; &lt;co&gt;</s></dict></plist>");
}

TEST_F(SaveFileTest, FileMadeWithStandardToolsLoads) {
    const std::string text =
        "<?xml version=\"1.0\"?><plist version=\"1.0\" zvver=\"2.0\"><dict><k>value</k><i>31</i>"
        "<k>name</k><s>made by hand</s></dict></plist>";
    // The saving steps done by hand, from the inside out: gzip, base64, XOR.
    writeBytes(mainPath(), xorBytes(referenceBase64Encode(gzipWithZlib(text, true))));
    auto manager = makeManager();
    EXPECT_EQ(manager->loads, 1);
    EXPECT_EQ(manager->value, 31);
    EXPECT_EQ(manager->name, "made by hand");
}

TEST_F(SaveFileTest, PlainDocumentFileLoads) {
    // Neither scrambled nor packed: the loader also takes the document text as it stands.
    writeBytes(mainPath(), "<plist zvver=\"2.0\"><dict><k>value</k><i>5</i></dict></plist>");
    EXPECT_EQ(makeManager()->value, 5);
}

TEST_F(SaveFileTest, SavingKeepsThePreviousFileAsBackup) {
    auto manager = makeManager();
    EXPECT_EQ(manager->firstLoads, 1);
    // With no file there is nothing to decode, so firstLoad runs and dataLoaded does not.
    EXPECT_EQ(manager->loads, 0);
    EXPECT_EQ(manager->value, kFirstStartValue);
    manager->value = 1;
    ASSERT_TRUE(manager->save());
    EXPECT_FALSE(std::filesystem::exists(backupPath())) << "a first save has nothing to back up";
    std::string first = readBytes(mainPath());
    manager->value = 2;
    ASSERT_TRUE(manager->save());
    // The backup is the earlier main file byte for byte, not a new encoding of the manager's
    // state.
    EXPECT_EQ(readBytes(backupPath()), first);
    EXPECT_EQ(makeManager()->value, 2);
}

TEST_F(SaveFileTest, DamagedMainFileFallsBackToBackup) {
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"garbage", [](const std::string& path) { writeBytes(path, "\x13\x37 not a save"); }},
        {"truncated", [](const std::string& path) { writeBytes(path, readBytes(path).substr(0, 40)); }},
        {"empty", [](const std::string& path) { writeBytes(path, ""); }},
        {"missing", [](const std::string& path) { std::filesystem::remove(path); }},
        // Well-formed documents that are no save count as damaged too.
        {"other XML", [](const std::string& path) { writeBytes(path, "<a/>"); }},
        {"list without its dictionary",
         [](const std::string& path) { writeBytes(path, "<plist version=\"1.0\"/>"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Each round starts with 2 in the main file and 1 in the backup, so reading 1 proves that
        // the backup was used.
        saveTwice();
        damage(mainPath());
        auto manager = makeManager();
        // The damaged file has to be refused before dataLoaded runs; otherwise two loads would be
        // counted.
        EXPECT_EQ(manager->loads, 1);
        EXPECT_EQ(manager->firstLoads, 0);
        EXPECT_EQ(manager->value, 1);
        EXPECT_EQ(readBytes(mainPath()), readBytes(backupPath())) << "the backup is put back in place";
        // With both files gone, saveTwice makes the same pair again for the next kind of damage.
        std::filesystem::remove(mainPath());
        std::filesystem::remove(backupPath());
    }
}

TEST_F(SaveFileTest, SaveAfterAFallbackKeepsTheGoodCopy) {
    // Whether or not the copy could be put back under the main name, the file
    // that did not load never becomes the ".bak".
    for (bool copyFails : {false, true}) {
        SCOPED_TRACE(copyFails ? "copy fails" : "copy succeeds");
        saveTwice();
        const std::string goodCopy = readBytes(backupPath());
        writeBytes(mainPath(), "<a/>");
        // A failing sync stops the backup from being copied to the main name, so the damaged file
        // stays there. The calls are reset right after loading, because the save further down must
        // succeed.
        if (copyFails) FileOperation::writeCalls().fsync = [](int) { return -1; };
        auto manager = makeManager();
        FileOperation::resetWriteCalls();
        EXPECT_EQ(manager->value, 1);
        EXPECT_EQ(readBytes(mainPath()), copyFails ? "<a/>" : goodCopy);

        manager->value = 3;
        ASSERT_TRUE(manager->save());
        // Holds in both rounds: after a good copy the main file equals the backup anyway, and
        // after a failed one the damaged main file must not replace the only file that loads.
        EXPECT_EQ(readBytes(backupPath()), goodCopy);
        EXPECT_EQ(makeManager()->value, 3);
        std::filesystem::remove(mainPath());
        EXPECT_EQ(makeManager()->value, 1) << "the copy still loads alone";
        std::filesystem::remove(backupPath());
    }
}

TEST_F(SaveFileTest, NothingReadableStartsFreshAndKeepsTheFilesAside) {
    const std::string logFolder = file("log");
    // Logging is switched on only around the load, so the single line counted below has to come
    // from it.
    engine::GameLog::setFolder(logFolder);
    writeBytes(mainPath(), "junk");
    writeBytes(backupPath(), "<plist/>");
    auto manager = makeManager();
    engine::GameLog::setFolder("");
    EXPECT_EQ(manager->firstLoads, 1);
    EXPECT_EQ(manager->loads, 0);
    // Both unusable files are moved to new names rather than deleted or left where the next save
    // would write.
    EXPECT_FALSE(std::filesystem::exists(mainPath()));
    EXPECT_FALSE(std::filesystem::exists(backupPath()));

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            kept.push_back(entry.path().filename().string());
    // In reverse order, the main file's name comes first.
    std::sort(kept.begin(), kept.end(), std::greater<>());
    // After the shared "TestSave.dat." the names go on with "unreadable" and "bak"; 'u' sorts
    // above 'b', so index 0 is the main file.
    ASSERT_EQ(kept.size(), 2u);
    // A search with rfind from position 0 can match only at the start, so this tests the prefix
    // and leaves the ending of the name open.
    EXPECT_EQ(kept[0].rfind(std::string(kSaveName) + ".unreadable-", 0), 0u) << kept[0];
    EXPECT_EQ(readBytes(file(kept[0])), "junk");
    EXPECT_EQ(kept[1].rfind(std::string(kSaveName) + ".bak.unreadable-", 0), 0u) << kept[1];
    EXPECT_EQ(readBytes(file(kept[1])), "<plist/>");

    std::string log = readBytes(logFolder + "/zarvix.log");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("save: TestSave.dat and TestSave.dat.bak did not load; starting a fresh game, the "
                       "unreadable files kept as " +
                       kept[0] + " and " + kept[1]),
              std::string::npos)
        << log;

    manager->value = 4;
    ASSERT_TRUE(manager->save());
    EXPECT_EQ(readBytes(file(kept[0])), "junk") << "a new save leaves the kept files alone";
}

TEST_F(SaveFileTest, FailedWriteLosesNothingAndReportsFailure) {
    struct Failure {
        const char* name;
        std::function<void()> inject;
    };
    const Failure failures[] = {
        {"disk full part-way",
         [] {
             // The hook outlives this function, and a plain captured number would be const inside
             // the lambda, so the count sits behind a shared pointer.
             auto budget = std::make_shared<std::size_t>(10);
             FileOperation::writeCalls().write = [budget](int fd, const void* data,
                                                          std::size_t size) -> ssize_t {
                 if (*budget == 0) {
                     errno = ENOSPC;
                     return -1;
                 }
                 // The first call writes ten bytes and reports a short count. The save has to
                 // carry on with the rest, and then meets the full disk.
                 std::size_t n = std::min(size, *budget);
                 *budget -= n;
                 return ::write(fd, data, n);
             };
         }},
        {"nothing written",
         [] {
             // A result of 0 is no error by itself and sets no errno. It still has to end the
             // save, since a loop waiting for progress would not finish.
             FileOperation::writeCalls().write = [](int, const void*, std::size_t) -> ssize_t { return 0; };
         }},
        {"sync fails",
         [] {
             FileOperation::writeCalls().fsync = [](int) {
                 errno = EIO;
                 return -1;
             };
         }},
        {"backup cannot be replaced",
         [this] {
             // A folder with something in it takes the backup's name; a file cannot be renamed
             // over it, so the step that keeps the old save fails.
             std::filesystem::remove(backupPath());
             std::filesystem::create_directories(backupPath() + "/full");
         }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        saveTwice();
        const std::string main = readBytes(mainPath()), backup = readBytes(backupPath());
        // Injected only after both files are in place. The manager made next loads with the fault
        // already active and must still read the main file.
        failure.inject();
        auto manager = makeManager();
        manager->value = 3;
        EXPECT_FALSE(manager->save());
        FileOperation::resetWriteCalls();

        EXPECT_EQ(readBytes(mainPath()), main);
        // In the last case a folder stands under this name, so there are no bytes to compare.
        if (std::filesystem::is_regular_file(backupPath())) {
            EXPECT_EQ(readBytes(backupPath()), backup);
        }
        // A failed save also clears away its half-written temporary file.
        EXPECT_FALSE(std::filesystem::exists(mainPath() + ".tmp"));
        EXPECT_EQ(makeManager()->value, 2);
        // The backup name may belong to a folder that is not empty, which plain remove would
        // refuse.
        std::filesystem::remove_all(backupPath());
        std::filesystem::remove(mainPath());
    }
}

TEST_F(SaveFileTest, FolderThatCannotHoldFilesFailsTheSave) {
    writeBytes(file("plain-file"), "x");
    // A plain file stands where the data folder should be, so no path below it can be opened or
    // created. Loading treats that as a first start; only the save reports failure.
    FileOperation::setFilePath(file("plain-file"));
    auto manager = makeManager();
    EXPECT_EQ(manager->firstLoads, 1);
    EXPECT_FALSE(manager->save());
}

TEST_F(SaveFileTest, SaveDuringASaveIsIgnored) {
    auto manager = makeManager();
    manager->saveAgainWhileEncoding = true;
    EXPECT_TRUE(manager->save());
    EXPECT_FALSE(manager->nestedSaveResult);
    // A second write would have turned the first file into a backup, so its absence shows that the
    // inner save wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(backupPath())) << "only one file was written";
}

TEST_F(SaveFileTest, BackupSaveStringLoadsButAScrambledFileDoesNot) {
    auto source = makeManager();
    source->value = 44;
    source->name = "cloud";
    // The packed base64 form without the XOR step, which is what sets it apart from the file on
    // disk.
    std::string backupString = source->getCompressedSaveString();
    EXPECT_EQ(backupString.find_first_not_of(kUrlSafeAlphabet + "="), std::string::npos);

    auto target = makeManager();
    ASSERT_TRUE(target->loadFromCompressedString(backupString));
    EXPECT_EQ(target->value, 44);
    EXPECT_EQ(target->name, "cloud");

    ASSERT_TRUE(source->save());
    // Set back to 0 so that a load that wrongly succeeded would show up as 44.
    target->value = 0;
    // The bytes on disk still carry the XOR, which this method does not undo. The refusal leaves
    // the manager's data untouched.
    EXPECT_FALSE(target->loadFromCompressedString(readBytes(mainPath())));
    EXPECT_EQ(target->value, 0);
    EXPECT_TRUE(target->loadFromString(source->getSaveString()));
    EXPECT_EQ(target->value, 44);
}

}  // namespace
