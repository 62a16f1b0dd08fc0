// The floor for launch time and memory: a Java machine and a GL context, and nothing else.

#include <SDL.h>
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>

int main() {
    const auto option = [](const char* text) { return JavaVMOption{const_cast<char*>(text), nullptr}; };
    // -Xrs keeps the machine from taking over signals such as SIGINT and SIGTERM, and
    // -XX:-UsePerfData from creating its memory-mapped statistics file.
    JavaVMOption options[] = {option("-Xmx16m"), option("-XX:+UseSerialGC"), option("-Xrs"),
                              option("-XX:-UsePerfData")};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) return EXIT_FAILURE;

    // SDL_Init reads this variable when it picks the video driver, so it has to be set first.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
    SDL_Init(SDL_INIT_VIDEO);
    // Attributes count only for windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    if (!SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL))) return EXIT_FAILURE;
    std::puts("ready");
}
