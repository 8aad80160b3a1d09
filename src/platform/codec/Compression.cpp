/*
 * Packs text as gzip, then URL-safe Base64, then optionally through `encryptDecrypt`, and unpacks
 * in the reverse order. The two stream functions report failure as null, while the string
 * functions fall back to returning their input, so their callers get no sign of it. Both stream
 * loops grow one output buffer by doubling and set zlib's pointers anew each round, because a
 * resize may move the storage.
 */
#include "platform/codec/Compression.h"

#include <zlib.h>
#include <algorithm>
#include <cstring>

#include "platform/codec/Base64.h"
#include "platform/codec/Scramble.h"

namespace platform {

namespace {

constexpr std::size_t kFirstBufferSize = std::size_t{256} << 10;
constexpr int kGzipWindowBits = 15 + 16;  // gzip header and trailer
constexpr int kAutoWindowBits = 15 + 32;  // zlib or gzip header, detected
constexpr int kMemoryLevel = 8;

// zlib counts in uInt; feed it at most this much at a time.
constexpr std::size_t kMaxChunk = std::size_t{1} << 30;

}  // namespace

std::optional<std::string> deflateGzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string out(kFirstBufferSize, '\0');
    std::size_t consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // `total_out` doubles as the write position; a full 256 KiB buffer grows to 512 KiB and
        // the output continues behind what is there.
        if (stream.total_out == out.size()) out.resize(out.size() * 2);
        std::size_t inChunk = std::min(bytes.size() - consumed, kMaxChunk);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + consumed));
        stream.avail_in = static_cast<uInt>(inChunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(std::min(out.size() - stream.total_out, kMaxChunk));
        // zlib may be told to finish only once the call holds all remaining input: 1.5 GiB goes in
        // as 1 GiB without a flush, then 0.5 GiB with `Z_FINISH`.
        bool last = consumed + inChunk == bytes.size();
        status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        consumed += inChunk - stream.avail_in;
        // `Z_BUF_ERROR` only means that no progress was possible in this call, so the loop goes on
        // with more room instead of failing.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            deflateEnd(&stream);
            return std::nullopt;
        }
    }
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::optional<std::string> inflateStream(std::string_view bytes, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kAutoWindowBits) != Z_OK) return std::nullopt;
    // One byte beyond the limit tells a stream of exactly the limit from a larger one.
    const std::size_t bufferCap = limit + 1;
    std::string out(std::min(kFirstBufferSize, bufferCap), '\0');
    std::size_t consumed = 0;
    bool ok = false;
    for (;;) {
        if (stream.total_out == out.size()) {
            if (out.size() >= bufferCap) break;  // larger than the limit
            out.resize(std::min(out.size() * 2, bufferCap));
        }
        std::size_t inChunk = std::min(bytes.size() - consumed, kMaxChunk);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + consumed));
        stream.avail_in = static_cast<uInt>(inChunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(std::min(out.size() - stream.total_out, kMaxChunk));
        int status = inflate(&stream, Z_NO_FLUSH);
        consumed += inChunk - stream.avail_in;
        // Input behind the end of the first stream is ignored.
        if (status == Z_STREAM_END) {
            // With a limit of 10 the buffer stops at 11 bytes: a 10-byte result passes, while one
            // of 11 fails here or at the full-buffer check above.
            ok = stream.total_out <= limit;
            break;
        }
        if (status != Z_OK && status != Z_BUF_ERROR) break;
        // No room was the only reason to stop: anything else is a truncated stream.
        if (stream.avail_out != 0 && consumed == bytes.size()) break;
    }
    // Every way out of the loop leads here, so zlib's state is released on failure too.
    inflateEnd(&stream);
    if (!ok) return std::nullopt;
    out.resize(stream.total_out);
    return out;
}

std::string compressString(std::string_view text, bool scramble, int key) {
    std::optional<std::string> packed = deflateGzip(text);
    if (!packed) return std::string(text);
    std::string encoded = base64Encode(*packed, Base64Alphabet::UrlSafe);
    return scramble ? encryptDecrypt(encoded, key) : encoded;
}

std::string decompressString(std::string_view text, bool scramble, int key) {
    if (text.empty()) return {};
    std::string plain = scramble ? encryptDecrypt(text, key) : std::string(text);
    std::optional<std::string> packed = base64Decode(plain, Base64Alphabet::UrlSafe);
    // The fallback is the text as it was given, not the unscrambled `plain`.
    if (!packed) return std::string(text);
    std::optional<std::string> inflated = inflateStream(*packed);
    // A result above the default limit of `inflateStream` counts as a failure and also gives the
    // input back.
    return inflated ? std::move(*inflated) : std::string(text);
}

std::string decompressString2(const unsigned char* bytes, bool scramble, std::size_t size, int key) {
    if (!bytes) return {};
    const char* chars = reinterpret_cast<const char*>(bytes);
    // The text ends at the first zero byte, or at `size` when there is none: "abc", a zero and
    // three more bytes with size 7 give length 3.
    const void* zero = std::memchr(chars, 0, size);
    std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - chars) : size;
    return decompressString(std::string_view(chars, length), scramble, key);
}

}  // namespace platform
