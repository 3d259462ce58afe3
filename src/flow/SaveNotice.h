#pragma once
// A small line at the foot of the screen while progress or settings cannot reach the
// disk ("progress can't be saved: No space left on device"). The game plays on and the
// stores try again at their next write; the line goes once a write works again.
#include <string>

#include "platform/Component.h"

namespace pt {

class PrefsStore;
class Text;

class SaveNotice : public Component {
public:
    std::string_view TypeName() const override { return "SaveNotice"; }
    void Reflect(FieldVisitor& v) override;
    void LateUpdate() override;

    // What the line says for the stores' last write errors; empty when both wrote.
    static std::string Message(const std::string& saveError, const std::string& prefsError);

    // --- scene references --- (the save store is the flow manager's, opened at its creation)
    const PrefsStore* prefs = nullptr;
    GameObject* noticeGO = nullptr;
    Text* noticeText = nullptr;
};

}  // namespace pt
