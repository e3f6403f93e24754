/*
 * Builds, for each SceneID, the armature and image paths to be loaded ahead of that screen. The
 * three list functions name their files in short form, and listOf expands the entries into full
 * paths. loadingListFor builds all three lists on its first call and then hands out references to
 * them, so a caller may keep one, as LoadScene does in list_.
 */
#include "scene/LoadingLists.h"

namespace zorvanta {
namespace {

/// A picture file, or just the number of one of the interface's. assets/art/pictures.txt says what each
/// shows.
struct ImageFile {
    // Implicit, like the one below, so that numbers and paths can stand side by side in one braced
    // list. 329 becomes "ui/GameUi1/ui329.png"; a .jpg or a file in another folder has to be
    // spelled out.
    ImageFile(int number) : path(format("ui/GameUi1/ui%d.png", number)) {}  // NOLINT(*-explicit-constructor)
    ImageFile(const char* file) : path(file) {}                             // NOLINT(*-explicit-constructor)

    std::string path;
};

// Armatures are written without their extension: "animates/baozou2" becomes
// "animates/baozou2.ExportJson". Order and repeats are kept, so 144 and 143, which readyList names
// twice, take four entries.
LoadingList listOf(std::initializer_list<const char*> armatures, std::initializer_list<ImageFile> images) {
    LoadingList list;
    for (const char* armature : armatures) list.armatures.push_back(format("%s.ExportJson", armature));
    for (const ImageFile& image : images) list.images.push_back(image.path);
    return list;
}

constexpr char kButton[] = "ui/GameUi1/GUI/button.png";

// clang-format off
LoadingList mainMenuList() {
    return listOf(
        {"animates/fengmiandonghua", "animates/youximingzi", "animates/lodingdonghua2"},
        {329, 76, "ui/GameUi1/ui77.jpg", "ui/GameUi1/ui287.jpg", 152, 149, 150, 151, 327, 385, 143, 144, 321,
         145, 146, 442, 147, 148, 286, 153, 330, 154, 345, 240, 241, 317, 238, 316, 239, 236, 319, 463, 231,
         464, 328, 462, 237, 92, 230, 232, 233, 326, 384, 223, 332, 347, 235, 434, 281, 280, 315, 461, 331, 93,
         325, kButton, 200, 333});
}

LoadingList readyList() {
    return listOf(
        {"animates/libaoshanyao", "animates/chujidonghua", "animates/fengwodonghua2", "ui/guangyun",
         "flights/zhuzhanji1", "flights/zhuzhanji2", "flights/zhuzhanji3", "flights/zhuzhanji4",
         "animates/xuanzhongfeijidonghua", "flights/liaoji1", "animates/huolitishengdonghua",
         "animates/baozou2", "animates/guankaxuanzhong2", "animates/kaishitiaozhan"},
        {134, 301, 31, 32, 144, 143, kButton, 99, 100, 101, 102, 135, 139, 140, 458, 286, 304, 288, 440, 459,
         298, 290, 291, 292, 303, 293, 294, 300, 299, 302, 435, "ui/GameUi1/touming.png", 425,
         "maps/changjing5.jpg", 295, 297, 120, 68, 424, 66, 63, 428, 433, 36, 35, 62, 58, 59, 60, 242,
         "ui/GameUi1/ui57.jpg", 312, 418, 416, 417, 366, 408, 422, 423, 144, 143, "ui/GameUi1/ui401.jpg", 410,
         411, 412, 185, 413, 186, 414, 187, 415, 419, 420});
}

LoadingList fightList() {
    return listOf(
        {"animates/hedantubiao", "animates/huduntubiao", "animates/Sdonghua", "animates/baozha1",
         "animates/baozha4", "animates/baozha9", "animates/baozha8", "animates/baozou2", "animates/bisha3",
         "animates/bossbaozha", "animates/bossjinggao"},
        {365, 383, 432, 307, 305, kButton, 48, 49, 50, 306, "ui/ui254.png", 42, 43, 360, 361, 362, 363, 364,
         473, 474, 144, 143, 286, 145, 146});
}
// clang-format on

}  // namespace

// The array is indexed by the enum's value, so its order must stay that of SceneID: MAIN_MENU is
// 0, READY 1, FIGHT 2. A new SceneID needs its list at the same place here.
const LoadingList& loadingListFor(SceneID target) {
    static const LoadingList lists[] = {mainMenuList(), readyList(), fightList()};
    return lists[static_cast<int>(target)];
}

}  // namespace zorvanta
