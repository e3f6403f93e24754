#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/CardData.h"
#include "data/EquipmentData.h"
#include "data/LevelData.h"
#include "engine/core/Immortal.h"
#include "engine/core/Object.h"
#include "logic/GuideMark.h"
#include "utils/EncodeValue.h"
#include "utils/PairInt.h"
#include "utils/ThreeInt.h"

namespace zorvanta {

/// The player's profile, and the few values that screens hand to each other.
///
/// Setters change memory only, and their caller saves; what buys or grants something saves by itself. A
/// purchase that the gold does not cover changes nothing and returns false. The rules are in logic/profile.
class UserData {
public:
    enum class GameMode { None, Normal, Endless, Boss, Ladder };
    using IntMap = std::map<int, int>;

    static constexpr int kMaxLevel = 36;
    static constexpr int kMaxBossLevel = 12;
    static constexpr int kTopUpgradeLevel = 5;
    static constexpr int kFullEnergy = 10;  ///< Energy regenerates up to this; more can be bought.
    static constexpr int kSecondsPerEnergy = 600;
    static constexpr int kEnergyPrice = 2000;
    static constexpr int kBaoFengHeroId = 3;  ///< The one fighter that has to be bought or won.
    static constexpr int kBaoFengPackPrice = 60000;
    static constexpr char kNoUsername[] = "None";

    static UserData* getInstance();

    /// Reads the profile, credits the energy of the time away and opens every level.
    void loadData();
    /// Writes the whole profile, but nothing until the tutorial is finished.
    void saveData();

    // Gold, N-bombs and shields.

    int getOwnGolds() const { return ownGolds_; }
    void setOwnGolds(int gold) { ownGolds_ = gold; }
    /// Stops at the largest int, as a sum made by the caller would not.
    void addGolds(int gold) { ownGolds_ += gold; }
    int getNukeNum() const { return ownNukeNums_; }
    void setOwnNukeNum(int count) { ownNukeNums_ = count; }
    void addNukes(int count) { ownNukeNums_ += count; }
    int getGuardNum() const { return ownGuardNums_; }
    void setOwnGuardNum(int count) { ownGuardNums_ = count; }
    void addGuards(int count) { ownGuardNums_ += count; }
    /// False when there is none left.
    bool useANuke();
    bool useAGuard();

    // Energy.

    int getEneryNum() const { return eneryNum_; }
    void setEneryNum(int energy) { eneryNum_ = energy; }
    void addEnergy(int energy) { eneryNum_ += energy; }
    /// Seconds until the next point.
    float getEneryCountTime() const { return eneryCountTime_; }
    bool buyOneEnergy() { return buyEnergy(1); }
    bool buyTenEnergy() { return buyEnergy(10); }
    /// Regenerates energy. The scheduler calls this in every frame of every scene.
    void update(float dt);

    // Equipment. Wingman 0 and weapon 0 are none.

    int getCurrHeroId() const { return currHeroId_; }
    void setCurrHeroId(int id) { currHeroId_ = id; }
    int getCurrWingmanId() const { return currWingmanId_; }
    void setCurrWingmanId(int id) { currWingmanId_ = id; }
    int getCurrWeaponId() const { return currWeaponId_; }
    void setCurrWeaponId(int id) { currWeaponId_ = id; }
    PairInt getCurrHeroKey() const { return {currHeroId_, 1}; }
    PairInt getCurrWingmanKey() const { return {currWingmanId_, 1}; }
    PairInt getCurrWeaponKey() const { return {currWeaponId_, 1}; }

    const IntMap& ownHeroData() const { return ownHeros_; }
    bool isBoughtHero(int id) const { return valueAt(ownHeros_, id) > 0; }
    bool isUnlockWeapon(int id) const { return valueAt(ownWeaponData_, id) > 0; }
    bool isUnlockWingman(int id) const { return valueAt(ownWingmanData_, id) > 0; }
    bool unBoughtAnyWeapons() const;
    bool unlockWeapon(int id);
    bool unlockWingman(int id);
    void setLockWingman(int id) { ownWingmanData_[id] = 0; }
    /// Buys fighter 3, which comes with shields and N-bombs.
    bool buyBaoFengPack();
    /// Whether the hangar should point out something that the player can afford.
    bool weaponBtnIsShow() const;
    bool wingmanBtnIsShow() const;

    /// What a reward card would offer; 0 when the player has all of it.
    int getRecommandWeaponByCard() const;
    int getRecommandWingmanByCard() const;
    void openCards(const CardData& card);

    // The upgrades of the current fighter.

    int getUserUpgradeLevel(UpgradeType track) const;
    /// Also false at the top of the track. `newLevel` is only written on success.
    bool upgradeOneLevel(UpgradeType track, int* newLevel = nullptr);
    /// Whether some upgrade is affordable.
    bool upgardeBtnIsShow() const;
    bool isUpgradeTopAll(int heroId) const;
    /// Fills the nine values below. A factor f makes v into v + v × f; times and cool-downs are seconds.
    void calculateUpgradeValues();

    float weaponDamageFactor = 0;
    float guardTime = 0;
    int guardCD = 0;
    float angryTime = 0;
    int nukeCD = 0;
    float nukeDamage = 0;
    float heroDamageFactor = 0;
    float heroHpFactor = 0;
    float wingmanDamageFactor = 0;

    // Progress.

    int getMaxLevel() const { return kMaxLevel; }
    int getMaxBossLevel() const { return kMaxBossLevel; }
    /// The highest open level.
    int currLevel() const { return currLevel_; }
    void setCurrLevel(int level) { currLevel_ = std::min(level, kMaxLevel); }
    int currBossLevel() const { return currBossLevel_; }
    void setCurrBossLevel(int level) { currBossLevel_ = std::min(level, kMaxBossLevel); }

    int getLevelStar(int level) const { return valueAt(levelStars_, level); }
    void setStar(int level, int stars) { levelStars_[level] = stars; }
    int getBossLevelStar(int level) const { return valueAt(bossLevelStars_, level); }
    void setBossStar(int level, int stars) { bossLevelStars_[level] = stars; }
    /// Whether the reward for three stars has been taken.
    bool isGetLevelStarRewards(int level) { return threeStarRewards_[level] == 1; }
    void setLevelStarRewardsGot(int level) { threeStarRewards_[level] = 1; }
    bool isGetBossLevelStarRewards(int level) { return threeStarBossRewards_[level] == 1; }
    void setBossLevelStarRewardsGot(int level) { threeStarBossRewards_[level] = 1; }

    GuideMark getGuideMark() const { return guideMark_; }
    void setGuideMark(GuideMark mark) { guideMark_ = mark; }
    bool isGuideFinished() const { return guideMark_ == GuideMark::Finished; }

    // The leaderboard.

    int getTempHighestScore() const { return tempHighScore_; }
    /// Keeps the higher score.
    void setTempHighestScore(int score) { tempHighScore_ = std::max(tempHighScore_, score); }
    int getTempRank() const { return tempRank_; }
    void setTempRank(int rank) { tempRank_ = rank; }
    std::string getUsername() const { return username_; }
    /// Ignores the ways in which the server says "no name".
    void setUsername(const std::string& name);
    void setRandomName();

    // The daily sign-in, which goes by the server's date.

    /// Reads "year-month-day-…": each of the three numbers needs its closing '-'.
    void setTodayByString(const std::string& text);
    /// True when there is no reward to offer: today's is taken, or the date is not known.
    bool isGetTodayDailyAward() const;
    /// Today's place in the streak, from 1 to 7.
    int getDailyDays() const;
    /// Grants today's reward, without asking whether it is due.
    void getTodayDailyAward();

    // The rating prompt, which goes by the device's date.

    /// The year counts from 1900.
    ThreeInt getLocalToDay() const;
    /// On any day but that of the first start, until the player has rated the game.
    bool isTimeToPopEvaluation() const;
    bool getIsEvaluated() const { return isEvaluated_; }
    void setEvaluated() { isEvaluated_ = true; }
    void giveEvaluationGold();

    // Settings, and the sound and vibration that obey them. Names are those of `sound::k…`.

    bool getMusicOn() const { return musicOn_; }
    /// Saves.
    void setMusicOn(bool on);
    bool getSoundOn() const { return soundOn_; }
    /// Saves.
    void setSoundOn(bool on);
    bool getVibrationOn() const { return vibrationOn_; }
    void setvibrationOn(bool on);
    bool getNotificationState() const { return notificationState_; }
    void setNotification(bool on);

    /// The file of a sound or a piece of music.
    static std::string soundFile(const std::string& name);
    void soundPlay(std::string_view name) const;
    /// Loops the piece; asking for the same one again does not restart it.
    void musicPlay(const std::string& name);
    void vibrationPlay() const;
    bool onVibrator() const { return true; }

    // The rest lasts for one run.

    GameMode getGameMode() const { return gameMode_; }
    void setGameMode(GameMode mode) { gameMode_ = mode; }
    /// The level chosen for the next battle.
    int getClickLevel() const { return clickLevel_; }
    void setClickLevel(int level) { clickLevel_ = level; }
    int getClickBossLevel() const { return clickBossLevel_; }
    void setClickBossLevel(int level) { clickBossLevel_ = level; }
    const MapData& getCurrMapData() const;
    /// The fighter on show in the hangar.
    void setPlaneID(int id) { planeId_ = id; }

    bool getGamePause() const { return gamePause_; }
    /// Whether a message about the profile itself is up, waiting for the player to close it.
    bool isShowingNotice() const { return static_cast<bool>(noticeShown_); }
    void setGamePause(bool paused) { gamePause_ = paused; }
    int getDiamondSceneScore() const { return diamondSceneScore_; }
    void addDiamondSceneScore(int score) { diamondSceneScore_ = saturatingAdd(diamondSceneScore_, score); }
    void resetDiamondSceneScore() { diamondSceneScore_ = 0; }
    bool backFromDiamondScene() const { return backFromDiamondScene_; }
    void setBackFromDiamondScene(bool back) { backFromDiamondScene_ = back; }

    /// Whether the dialog has been shown.
    bool showPopSign() const { return showPopSign_; }
    void setShowPopSign(bool shown) { showPopSign_ = shown; }
    bool showPopNotice() const { return showPopNotice_; }
    void setShowPopNotice(bool shown) { showPopNotice_ = shown; }
    void setRecommandWingmanPoped(bool shown) { recommandWingmanPoped_ = shown; }
    std::string getNoticeString() const { return noticeString_; }
    void setNoticeString(const std::string& text) { noticeString_ = text; }

    /// Takes the pop code from the control keys that the server has sent.
    void initControlKeys();
    /// How often the free-gold offer opens by itself: 0 never, 1 on every fifth visit, 2 on every visit.
    int getPopCode() const { return popCode_; }

    // The outcome of the battle that has just ended.
    int battleScore = 0;
    float battleTime = 0;
    int battleHpPercent = 0;

private:
    using Counter = EncodeValue<int>;

    friend UserData& engine::immortal<UserData>();
    UserData() { initData(); }
    void initData();

    /// Shows a message in a dialog over every screen once a scene stands, until the player closes it; see
    /// `showNotices`.
    void tellPlayer(std::string message);
    /// The scheduler calls this in every frame.
    void showNotices();

    static int valueAt(const IntMap& map, int key);
    /// Whether a stored first day is a day of the calendar, in either of the forms in which it is kept.
    static bool isFirstDayReal(int firstDay);
    /// Shows every saved field to a reader or a writer, with its key and default.
    template <class Archive>
    void visitEntries(Archive& archive);
    /// At a load: credits the time since the stamp.
    void catchUpEnergy();
    /// Credits the time since the stamp that no frame has counted; true when energy rose.
    bool countUnseenTime();
    /// Pays out time that frames did not count, all at once; true when energy rose.
    bool creditTime(double seconds);
    double secondsSinceStamp() const;
    void restartEnergyClock();
    /// Before a save: the energy and its countdown then hold for now, and the next start counts from here.
    void stampEnergy();
    bool buyEnergy(int points);
    bool spendGold(int price);
    bool spendGoldOrLog(int price);
    const IntMap& upgradesOf(int heroId) const;
    template <class Record>
    bool unlock(IntMap& owned, const Record* goods);

    Counter ownGolds_;
    Counter ownNukeNums_;
    Counter ownGuardNums_;
    Counter eneryNum_ = 7;
    float eneryCountTime_ = kSecondsPerEnergy;
    /// The moment from which time away is counted. Energy and its countdown hold for it, plus the time that
    /// frames have counted since.
    int lastAddEnergyTime_ = 0;
    double energySeen_ = 0;

    int currHeroId_ = 0;
    int currWingmanId_ = 0;
    int currWeaponId_ = 0;
    IntMap ownHeros_;
    IntMap ownWingmanData_;
    IntMap ownWeaponData_;
    std::map<int, IntMap> upgradeData_;  ///< Levels by fighter and track.

    int currLevel_ = 0;
    int currBossLevel_ = 0;
    IntMap levelStars_;
    IntMap bossLevelStars_;
    IntMap threeStarRewards_;
    IntMap threeStarBossRewards_;
    GuideMark guideMark_ = GuideMark::NotStarted;
    int tempHighScore_ = 0;

    ThreeInt lastday_;  ///< The first day of the streak.
    ThreeInt lastGetAwardDay_;
    int firstEnterGameDay_ = 0;
    bool isEvaluated_ = false;

    bool musicOn_ = true;
    bool soundOn_ = true;
    bool vibrationOn_ = false;
    bool notificationState_ = false;

    // Not saved.
    /// The first is showing, or is about to.
    std::vector<std::string> notices_;
    engine::Weak<const engine::Object> noticeShown_;
    bool toldUnreadable_ = false;
    bool toldSaveFailure_ = false;
    ThreeInt today_;
    std::string username_;
    std::string musicName_;
    std::string noticeString_;
    GameMode gameMode_ = GameMode::None;
    int clickLevel_ = 1;
    int clickBossLevel_ = 1;
    int planeId_ = 0;
    int tempRank_ = 0;
    int popCode_ = 0;
    int diamondSceneScore_ = 0;
    bool gamePause_ = false;
    bool backFromDiamondScene_ = false;
    bool showPopSign_ = false;
    bool showPopNotice_ = false;
    bool recommandWingmanPoped_ = false;
};

using GameMode = UserData::GameMode;

}  // namespace zorvanta
