/*
 * Turns the last write errors of the save store and the preferences into one line of text, and
 * shows or hides the notice to match. Nothing is remembered between updates, so the notice goes as
 * soon as both errors are empty.
 */
#include "flow/SaveNotice.h"

#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/ui/Text.h"

namespace pt {

namespace {
// A write error reads "cannot <do> <path>: <reason>"; the line has room for the reason.
std::string Reason(const std::string& error) {
    // The last separator counts, so "cannot write a: b: disk full" gives "disk full"; an error
    // without one is returned whole.
    const std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}
}  // namespace

void SaveNotice::Reflect(FieldVisitor& v) {
    v.Object("noticeGO", noticeGO);
    v.Ref("noticeText", noticeText);
}

std::string SaveNotice::Message(const std::string& saveError, const std::string& prefsError) {
    // When both stores have failed, only the save's error is told.
    const std::string& error = saveError.empty() ? prefsError : saveError;
    return error.empty() ? std::string() : "progress can't be saved: " + Reason(error);
}

void SaveNotice::LateUpdate() {
    const SaveStore* save = LevelManager::qsvFile;
    const std::string message =
        Message(save != nullptr ? save->WriteError() : std::string(), prefs != nullptr ? prefs->WriteError() : std::string());
    if (noticeText != nullptr && !message.empty()) noticeText->text = message;
    Show(noticeGO, !message.empty());
}

}  // namespace pt
