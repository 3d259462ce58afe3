#include "app/ScreenshotRunner.h"

#include "platform/RectTransform.h"
#include "platform/World.h"
#include "render/Renderer.h"
#include "scene/Game.h"

namespace pt {

int ScreenshotRunner::Run(int frames, const std::filesystem::path& file) {
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(
        static_cast<int>(kCanvasReferenceSize.x), static_cast<int>(kCanvasReferenceSize.y), software_);
    renderer->SetSprites(game_.sprites());
    renderer->SetAdNetwork(&game_.ads());
    // Only the frame that is saved is drawn.
    for (int i = 1; i < frames; ++i) game_.Frame(frameDt_);
    game_.world().AttachRenderer(renderer.get());
    game_.Frame(frameDt_);
    game_.world().AttachRenderer(nullptr);
    // SavePng tells why on stderr.
    return renderer->SavePng(file) ? 0 : 1;
}

}  // namespace pt
