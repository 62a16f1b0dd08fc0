#pragma once

#include <functional>
#include <string>

/// One piece of music and any number of effects. Without an audio device everything here succeeds in silence.
namespace engine::audio {

/// 0 stands for no effect: it is what a sound that could not be played gets, and it is ignored everywhere.
using EffectId = unsigned;

enum class Playback { Stopped, Playing, Paused };

void open();
void close();

/// Loops, and replaces the music that was playing.
void playMusic(const std::string& file);
void pauseMusic();
void resumeMusic();
Playback musicPlayback();

EffectId playEffect(const std::string& file, bool loops = false);
void pauseEffect(EffectId effect);
void resumeEffect(EffectId effect);
void stopEffect(EffectId effect);
Playback effectPlayback(EffectId effect);

/// Holds all sound while the application is in the background. What the game itself has paused stays paused after.
void setSuspended(bool suspended);

/// Tells `observer` the file of every effect and piece of music that is asked for.
void setObserver(std::function<void(const std::string& file)> observer);

}  // namespace engine::audio
