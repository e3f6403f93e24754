/*
 * Shows a ranked list with the player's own name and rank beside it. A derived class passes its
 * layout name to init(), supplies the start action and feeds in the entries; rows are found again
 * by their tag, which is the rank. The player's name is kept in UserData, and the label is
 * refreshed from there.
 */
#include "ui/dialogs/LeaderboardLayer.h"

#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "scene/LoadScene.h"
#include "scene/ReadyScene.h"
#include "ui/Figures.h"
#include "utils/Fade.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kLayoutZ = 1;
constexpr int kStartGlowZ = 2;
/// The armature that draws the eye to the start button.
constexpr char kStartGlow[] = "kaishitiaozhan";

/// The first ranks have row layouts of their own, with a medal in place of the number.
constexpr int kMedalRanks = 3;
constexpr int kSampleRows = 17;
constexpr float kNameDelay = 0.001f;

}  // namespace

bool LeaderboardLayer::init(std::string_view layoutName) {
    if (!initLayout(layoutName, kLayoutZ)) return false;
    list_ = find<ListView>("ListView_38");
    username_ = find<Label>("Label_Username");
    ranking_ = find<Label>("AtlasLabel_Ranking");
    onTap("Button_back", &LeaderboardLayer::menuCloseCallback);
    onTap("Button_ChangeName", &LeaderboardLayer::menuChangeNameCallback);
    // The method is pure virtual, so a tap reaches the override of the derived class.
    const Widget* start = onTap("Button_Begin", &LeaderboardLayer::menuStartCallback);

    // The button may be nested in other widgets, so its position goes through world coordinates
    // into those of this layer.
    addFigure(*this, kStartGlow, toLocal(start->worldPosition()), kStartGlowZ);
    return true;
}

void LeaderboardLayer::addItem(const RankData& entry, bool own) {
    // The player's own entry fills the name and rank labels and adds no row to the list.
    if (own) {
        UserData::getInstance()->setUsername(entry.username);
        updateName();
        ranking_->setNumber(entry.rank);
        return;
    }
    // Rank 0 is taken as no place in the list.
    if (entry.rank == 0) return;

    Widget* row = list_->getRowByTag(entry.rank);
    if (!row) row = addRow(entry.rank);
    if (!row) return;
    // Optional because the medal rows have no number label.
    if (Label* rank = row->findOptional<Label>("Label_Rank")) rank->setNumber(entry.rank);
    row->find<Label>("Label_Name")->setText(entry.username);
    row->find<Label>("Label_Score")->setNumber(entry.score);
}

Widget* LeaderboardLayer::addRow(int rank) {
    // Rank 2 loads "EndlessItem2", while rank 4 loads the plain "EndlessItem".
    const bool hasMedal = rank >= 1 && rank <= kMedalRanks;
    Widget* row = list_->addRow(loadGameLayout(hasMedal ? format("EndlessItem%d", rank) : "EndlessItem"));
    if (row) row->setTag(rank);
    return row;
}

void LeaderboardLayer::addSampleRows(std::string_view numberLabel) {
    for (int rank = 1; rank <= kSampleRows; ++rank) {
        Widget* row = addRow(rank);
        // Ranks 1 to 3 show a medal, so numbering starts at 4.
        if (row && rank > kMedalRanks) row->find<Label>(numberLabel)->setNumber(rank);
    }
}

void LeaderboardLayer::menuChangeNameCallback() {
    AndroidInterface::getInstance()->changeName(whileAlive(this, [this](const std::string& /*name*/) {
        // The name in the reply is ignored. The label is updated a moment later from UserData,
        // which must hold the new name by then.
        scheduleOnce("updateName", kNameDelay, [this] { updateName(); });
    }));
}

void LeaderboardLayer::updateName() {
    username_->setText(UserData::getInstance()->getUsername());
}

void LeaderboardLayer::goToHangar() {
    fadeTo(ReadyScene::createScene());
}

void LeaderboardLayer::menuCloseCallback() {
    UserData::getInstance()->soundPlay(sound::kBack);
    LoadScene::goTo(SceneID::MAIN_MENU);
}

}  // namespace zorvanta
