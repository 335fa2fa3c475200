// The settings record: every user preference, its defaults and presets, and loading and
// saving it through the settings file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "settings/settingsfile.h"

namespace velmor {

constexpr int32_t SettingsVersion = 35;
// The ratings the built-in engine can be asked to play at (the engine's strength table
// spans the same range), and the one a new settings file starts with.
constexpr int32_t LowestRating = 1000;
constexpr int32_t HighestRating = 1700;
constexpr int32_t DefaultRating = 1350;

// Indexes into TSettingsRecord::Letters.
enum TLetterIndex : uint8_t {
    liWhite,
    liBlack,
    liBlank,
    liKing,
    liQueen,
    liRook,
    liBishop,
    liKnight,
    liPawn,
    LetterCount
};

struct TSettingsRecord {
    // Settings
    int32_t Version = 0;
    int32_t RandSeed = 0;
    bool MainMenu = false;
    bool Debug = false;
    bool AutoPreview = false;
    // The project's web page, opened by the Help menu; only http and https addresses open.
    std::string WebSite;
    // Options: strength
    int32_t TimeLimitType = 0;
    int32_t MinsPerGame = 0;
    int32_t SecsPerTurn = 0;
    int32_t MovesPerHour = 0;
    int32_t SecsInSandclock = 0;
    int32_t UserLimit = 0;
    bool AutoPress = false;
    bool UseOpeningLib = false;
    bool AllowThinkAhead = false;
    bool FreezeCoversBoard = false;
    bool FreezeOnMinimize = false;
    bool AutoPromote = false;
    bool AllowResign = false;
    bool AllowDraw = false;
    bool ValidateBoard = false;
    int32_t SearchDepth = 0;
    // The built-in engine plays at about this rating, in place of the search depth.
    bool PlayAtRating = false;
    int32_t Rating = 0;
    // The engine plays with its strong search instead of the standard one.
    bool StrongSearch = false;
    bool StoreStrength = false;
    // Board: display
    int32_t ShowButtons = 0;
    bool ShowTaken = false;
    bool SortTaken = false;
    bool ShowLabels = false;
    bool ShowPlayers = false;
    int32_t EdgeSize = 0;
    bool ShowStatus = false;
    bool ShowAnalogue = false;
    bool ShowDigital = false;
    bool ShowHundredths = false;
    bool ShowComment = false;
    bool ShowWorking = false;
    bool ShowNarration = false;
    bool ShowECO = false;
    int32_t RefreshRate = 0;
    bool StoreDisplay = false;
    // Board: pieces
    int32_t PieceSet = 0;
    bool ScalePieces = false;
    bool ShowCaptions = false;
    int32_t MoveSpeed = 0;
    bool OpenToEnd = false;
    bool FastOpen = false;
    bool FastUndo = false;
    bool FastRedo = false;
    bool DragPieces = false;
    bool TwoClickMove = false;
    bool MoveCursor = false;
    bool ReduceFlicker = false;
    int32_t MoveDelay = 0;
    bool StorePieces = false;
    // Board: board
    bool ShowAttacks = false;
    bool ShowJeopardies = false;
    bool PieceHints = false;
    bool SquareHints = false;
    bool MoveMarker = false;
    bool ScaleSquares = false;
    int32_t SquareSize = 0;
    int32_t BorderSize = 0;
    int32_t Texture = 0;
    TColor WhiteColor = 0;
    TColor BlackColor = 0;
    TColor AttackColor = 0;
    TColor JeopardyColor = 0;
    TColor MarkerColor = 0;
    bool StoreBoard = false;
    // Text
    std::string Language;
    std::string BoardFont;
    bool BoardFixed = false;
    int32_t Notation = 0;
    int32_t TextType = 0;
    // WhiteChar, BlackChar, a blank that is never stored, KingChar .. PawnChar.
    char Letters[LetterCount] = {};
    bool StoreText = false;
    // Options: audio
    int32_t AudioType = 0;
    int32_t WhiteVoice = 0;
    int32_t BlackVoice = 0;
    bool StoreAudio = false;
    // Print
    std::string PrintFont;
    int32_t PrintSize = 0;
    bool PrintBold = false;
    bool PrintItalic = false;
    bool PrintFixed = false;
    std::string FigureFont;
    std::string FontChars; // 22 characters (UTF-8)
    bool StorePrint = false;
    // Tips
    bool ShowTips = false;
    int32_t TipTypes = 0;
    int32_t ProgTipNo = 0;
    int32_t GameTipNo = 0;
    int32_t InfoTipNo = 0;
    int32_t CurTipType = 0;
    // Analyse Game: the engine's time for each position, in milliseconds; and the lines the
    // analysis display shows.
    int32_t AnalysisMoveMs = 0;
    int32_t AnalysisLines = 0;
    // Run-time fields, never in the settings file.
    int32_t PieceFrameWidth = 0;
    int32_t PieceFrameHeight = 0;
    int32_t PieceWidth = 0;
    int32_t PieceHeight = 0;
    int32_t PieceOffsetX = 0;
    int32_t PieceOffsetY = 0;
    bool BoardRotated = false;

    char& WhiteChar() { return Letters[liWhite]; }
    char& BlackChar() { return Letters[liBlack]; }
    char& KingChar() { return Letters[liKing]; }
    char& QueenChar() { return Letters[liQueen]; }
    char& RookChar() { return Letters[liRook]; }
    char& BishopChar() { return Letters[liBishop]; }
    char& KnightChar() { return Letters[liKnight]; }
    char& PawnChar() { return Letters[liPawn]; }

    friend bool operator==(const TSettingsRecord&, const TSettingsRecord&) = default;
};

// The live settings: the window's (and the command line's) record, reached only from there.
extern TSettingsRecord SettingsRecord;
// Set when a game file supplied settings; cleared by LoadSettings and by declining to go back.
extern bool GameSettingsActive;

// Defaults by options page; together they make up ResetSettings.
void DefaultStrength(TSettingsRecord& record);
void DefaultDisplay(TSettingsRecord& record);
void DefaultPieces(TSettingsRecord& record);
void DefaultBoard(TSettingsRecord& record);
void DefaultText(TSettingsRecord& record);
void DefaultAudio(TSettingsRecord& record);
void DefaultPrint(TSettingsRecord& record);
void DefaultTips(TSettingsRecord& record);
// The presets of the strength page; only the fields they name change.
void NoviceLevel(TSettingsRecord& record);
void AverageLevel(TSettingsRecord& record);
void ExpertLevel(TSettingsRecord& record);

// Every field to its default, run-time fields to zero.
void ResetSettings(TSettingsRecord& record);
void CopySettings(const TSettingsRecord& source, TSettingsRecord& target);

// Loads the record given from the file (or, with an empty name, from the current settings
// file again); no other record is touched.
void LoadSettings(TSettingsRecord& record, const std::string& fileName = {});
// True when the last LoadSettings found its file but could not read it: the defaults are in
// force and the file is never written over.
bool SettingsFileUnreadable();
// Tells the user (message 1028) that the settings file could not be read, once after each
// load. Called once the language file is open, so the message is in the user's language.
void ReportUnreadableSettings();
// Writes the record given, and whatever `more` writes to the settings file, in one atomic
// write. A file that could not be read is left as it is (the user was told when it was
// loaded); any other failure, a file that became unreadable since included, is reported
// (message 1029). False when nothing was written.
bool SaveSettings(const TSettingsRecord& record, const std::function<void()>& more = {});
// Below layout version 35: sound with spoken status becomes the full spoken move, and the
// trivia-only tips become all tips; Version becomes 35.
void UpgradeSettings(TSettingsRecord& record);

// At every new game: when a game brought its own settings, asks (message 1027) whether to go
// back to the stored ones. Yes reloads them into the record given and calls the relayout hook;
// No keeps the game's.
void RestoreSettingsAfterGame(TSettingsRecord& record);
// The main window lays itself out again after the settings changed under it.
void SetSettingsRelayoutHook(std::function<void()> hook);

// The random generator's seed as the settings see it: LoadSettings reads RandSeed with the
// current seed as default and hands the result back, so a hand-written RandSeed makes every
// run start from the same seed. Without hooks the seed is kept here.
void SetRandomSeedHooks(std::function<int32_t()> current, std::function<void(int32_t)> apply);

} // namespace velmor
