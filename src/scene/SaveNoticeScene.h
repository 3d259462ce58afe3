#pragma once
// The line at the foot of the screen that tells the player progress can't be saved.
namespace pt {

class World;
class PrefsStore;
class SaveNotice;

SaveNotice& BuildSaveNotice(World& world, const PrefsStore* prefs);

}  // namespace pt
