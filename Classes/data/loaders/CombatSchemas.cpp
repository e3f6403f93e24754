/*
 * Maps the attributes of the bullet, launcher, path and item tables onto their records. Each
 * schema pairs an attribute name with a field, and the default conversion applies unless a parser
 * is given. The read functions serve attributes that fill several fields at once, while the parse
 * functions return one converted value. Every table here is keyed by the record's id.
 */
#include "data/loaders/Loaders.h"
#include "utils/ResourceNames.h"
#include "utils/Saturating.h"

namespace zorvanta {
namespace {

int squared(int distance) {
    // Widened before multiplying: 50000 squared is 2,500,000,000, which an int product could not
    // hold.
    return saturated(std::int64_t{distance} * distance);
}

// Keeps the whole list and copies its first entry to `type`: "3:7" gives the list 3, 7 and type 3.
// An empty list leaves `type` at its default.
void readBulletType(BulletData& bullet, std::string_view text) {
    StringHelper::split(bullet.typeList, text, ':');
    if (!bullet.typeList.empty()) bullet.type = bullet.typeList.front();
}

void readBulletPictures(BulletData& bullet, std::string_view text) {
    StringHelper::split(bullet.picNames, text, '|');
    if (!bullet.picNames.empty()) bullet.bulletPicName = bullet.picNames.front();
}

// The flag is derived from the text once here; `hitSoundId` still holds the marker when there is
// no sound.
void readHitSound(BulletData& bullet, std::string_view text) {
    bullet.hitSoundId = text;
    bullet.hasHitSound = text != kNoResource;
}

/// "distance:factor" or "distance:factor:limit", the factor in thousandths and the limit in hundredths.
void readSpeedChange(LauncherData& launcher, std::string_view text) {
    const auto numbers = parseValue<std::vector<int>>(text);
    // Any other count leaves all three fields at their defaults. "400:1500:250" gives a squared
    // distance of 160000, a factor of 1.5 and a limit of 2.5.
    if (numbers.size() != 2 && numbers.size() != 3) return;
    launcher.speedDistanceSQ = squared(numbers[0]);
    launcher.speedFactor = static_cast<float>(numbers[1]) / 1000;
    if (numbers.size() == 3) launcher.speedLimit = static_cast<float>(numbers[2]) / 100;
}

void readLauncherSound(LauncherData& launcher, std::string_view text) {
    launcher.sound = text;
    launcher.hasSound = text != kNoResource;
}

// "50:100" becomes (0.5, 1).
Vec2 parsePercentages(std::string_view text) {
    return parseValue<Vec2>(text) / 100.0f;
}

bool parseFlag(std::string_view text) {
    return parseValue<int>(text) == 1;
}

// Commas part the points and colons their coordinates, so "10:20,30:40" gives two points.
std::vector<Vec2> parsePoints(std::string_view text) {
    return parseEach(text, ',', parseValue<Vec2>);
}

int parseSquared(std::string_view text) {
    return squared(parseValue<int>(text));
}

// Turns the marker for no resource into an empty string, so that a user of the field can test for
// emptiness.
std::string parseOptionalName(std::string_view text) {
    return std::string(text == kNoResource ? "" : text);
}

}  // namespace

const Schema<BulletData, int> kBulletSchema{
    byId,
    {
        {"id", &BulletData::id},
        {"type", readBulletType},
        {"damage", &BulletData::damage},
        {"bulletPicName", readBulletPictures},
        {"anchorPos", &BulletData::anchorPos, parsePercentages},
        {"collisionSize", &BulletData::collisionSize},
        {"hitAniName", &BulletData::hitAniName},
        {"hitSoundId", readHitSound},
    },
};

const Schema<LauncherData, int> kLauncherSchema{
    byId,
    {
        {"id", &LauncherData::id},
        {"type", &LauncherData::type},
        {"params", &LauncherData::params},
        {"speedFactor", readSpeedChange},
        {"beforeWaitTime", &LauncherData::beforeWaitTime},
        {"afterWaitTime", &LauncherData::afterWaitTime},
        {"followHero", &LauncherData::followHero, parseFlag},
        {"bulletId", &LauncherData::bulletId},
        {"animationId", &LauncherData::animationId},
        {"sound", readLauncherSound},
    },
};

const Schema<PathData, int> kPathSchema{
    byId,
    {
        {"id", &PathData::id},
        {"startPos", &PathData::startPos},
        {"points", &PathData::points, parsePoints},
    },
};

// `pickupDistance` is stored squared: a 30 in the table becomes 900 in the record.
const Schema<ItemData, int> kItemSchema{
    byId,
    {
        {"id", &ItemData::id},
        {"type", &ItemData::type},
        {"value", &ItemData::value},
        {"pickupDistance", &ItemData::pickupDistance, parseSquared},
        {"wordAniName", &ItemData::wordAniName, parseOptionalName},
        {"aniName", &ItemData::aniName},
    },
};

}  // namespace zorvanta
