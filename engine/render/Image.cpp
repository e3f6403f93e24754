#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Gzip.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBitsPerPixel = 32;
static_assert(sizeof(Color) * 8 == kBitsPerPixel, "rows of Color are handed to SDL and GL as they are");

/// What follows the mark of a PVR file, version 3.
struct PvrHeader {
    static constexpr std::string_view kMark = "PVR\3";
    /// The order of the channels, then the bits of each.
    static constexpr std::string_view kRgba8 = "rgba\10\10\10\10";

    std::uint32_t flags;
    char pixelFormat[8];
    std::uint32_t colorSpace;
    std::uint32_t channelType;
    std::uint32_t height;
    std::uint32_t width;
    std::uint32_t depth;
    std::uint32_t surfaces;
    std::uint32_t faces;
    std::uint32_t mipmaps;
    std::uint32_t metadataSize;
};

std::optional<Image> decodePvr(std::string_view bytes) {
    PvrHeader header{};
    bytes.remove_prefix(PvrHeader::kMark.size());
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);

    if (std::string_view(header.pixelFormat, sizeof header.pixelFormat) != PvrHeader::kRgba8)
        return std::nullopt;
    if (header.metadataSize > bytes.size()) return std::nullopt;
    bytes.remove_prefix(header.metadataSize);
    const std::uint64_t pixelCount = std::uint64_t{header.width} * header.height;
    if (pixelCount == 0 || pixelCount > bytes.size() / sizeof(Color)) return std::nullopt;

    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    const auto target = std::as_writable_bytes(image.pixels());
    std::memcpy(target.data(), bytes.data(), target.size());
    return image;
}

std::optional<Image> decodePngOrJpeg(std::string_view bytes) {
    // SDL_image would set its decoders up on first use, but not safely from two threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    const Surface surface(IMG_isPNG(source) ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source),
                          SDL_FreeSurface);
    SDL_RWclose(source);
    return surface ? Image::fromSurface(*surface) : std::nullopt;
}

/// A JPEG that is cut short decodes without complaint, grey from there on.
bool isTruncatedJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8") && bytes.rfind("\xff\xd9") == std::string_view::npos;
}

std::uint32_t readBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// SDL_image reads on past the end of a PNG whose chunks overrun it, and then it can go round for ever.
/// A PNG is whole when its chunks, each a length, a type, the data and a checksum, lead to its end chunk.
bool isTruncatedPng(std::string_view bytes) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kFraming = 12;
    // This is all that SDL_image looks at to call it a PNG.
    if (!bytes.starts_with(kSignature.substr(0, 4))) return false;
    for (std::size_t at = kSignature.size(); at + kFraming <= bytes.size();) {
        const std::uint32_t length = readBigEndian(bytes.substr(at));
        if (length > bytes.size() - at - kFraming) return true;
        const std::string_view type = bytes.substr(at + 4, 4);
        at += kFraming + length;
        if (type == "IEND") return false;
    }
    return true;
}

std::optional<Image> decodeInflated(std::string_view bytes) {
    if (isTruncatedJpeg(bytes) || isTruncatedPng(bytes)) return std::nullopt;
    return bytes.starts_with(PvrHeader::kMark) ? decodePvr(bytes) : decodePngOrJpeg(bytes);
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!isGzip(bytes)) return decodeInflated(bytes);
    const auto inflated = inflateGzip(bytes);
    return inflated ? decodeInflated(*inflated) : std::nullopt;
}

std::optional<Image> Image::load(const std::string& file) {
    const auto bytes = readFile(file);
    if (!bytes) return std::nullopt;
    auto image = decode(*bytes);
    if (!image) logError("%s: not a whole PNG, JPEG or PVR picture", file.c_str());
    return image;
}

std::optional<Image> Image::fromSurface(SDL_Surface& surface) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Image image(rgba->w, rgba->h);
    const auto* source = static_cast<const std::byte*>(rgba->pixels);
    for (int y = 0; y < image.height(); ++y, source += rgba->pitch) {
        const auto target = std::as_writable_bytes(image.row(y));
        std::memcpy(target.data(), source, target.size());
    }
    for (Color& pixel : image.pixels()) {
        if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    // SDL wants writable pixels even for a surface that is only read.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), width_, height_, kBitsPerPixel,
                                           width_ * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("%s: cannot be written: %s", path.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
