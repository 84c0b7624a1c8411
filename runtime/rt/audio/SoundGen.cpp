/*
 * Turns a line-based text description of sounds into 16-bit mono WAV files and a JSON index.
 * parse() reads the text line by line, each line either opening a sound or adding a voice to the
 * latest one; the first error is thrown and becomes a message with source name and line. render()
 * mixes a sound's voices into one float buffer, fixes its length, lowers loud peaks and converts
 * to integers. writePackage() renders and writes each sound, then the index. Noise is seeded from
 * the sound's id, so it repeats from run to run.
 */
#include "rt/audio/SoundGen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace rt::soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMaxMs = 60000;  // no single time value beyond a minute
constexpr double kMaxSoundMs = 60000;
constexpr double kPeak = 0.9;  // mixes louder than this are scaled down
constexpr double kSeamMs = 30;  // a loop's end is bent over this long to meet its start

struct ParseError {
    std::string message;
};

[[noreturn]] void fail(const std::string& message) {
    throw ParseError{message};
}

std::vector<std::string> splitWs(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string tok;
    while (in >> tok) out.push_back(tok);
    return out;
}

// The whole text must be a finite number, so "12ms", "nan" and an empty value are refused. Both
// bounds are allowed values.
double number(const std::string& key, const std::string& v, double lo, double hi) {
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    if (v.empty() || end != v.c_str() + v.size() || !std::isfinite(d))
        fail("'" + key + "' needs a number, got '" + v + "'");
    if (d < lo || d > hi) {
        std::ostringstream m;
        m << "'" << key << "' is " << v << ", outside " << lo << ".." << hi;
        fail(m.str());
    }
    return d;
}

// A frequency in Hz ("440") or a note name ("A4", "C#5", "Bb3").
double frequency(const std::string& key, const std::string& v) {
    if (!v.empty() && v[0] >= 'A' && v[0] <= 'G') {
        // Semitones above C within the octave, which is why A and B, first in the alphabet, have
        // the highest values.
        static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        int semis = base[v[0] - 'A'];
        size_t i = 1;
        if (i < v.size() && (v[i] == '#' || v[i] == 'b')) semis += v[i++] == '#' ? 1 : -1;
        // Exactly one octave digit must remain. The length test comes first, so v[i] is not read
        // when the name stops early, as in "C#".
        if (i + 1 != v.size() || v[i] < '0' || v[i] > '8') fail("'" + key + "' has a bad note name '" + v + "'");
        int octave = v[i] - '0';
        // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C#5 gives 12 * 6 + 1 = 73, four semitones
        // higher, about 554 Hz.
        int midi = 12 * (octave + 1) + semis;
        return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    }
    return number(key, v, 20, kSampleRate / 2.0 - 25);
}

// Splits at sep and converts each piece: "C4+E4+G4" gives three values. An empty piece, as in
// "440>", still reaches frequency() and fails there.
std::vector<double> frequencies(const std::string& key, const std::string& v, char sep) {
    std::vector<double> out;
    size_t start = 0;
    while (true) {
        size_t p = v.find(sep, start);
        out.push_back(frequency(key, v.substr(start, p - start)));
        if (out.size() > 64) fail("'" + key + "' lists too many frequencies");
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}

Wave waveNamed(const std::string& v) {
    if (v == "sine") return Wave::Sine;
    if (v == "square") return Wave::Square;
    if (v == "triangle") return Wave::Triangle;
    if (v == "saw") return Wave::Saw;
    fail("unknown wave '" + v + "' (sine, square, triangle, saw)");
}

const std::set<std::string>& keysFor(VoiceKind kind) {
    static const std::set<std::string> common = {"at",   "vol",    "attack",  "decay",    "sustain", "release",
                                                 "trem", "tdepth", "lowpass", "highpass", "repeat",  "every"};
    static const std::map<VoiceKind, std::set<std::string>> extra = {
        {VoiceKind::Tone, {"freq", "len", "wave", "vib", "depth"}},
        {VoiceKind::Chord, {"notes", "len", "wave", "vib", "depth"}},
        {VoiceKind::Noise, {"len"}},
        {VoiceKind::Melody, {"wave", "vib", "depth", "tempo", "legato"}},
    };
    // Each kind's set is filled on first use. The returned reference stays valid because a
    // std::map does not move its entries when others are added.
    static std::map<VoiceKind, std::set<std::string>> all;
    auto& s = all[kind];
    if (s.empty()) {
        s = common;
        s.insert(extra.at(kind).begin(), extra.at(kind).end());
    }
    return s;
}

// Expects a key already accepted by keysFor(); an unlisted one would change nothing. freq= and
// notes= fill the same list, with '>' separating the points of a glide and '+' notes that sound
// together. A repeated key overwrites the earlier value.
void setKey(Voice& v, const std::string& key, const std::string& val) {
    if (key == "at")
        v.at = number(key, val, 0, kMaxMs);
    else if (key == "len")
        v.len = number(key, val, 1, kMaxMs);
    else if (key == "vol")
        v.vol = number(key, val, 0, 1);
    else if (key == "attack")
        v.attack = number(key, val, 0, kMaxMs);
    else if (key == "decay")
        v.decay = number(key, val, 0, kMaxMs);
    else if (key == "sustain")
        v.sustain = number(key, val, 0, 1);
    else if (key == "release")
        v.release = number(key, val, 0, kMaxMs);
    else if (key == "vib")
        v.vib = number(key, val, 0, 50);
    else if (key == "depth")
        v.depth = number(key, val, 0, 12);
    else if (key == "trem")
        v.trem = number(key, val, 0, 100);
    else if (key == "tdepth")
        v.tdepth = number(key, val, 0, 1);
    else if (key == "lowpass")
        v.lowpass = number(key, val, 20, kSampleRate / 2.0);
    else if (key == "highpass")
        v.highpass = number(key, val, 20, kSampleRate / 2.0);
    else if (key == "tempo")
        v.tempo = number(key, val, 20, 2000);
    else if (key == "legato")
        v.legato = number(key, val, 0.05, 1);
    else if (key == "repeat")
        v.repeat = static_cast<int>(number(key, val, 1, 256));
    else if (key == "every")
        v.every = number(key, val, 0, kMaxMs);
    else if (key == "wave")
        v.wave = waveNamed(val);
    else if (key == "freq")
        v.freqs = frequencies(key, val, '>');
    else if (key == "notes")
        v.freqs = frequencies(key, val, '+');
}

std::vector<Note> parseNotes(const std::vector<std::string>& toks) {
    std::vector<Note> notes;
    for (auto& t : toks) {
        size_t slash = t.find('/');
        if (slash == std::string::npos) fail("melody note '" + t + "' needs a length in beats, as in C5/1");
        Note n;
        n.beats = number("beats", t.substr(slash + 1), 0.0625, 64);
        std::string pitch = t.substr(0, slash);
        // A rest keeps its beats but has no frequencies, and render() moves time on without
        // sounding it. "C4+E4/2" is two notes held together for two beats.
        if (pitch != "R") n.freqs = frequencies("note", pitch, '+');
        notes.push_back(std::move(n));
        if (notes.size() > 2048) fail("melody has too many notes");
    }
    if (notes.empty()) fail("melody has no notes after '|'");
    return notes;
}

// The id also becomes the WAV's file name, so a wider character set here would let path separators
// or dots into it.
bool validId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

// End of the last repeat in ms, release included. With at=100, len=50, release=30, repeat=3 and
// every=200 it is 100 + 2 * 200 + 80 = 580. For a melody it is an upper bound, as legato can end
// the last note sooner.
double voiceEnd(const Voice& v) {
    double one = 0;
    if (v.kind == VoiceKind::Melody) {
        double beatMs = 60000.0 / v.tempo;
        for (auto& n : v.notes) one += n.beats * beatMs;
        one += v.release;
    } else {
        one = v.len + v.release;
    }
    return v.at + (v.repeat - 1) * v.every + one;
}

// Handles one non-empty line. firstOfFile is the index in out where the current text's sounds
// begin, while ids are compared with the whole list, so they must be unique across sources too.
void parseLine(const std::vector<std::string>& toks, std::vector<SoundDef>& out, size_t firstOfFile, int line) {
    const std::string& head = toks[0];
    if (head == "sound") {
        if (toks.size() < 2) fail("'sound' needs an id");
        if (!validId(toks[1])) fail("bad sound id '" + toks[1] + "' (capitals, digits and _ only)");
        for (auto& s : out)
            if (s.id == toks[1]) fail("sound '" + toks[1] + "' is described twice");
        SoundDef def;
        def.id = toks[1];
        def.line = line;
        for (size_t i = 2; i < toks.size(); ++i) {
            if (toks[i] == "loop")
                def.loop = true;
            else if (toks[i].rfind("len=", 0) == 0)
                def.len = number("len", toks[i].substr(4), 1, kMaxSoundMs);
            else
                fail("unexpected '" + toks[i] + "' after the sound id (loop, len=MS)");
        }
        // The loop needs a fixed length, because render() folds whatever rings past it back onto
        // the start.
        if (def.loop && def.len <= 0) fail("a looping sound needs len=MS");
        out.push_back(std::move(def));
        return;
    }
    Voice v;
    v.line = line;
    if (head == "tone")
        v.kind = VoiceKind::Tone;
    else if (head == "chord")
        v.kind = VoiceKind::Chord;
    else if (head == "noise")
        v.kind = VoiceKind::Noise;
    else if (head == "melody")
        v.kind = VoiceKind::Melody;
    else
        fail("unknown line kind '" + head + "' (sound, tone, chord, noise, melody)");
    // out may hold sounds from earlier texts; without this test a stray voice line would be added
    // to the last of those.
    if (out.size() <= firstOfFile) fail("'" + head + "' before the first 'sound' line");

    std::vector<std::string> noteToks;
    bool inNotes = false;
    for (size_t i = 1; i < toks.size(); ++i) {
        // Past the bar each word is a note, so keys must come before it.
        if (inNotes) {
            noteToks.push_back(toks[i]);
            continue;
        }
        if (toks[i] == "|") {
            if (v.kind != VoiceKind::Melody) fail("only a melody takes notes after '|'");
            inNotes = true;
            continue;
        }
        size_t eq = toks[i].find('=');
        if (eq == std::string::npos || eq == 0) fail("expected key=value, got '" + toks[i] + "'");
        std::string key = toks[i].substr(0, eq);
        if (!keysFor(v.kind).count(key)) fail("'" + head + "' has no key '" + key + "'");
        setKey(v, key, toks[i].substr(eq + 1));
    }
    if (v.kind == VoiceKind::Tone && v.freqs.empty()) fail("tone needs freq=");
    if (v.kind == VoiceKind::Chord && v.freqs.size() < 2) fail("chord needs notes=N+N[+N...]");
    if (v.kind == VoiceKind::Melody) {
        if (!inNotes) fail("melody needs '| notes...'");
        v.notes = parseNotes(noteToks);
    }
    if (v.repeat > 1 && v.every <= 0) fail("repeat needs every=MS");
    // This limit also bounds the buffer that render() allocates for the voice.
    if (voiceEnd(v) > kMaxSoundMs) fail("voice lasts beyond 60 s");
    out.back().voices.push_back(std::move(v));
}

// Band-limited oscillator (polyBLEP) so square and saw do not alias harshly.
class Osc {
public:
    // Returns the value at the current phase, then advances it. Phase is the position in the
    // cycle, from 0 up to but not including 1, and dt the part of a cycle each sample covers: 0.01
    // at 100 samples per cycle. Callers keep freq below half the sample rate, so dt stays under
    // 0.5.
    double next(Wave w, double freq) {
        double dt = freq / kSampleRate;
        double t = phase_;
        phase_ += dt;
        if (phase_ >= 1) phase_ -= std::floor(phase_);
        switch (w) {
            case Wave::Sine:
                return std::sin(2 * kPi * t);
            case Wave::Triangle:
                // Starts at +1, reaches -1 in mid-cycle and has corners but no jumps, so it gets
                // no correction.
                return 4 * std::fabs(t - 0.5) - 1;
            case Wave::Saw:
                return 2 * t - 1 - blep(t, dt);
            case Wave::Square: {
                double s = t < 0.5 ? 1 : -1;
                // The square also jumps in mid-cycle; the phase shifted by half a cycle places the
                // second correction on that falling edge.
                double t2 = t + 0.5;
                if (t2 >= 1) t2 -= 1;
                return s + blep(t, dt) - blep(t2, dt);
            }
        }
        return 0;
    }

private:
    // Smooths a jump at the cycle's wrap and is zero beyond one sample from it. It runs from 0 up
    // to +1 just before the wrap and from -1 back to 0 after it. For a saw at t = 0 this gives 0 -
    // 1 + 1 = 0, the middle of the jump.
    static double blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1;
        }
        if (t > 1 - dt) {
            t = (t - 1) / dt;
            return t * t + t + t + 1;
        }
        return 0;
    }
    double phase_ = 0;
};

// One-pole low-pass followed by a high-pass, which is the signal minus its own low-passed copy. A
// cutoff of 0 turns a stage off. Both start from rest and carry state between samples, so each
// segment needs its own object and must feed it in order.
class Filters {
public:
    Filters(double lowpass, double highpass)
        : lpA_(lowpass > 0 ? 1 - std::exp(-2 * kPi * lowpass / kSampleRate) : 0),
          hpA_(highpass > 0 ? 1 - std::exp(-2 * kPi * highpass / kSampleRate) : 0) {}
    double apply(double x) {
        if (lpA_ > 0) x = lp_ += lpA_ * (x - lp_);
        if (hpA_ > 0) {
            hp_ += hpA_ * (x - hp_);
            x -= hp_;
        }
        return x;
    }

private:
    double lpA_, hpA_;
    double lp_ = 0, hp_ = 0;
};

// Loudness at t ms: rise to 1, fall to the sustain level, hold, then a straight release. With
// attack 10, decay 20, sustain 0.5, held 100 and release 50, it is 0.5 at t=5, 0.75 at t=20 and
// 0.25 at t=125. A zero attack or decay skips its branch, so nothing is divided by zero.
double envelope(const Voice& v, double t, double held) {
    auto before = [&](double u) {
        if (u < v.attack) return u / v.attack;
        u -= v.attack;
        if (u < v.decay) return 1 + (v.sustain - 1) * (u / v.decay);
        return v.sustain;
    };
    if (t < held) return before(t);
    if (v.release <= 0) return 0;
    double r = 1 - (t - held) / v.release;
    // The release starts from the level reached at held, so a note let go during its attack does
    // not jump.
    return r > 0 ? before(held) * r : 0;
}

// Xorshift noise between -1 and 1. A state of 0 would stay 0 forever, so the seed must not be 0.
struct Rng {
    uint32_t s;
    double next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s / 4294967295.0) * 2 - 1;
    }
};

size_t toSamples(double ms) {
    return static_cast<size_t>(std::llround(ms * kSampleRate / 1000.0));
}

// One sounding segment: a glide over `glide` points (tone) or a sum of fixed
// frequencies (chord, melody note); no frequencies means noise.
void renderSegment(std::vector<float>& buf, const Voice& v, double startMs, double held,
                   const std::vector<double>& freqs, bool glide, Rng& rng) {
    size_t start = toSamples(startMs);
    size_t count = toSamples(held + v.release);
    // The buffer only grows, and segments are added into it, so overlapping voices and release
    // tails mix.
    if (buf.size() < start + count) buf.resize(start + count, 0.f);
    size_t oscCount = glide ? 1 : std::max<size_t>(freqs.size(), 1);
    std::vector<Osc> oscs(oscCount);
    Filters filters(v.lowpass, v.highpass);
    // Divides by the square root of the note count, so more notes get louder only slowly: four
    // notes play at half gain each.
    double gain = v.vol / std::sqrt(static_cast<double>(oscCount));
    for (size_t i = 0; i < count; ++i) {
        double t = i * 1000.0 / kSampleRate;
        double env = envelope(v, t, held);
        double x = 0;
        if (freqs.empty()) {
            x = rng.next();
        } else {
            // Vibrato swings the pitch by depth semitones either way: a depth of 12 ranges from
            // half to double the frequency.
            double bend = v.vib > 0 ? std::pow(2.0, v.depth / 12 * std::sin(2 * kPi * v.vib * t / 1000)) : 1;
            if (glide) {
                double f = freqs[0];
                if (freqs.size() > 1) {
                    // Finds the place among the glide points: with three points and t at 75% of
                    // held, u is 1.5, halfway from the second to the third. The clamp keeps the
                    // last pitch through the release, and the cap on k keeps k + 1 within the
                    // list.
                    double u = std::clamp(t / held, 0.0, 1.0) * (freqs.size() - 1);
                    size_t k = std::min(static_cast<size_t>(u), freqs.size() - 2);
                    // Interpolates by ratio, so the pitch moves evenly to the ear: halfway from
                    // 440 to 880 Hz is about 622, not 660.
                    f = freqs[k] * std::pow(freqs[k + 1] / freqs[k], u - k);
                }
                x = oscs[0].next(v.wave, std::min(f * bend, kSampleRate / 2.0 - 25));
            } else {
                for (size_t k = 0; k < freqs.size(); ++k)
                    x += oscs[k].next(v.wave, std::min(freqs[k] * bend, kSampleRate / 2.0 - 25));
            }
        }
        // Tremolo starts at full level and dips to 1 - tdepth in the middle of its period: a
        // tdepth of 0.4 swings between 1 and 0.6.
        if (v.trem > 0) env *= 1 - v.tdepth * 0.5 * (1 - std::cos(2 * kPi * v.trem * t / 1000));
        // The envelope is applied after the filters, so what they still hold cannot sound past the
        // release.
        buf[start + i] += static_cast<float>(filters.apply(x) * env * gain);
    }
}

// Whatever starts or stops sharply at a loop's join (a drone without a fade, a
// filter starting from rest, noise), the loop ends on the sample it begins
// with: its last samples bend smoothly (a raised cosine) by the gap.
void closeSeam(std::vector<float>& buf) {
    const size_t n = buf.size();
    if (n < 2) return;
    // Capped at n - 1 so that the first sample, the target of the bend, is not changed itself.
    const size_t m = std::min(n - 1, toSamples(kSeamMs));
    const double gap = static_cast<double>(buf[0]) - buf[n - 1];
    for (size_t i = 0; i < m; ++i) {
        // The weight reaches exactly 1 on the last sample. With a first sample of 0.2 and a last
        // of -0.1 the gap is 0.3, and the end is lifted to 0.2.
        double w = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i + 1) / static_cast<double>(m));
        buf[n - m + i] += static_cast<float>(gap * w);
    }
}

uint32_t hashId(const std::string& id) {
    uint32_t h = 2166136261u;
    for (char c : id) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // Avoids 0, on which the noise generator would be stuck.
    return h ? h : 1;
}

}  // namespace

// Appends to out, so several texts can be gathered in one list. On false, out keeps the sounds
// read before the error.
bool parse(const std::string& text, const std::string& sourceName, std::vector<SoundDef>& out, std::string& error) {
    size_t firstOfFile = out.size();
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    try {
        while (std::getline(in, raw)) {
            ++line;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            auto toks = splitWs(raw);
            // A '#' starts a comment only at the first word; elsewhere it can be part of a note
            // such as C#5.
            if (toks.empty() || toks[0][0] == '#') continue;
            parseLine(toks, out, firstOfFile, line);
        }
        for (size_t i = firstOfFile; i < out.size(); ++i) {
            if (out[i].voices.empty()) {
                // Points the error at the sound's own line instead of the last one read.
                line = out[i].line;
                fail("sound '" + out[i].id + "' has no voices");
            }
        }
    } catch (const ParseError& e) {
        error = sourceName + ":" + std::to_string(line) + ": " + e.message;
        return false;
    }
    return true;
}

std::vector<int16_t> render(const SoundDef& sound) {
    std::vector<float> buf;
    // One generator serves the whole sound, so repeats of a noise voice differ, and adding a noise
    // voice changes those after it.
    Rng rng{hashId(sound.id)};
    for (const Voice& v : sound.voices) {
        for (int r = 0; r < v.repeat; ++r) {
            double at = v.at + r * v.every;
            switch (v.kind) {
                case VoiceKind::Tone:
                    renderSegment(buf, v, at, v.len, v.freqs, true, rng);
                    break;
                case VoiceKind::Chord:
                    renderSegment(buf, v, at, v.len, v.freqs, false, rng);
                    break;
                case VoiceKind::Noise:
                    renderSegment(buf, v, at, v.len, {}, false, rng);
                    break;
                case VoiceKind::Melody: {
                    // Legato shortens only the sounding part, not the step to the next note: at
                    // tempo 120 and legato 0.8, a one-beat note is held 400 ms and the next starts
                    // at 500.
                    double beatMs = 60000.0 / v.tempo;
                    double t = at;
                    for (const Note& n : v.notes) {
                        if (!n.freqs.empty())
                            renderSegment(buf, v, t, n.beats * beatMs * v.legato, n.freqs, false, rng);
                        t += n.beats * beatMs;
                    }
                    break;
                }
            }
        }
    }
    if (sound.len > 0) {
        size_t n = std::max<size_t>(toSamples(sound.len), 1);
        // The tail may be longer than the loop, hence the modulo: with n = 100, sample 230 is
        // added to sample 30.
        if (sound.loop) {
            // Tails of notes held over the end ring on into the start.
            for (size_t i = n; i < buf.size(); ++i) buf[i % n] += buf[i];
            buf.resize(n, 0.f);
            closeSeam(buf);
        } else {
            // Cuts or pads to the stated length. The fade then brings the last sample to exactly
            // 0, so a cut note does not click.
            buf.resize(n, 0.f);
            size_t fade = std::min(n, toSamples(5));
            for (size_t i = 0; i < fade; ++i) buf[n - 1 - i] *= static_cast<float>(i) / fade;
        }
    }
    // Measured after the folding, which can raise the peak. Only loud mixes change: a peak of 1.8
    // is halved, while one of 0.5 is left alone.
    float peak = 0;
    for (float s : buf) peak = std::max(peak, std::fabs(s));
    float scale = peak > kPeak ? static_cast<float>(kPeak / peak) : 1.f;
    std::vector<int16_t> out(buf.size());
    for (size_t i = 0; i < buf.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(buf[i] * scale, -1.f, 1.f) * 32767));
    return out;
}

uint32_t lengthMs(size_t samples) {
    // Adds half the rate before dividing, to round to the nearest millisecond; 64 bits keep the
    // product from overflowing.
    return static_cast<uint32_t>((static_cast<uint64_t>(samples) * 1000 + kSampleRate / 2) / kSampleRate);
}

bool writeWav(const std::string& path, const std::vector<int16_t>& samples, std::string& error) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    // Writes the low byte first, as WAV requires, whatever the machine's own byte order.
    auto u32 = [&](uint32_t v) {
        char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
        f.write(b, 4);
    };
    auto u16 = [&](uint16_t v) {
        char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
        f.write(b, 2);
    };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // Counts the bytes after this field: 1000 samples give 2000 data bytes, 2036 here and a file
    // of 2044.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    if (!f) {
        error = "failed writing " + path;
        return false;
    }
    return true;
}

bool writePackage(const std::vector<SoundDef>& sounds, const std::string& outDir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        error = "cannot create " + outDir + ": " + ec.message();
        return false;
    }
    nlohmann::json index = {{"sampleRate", kSampleRate}, {"sounds", nlohmann::json::object()}};
    for (const SoundDef& s : sounds) {
        auto samples = render(s);
        std::string file = s.id + ".wav";
        if (!writeWav((fs::path(outDir) / file).string(), samples, error)) return false;
        index["sounds"][s.id] = {{"file", file}, {"lengthMs", lengthMs(samples.size())}};
    }
    // The index is written last and under another name, then renamed over the old one, so a
    // failure before that leaves the old index in place. The inner block closes the file before
    // the rename.
    fs::path tmp = fs::path(outDir) / "index.json.tmp";
    {
        std::ofstream f(tmp, std::ios::trunc);
        f << index.dump(1) << "\n";
        if (!f) {
            error = "failed writing " + tmp.string();
            return false;
        }
    }
    fs::rename(tmp, fs::path(outDir) / "index.json", ec);
    if (ec) {
        error = "cannot replace index.json: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace rt::soundgen
