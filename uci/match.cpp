// The match driver: the handshake with each engine, one game at a time with its clocks and
// its referee, and the score sheet of every game as PGN.
#include "uci/match.h"

#include "engine/interface.h"
#include "gamefiles/fen.h"
#include "notation/movetext.h"
#include "platform/files.h"
#include "platform/ticks.h"
#include "uci/childprocess.h"
#include "uci/coordinatemove.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace velmor {

namespace {

constexpr int HandshakeMs = 10000;
// How long past its clock an engine may be silent before it is given up as lost.
constexpr int64_t SilenceGraceMs = 2000;
// A game this long is drawn.
constexpr int MostPlies = 1000;

struct Player {
    ChildProcess Process;
    std::string Name;
};

// Reads lines until one starts with prefix; false on silence or end of output.
bool ReadUntil(ChildProcess& process, std::string_view prefix, int timeoutMs, std::string& line,
               std::string* name = nullptr) {
    const int64_t deadline = MonotonicMs() + timeoutMs;
    while (
        process.ReadLine(line, static_cast<int>(std::max<int64_t>(1, deadline - MonotonicMs())))) {
        if (name && line.starts_with("id name ")) *name = line.substr(8);
        if (line.starts_with(prefix)) return true;
    }
    return false;
}

bool Ready(ChildProcess& process) {
    std::string line;
    return process.WriteLine("isready") && ReadUntil(process, "readyok", HandshakeMs, line);
}

bool StartPlayer(Player& player, const MatchEngine& engine, std::string& error) {
    std::string line;
    if (!player.Process.Start(engine.Command)) {
        error = "cannot start " + engine.Command[0];
        return false;
    }
    player.Name = engine.Command[0];
    if (!player.Process.WriteLine("uci") ||
        !ReadUntil(player.Process, "uciok", HandshakeMs, line, &player.Name)) {
        error = engine.Command[0] + " does not answer uci";
        return false;
    }
    for (const auto& [name, value] : engine.Options)
        player.Process.WriteLine("setoption name " + name + " value " + value);
    if (!Ready(player.Process)) {
        error = engine.Command[0] + " does not answer isready";
        return false;
    }
    return true;
}

struct GameRecord {
    std::string Fen; // empty for the standard start
    std::vector<std::string> San;
    uint8_t FirstSide = White;
    int FirstMoveNumber = 1;
    std::string Result; // 1-0, 0-1, 1/2-1/2
    std::string Termination;
};

// The standard algebraic text of a coordinate move, played on the referee; empty when the
// move is not legal.
std::string PlayAndName(const std::string& word) {
    TMoveInfo legal[256];
    ListMoves(TMoveInfo{}, legal, 255);
    uint8_t side = GetSideToMove();
    if (word.empty() || !PlayCoordinateMove(word)) return {};
    TMoveInfo played;
    GetLastMove(played);
    SetAmbiguity(played, legal);
    return MoveText(nmStandard, played, side);
}

// Sets the referee on the opening: a FEN, or moves from the standard start, which then
// stand at the head of the game's moves. The position command gives the start.
bool StartOpening(const std::string& opening, GameRecord& game, std::string& positionCommand,
                  std::vector<std::string>& moves) {
    moves.clear();
    positionCommand = "position startpos";
    if (opening.find('/') != std::string::npos) {
        PositionText text = StandardPosition();
        FENBoard(opening, text);
        ResetEngine(&text.Board, &text.Info);
        SetSideToMove(static_cast<uint8_t>(text.FirstPly & 1));
        if (!IsPositionValid()) return false;
        game.Fen = BoardFEN(text.Board, text.Info, text.FirstPly & 1, text.FirstPly / 2 + 1);
        positionCommand = "position fen " + game.Fen;
        game.FirstSide = static_cast<uint8_t>(text.FirstPly & 1);
        game.FirstMoveNumber = text.FirstPly / 2 + 1;
        return true;
    }
    ResetEngine(nullptr, nullptr);
    SetSideToMove(White);
    std::istringstream words(opening);
    std::string word;
    while (words >> word) {
        std::string san = PlayAndName(word);
        if (san.empty()) return false;
        moves.push_back(word);
        game.San.push_back(san);
    }
    return true;
}

void Decide(GameRecord& game, std::string result, std::string termination) {
    game.Result = std::move(result);
    game.Termination = std::move(termination);
}

// The move of a bestmove line ("bestmove e2e4 ponder e7e5"); empty when there is none.
std::string BestMoveWord(const std::string& line) {
    std::size_t start = line.find_first_not_of(' ', 8);
    if (start == std::string::npos) return {};
    return line.substr(start, line.find(' ', start) - start);
}

std::string Winner(uint8_t side) {
    return side == White ? "1-0" : "0-1";
}

// One game; players[0] plays White.
void PlayGame(Player* players[2], const MatchSettings& settings, const std::string& opening,
              GameRecord& game) {
    std::string positionCommand;
    std::vector<std::string> moves;
    if (!StartOpening(opening, game, positionCommand, moves)) {
        return Decide(game, "*", "unplayable opening");
    }
    for (int i = 0; i < 2; ++i) {
        players[i]->Process.WriteLine("ucinewgame");
        Ready(players[i]->Process);
    }
    int64_t clock[2] = {settings.BaseMs, settings.BaseMs};
    for (int ply = 0;; ++ply) {
        // 1. The referee judges the position reached.
        TPositionInfo info;
        GetPositionInfo(info);
        uint8_t side = GetSideToMove();
        switch (info.State) {
        case gsCheckmate: return Decide(game, Winner(side ^ 1), "checkmate");
        case gsStalemate: return Decide(game, "1/2-1/2", "stalemate");
        case gsFiftyMoves: return Decide(game, "1/2-1/2", "fifty moves");
        case gsRepetition: return Decide(game, "1/2-1/2", "repetition");
        case gsNoMaterial: return Decide(game, "1/2-1/2", "no mating material");
        default: break;
        }
        if (ply >= MostPlies) {
            return Decide(game, "1/2-1/2", "too long");
        }
        // 2. The side to move gets the position and its clock.
        Player& mover = *players[side];
        std::string command = positionCommand;
        if (!moves.empty()) {
            command += " moves";
            for (const std::string& m : moves) command += " " + m;
        }
        mover.Process.WriteLine(command);
        std::string go = "go wtime " + std::to_string(clock[White]) + " btime " +
                         std::to_string(clock[Black]) + " winc " +
                         std::to_string(settings.IncrementMs) + " binc " +
                         std::to_string(settings.IncrementMs);
        const int64_t start = MonotonicMs();
        mover.Process.WriteLine(go);
        // 3. Its move, or silence past its clock.
        std::string line;
        bool answered = ReadUntil(
            mover.Process, "bestmove",
            static_cast<int>(std::min<int64_t>(clock[side] + SilenceGraceMs, 1 << 30)), line);
        clock[side] -= MonotonicMs() - start;
        if (!answered || clock[side] < 0) {
            if (!answered) mover.Process.WriteLine("stop");
            return Decide(game, Winner(side ^ 1), "time forfeit");
        }
        clock[side] += settings.IncrementMs;
        // 4. The move must be legal.
        std::string word = BestMoveWord(line);
        std::string san = PlayAndName(word);
        if (san.empty()) {
            return Decide(game, Winner(side ^ 1), "illegal move " + word);
        }
        moves.push_back(word);
        game.San.push_back(san);
    }
}

// Milliseconds as seconds with no more decimals than they need: 1000 "1", 10 "0.01".
std::string SecondsText(int64_t ms) {
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 == 0) return text;
    std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    return text + "." + fraction;
}

std::string PgnText(const GameRecord& game, const std::string& white, const std::string& black,
                    int round, const MatchSettings& settings) {
    auto tag = [](const std::string& name, const std::string& value) {
        std::string escaped;
        for (char c : value) {
            if (c == '"' || c == '\\') escaped += '\\';
            escaped += c;
        }
        return "[" + name + " \"" + escaped + "\"]\n";
    };
    std::string text = tag("Event", "velmor-cli match") + tag("Site", "?") +
                       tag("Date", "????.??.??") + tag("Round", std::to_string(round)) +
                       tag("White", white) + tag("Black", black) + tag("Result", game.Result);
    if (!game.Fen.empty()) text += tag("SetUp", "1") + tag("FEN", game.Fen);
    text +=
        tag("TimeControl", SecondsText(settings.BaseMs) + "+" + SecondsText(settings.IncrementMs));
    text += tag("Termination", game.Termination) + "\n";
    // The moves, wrapped before 80 columns.
    std::string row;
    int number = game.FirstMoveNumber;
    uint8_t side = game.FirstSide;
    auto add = [&](const std::string& word) {
        if (row.size() + word.size() + 1 > 79) {
            text += row + "\n";
            row.clear();
        }
        if (!row.empty()) row += ' ';
        row += word;
    };
    for (std::size_t i = 0; i < game.San.size(); ++i) {
        if (side == White)
            add(std::to_string(number) + ".");
        else if (i == 0)
            add(std::to_string(number) + "...");
        add(game.San[i]);
        if (side == Black) ++number;
        side ^= 1;
    }
    add(game.Result);
    return text + row + "\n\n";
}

} // namespace

bool PlayMatch(const MatchSettings& settings, const std::function<void(const std::string&)>& report,
               MatchScore& score, std::string& error) {
    score = MatchScore{};
    // 1. The referee and the two engines.
    InitEngineTables();
    auto players = std::make_unique<Player[]>(2);
    for (int i = 0; i < 2; ++i)
        if (settings.Engines[i].Command.empty() ||
            !StartPlayer(players[i], settings.Engines[i], error))
            return false;
    std::vector<std::string> openings = settings.Openings;
    if (openings.empty()) openings.emplace_back();
    std::string pgn;
    // 2. The games, in pairs on each opening with colours exchanged.
    for (int g = 0; g < settings.Games; ++g) {
        const std::string& opening = openings[static_cast<std::size_t>(g / 2) % openings.size()];
        bool firstIsWhite = g % 2 == 0;
        Player* inGame[2] = {&players[firstIsWhite ? 0 : 1], &players[firstIsWhite ? 1 : 0]};
        GameRecord game;
        PlayGame(inGame, settings, opening, game);
        bool whiteWon = game.Result == "1-0";
        bool blackWon = game.Result == "0-1";
        if (!whiteWon && !blackWon)
            ++score.Draws;
        else if (whiteWon == firstIsWhite)
            ++score.Wins;
        else
            ++score.Losses;
        report("game " + std::to_string(g + 1) + " " + inGame[0]->Name + " - " + inGame[1]->Name +
               " " + game.Result + " " + game.Termination + " plies " +
               std::to_string(game.San.size()));
        // 3. The score sheets so far, saved after every game.
        if (!settings.PgnPath.empty()) {
            pgn += PgnText(game, inGame[0]->Name, inGame[1]->Name, g + 1, settings);
            if (!WriteFileAtomically(settings.PgnPath, pgn)) {
                error = "cannot write " + settings.PgnPath;
                return false;
            }
        }
    }
    for (int i = 0; i < 2; ++i) {
        players[i].Process.WriteLine("quit");
        players[i].Process.Stop();
    }
    CloseEngine();
    return true;
}

} // namespace velmor
