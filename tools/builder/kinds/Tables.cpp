/*
 * Plans the data tables and particle files, parsing each source first so that malformed XML fails
 * in the build. Tables also take in records made elsewhere and are sealed; particle files go out
 * byte for byte.
 */
#include "kinds/Tables.h"

#include "core/Documents.h"
#include "core/Gzip.h"

namespace builder {
namespace {

Bytes readWellFormed(const fs::path& file) {
    readXml(file);
    return readFile(file);
}

}  // namespace

Bytes seal(std::string_view content, const zorvanta::BlockCipher& cipher) {
    // Compression has to come first, since encrypted bytes hardly shrink. The signature stays
    // unencrypted in front.
    const Bytes packed = gzip(content);
    const auto payload =
        cipher.encrypt({reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size()});
    return Bytes(zorvanta::kResourceSignature).append(payload.begin(), payload.end());
}

void planTables(Plan& plan, const zorvanta::BlockCipher& cipher, const ExtraRecords& extras) {
    plan.forEachSource("data", ".xml", [&](const fs::path& file, const std::string& name) {
        Bytes table = readWellFormed(file);
        // The last "</" opens the root's closing tag, so the extra records become the root's last
        // children.
        if (extras.contains(name)) table.insert(table.rfind("</"), extras.at(name));
        plan.add("Data/" + name + ".xml", {file}, seal(table, cipher));
    });
}

void planParticles(Plan& plan) {
    plan.forEachSource("particles", ".plist", [&](const fs::path& file, const std::string& name) {
        plan.add("particles/" + name + ".plist", {file}, readWellFormed(file));
    });
}

}  // namespace builder
