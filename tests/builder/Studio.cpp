/*
 * Runs the resource builder as a child process inside a scratch directory and decodes what it
 * leaves there. Sources go under assets/, and results are looked up under Resources/, so a build
 * must come before reading.
 */
#include "Studio.h"

#include <arpa/inet.h>
#include <png.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "data/BlockCipher.h"
#include "engine/io/Gzip.h"

namespace tests {

void Studio::write(const std::string& name, std::string_view content) const {
    folder_.write("assets/" + name, content);
}

void Studio::draw(const std::string& name, const std::string& elements, const std::string& uses) const {
    write("art/" + name + ".svg", "<svg data-uses='" + uses + "'>" + elements + "</svg>");
}

// Only an exit status of 0 is a success. The log goes into the result, so a failed assertion shows
// what the builder printed.
testing::AssertionResult Studio::build(const std::string& arguments) const {
    const std::string command = "cd '" + folder_.path().string() + "' && '" +
                                (buildDirectory() / "zorvanta-build-resources").string() + "' " + arguments +
                                " >log 2>&1";
    return testing::AssertionResult(std::system(command.c_str()) == 0) << log();
}

std::filesystem::path Studio::pathOf(const std::string& resource) const {
    // Normalizing turns Resources/../log into plain log, which can be opened even when the build
    // never made Resources.
    return (folder_.path() / "Resources" / resource).lexically_normal();
}

std::string Studio::read(const std::string& resource) const {
    std::ifstream stream(pathOf(resource), std::ios::binary);
    // A missing file records a failure but does not stop the test; the caller gets an empty
    // string.
    EXPECT_TRUE(stream) << resource << " was not built";
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string Studio::unseal(const std::string& resource) const {
    // Undoes the layers from the outside in: signature, cipher, then gzip.
    const std::string file = read(resource).substr(std::string_view(zorvanta::kResourceSignature).size());
    const std::vector<std::uint8_t> payload(file.begin(), file.end());
    const auto packed = zorvanta::BlockCipher(ZORVANTA_CIPHER_KEY).decrypt(payload).value();
    return engine::inflateGzip(std::string(packed.begin(), packed.end())).value();
}

Png Studio::png(const std::string& resource) const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&header, pathOf(resource).c_str())) << resource;
    header.format = PNG_FORMAT_RGBA;
    Png png{static_cast<int>(header.width), static_cast<int>(header.height),
            std::vector<std::uint32_t>(std::size_t{header.width} * header.height)};
    EXPECT_TRUE(png_image_finish_read(&header, nullptr, png.pixels.data(), 0, nullptr)) << resource;
    // libpng stores the bytes in the order R, G, B, A. Reading them as a big-endian number puts
    // red on top, so FF 00 00 80 becomes 0xFF000080 on any host.
    for (std::uint32_t& pixel : png.pixels) pixel = ntohl(pixel);
    return png;
}

}  // namespace tests
