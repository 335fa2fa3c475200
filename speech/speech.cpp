// The announcements, the Speak menu sentences and the event sounds.
#include "speech/speech.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "settings/settingsrecord.h"

namespace velmor {

namespace {

// A file that is not installed, one that cannot be read and one that is not a WAV all end as the
// same empty result, so callers need only test the optional.
std::optional<TWavSound> LoadInstalledSound(const std::string& name) {
    const std::string path = FindProgramFile(name);
    std::string bytes;
    if (path.empty() || !ReadFileBytes(path, bytes)) return std::nullopt;
    return ParseWav(bytes);
}

} // namespace

bool InstalledSoundFile(const std::string& name) {
    return !FindProgramFile(name).empty();
}

// Keeps a reference to the settings, not a copy, so the record must outlive this object. The
// backend is used without a null check and must be given.
TSpeech::TSpeech(const TSettingsRecord& audioSettings, std::unique_ptr<TSoundBackend> soundBackend)
    : settings(audioSettings), backend(std::move(soundBackend)),
      placeSound(LoadInstalledSound("place.wav")) {}

TSpeech::~TSpeech() {
    Shutdown();
}

// Chosen afresh on each call, so a changed voice setting takes effect with the next sentence.
TVoices TSpeech::Voices() const {
    return ChooseVoices(settings, InstalledSoundFile);
}

// Does not look at shutDown; the public methods check it before calling here.
void TSpeech::SayMove(const TMoveInfo* move, uint8_t sideThatMoved) {
    if (move == nullptr) return;
    const TSentence words = MoveSentence(*move, sideThatMoved, Voices(), InstalledSoundFile);
    if (!words.empty()) backend->PlaySentence(words);
}

void TSpeech::SayState(uint8_t state, uint8_t sideThatMoved, uint8_t winner) {
    const std::string file = StateSound(state, sideThatMoved, winner, Voices());
    if (!file.empty()) backend->PlayAsync(file);
}

void TSpeech::Announce(const TAnnouncement& announcement, int level) {
    // Stored ahead of the checks, so a move reported at level 0 or with sound off can still be
    // repeated by SpeakMove1Click.
    last = announcement;
    const int32_t audio = settings.AudioType;
    if (shutDown || audio <= 0 || level < 2) return;
    // 1. The full move, for the highest audio level after a move was made.
    if (level >= 3 && audio == 3 && announcement.HasMove)
        SayMove(&announcement.Move, announcement.SideThatMoved);
    // 2. The state, after the move: spoken, or a beep for sound effects only.
    const uint8_t state = announcement.State;
    // Leaves before the beep as well: with AudioType 1 an ordinary move makes no sound here.
    if (state == gsNormal || state == gsMateAnnounced) return;
    if (audio == 2 || audio == 3)
        SayState(state, announcement.SideThatMoved, announcement.Winner);
    else if (audio == 1)
        backend->Beep(announcement.GameOver ? TBeep::Information : TBeep::Default);
}

// Level 3 lets the move be spoken, but AudioType still decides, unlike in SpeakMove1Click. Before
// the first report the defaults hold no move and gsNormal, so nothing sounds.
void TSpeech::AnnounceLast() {
    const TAnnouncement said = last;
    Announce(said, 3);
}

void TSpeech::SpeakMove(const TMoveInfo* move, uint8_t sideThatMoved) {
    if (shutDown) return;
    SayMove(move, sideThatMoved);
}

void TSpeech::SpeakState(uint8_t state, uint8_t sideThatMoved, uint8_t winner) {
    if (shutDown) return;
    SayState(state, sideThatMoved, winner);
}

void TSpeech::SpeakRank(int rank, const TBoardArray& board, uint8_t sideThatMoved) {
    if (shutDown) return;
    const TSentence words = RankSentence(rank, board, Voices().Of(sideThatMoved));
    if (!words.empty()) backend->PlaySentence(words);
}

void TSpeech::SpeakFile(int file, const TBoardArray& board, uint8_t sideThatMoved) {
    if (shutDown) return;
    const TSentence words = FileSentence(file, board, Voices().Of(sideThatMoved));
    if (!words.empty()) backend->PlaySentence(words);
}

void TSpeech::SpeakTurn(std::span<const TMoveInfo> legalMoves, uint8_t sideThatMoved) {
    if (shutDown) return;
    // The moves belong to the opponent, the voice to the side that moved: after White's move,
    // Black's moves are told in White's voice.
    const uint8_t sideToMove = sideThatMoved == White ? Black : White;
    backend->PlaySentence(TurnSentence(legalMoves, sideToMove, Voices().Of(sideThatMoved)));
}

void TSpeech::SpeakMove1Click() {
    if (shutDown) return;
    const TAnnouncement said = last;
    if (said.HasMove) SayMove(&said.Move, said.SideThatMoved);
    SayState(said.State, said.SideThatMoved, said.Winner);
}

void TSpeech::ClockClick() {
    if (shutDown || settings.AutoPress || settings.AudioType <= 0) return;
    backend->PlayAsync("click.wav");
}

void TSpeech::PlacePiece() {
    // Without this test an empty optional would be dereferenced below.
    if (shutDown || !placeSound) return;
    backend->PlayWhenFree(*placeSound);
}

bool TSpeech::Speaking() const {
    return !shutDown && backend->Playing();
}

void TSpeech::Silence() {
    if (!shutDown) backend->Stop();
}

// The flag makes a second call do nothing, so the destructor may follow an explicit Shutdown and
// the backend is closed once.
void TSpeech::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    backend->Close();
    placeSound.reset();
}

} // namespace velmor
