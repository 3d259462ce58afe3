// The gem shops and the reset driven from outside through the automation console: fields
// named from each skill's stem read back, the handlers are clicked by name through the
// real input path (a release handler too), and a button on a tab not shown says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"
#include "support/RunGame.h"

namespace pt {
namespace {

using nlohmann::json;

json GemStep(int frames) { return {{"op", "step"}, {"frames", frames}}; }
json GemGet(const char* path) { return {{"op", "get"}, {"path", path}}; }
json GemClick(const char* handler) { return {{"op", "click"}, {"handler", handler}}; }

// The checks below read the replies by their position in the script, counted from 0, so adding or
// removing a request means renumbering the checks after it.
TEST(GemsAutomationTest, AScriptBuysAndEquipsALayerLevelsASkillAndResetsForGems) {
    TempFolder folder;
    // An ofstream does not create folders: without this the save would silently not be written and
    // the game would start afresh.
    std::filesystem::create_directories(folder / "data");
    // A hand-written save with just what the script needs: stage 40, 100 gems, and the damage
    // multiplier bought but not levelled. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before the program starts.
    std::ofstream(folder / "data" / "myFile.qsv")
        << R"({"LMCurrentLVLINT":{"__type":"int","value":40},"TotalGemCount":{"__type":"int","value":100},)"
        << R"("BoughtDMGMultSkill":{"__type":"bool","value":true}})";
    // The lost battle is invoked by name, which brings up the menus without playing. The crust is
    // then clicked twice, before and after its tab is opened, so that the first click is refused
    // and the second accepted.
    const std::vector<json> script = {
        {{"op", "ads"}, {"fill", false}},
        GemStep(110),
        GemGet("WeaponSkilSRManager.boughtyellowShieldBool"),
        GemGet("BonusSkillSRManager.boughtdmgMultBool"),
        GemGet("BonusSkillSRManager.DMGMultText.text"),
        GemGet("PlanetDefSRManager.LockedSkillStratopsphereGO"),
        {{"op", "invoke"}, {"handler", "PlayahController.LostBattleScreen"}},
        GemStep(3),
        GemClick("LevelManager.PostBatttleCollectNormalCoin"),
        GemStep(20),
        GemClick("PlanetDefSRManager.BuyingPlanetDefCrustSkill"),  // the weapon tab is up: covered
        GemClick("TopMenuManager.PointerPlanetDefIcon"),
        GemClick("PlanetDefSRManager.BuyingPlanetDefCrustSkill"),
        GemStep(20),
        GemClick("PlanetDefSRManager.EQBlueButtPlanetDefCrustDepressed"),
        GemGet("PlanetDefSRManager.planetDefCrustEQBool"),
        GemGet("PlanetDefSRManager.PlanetDefCrustText.text"),
        GemClick("TopMenuManager.PointerBonusSkillsIcon"),
        GemClick("BonusSkillSRManager.UpgradeBlueButtDMGMult"),
        GemGet("BonusSkillSRManager.DMGMultLVLInt"),
        GemGet("BonusSkillSRManager.upgradeSuccessdmgMultBool"),
        GemClick("ResetPanelManager.ResetLVLGetGem"),
        GemGet("LevelManagerMastahSO.TotalGemCountSO"),
        GemGet("ResetPanelManager.resetingLvlText.text"),
        {{"op", "quit"}},
    };
    std::string input;
    for (const json& request : script) input += request.dump() + "\n";
    const test::GameRun run = test::RunGame(folder, "--automation --seed 7 --data-dir '" + (folder / "data").string() + "'", input);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::vector<json> replies;
    for (const std::string& line : run.Lines()) replies.push_back(json::parse(line));
    // Guards the fixed positions used below; the exit code alone would not show a missing reply.
    ASSERT_EQ(replies.size(), script.size()) << run.out;

    EXPECT_EQ(replies[2].at("value"), true) << "the yellow shield is owned from the start";
    // Unlike the yellow shield, which the save does not mention, this one is true because of the
    // save.
    EXPECT_EQ(replies[3].at("value"), true);
    EXPECT_EQ(replies[4].at("value"), "100") << "the damage multiplier's first upgrade";
    // The save stands at stage 40, short of 45, so the lock is still showing.
    EXPECT_EQ(replies[5].at("value").at("activeInHierarchy"), true) << "the stratosphere opens at stage 45";
    // A refused click is answered with an error and does not end the script; the requests after it
    // are still carried out.
    EXPECT_EQ(replies[10].at("ok"), false);
    EXPECT_NE(replies[10].at("error").get<std::string>().find("hidden"), std::string::npos) << replies[10];
    // The same request as at position 10, accepted now that its tab is up. It costs 20 of the 100
    // gems.
    EXPECT_EQ(replies[12].at("ok"), true) << replies[12];
    EXPECT_EQ(replies[14].at("ok"), true) << replies[14];
    EXPECT_EQ(replies[15].at("value"), true);
    EXPECT_EQ(replies[16].at("value"), "EQUIPPED");
    // The click itself succeeds, since the button was reached; that the purchase was turned down
    // shows only in the level and the success flag that follow.
    EXPECT_EQ(replies[18].at("ok"), true) << replies[18];
    EXPECT_EQ(replies[19].at("value"), 0) << "80 gems are left: the upgrade costs 100";
    EXPECT_EQ(replies[20].at("value"), false);
    // The 80 left after the crust plus the 80 paid by the reset make 160, which also shows that
    // the refused upgrade took nothing.
    EXPECT_EQ(replies[22].at("value"), 80 + 80) << "stage 40 pays 80 gems";
    // The text still names the stage the reset was made from.
    EXPECT_EQ(replies[23].at("value"), "40");
}

}  // namespace
}  // namespace pt
