#include "engine/io/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kFirstBufferSize = 256 * 1024;
/// The largest window, with either kind of header.
constexpr int kWindowBits = 15 + 32;
/// Our own status, beside zlib's, for data that would inflate past the limit.
constexpr int kTooLarge = 1000;
static_assert(kMaxInflatedSize == std::size_t{32} << 20, "the cause of kTooLarge names the limit");

const char* causeOf(int status) {
    switch (status) {
        case Z_MEM_ERROR: return "out of memory";
        case Z_VERSION_ERROR: return "incompatible zlib version";
        case Z_DATA_ERROR:
        case Z_BUF_ERROR: return "corrupt compressed data";
        case kTooLarge: return "it inflates to more than 32 MiB";
        default: return "unknown error";
    }
}

/// Returns zlib's last status, which is Z_STREAM_END when all went well.
int inflateInto(std::string& output, std::string_view input) {
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(input.data()),
                    .avail_in = static_cast<uInt>(input.size())};
    int status = inflateInit2(&stream, kWindowBits);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
    // Once the buffer is as large as it may grow, one more byte of output means too much.
    Bytef spare = 0;
    try {
        while (status == Z_OK) {
            if (stream.total_out == output.size() && output.size() < kMaxInflatedSize) {
                output.resize(output.empty() ? kFirstBufferSize
                                             : std::min(output.size() * 2, kMaxInflatedSize));
            }
            const bool isFull = stream.total_out == output.size();
            stream.next_out = isFull ? &spare : reinterpret_cast<Bytef*>(output.data() + stream.total_out);
            stream.avail_out = isFull ? 1 : static_cast<uInt>(output.size() - stream.total_out);
            status = inflate(&stream, Z_NO_FLUSH);
            if (stream.total_out > output.size()) return kTooLarge;
        }
    } catch (const std::bad_alloc&) {
        return Z_MEM_ERROR;
    }
    output.resize(stream.total_out);
    return status;
}

}  // namespace

bool isGzip(std::string_view bytes) {
    return bytes.starts_with("\x1f\x8b");
}

std::optional<std::string> inflateGzip(std::string_view bytes) {
    std::string output;
    const int status = inflateInto(output, bytes);
    if (status == Z_STREAM_END) return output;
    logWarning("Cannot inflate: %s", causeOf(status));
    return std::nullopt;
}

}  // namespace engine
