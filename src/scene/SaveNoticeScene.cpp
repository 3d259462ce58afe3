#include "scene/SaveNoticeScene.h"

#include "flow/SaveNotice.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scene/UiBuild.h"

namespace pt {

namespace {
// Above everything, the splash screen and the consent panels included: a save can fail
// at any moment of the run.
constexpr int kNoticeSortOrder = 120;
constexpr Vec2 kBottom{0.5f, 0.0f};
// Small, in the strip below the battle's ammunition pill and mode button (and the menus'
// buttons), on every screen.
constexpr Vec2 kNoticeAt{0.0f, 6.0f};
constexpr Vec2 kNoticeSize{1040.0f, 44.0f};
constexpr float kNoticeFontSize = 30.0f;
constexpr Color kWarningAmber = Rgb(0xFFC46B);
}  // namespace

SaveNotice& BuildSaveNotice(World& world, const PrefsStore* prefs) {
    GameObject& canvas = ui::MakeCanvas(world, "SaveNoticeCanvas", kNoticeSortOrder);
    canvas.Get<Canvas>()->ignoreTouches = true;
    SaveNotice& notice = canvas.Add<SaveNotice>();
    notice.prefs = prefs;
    Text& line = ui::MakeText(world, canvas, "SaveNoticeText", RectTransform::Anchored(kBottom, kNoticeAt, kNoticeSize, kBottom),
                              "", kNoticeFontSize, kWarningAmber);
    line.outline = 3.0f;
    notice.noticeGO = &line.gameObject();
    notice.noticeText = &line;
    notice.noticeGO->SetActive(false);
    return notice;
}

}  // namespace pt
