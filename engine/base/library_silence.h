#pragma once

#include <cstdio>

namespace engine {

/// While one of these lives, what C libraries print to standard error is dropped. Decoders and sound drivers describe
/// their troubles at length, where the engine reports them in one line or not at all.
class LibrarySilence {
public:
    LibrarySilence() {
        static std::FILE* const nowhere = std::fopen("/dev/null", "we");
        if (nowhere) stderr = nowhere;
    }
    LibrarySilence(const LibrarySilence&) = delete;
    LibrarySilence& operator=(const LibrarySilence&) = delete;
    ~LibrarySilence() { stderr = original_; }

private:
    std::FILE* original_ = stderr;
};

}  // namespace engine
