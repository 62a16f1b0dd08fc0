/*
 * Plays one looping piece of music and up to sixteen effects through SDL_mixer. The state of
 * playback sits in `mixer`, which `open` fills only once the device is open; the other functions
 * test it and otherwise do nothing or report silence. A pause is first recorded as a flag and then
 * carried out by `applyPauses`. An effect is reached by its id, which `channelOf` turns into a
 * channel.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/library_silence.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kForever = -1;
// The groups let a looping effect take over the channel of a short one, but not that of another
// loop.
constexpr int kShortGroup = 0;
constexpr int kLoopingGroup = 1;
/// Leaves room for the music and several effects at once before the sum clips.
constexpr int kEffectVolume = MIX_MAX_VOLUME * 3 / 4;

// Remembers the last effect started on a channel. The record outlives the sound, so whether it
// still plays has to be asked of SDL_mixer.
struct Channel {
    EffectId effect = 0;
    bool paused = false;
};

struct Mixer {
    // Decoded effects by file name, kept until `close`. A null entry marks a file that could not
    // be decoded.
    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    std::array<Channel, kChannels> channels;
    // Raised before use, so the first id is 1 and 0 stays free to mean no effect.
    EffectId lastEffect = 0;
    bool musicPaused = false;
    bool suspended = false;
};

/// Empty without an audio device.
std::optional<Mixer> mixer;
std::function<void(const std::string&)> fileObserver;

// Needs a filled `mixer`. Suspension is combined with the flags and not written into them: music
// with `musicPaused` set is still paused when `suspended` becomes false again.
void applyPauses() {
    mixer->musicPaused || mixer->suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
    for (int index = 0; const Channel& channel : mixer->channels) {
        channel.paused || mixer->suspended ? Mix_Pause(index) : Mix_Resume(index);
        ++index;
    }
}

std::optional<int> channelOf(EffectId effect) {
    // Unused channels carry id 0, so without this test a search for 0 would find one of them.
    if (!mixer || effect == 0) return std::nullopt;
    const auto found = std::ranges::find(mixer->channels, effect, &Channel::effect);
    if (found == mixer->channels.end()) return std::nullopt;
    return static_cast<int>(found - mixer->channels.begin());
}

Mix_Chunk* decodeEffect(const std::string& file) {
    const LibrarySilence silence;
    // The stream stays ours, because the mixer forgets to close one whose format it does not know.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromFile(files::resolve(file).c_str(), "rb"),
                                                                 SDL_RWclose);
    // `false` leaves closing to `stream`; passing true would close it twice.
    return stream ? Mix_LoadWAV_RW(stream.get(), false) : nullptr;
}

Mix_Music* openMusic(const std::string& file) {
    const LibrarySilence silence;
    return Mix_LoadMUS(files::resolve(file).c_str());
}

Mix_Chunk* chunkFor(const std::string& file) {
    // The entry goes in before decoding and stays null on failure, so a bad file is neither read
    // nor reported again here.
    const auto [entry, isNew] = mixer->chunks.try_emplace(file, nullptr, Mix_FreeChunk);
    if (isNew) {
        entry->second.reset(decodeEffect(file));
        if (!entry->second) log::assetError(file, Mix_GetError());
    }
    return entry->second.get();
}

void setMusicPaused(bool paused) {
    if (!mixer) return;
    mixer->musicPaused = paused;
    applyPauses();
}

void setEffectPaused(EffectId effect, bool paused) {
    const auto channel = channelOf(effect);
    if (!channel) return;
    mixer->channels[static_cast<std::size_t>(*channel)].paused = paused;
    applyPauses();
}

}  // namespace

void open() {
    const LibrarySilence silence;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // When the device fails to open, the subsystem is given back and `mixer` stays empty, so
    // `close` will not release it a second time.
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples) != 0) return SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Mix_AllocateChannels(kChannels);
    // -1 addresses every channel that exists, so this has to follow the allocation.
    Mix_Volume(-1, kEffectVolume);
    mixer.emplace();
}

void close() {
    fileObserver = nullptr;
    if (!mixer) return;
    // Frees the chunks and the music while SDL_mixer is still open.
    mixer.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(const std::string& file) {
    // Comes before the device test, so the observer hears of requests on a silent machine too.
    if (fileObserver) fileObserver(file);
    if (!mixer) return;
    // The old music is freed even when the new file fails to open, which leaves silence.
    mixer->music.reset(openMusic(file));
    if (!mixer->music || Mix_PlayMusic(mixer->music.get(), kForever) != 0) log::assetError(file, Mix_GetError());
    // A pause of the previous piece does not carry over, but a suspension still holds the new one.
    setMusicPaused(false);
}

void pauseMusic() {
    setMusicPaused(true);
}

void resumeMusic() {
    setMusicPaused(false);
}

Playback musicPlayback() {
    // SDL_mixer counts paused music as playing, so this test alone cannot tell the two apart.
    if (!mixer || !Mix_PlayingMusic()) return Playback::Stopped;
    return Mix_PausedMusic() ? Playback::Paused : Playback::Playing;
}

// Returns 0 without a device, for a file that cannot be decoded, and when no channel can be had.
EffectId playEffect(const std::string& file, bool loops) {
    if (fileObserver) fileObserver(file);
    Mix_Chunk* chunk = mixer ? chunkFor(file) : nullptr;
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loops ? kForever : 0);
    // A short effect that finds every channel busy is not missed; a looping one would be.
    if (channel < 0 && loops) channel = Mix_PlayChannel(Mix_GroupOldest(kShortGroup), chunk, kForever);
    if (channel < 0) return 0;
    Mix_GroupChannel(channel, loops ? kLoopingGroup : kShortGroup);
    // Overwriting the record retires the id that was here: `channelOf` no longer finds it, and a
    // late stop or pause cannot touch the new sound.
    mixer->channels[static_cast<std::size_t>(channel)] = {++mixer->lastEffect, false};
    return mixer->lastEffect;
}

void pauseEffect(EffectId effect) {
    setEffectPaused(effect, true);
}

void resumeEffect(EffectId effect) {
    setEffectPaused(effect, false);
}

void stopEffect(EffectId effect) {
    if (const auto channel = channelOf(effect)) Mix_HaltChannel(*channel);
}

Playback effectPlayback(EffectId effect) {
    const auto channel = channelOf(effect);
    // An effect that has ended keeps its record until the channel is reused, so finding the
    // channel is not enough.
    if (!channel || !Mix_Playing(*channel)) return Playback::Stopped;
    return Mix_Paused(*channel) ? Playback::Paused : Playback::Playing;
}

void setSuspended(bool suspended) {
    if (!mixer) return;
    mixer->suspended = suspended;
    applyPauses();
}

void setObserver(std::function<void(const std::string&)> observer) {
    fileObserver = std::move(observer);
}

}  // namespace engine::audio
