// The settings record: defaults, presets, loading, saving and going back after a game.
#include "settings/settingsrecord.h"

#include "platform/text.h"
#include "settings/fontchars.h"
#include "settings/ini.h"
#include "settings/messages.h"
#include "settings/settingskeys.h"

namespace velmor {

namespace {

TSettingsRecord DefaultRecord();

} // namespace

// The live record holds the defaults from the start, before any settings file is read.
TSettingsRecord SettingsRecord = DefaultRecord();
bool GameSettingsActive = false;

namespace {

TSettingsRecord DefaultRecord() {
    TSettingsRecord record;
    ResetSettings(record);
    return record;
}

std::function<void()>& RelayoutHook() {
    static std::function<void()> hook;
    return hook;
}

int32_t& KeptSeed() {
    static int32_t seed = 0;
    return seed;
}

std::function<int32_t()>& SeedSource() {
    static std::function<int32_t()> source;
    return source;
}

std::function<void(int32_t)>& SeedSink() {
    static std::function<void(int32_t)> sink;
    return sink;
}

struct LoadStatus {
    bool Unreadable = false;
    bool Told = false;
};

LoadStatus& LastLoad() {
    static LoadStatus status;
    return status;
}

int32_t CurrentSeed() {
    return SeedSource() ? SeedSource()() : KeptSeed();
}

void ApplySeed(int32_t seed) {
    if (SeedSink())
        SeedSink()(seed);
    else
        KeptSeed() = seed;
}

void ReadKey(TSettingsRecord& record, const TSettingKey& key) {
    switch (key.Kind) {
    case skInt:
        record.*key.Int = ClampSetting(key, ReadIniInt(key.Section, key.Key, record.*key.Int));
        break;
    case skBool: record.*key.Bool = ReadIniBool(key.Section, key.Key, record.*key.Bool); break;
    case skColor: record.*key.Color = ReadIniColor(key.Section, key.Key, record.*key.Color); break;
    case skText: record.*key.Text = ReadIniString(key.Section, key.Key, record.*key.Text); break;
    case skLetter:
        record.Letters[key.Letter] =
            AsciiUpper(ReadIniChar(key.Section, key.Key, record.Letters[key.Letter]));
        break;
    case skFontChars: record.FontChars = ReadFontChars(record.FigureFont); break;
    }
}

bool WriteKey(const TSettingsRecord& record, const TSettingKey& key) {
    switch (key.Kind) {
    case skInt: return WriteIniInt(key.Section, key.Key, record.*key.Int);
    case skBool: return WriteIniBool(key.Section, key.Key, record.*key.Bool);
    case skColor: return WriteIniColor(key.Section, key.Key, record.*key.Color);
    case skText: return WriteIniString(key.Section, key.Key, record.*key.Text);
    case skLetter: return WriteIniChar(key.Section, key.Key, record.Letters[key.Letter]);
    case skFontChars: return WriteIniString("FontChars", record.FigureFont, record.FontChars);
    }
    return false;
}

} // namespace

void DefaultStrength(TSettingsRecord& r) {
    r.TimeLimitType = 2;
    r.MinsPerGame = 20;
    r.SecsPerTurn = 5;
    r.MovesPerHour = 100;
    r.SecsInSandclock = 180;
    r.UserLimit = 0;
    r.AutoPress = true;
    r.UseOpeningLib = true;
    r.AllowThinkAhead = false;
    r.FreezeCoversBoard = true;
    r.FreezeOnMinimize = false;
    r.AutoPromote = false;
    r.AllowResign = true;
    r.AllowDraw = true;
    r.ValidateBoard = true;
    r.SearchDepth = 5;
    r.PlayAtRating = false;
    r.Rating = DefaultRating;
    r.StrongSearch = false;
    r.StoreStrength = false;
}

void DefaultDisplay(TSettingsRecord& r) {
    r.ShowButtons = 2;
    r.ShowTaken = true;
    r.SortTaken = false;
    r.ShowLabels = true;
    r.ShowPlayers = true;
    r.EdgeSize = 16;
    r.ShowStatus = true;
    r.ShowAnalogue = true;
    r.ShowDigital = false;
    r.ShowHundredths = false;
    r.ShowComment = true;
    r.ShowWorking = true;
    r.ShowNarration = true;
    r.ShowECO = true;
    r.RefreshRate = 5;
    r.StoreDisplay = false;
}

void DefaultPieces(TSettingsRecord& r) {
    r.PieceSet = 0;
    r.ScalePieces = false;
    r.ShowCaptions = true;
    r.MoveSpeed = 6;
    r.OpenToEnd = true;
    r.FastOpen = true;
    r.FastUndo = true;
    r.FastRedo = false;
    r.DragPieces = true;
    r.TwoClickMove = true;
    r.MoveCursor = true;
    r.ReduceFlicker = false;
    r.MoveDelay = 1;
    r.StorePieces = false;
}

void DefaultBoard(TSettingsRecord& r) {
    r.ShowAttacks = true;
    r.ShowJeopardies = true;
    r.PieceHints = true;
    r.SquareHints = true;
    r.MoveMarker = true;
    r.ScaleSquares = true;
    r.SquareSize = 40;
    r.BorderSize = 3;
    r.Texture = 1;
    r.WhiteColor = RGBColor(255, 255, 255);
    r.BlackColor = RGBColor(128, 0, 0);
    r.AttackColor = RGBColor(0, 255, 0);
    r.JeopardyColor = RGBColor(255, 0, 0);
    r.MarkerColor = RGBColor(255, 0, 255);
    r.StoreBoard = false;
}

void DefaultText(TSettingsRecord& r) {
    r.Language = "English";
    r.BoardFont = "MS Sans Serif";
    r.BoardFixed = true;
    r.Notation = 1;
    r.TextType = 0;
    constexpr char letters[LetterCount] = {'W', 'B', ' ', 'K', 'Q', 'R', 'B', 'N', 'P'};
    for (int i = 0; i < LetterCount; ++i) r.Letters[i] = letters[i];
    r.StoreText = false;
}

void DefaultAudio(TSettingsRecord& r) {
    r.AudioType = 3;
    r.WhiteVoice = 1;
    r.BlackVoice = 0;
    r.StoreAudio = false;
}

void DefaultPrint(TSettingsRecord& r) {
    r.PrintFont = "Times New Roman";
    r.PrintSize = 10;
    r.PrintBold = false;
    r.PrintItalic = false;
    r.PrintFixed = false;
    r.FigureFont = "Chess";
    r.FontChars = DefaultFontChars("Chess");
    r.StorePrint = false;
}

void DefaultTips(TSettingsRecord& r) {
    r.ShowTips = true;
    r.TipTypes = 3;
    r.CurTipType = -1;
    r.AnalysisMoveMs = 1000;
    r.AnalysisLines = 1;
}

void NoviceLevel(TSettingsRecord& r) {
    r.TimeLimitType = 2;
    r.SecsPerTurn = 1;
    r.UserLimit = 0;
    r.AutoPress = true;
    r.UseOpeningLib = false;
    r.AllowThinkAhead = false;
    r.AutoPromote = true;
    r.SearchDepth = 0;
}

void AverageLevel(TSettingsRecord& r) {
    r.TimeLimitType = 2;
    r.SecsPerTurn = 5;
    r.UserLimit = 0;
    r.AutoPress = true;
    r.UseOpeningLib = true;
    r.AllowThinkAhead = true;
    r.AutoPromote = false;
    r.SearchDepth = 5;
}

void ExpertLevel(TSettingsRecord& r) {
    r.TimeLimitType = 3;
    r.MovesPerHour = 40;
    r.UserLimit = 2;
    r.UseOpeningLib = true;
    r.AllowThinkAhead = true;
    r.AutoPromote = false;
    r.SearchDepth = 23;
}

void ResetSettings(TSettingsRecord& record) {
    record = TSettingsRecord{};
    DefaultStrength(record);
    DefaultDisplay(record);
    DefaultPieces(record);
    DefaultBoard(record);
    DefaultText(record);
    DefaultAudio(record);
    DefaultPrint(record);
    DefaultTips(record);
    record.Version = SettingsVersion;
    record.MainMenu = true;
    record.Debug = false;
    record.AutoPreview = false;
    record.WebSite = "https://velmor.org/";
}

void CopySettings(const TSettingsRecord& source, TSettingsRecord& target) {
    target = source;
}

void UpgradeSettings(TSettingsRecord& record) {
    if (record.Version < SettingsVersion) {
        if (record.AudioType == 2) record.AudioType = 3;
        if (record.TipTypes == 2) {
            record.TipTypes = 3;
            record.CurTipType = 0;
        }
    }
    record.Version = SettingsVersion;
}

void LoadSettings(TSettingsRecord& r, const std::string& fileName) {
    // 1. A given name becomes the settings file; otherwise the current one is read again.
    if (!fileName.empty()) SetSettingsFile(fileName);
    // 2. Start from the defaults.
    ResetSettings(r);
    // 3. The "Settings" keys; a file without Version is of the oldest layout. RandSeed only
    //    changes the seed when the key is present.
    r.Version = ReadIniInt("Settings", "Version", 0);
    //    Re-applying the current seed would restart the engine's random sequence on every
    //    reload.
    r.RandSeed = CurrentSeed();
    if (int32_t seed = 0; ParseIniInt(ReadIniString("Settings", "RandSeed", ""), seed)) {
        r.RandSeed = seed;
        ApplySeed(seed);
    }
    r.MainMenu = ReadIniBool("Settings", "MainMenu", r.MainMenu);
    r.Debug = ReadIniBool("Settings", "Debug", r.Debug);
    r.AutoPreview = ReadIniBool("Settings", "AutoPreview", r.AutoPreview);
    r.WebSite = ReadIniString("Settings", "WebSite", r.WebSite);
    // 4. Everything else in table order, each with its default as default; integers are
    //    brought into their ranges, since the layout and the timers compute with them.
    for (const TSettingKey& key : SettingKeys()) {
        if (key.Group == sgSettings) continue;
        if (key.Bool == &TSettingsRecord::ShowDigital && r.ShowAnalogue) {
            r.ShowDigital = false;
        } else if (key.Int == &TSettingsRecord::CurTipType) {
            r.CurTipType =
                ClampSetting(key, ReadIniInt(key.Section, key.Key, (r.TipTypes + 1) % 4 - 1));
        } else {
            ReadKey(r, key);
        }
    }
    // 5. Files of older layouts.
    UpgradeSettings(r);
    // 6. Whatever a game brought is gone now.
    GameSettingsActive = false;
    // 7. A file that is there but could not be read gave the defaults; it must survive.
    LastLoad() = {!SettingsFile().empty() && IniFileUnreadable(SettingsFile()), false};
}

bool SettingsFileUnreadable() {
    return LastLoad().Unreadable;
}

void ReportUnreadableSettings() {
    LoadStatus& status = LastLoad();
    if (!status.Unreadable || status.Told) return;
    status.Told = true;
    ShowError(1028, SettingsFile());
}

bool SaveSettings(const TSettingsRecord& r, const std::function<void()>& more) {
    if (SettingsFile().empty()) return false;
    // A file that could not be read is never written over. Its loading told the user; a file
    // that became unreadable since (a folder put in its place) is told now.
    if (IniFileUnreadable(SettingsFile())) {
        if (!LastLoad().Unreadable) ShowError(1029, SettingsFile());
        return false;
    }
    // One write of the file for the whole record and the caller's keys; RandSeed, MainMenu
    // and Debug are left to the user.
    IniWriteBatch batch(SettingsFile());
    bool ok = WriteIniInt("Settings", "Version", SettingsVersion);
    ok = WriteIniBool("Settings", "AutoPreview", r.AutoPreview) && ok;
    for (const TSettingKey& key : SettingKeys())
        if (key.Group != sgSettings) ok = WriteKey(r, key) && ok;
    if (more) more();
    // Only a failed write is told: a key the file cannot hold (a figure font named with "=")
    // is merely left out.
    const bool written = batch.Commit();
    if (!written) ShowError(1029, SettingsFile());
    return written && ok;
}

void RestoreSettingsAfterGame(TSettingsRecord& record) {
    if (!GameSettingsActive) return;
    if (AskYesNo(1027)) {
        LoadSettings(record);
        if (RelayoutHook()) RelayoutHook()();
    } else {
        GameSettingsActive = false;
    }
}

void SetSettingsRelayoutHook(std::function<void()> hook) {
    RelayoutHook() = std::move(hook);
}

void SetRandomSeedHooks(std::function<int32_t()> current, std::function<void(int32_t)> apply) {
    SeedSource() = std::move(current);
    SeedSink() = std::move(apply);
}

} // namespace velmor
