#pragma once
// A scroll list shows its content only inside its viewport: whatever of the content lies
// outside is neither drawn nor touched (a cell scrolled out of view takes no tap). The
// renderer and the world's hit test both honour it, for every list that says so here.
namespace pt {

class GameObject;

class ScrollClip {
public:
    virtual ~ScrollClip() = default;
    // The moving content (nullptr: nothing is clipped), and the window it shows through.
    // The content lies under the list's own object, as lists are built; it is clipped
    // wherever it sits below it.
    virtual const GameObject* clippedContent() const = 0;
    virtual const GameObject& clipViewport() const = 0;
};

}  // namespace pt
