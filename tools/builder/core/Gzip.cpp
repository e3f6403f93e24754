/*
 * Packs bytes into one gzip stream in memory with a single call to zlib's deflate.
 */
#include "core/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

namespace builder {

Bytes gzip(std::string_view content) {
    // Adding 16 asks zlib for a gzip wrapper in place of its own.
    constexpr int kGzipWindow = MAX_WBITS + 16;
    z_stream stream{};
    int status =
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst case, so one deflate with Z_FINISH can end the stream; any
    // other status throws.
    Bytes packed(deflateBound(&stream, content.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(content.data());
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    if (status == Z_OK) status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error(std::string("zlib: ") + zError(status));
    return packed;
}

}  // namespace builder
