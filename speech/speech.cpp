// The announcements, the Speak menu sentences and the event sounds.
#include "speech/speech.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "settings/settingsrecord.h"

namespace velmor {

namespace {

// How often the place sound waits for the channel before giving up; each wait lasts until
// the sound that holds it ends, so more would only mean a channel that never frees.
constexpr int MaxPlaceWaits = 8;

std::optional<TWavSound> LoadInstalledSound(const std::string& name) {
    const std::string path = FindProgramFile(name);
    std::string bytes;
    // A missing, unreadable or unparsable file ends the same way, as no sound; for "place.wav"
    // that leaves placeSound empty and PlacePiece silent.
    if (path.empty() || !ReadFileBytes(path, bytes)) return std::nullopt;
    return ParseWav(bytes);
}

} // namespace

bool InstalledSoundFile(const std::string& name) {
    return !FindProgramFile(name).empty();
}

TSpeech::TSpeech(std::unique_ptr<TSoundBackend> soundBackend)
    : backend(std::move(soundBackend)), placeSound(LoadInstalledSound("place.wav")) {}

TSpeech::~TSpeech() {
    Shutdown();
}

TVoices TSpeech::Voices() const {
    // The settings and the installed files are looked at again on each call, so a changed voice is
    // heard from the next sentence on.
    return ChooseVoices(SettingsRecord, InstalledSoundFile);
}

void TSpeech::SayMove(const TMoveInfo* move, uint8_t sideThatMoved) {
    if (move == nullptr) return;
    const TSentence words = MoveSentence(*move, sideThatMoved, Voices(), InstalledSoundFile);
    if (!words.empty()) backend->PlayWait(words);
}

void TSpeech::SayState(uint8_t state, uint8_t sideThatMoved, uint8_t winner) {
    const std::string file = StateSound(state, sideThatMoved, winner, Voices());
    // Started without waiting, unlike the words of a move: the caller goes on while the state is
    // still sounding.
    if (!file.empty()) backend->PlayAsync(file);
}

void TSpeech::Announce(const TAnnouncement& announcement, int level) {
    // Stored before the checks below, so SpeakMove1Click can repeat an announcement that made no
    // sound itself.
    last = announcement;
    const int32_t audio = SettingsRecord.AudioType;
    if (shutDown || audio <= 0 || level < 2) return;
    // The number is kept because timers run while PlayWait waits, and one of them may begin
    // another sentence. That raises the counter, the comparison after the move fails, and this
    // call drops its state instead of cutting off the newer sentence.
    const int sentence = ++sentences;
    // 1. The board is painted before the first word.
    backend->ProcessPendingEvents();
    // 2. The full move, for the highest audio level after a move was made.
    if (level >= 3 && audio == 3 && announcement.HasMove) {
        SayMove(&announcement.Move, announcement.SideThatMoved);
        if (sentences != sentence) return;
    }
    // 3. The state: spoken, or a beep for sound effects only.
    const uint8_t state = announcement.State;
    if (state == gsNormal || state == gsMateAnnounced) return;
    if (audio == 2 || audio == 3)
        SayState(state, announcement.SideThatMoved, announcement.Winner);
    else if (audio == 1)
        backend->Beep(announcement.GameOver ? TBeep::Information : TBeep::Default);
}

void TSpeech::SpeakMove(const TMoveInfo* move, uint8_t sideThatMoved) {
    if (shutDown) return;
    // Nothing follows the single sentence here, so the number is not kept; raising it tells an
    // Announce or SpeakMove1Click still waiting to say no more.
    ++sentences;
    SayMove(move, sideThatMoved);
}

void TSpeech::SpeakState(uint8_t state, uint8_t sideThatMoved, uint8_t winner) {
    if (shutDown) return;
    ++sentences;
    SayState(state, sideThatMoved, winner);
}

void TSpeech::SpeakRank(int rank, const TBoardArray& board, uint8_t sideThatMoved) {
    if (shutDown) return;
    ++sentences;
    const TSentence words = RankSentence(rank, board, Voices().Of(sideThatMoved));
    if (!words.empty()) backend->PlayWait(words);
}

void TSpeech::SpeakFile(int file, const TBoardArray& board, uint8_t sideThatMoved) {
    if (shutDown) return;
    ++sentences;
    const TSentence words = FileSentence(file, board, Voices().Of(sideThatMoved));
    if (!words.empty()) backend->PlayWait(words);
}

void TSpeech::SpeakTurn(std::span<const TMoveInfo> legalMoves, uint8_t sideThatMoved) {
    if (shutDown) return;
    ++sentences;
    const uint8_t sideToMove = sideThatMoved == White ? Black : White;
    // The voice belongs to the side that moved, while the words name the other side. No check for
    // an empty sentence is needed, since TurnSentence ends with the side's word in every case.
    backend->PlayWait(TurnSentence(legalMoves, sideToMove, Voices().Of(sideThatMoved)));
}

void TSpeech::SpeakMove1Click() {
    if (shutDown) return;
    const int sentence = ++sentences;
    // A copy, because an Announce that runs while the move is spoken overwrites last. When that
    // announcement is silent it leaves the counter alone, so the comparison below would not notice
    // the change.
    const TAnnouncement said = last;
    if (said.HasMove) SayMove(&said.Move, said.SideThatMoved);
    if (sentences != sentence) return;
    SayState(said.State, said.SideThatMoved, said.Winner);
}

void TSpeech::ClockClick() {
    if (shutDown || SettingsRecord.AutoPress || SettingsRecord.AudioType <= 0) return;
    backend->PlayAsync("click.wav");
}

void TSpeech::PlacePiece() {
    if (shutDown || !placeSound) return;
    // PlayIfFree also returns false for a sound that cannot play, which waiting does not cure, so
    // the count bounds the loop: at most nine tries with eight waits between them.
    for (int waits = 0; !backend->PlayIfFree(*placeSound); ++waits) {
        if (waits == MaxPlaceWaits) return;
        backend->WaitForFreeChannel();
    }
}

void TSpeech::Shutdown() {
    // The destructor calls this too; after an explicit Shutdown the second call stops here and
    // leaves the backend alone.
    if (shutDown) return;
    shutDown = true;
    backend->Stop();
    placeSound.reset();
}

} // namespace velmor
