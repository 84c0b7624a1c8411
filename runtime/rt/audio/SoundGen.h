#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Builds the sound package from its text description (format in
// assets/sound/README.md): each sound is a set of voices (tones, chords,
// noise bursts, melodies) mixed into one 16-bit mono WAV, plus index.json
// naming each id's file and length. Used by the soundgen tool and by tests.
namespace rt::soundgen {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw };
enum class VoiceKind { Tone, Chord, Noise, Melody };

// One note of a melody: frequencies sounding together (none for a rest).
struct Note {
    std::vector<double> freqs;
    double beats = 1;
};

struct Voice {
    VoiceKind kind = VoiceKind::Tone;
    int line = 0;
    Wave wave = Wave::Sine;
    std::vector<double> freqs;  // tone: glide points over its length; chord: the notes
    std::vector<Note> notes;    // melody
    double at = 0, len = 100;   // ms
    double vol = 0.5;
    double attack = 5, decay = 0, sustain = 1, release = 20;  // ms, ms, level, ms
    double vib = 0, depth = 0;                                // vibrato Hz and semitones
    double trem = 0, tdepth = 0.5;                            // tremolo Hz and depth 0..1
    double lowpass = 0, highpass = 0;                         // one-pole filters, Hz (0: off)
    double tempo = 120, legato = 0.9;                         // melody
    int repeat = 1;
    double every = 0;  // ms between repeats
};

struct SoundDef {
    std::string id;
    int line = 0;
    bool loop = false;  // tails past the fixed length wrap to the start; it ends on the sample it begins with
    double len = 0;     // fixed length in ms (0: until the last voice ends)
    std::vector<Voice> voices;
};

// Parses a description; sourceName prefixes error messages ("name:line: ...").
// Returns false with the first error.
bool parse(const std::string& text, const std::string& sourceName, std::vector<SoundDef>& out, std::string& error);

// Mixes a sound to 16-bit samples at kSampleRate.
std::vector<int16_t> render(const SoundDef& sound);

uint32_t lengthMs(size_t samples);

// Writes a mono 16-bit PCM WAV.
bool writeWav(const std::string& path, const std::vector<int16_t>& samples, std::string& error);

// Renders every sound into outDir as <id>.wav and writes outDir/index.json.
bool writePackage(const std::vector<SoundDef>& sounds, const std::string& outDir, std::string& error);

}  // namespace rt::soundgen
