#include "scene/ZeploScene.h"

#include "flow/LevelManager.h"
#include "flow/TurnOffZeploCar.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"

namespace pt {

namespace {
// Over the battle and its countdown pill, under the menus.
constexpr int kZeploCarOrder = 24;
// Over the battle and the car, under the post-battle screen.
constexpr int kZeploMenuOrder = 50;
// Any reward offer but the post-battle x2 button's (1) is the car's.
constexpr int kZeploOffer = 2;
// The car's flight: high over the enemy, from beyond one edge of the screen to the other.
constexpr float kCarHeight = 560.0f;
constexpr float kCarOut = 720.0f;
constexpr Vec2 kCarSize{300.0f, 150.0f};
constexpr Vec2 kLabelSize{200.0f, 60.0f};
constexpr Color kZeploDim = Rgb(0x000000, 0.6f);

void BuildCar(World& world, LevelManager& lm) {
    GameObject& canvas = ui::MakeCanvas(world, "ZeploCarCanvas", kZeploCarOrder);
    Button& car = ui::MakeButton(world, canvas, "ZeploCar", RectTransform::At({-kCarOut, kCarHeight}, kCarSize), "zeplo_car", "",
                                 0.0f, &lm, "TappedZeploCarOpenMenu");
    car.pressedSprite.clear();
    GameObject& carObject = car.gameObject();
    // The label turns with the car and back about its own pivot, which sits where its two
    // positions mirror each other: it hangs under the car's tail either way round.
    const float labelPivot = 0.5f - (TurnOffZeploCar::flippedDirPos.x - TurnOffZeploCar::normalDirPos.x) / (2.0f * kLabelSize.x);
    GameObject& label = ui::MakeGroup(world, carObject, "Label",
                                      RectTransform::Anchored({0.5f, 0.5f}, TurnOffZeploCar::normalDirPos, kLabelSize, {labelPivot, 0.5f}));
    Text& x2 = ui::MakeText(world, label, "x2Text", RectTransform::Fill(), "x2 COINS", 40.0f, Rgb(0xFFE27A));
    Text& noAds = ui::MakeText(world, label, "NoAdsText", RectTransform::Fill(), "NO ADS", 40.0f, Rgb(0xB6FFF2));
    for (Text* t : {&x2, &noAds}) t->outline = 3.0f;

    TurnOffZeploCar& turn = carObject.Add<TurnOffZeploCar>();
    turn.jibunGO = &carObject;
    turn.x2TextXform = &label.transform;
    Animator& anim = carObject.Add<Animator>();
    anim.AddClip(clips::ZeploCarFly());
    anim.defaultState = "ZeploCarFly";
    carObject.SetActive(false);

    lm.ZeploCarGO = &carObject;
    lm.ZeploCarx2TextGO = &x2.gameObject();
    lm.ZeploCarNoAdsTextGO = &noAds.gameObject();
}

void BuildMenu(World& world, LevelManager& lm) {
    GameObject& canvas = ui::MakeCanvas(world, "ZeploMenuCamvas", kZeploMenuOrder);
    // The dimmed battle behind takes the taps that miss the panel.
    ui::MakeImage(world, canvas, "Dim", RectTransform::Fill(), "", kZeploDim).raycastTarget = true;
    GameObject& panel = ui::MakeImage(world, canvas, "Panel", RectTransform::At({0, 0}, {880, 1040}), "ui_panel").gameObject();
    // Sized so the longer title, "NO INVOLUNTARY AD", fits one line.
    Text& title = ui::MakeText(world, panel, "Title", RectTransform::At({0, 400}, {820, 110}), "X2 COIN BONUS", 64.0f);
    title.outline = 5.0f;
    Text& subTitle = ui::MakeText(world, panel, "SubTitle", RectTransform::At({0, 290}, {820, 80}), "DOUBLE your coins!", 56.0f);
    Image& picture = ui::MakeImage(world, panel, "Picture", RectTransform::At({0, 40}, {360, 360}), "zeplo_double_coin");
    Button& giveMe = ui::MakeButton(world, panel, "GiveMeButton", RectTransform::At({0, -240}, {760, 150}), "ui_button_green",
                                    "GIVE ME DOUBLE COINS!", 50.0f, &lm, "UserChoseToWatchRewardAd", kZeploOffer);
    ui::MakeButton(world, panel, "NoThankYouButton", RectTransform::At({0, -410}, {520, 110}), "ui_button_red", "NO THANK YOU", 44.0f,
                   &lm, "NoThankYouZeploMenu");
    canvas.SetActive(false);

    lm.ZeploMenuCamvasGO = &canvas;
    lm.zeploMenuCanvasTitleText = &title;
    lm.zeploMenuCanvasSubTitleText = &subTitle;
    lm.zeploMenuCanvasGiveMeText = giveMe.gameObject().children().front()->Get<Text>();
    lm.zeploMenuCanvasImg = &picture;
    lm.zeploMenuCanvasDoubleCoinSprite = "zeplo_double_coin";
    lm.zeploMenuCanvasNoAdSprite = "zeplo_no_ads";
}
}  // namespace

AnimationClip clips::ZeploCarFly() {
    const ZeploCarTimes& t = kZeploCar;
    return ClipBuilder("ZeploCarFly", t.end)
            .Anchored("", {{0.0f, {-kCarOut, kCarHeight}}, {t.turn, {kCarOut, kCarHeight}}, {t.end, {-kCarOut, kCarHeight}}})
            .Euler("", {{0.0f, TurnOffZeploCar::normalDir}, {t.turn - 0.01f, TurnOffZeploCar::normalDir}, {t.turn, TurnOffZeploCar::flippedDir}})
            .Event(0.0f, "NormalTextDir")
            .Event(t.turn, "FlippedTextDir")
            .Event(t.end, "TurnOffJibunGO")
            .Build();
}

void BuildZeploScene(World& world, SceneRefs& refs) {
    BuildCar(world, *refs.levelManager);
    BuildMenu(world, *refs.levelManager);
}

}  // namespace pt
