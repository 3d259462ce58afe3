#pragma once
// The real game at a chosen stage with a chosen gem total, in the menus after a lost
// battle, with the three skill shops and the tabs that show them.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "platform/SaveStore.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "scene/SceneClips.h"
#include "shop/skills/BonusSkillSRManager.h"
#include "shop/skills/PlanetDefSRManager.h"
#include "shop/skills/WeaponSkilSRManager.h"
#include "shop/weapons/ResetPanelManager.h"
#include "shop/weapons/TopMenuManager.h"
#include "state/SaveKeys.h"
#include "support/TestGame.h"

namespace pt::test {

struct SkillShopFixture : TestGame {
    // Starts at `stage` with `gems`; `more` writes anything else into the save file first.
    explicit SkillShopFixture(int32_t stage, int32_t gems, const std::function<void(SaveStore&)>& more = {})
        : TestGame(TestGame::NotStarted{}) {
        {
            SaveStore seed = SaveStore::Open(dir.path() / "myFile.qsv");
            seed.SaveInt(kLMCurrentLVLINT, stage);
            seed.SaveInt(kTotalGemCount, gems);
            if (more) more(seed);
            EXPECT_TRUE(seed.Sync());
        }
        Start();
        PastSplash();
    }
    void PastSplash() { Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3); }

    BonusSkillSRManager& bonus() { return Get<BonusSkillSRManager>("BonusSkillSRManager"); }
    WeaponSkilSRManager& weaponSkills() { return Get<WeaponSkilSRManager>("WeaponSkilSRManager"); }
    PlanetDefSRManager& planetDef() { return Get<PlanetDefSRManager>("PlanetDefSRManager"); }
    TopMenuManager& tabs() { return Get<TopMenuManager>("TopMenuManager"); }
    ResetPanelManager& reset() { return Get<ResetPanelManager>("ResetPanelManager"); }
    int32_t Gems() { return so().TotalGemCountSO; }

    // Loses the battle and collects: the menus with the weapon tab.
    void OpenMenus() {
        ASSERT_TRUE(player().Call("LostBattleScreen"));
        Step();
        GameObject* collect = player().postBattleCollectGO;
        if (!collect->activeSelf()) collect = player().postBattleCollect.PBGroupNormalButtGO;
        ASSERT_TRUE(Click(*collect));
        Step(15);
        ASSERT_EQ(game->Screen(), "menus");
    }
    // Opens a tab as a finger would.
    void OpenTab(Image* icon) {
        ASSERT_TRUE(Click(icon->gameObject()));
        Step();
    }
    // Scrolls a shop's list so `row` is in view.
    void ShowRow(SkillShopModel& shop, int row) {
        shop.jibunScrollRect->SetVerticalNormalizedPosition(1.0f - static_cast<float>(row) / static_cast<float>(shop.RowCount() - 1));
        Step();
    }
    bool Tap(GameObject* element) { return element != nullptr && Click(*element); }
    bool TapIcon(SkillShopModel& shop, int row) { return Tap(&shop.Row(row).iconIMG->gameObject()); }
    bool TapBuy(SkillShopModel& shop, int row) { return Tap(shop.Row(row).buyButtGO); }
    bool TapSecond(SkillShopModel& shop, int row) { return Tap(shop.Row(row).boughtButtGO); }
    // Waits out the purchase's picture change.
    void Settle() { Step(static_cast<int>(SkillShopModel::kChangingSpriteSeconds * 30.0f) + 2); }

    int Plays(std::string_view clip) {
        int n = 0;
        for (const PlayRecord& p : dynamic_cast<RecordingAudioBackend&>(game->audio()).Plays()) n += p.clip == clip ? 1 : 0;
        return n;
    }
    SaveStore OnDisk() { return SaveStore::Open(game->saveFile()); }
};

}  // namespace pt::test
