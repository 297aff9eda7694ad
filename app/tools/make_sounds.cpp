// Writes the game's sound clips (assets/sounds/*.wav): short mono 22050 Hz
// 16-bit effects and one calm music loop, synthesised so that the files are
// reproducible. Every clip is normalised below full scale; effects fade in
// and out over a few milliseconds so that they start and end silent.
//
//   make_sounds <output folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.7;
constexpr double kEdgeFadeSeconds = 0.006;

using Samples = std::vector<double>;

Samples silence(double seconds)
{
    return Samples(static_cast<std::size_t>(seconds * kRate), 0.0);
}

double noteFrequency(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A deterministic white noise source.
class Noise {
public:
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t m_state = 22050u;
};

// One-pole low-pass whose cutoff may change every sample.
class LowPass {
public:
    double operator()(double input, double cutoff)
    {
        double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
        m_value += a * (input - m_value);
        return m_value;
    }

private:
    double m_value = 0.0;
};

// A rise over `attack` seconds, then an exponential decay with time constant `decay`.
double pluckEnvelope(double t, double attack, double decay)
{
    if (t < 0.0)
        return 0.0;
    double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    return rise * std::exp(-std::max(0.0, t - attack) / decay);
}

// A sine whose frequency glides from `from` to `to` over the tone.
void addGlide(Samples& out, double start, double seconds, double from, double to, double amplitude, double decay)
{
    double phase = 0.0;
    auto first = static_cast<std::size_t>(start * kRate);
    auto count = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double frequency = from + (to - from) * (t / seconds);
        phase += 2.0 * kPi * frequency / kRate;
        out[first + i] += amplitude * pluckEnvelope(t, 0.004, decay) * std::sin(phase);
    }
}

// A struck tone with partials (ratio, relative amplitude), like a bell or a marimba bar.
void addStrike(Samples& out, double start, double frequency, double amplitude, double decay,
    const std::vector<std::pair<double, double>>& partials, bool wrap = false)
{
    auto first = static_cast<std::size_t>(start * kRate);
    auto count = static_cast<std::size_t>(decay * 7.0 * kRate);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (wrap)
            at %= out.size();
        else if (at >= out.size())
            break;
        double t = static_cast<double>(i) / kRate;
        double value = 0.0;
        for (auto [ratio, level] : partials)
            value += level * std::exp(-t * ratio * 0.6 / decay) * std::sin(2.0 * kPi * frequency * ratio * t);
        out[at] += amplitude * pluckEnvelope(t, 0.003, 1e9) * value;
    }
}

// Filtered noise shaped by `envelope(t)` with a low-pass cutoff `cutoff(t)`.
void addNoise(Samples& out, double start, double seconds, double amplitude, const std::function<double(double)>& envelope,
    const std::function<double(double)>& cutoff, double highPass)
{
    Noise noise;
    LowPass low;
    LowPass smooth;
    LowPass rumble;
    auto first = static_cast<std::size_t>(start * kRate);
    auto count = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double filtered = smooth(low(noise.next(), cutoff(t)), cutoff(t));
        double band = filtered - rumble(filtered, highPass);
        out[first + i] += amplitude * envelope(t / seconds) * band;
    }
}

// A soft hump over the whole length: 0 at both ends.
double hump(double x, double peakAt)
{
    if (x <= 0.0 || x >= 1.0)
        return 0.0;
    return x < peakAt ? std::sin(0.5 * kPi * x / peakAt) : std::cos(0.5 * kPi * (x - peakAt) / (1.0 - peakAt));
}

void normalise(Samples& samples)
{
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0.0)
        for (double& s : samples)
            s *= kPeak / peak;
}

void fadeEdges(Samples& samples)
{
    auto fade = std::min(samples.size() / 2, static_cast<std::size_t>(kEdgeFadeSeconds * kRate));
    for (std::size_t i = 0; i < fade; ++i) {
        double gain = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fade));
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

void put16(std::ofstream& out, std::uint16_t value)
{
    out.put(static_cast<char>(value & 0xff));
    out.put(static_cast<char>(value >> 8));
}

void put32(std::ofstream& out, std::uint32_t value)
{
    put16(out, static_cast<std::uint16_t>(value & 0xffff));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

bool writeWav(const std::filesystem::path& path, const Samples& samples)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double s : samples)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0))));
    return static_cast<bool>(out);
}

// A page lifted and turned: a breath of paper noise rising in pitch.
Samples pageTurn(bool opening)
{
    Samples out = silence(0.24);
    addNoise(out, 0.0, 0.24, 1.0, [](double x) { return hump(x, 0.35); },
        [opening](double t) { return opening ? 900.0 + 11000.0 * t : 3500.0 - 10000.0 * t; }, 500.0);
    return out;
}

// A small button: a short sine blip gliding up or down.
Samples buttonBlip(bool up)
{
    Samples out = silence(0.12);
    addGlide(out, 0.0, 0.12, up ? 660.0 : 990.0, up ? 990.0 : 660.0, 1.0, 0.035);
    return out;
}

// A folder opened: a paper slide over a soft thump.
Samples folderOpen()
{
    Samples out = silence(0.42);
    addGlide(out, 0.0, 0.12, 110.0, 80.0, 0.8, 0.03);
    addNoise(out, 0.02, 0.38, 0.9, [](double x) { return hump(x, 0.25); },
        [](double t) { return 700.0 + 5000.0 * t; }, 400.0);
    return out;
}

// A rubber stamp pressed on paper: a dull low thump and a short slap.
Samples stamp()
{
    Samples out = silence(0.26);
    addGlide(out, 0.0, 0.26, 130.0, 55.0, 1.0, 0.05);
    addNoise(out, 0.0, 0.03, 0.7, [](double x) { return hump(x, 0.1); }, [](double) { return 2500.0; }, 200.0);
    return out;
}

// Two knocks on a wooden door: the next applicant.
Samples doorKnocks()
{
    Samples out = silence(0.5);
    for (double at : {0.0, 0.17}) {
        addStrike(out, at, 190.0, 0.8, 0.035, {{1.0, 1.0}, {1.9, 0.5}, {3.1, 0.25}});
        addNoise(out, at, 0.025, 0.5, [](double x) { return hump(x, 0.1); }, [](double) { return 1800.0; }, 150.0);
    }
    return out;
}

const std::vector<std::pair<double, double>> kBell {{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.25}, {5.4, 0.08}};
const std::vector<std::pair<double, double>> kBar {{1.0, 1.0}, {4.0, 0.18}, {10.0, 0.04}};

// A three-note chime: the level is done.
Samples chime()
{
    Samples out = silence(1.5);
    const int notes[] {3, 7, 10}; // C6, E6, G6 from A5
    for (int i = 0; i < 3; ++i)
        addStrike(out, 0.13 * i, noteFrequency(12 + notes[i]), 0.6, 0.28, kBell);
    return out;
}

// A rising arpeggio ending on a held major chord: at least one star.
Samples fanfare()
{
    Samples out = silence(1.7);
    const int steps[] {-9, -5, -2, 3}; // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i)
        addStrike(out, 0.11 * i, noteFrequency(steps[i]), 0.55, 0.22, kBar);
    for (int semitone : {-9, -5, -2, 3})
        addStrike(out, 0.5, noteFrequency(semitone), 0.35, 0.35, kBar);
    return out;
}

// Three falling, softening notes: no star this time.
Samples letDown()
{
    Samples out = silence(1.5);
    const int steps[] {-2, -3, -4}; // G4, F#4, F4
    for (int i = 0; i < 3; ++i)
        addGlide(out, 0.3 * i, 0.45, noteFrequency(steps[i] - 12), noteFrequency(steps[i] - 12) * 0.985, 0.8 - 0.15 * i, 0.12);
    addGlide(out, 0.9, 0.6, noteFrequency(-17), noteFrequency(-18), 0.55, 0.25);
    return out;
}

// A calm loop of four soft chords with a few plucked notes; it wraps around
// without a seam because every sound that runs past the end continues at the start.
Samples musicLoop()
{
    constexpr double kChordSeconds = 3.0;
    const std::vector<std::vector<int>> chords {
        {-21, -17, -14, -10}, // Cmaj7
        {-24, -17, -12, -8},  // Am7
        {-28, -19, -16, -12}, // Fmaj7
        {-26, -19, -14, -11}, // G6
    };
    Samples out = silence(kChordSeconds * static_cast<double>(chords.size()));
    const std::size_t length = out.size();
    const auto span = static_cast<std::size_t>((kChordSeconds + 1.0) * kRate);
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const auto first = static_cast<std::size_t>(kChordSeconds * static_cast<double>(c) * kRate);
        for (int semitone : chords[c]) {
            double frequency = noteFrequency(semitone);
            for (std::size_t i = 0; i < span; ++i) {
                double t = static_cast<double>(i) / kRate;
                double envelope = hump(static_cast<double>(i) / static_cast<double>(span), 0.3);
                double tone = std::sin(2.0 * kPi * frequency * t) + 0.25 * std::sin(4.0 * kPi * frequency * t)
                    + 0.1 * std::sin(2.0 * kPi * frequency * 1.003 * t);
                out[(first + i) % length] += 0.12 * envelope * tone;
            }
        }
    }
    const int melody[] {3, 7, 10, 7, 5, 3, 0, 3, 5, 3, 0, -2}; // pentatonic plucks from C5
    for (std::size_t n = 0; n < std::size(melody); ++n)
        addStrike(out, static_cast<double>(n), noteFrequency(melody[n] - 9), 0.18, 0.5, kBar, true);
    // Start on a rising zero crossing, so the first play does not click.
    std::size_t start = 1;
    while (start < length && !(out[start - 1] < 0.0 && out[start] >= 0.0))
        ++start;
    std::rotate(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(start % length), out.end());
    return out;
}

struct Clip {
    const char* file;
    std::function<Samples()> make;
    bool loops;
};

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const Clip clips[] {
        {"in.wav", [] { return pageTurn(true); }, false},
        {"out.wav", [] { return pageTurn(false); }, false},
        {"in_button.wav", [] { return buttonBlip(true); }, false},
        {"out_button.wav", [] { return buttonBlip(false); }, false},
        {"open_document.wav", folderOpen, false},
        {"close_document.wav", stamp, false},
        {"next_case.wav", doorKnocks, false},
        {"finish.wav", chime, false},
        {"win.wav", fanfare, false},
        {"loose.wav", letDown, false},
        {"music_loop.wav", musicLoop, true},
    };
    for (const Clip& clip : clips) {
        Samples samples = clip.make();
        normalise(samples);
        if (!clip.loops)
            fadeEdges(samples);
        if (!writeWav(folder / clip.file, samples)) {
            std::fprintf(stderr, "cannot write %s\n", (folder / clip.file).c_str());
            return 1;
        }
    }
    return 0;
}
