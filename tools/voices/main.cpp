// velmor-voices OUTPUT_FOLDER WORD_LIST [ESPEAK_NG]
// Writes the event sounds "click.wav", "place.wav" and "ding.wav" and, when espeak-ng is
// given, one file per word and voice: "M" (male) or "F" (female), the word, ".wav", each
// trimmed of the quiet before and after it so the words of a sentence follow closely.
#include "platform/files.h"
#include "speech/wavsound.h"
#include "tools/voices/eventsounds.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

using namespace velmor;

namespace {

struct TVoice {
    char Letter;
    const char* EspeakVoice;
};
constexpr TVoice Voices[] = {{'M', "en-gb+m3"}, {'F', "en-us+f3"}};
// Words per minute: slower than espeak-ng's default, so single words come out clear.
constexpr const char* WordsPerMinute = "150";
// A sample counts as sound from 1% of full scale; a little quiet stays for soft onsets.
constexpr int SilenceThreshold = 330;
constexpr int TrimMarginMs = 12;
// Every word is brought to the same peak so the sentence sounds even.
constexpr int WordPeak = 26000;

using TWordList = std::vector<std::pair<std::string, std::string>>;

bool ReadWordList(const std::string& path, TWordList& words) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) return false;
        words.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return !words.empty();
}

bool WriteSound(const std::string& path, const TWavSound& sound) {
    if (WriteFileAtomically(path, EncodeWav(sound))) return true;
    std::fprintf(stderr, "velmor-voices: cannot write %s\n", path.c_str());
    return false;
}

// Runs espeak-ng with an argument list (no shell) and waits for it.
bool RunEspeak(const std::string& espeak, const char* voice, const std::string& text,
               const std::string& wavPath) {
    std::vector<std::string> args{espeak, "-v", voice, "-s", WordsPerMinute, "-w", wavPath, text};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Normalise(TWavSound& sound) {
    int peak = 0;
    for (int16_t s : sound.Samples) peak = std::max(peak, std::abs(int(s)));
    if (peak == 0) return;
    const double gain = double(WordPeak) / peak;
    for (int16_t& s : sound.Samples) s = int16_t(std::clamp(s * gain, -32767.0, 32767.0));
}

bool MakeWord(const std::string& espeak, const TVoice& voice, const std::string& word,
              const std::string& text, const std::string& folder) {
    // 1. espeak-ng speaks the text into a scratch file.
    const std::string scratch = folder + ".voices-" + std::to_string(getpid()) + ".wav";
    const bool spoken = RunEspeak(espeak, voice.EspeakVoice, text, scratch);
    std::string bytes;
    const bool read = spoken && ReadFileBytes(scratch, bytes);
    std::remove(scratch.c_str());
    // 2. The sound at the speech rate, without its quiet ends, at the common peak.
    std::optional<TWavSound> sound = read ? ParseWav(bytes) : std::nullopt;
    if (!sound) {
        std::fprintf(stderr, "velmor-voices: espeak-ng made no sound for \"%s\" (%s)\n",
                     text.c_str(), voice.EspeakVoice);
        return false;
    }
    *sound = Resampled(*sound, SpeechSampleRate);
    TrimSilence(*sound, SilenceThreshold, TrimMarginMs);
    Normalise(*sound);
    // 3. The word file of the voice.
    return WriteSound(folder + voice.Letter + word + ".wav", *sound);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: velmor-voices OUTPUT_FOLDER WORD_LIST [ESPEAK_NG]\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.back() != '/') folder += '/';
    if (!MakeFolders(folder)) {
        std::fprintf(stderr, "velmor-voices: cannot create %s\n", folder.c_str());
        return 1;
    }
    // 1. The event sounds need nothing but our own code.
    if (!WriteSound(folder + "click.wav", SynthesiseClick()) ||
        !WriteSound(folder + "place.wav", SynthesisePlace()) ||
        !WriteSound(folder + "ding.wav", SynthesiseDing()))
        return 1;
    if (argc == 3) return 0;
    // 2. The words of each voice.
    TWordList words;
    if (!ReadWordList(argv[2], words)) {
        std::fprintf(stderr, "velmor-voices: cannot read the word list %s\n", argv[2]);
        return 1;
    }
    for (const TVoice& voice : Voices)
        for (const auto& [word, text] : words)
            if (!MakeWord(argv[3], voice, word, text, folder)) return 1;
    return 0;
}
