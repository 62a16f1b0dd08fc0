/*
 * Posts a job to the engine thread that draws a node tree into an image and writes it as a PNG.
 */
#include "engine/render/snapshot.h"

#include "engine/app/director.h"
#include "engine/base/engine_thread.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace engine {

void saveSnapshot(Ref<Node> root, Size size, const std::string& fileName, std::function<void(bool saved)> done) {
    // The path is built before posting, and the job holds its own copies of the arguments.
    engine_thread::post([root, size, path = files::writablePath() + fileName, done = std::move(done)] {
        Renderer& renderer = director().renderer();
        const bool saved = renderer.drawToImage(size, [&] { root->render(renderer, {}); }).savePng(path);
        if (!saved) log::error("cannot write " + path);
        done(saved);
    });
}

}  // namespace engine
