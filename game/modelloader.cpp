// Loading a game file into the game model: the readers' findings turned into the model's
// restart, start position, recorded moves and comments.
#include "game/modelloader.h"

#include "engine/interface.h"
#include "gamefiles/pgn.h"
#include "notation/movelist.h"
#include "platform/text.h"
#include "settings/messages.h"
#include "settings/settingskeys.h"
#include "settings/settingsrecord.h"

namespace velmor {

namespace {

bool PatternInRange(const MovePattern& p) {
    return p.Piece <= Pawn && p.FromFile <= 8 && p.FromRank <= 8 && p.ToFile <= 8 && p.ToRank <= 8;
}

} // namespace

TGameMode LoadingMode(const TSettingsRecord& settings) {
    if (!settings.OpenToEnd) return gmSilent;
    return settings.FastOpen ? gmQuiet : gmReplay;
}

void RewindGame(TGameModel& model, const TLoadHost& host) {
    const GameRecord& record = model.Record();
    while (record.CurrentPly >= record.FirstPly && !host.Closing()) {
        const TGameEntry* entry = record.EntryOfPly(record.CurrentPly);
        if (entry == nullptr) break;
        const TMoveInfo move = entry->Move;
        // The engine refuses only when it has no such move behind it: stop rather than part.
        if (model.TakeBackEngineMove(move)) break;
        model.RetractMove(move);
    }
}

bool LoadPgnText(const GameText& text, TModelLoader& loader, const SelectGame& select) {
    const std::vector<std::string> items = PgnSelectList(text);
    if (items.empty()) return false;
    int picked = 0;
    if (items.size() > 1) {
        picked = select ? select(items) : -1;
        if (picked < 0 || static_cast<size_t>(picked) >= items.size()) return false;
    }
    return LoadPGN(text, static_cast<size_t>(picked), loader);
}

TModelLoader::TModelLoader(TGameModel& gameModel, TLoadHost* loadHost)
    : model(gameModel), host(loadHost ? *loadHost : plainHost) {}

bool TModelLoader::StartGame(const PositionText* setup) {
    // 1. A position that cannot be played never becomes the game: the game in progress, its
    // tags and settings stay as they were. A square or count that does not fit is reported
    // and put right, and the moves still come in.
    PositionText position = setup ? *setup : PositionText{};
    position.Info.State = gsNormal;
    if (setup) {
        for (int refusal;
             (refusal = StartPositionError(position.Board, position.Info, position.FirstPly,
                                           model.Settings().ValidateBoard)) != 0;) {
            // The count is the last thing looked at: one taken as given ends the checks.
            if (refusal == 1003 && position.HalfMovesAsGiven) break;
            Error(refusal, {});
            if (refusal == 1002) {
                position.Info.EpFile = position.Info.EpRank = 0;
            } else if (refusal == 1003) {
                position.Info.HalfMoves = position.FirstPly;
            } else {
                refused = true;
                return false;
            }
        }
    }
    // 2. A new game takes the tags read so far; the settings a file brings count from here,
    // after the restart has had its say about the settings of the game before.
    host.RestartGame(model, position.FirstPly);
    model.Info() = std::move(pendingInfo);
    pendingInfo = TGameInfo{};
    for (const auto& [key, value] : pendingSettings)
        if (ReadGameSetting(model.Settings(), key, value)) settingsRead = true;
    pendingSettings.clear();
    if (settingsRead) UpgradeSettings(model.Settings());
    // 3. The start position: the one read, or the standard one.
    const bool playable =
        setup ? host.InitGame(model, &position.Board, &position.Info, position.HalfMovesAsGiven)
              : host.InitGame(model, nullptr, nullptr, false);
    started = playable;
    if (!playable) return false;
    // 4. The moves follow in the loading mode; Stop may cut a replay short.
    host.StopEnabled(true);
    model.SetGameMode(LoadingMode(model.Settings()));
    return true;
}

void TModelLoader::Tag(std::string_view name, std::string_view value) {
    TGameInfo& info = started ? model.Info() : pendingInfo;
    const int field = GameInfoTagOf(name);
    if (field >= 0)
        info.Texts[static_cast<size_t>(field)] = std::string(value);
    else if (EqualsNoCase(name, "Result"))
        info.Result = std::string(value);
    else
        info.OtherTags.emplace_back(std::string(name), std::string(value));
}

void TModelLoader::StoreComment() {
    if (comments.empty()) return;
    // Both the model and the window's comment box take it: the box is what the recording
    // path stores when the next move is made.
    for (const std::string& comment : comments) model.AddMoreComment(comment);
    comments.clear();
    commentClosed = false;
    host.ShowComment(model.CurrentComment());
}

void TModelLoader::ReplayPause() {
    // A replay shows the game as it was played; its variations go by without pauses.
    if (model.GameMode() == gmReplay && branches.empty())
        host.Pause(model.Settings().MoveDelay * 500);
}

bool TModelLoader::EnterMove(std::string_view typed) {
    const std::string_view text = TrimBlanks(typed);
    if (text.empty()) return true;
    if (!started || host.Closing()) return false;
    // The first move of a variation is one of its own, with the comments before it.
    std::vector<std::string> lead;
    if (leadNext) {
        lead.swap(comments);
        commentClosed = false;
        model.SetNewLineNext(true);
        leadNext = false;
    }
    StoreComment();
    const bool entered = model.EnterMoveText(std::string(text)) == TEntryResult::erEntered;
    model.SetNewLineNext(false);
    if (!entered) return false;
    for (const std::string& comment : lead) model.AddLeadComment(comment);
    ReplayPause();
    return !host.Closing();
}

bool TModelLoader::StartVariation() {
    const GameRecord& record = model.Record();
    const TGameEntry* replaced = record.EntryOfPly(record.CurrentPly);
    // A variation needs a move to stand for: one that opens before the first move of the
    // variation around it has none.
    if (!started || host.Closing() || replaced == nullptr || leadNext) return false;
    StoreComment();
    const uint32_t id = replaced->Id;
    if (!model.UndoMove()) return false;
    branches.push_back(id);
    leadNext = true;
    return true;
}

void TModelLoader::EndVariation() {
    if (branches.empty()) return;
    // An empty variation's comments go with the move it stood beside.
    if (!leadNext) StoreComment();
    leadNext = false;
    model.JumpToNode(branches.back());
    branches.pop_back();
}

void TModelLoader::Nag(int nag) {
    if (started) model.AddNag(nag);
}

bool TModelLoader::EnterPattern(const MovePattern& pattern) {
    if (!started || host.Closing() || !PatternInRange(pattern)) return false;
    StoreComment();
    if (!model.PlayMove(PatternMove(pattern))) return false;
    ReplayPause();
    return true;
}

void TModelLoader::AddComment(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return;
    if (comments.empty() || commentClosed)
        comments.emplace_back(text);
    else
        comments.back().append(" ").append(text);
    commentClosed = false;
}

bool TModelLoader::IsNextMoveNumber(std::string_view word) const {
    return TurnIsPly(model.Record(), word);
}

bool TModelLoader::GameOver() const {
    return model.GameOver() || host.Closing();
}

void TModelLoader::Clocks(double whiteTime, double blackTime) {
    host.Clocks(whiteTime, blackTime);
}

void TModelLoader::Rotated(bool rotated) {
    host.Rotated(rotated);
}

void TModelLoader::Setting(std::string_view key, std::string_view value) {
    pendingSettings.emplace_back(std::string(key), std::string(value));
}

void TModelLoader::Demo() {
    if (started) model.SetGameMode(gmReplay);
}

void TModelLoader::Error(int number, const std::string& argument) {
    errors.emplace_back(number, argument);
    // A damaged file repeats its fault record after record: the first of each kind is shown,
    // the rest only counted for the summary at the end of the load.
    if (!shownNumbers.insert(number).second) {
        ++skippedAfterShown;
        return;
    }
    host.BeforeMessage();
    if (argument.empty())
        ShowError(number);
    else
        ShowError(number, argument);
}

void TModelLoader::EndGame() {
    if (skippedAfterShown > 0) {
        host.BeforeMessage();
        ShowError(1075, skippedAfterShown);
        skippedAfterShown = 0;
    }
    // The last comment read belongs to the last move; the box keeps showing it.
    commentBox.clear();
    if (!started || comments.empty()) return;
    StoreComment();
    commentBox = model.CurrentComment();
}

void TModelLoader::FinishLoad() {
    if (refused) return;
    model.SetGameModified(false);
    if (model.GameMode() == gmSilent) RewindGame(model, host);
    model.SetGameMode(gmStopped);
    host.StopEnabled(false);
}

} // namespace velmor
