// The table of settings keys and the conversions between fields and value texts.
#include "settings/settingskeys.h"

#include "platform/text.h"

#include <algorithm>

namespace velmor {

namespace {

using R = TSettingsRecord;

// Makes the key of a whole-number setting, pairing its file name with the record field through a
// member pointer, so that one table can serve both reading and writing. Without limits the full
// int32 range stands and ClampSetting returns a value unchanged. A step counts from min, not from
// zero: SquareSize with 20, 100, 4 can be 20, 24, 28 and so on up to 100.
TSettingKey Int(const char* section, const char* key, TSettingsGroup group, int32_t R::*field,
                int32_t min = std::numeric_limits<int32_t>::min(),
                int32_t max = std::numeric_limits<int32_t>::max(), int32_t step = 1) {
    TSettingKey k{section, key, skInt, group};
    k.Int = field;
    k.Min = min;
    k.Max = max;
    // Must stay above zero, since ClampSetting takes a remainder by it.
    k.Step = step;
    return k;
}

// Limits of our own for the fields the table leaves open: a day of minutes or an hour of
// seconds is more than any game needs, and a tip number far beyond the tips only wraps.
constexpr int32_t MaxGameMinutes = 1440;
constexpr int32_t MaxLimitSeconds = 3600;
// One move a second for a whole hour.
constexpr int32_t MaxMovesPerHour = 3600;
constexpr int32_t MaxTipNumber = 9999;

TSettingKey Bool(const char* section, const char* key, TSettingsGroup group, bool R::*field) {
    TSettingKey k{section, key, skBool, group};
    k.Bool = field;
    return k;
}

// A switch that says whether its group is written into games. It reads and writes as any other
// Bool key; the flag makes TravelsWithGames leave it out, so a game file cannot change which
// groups the user stores.
TSettingKey Store(const char* section, const char* key, TSettingsGroup group, bool R::*field) {
    TSettingKey k = Bool(section, key, group, field);
    k.StoreFlag = true;
    return k;
}

TSettingKey Color(const char* section, const char* key, TSettingsGroup group, TColor R::*field) {
    TSettingKey k{section, key, skColor, group};
    k.Color = field;
    return k;
}

// The text is kept as it comes: neither a length nor a set of permitted values is checked through
// this key.
TSettingKey Text(const char* section, const char* key, TSettingsGroup group,
                 std::string R::*field) {
    TSettingKey k{section, key, skText, group};
    k.Text = field;
    return k;
}

// Letters share one array in the record, so the key holds an index into it instead of a member
// pointer. The index must be one of the li constants, the same ones letters.cpp looks up by. The
// blank at liBlank has no key and so cannot be changed from a file.
TSettingKey Letter(const char* key, int index) {
    TSettingKey k{"Text", key, skLetter, sgText};
    k.Letter = index;
    return k;
}

// Builds the whole table once for SettingKeys. The order here is the order in which
// GameSettingsLines writes its lines. A new setting needs its entry here to be found by name, and
// its group decides whether it can go into a game.
std::vector<TSettingKey> BuildTable() {
    const char* s = "Settings";
    const char* o = "Options";
    const char* b = "Board";
    const char* t = "Text";
    const char* p = "Print";
    const char* tips = "Tips";
    // Made by hand because its kind differs from skText: it holds a text in the same way, but
    // TravelsWithGames keeps the kind out of games although its group is sgPrint.
    TSettingKey fontChars{"FontChars", "FontChars", skFontChars, sgPrint};
    fontChars.Text = &R::FontChars;
    return {
        Int(s, "Version", sgSettings, &R::Version),
        Int(s, "RandSeed", sgSettings, &R::RandSeed),
        Bool(s, "MainMenu", sgSettings, &R::MainMenu),
        Bool(s, "Debug", sgSettings, &R::Debug),
        Bool(s, "AutoPreview", sgSettings, &R::AutoPreview),
        Text(s, "WebSite", sgSettings, &R::WebSite),
        Int(o, "TimeLimitType", sgStrength, &R::TimeLimitType, 0, 5),
        Int(o, "MinsPerGame", sgStrength, &R::MinsPerGame, 1, MaxGameMinutes),
        Int(o, "SecsPerTurn", sgStrength, &R::SecsPerTurn, 1, MaxLimitSeconds),
        Int(o, "MovesPerHour", sgStrength, &R::MovesPerHour, 1, MaxMovesPerHour),
        Int(o, "SecsInSandclock", sgStrength, &R::SecsInSandclock, 1, MaxLimitSeconds),
        Int(o, "UserLimit", sgStrength, &R::UserLimit, 0, 2),
        Bool(o, "AutoPress", sgStrength, &R::AutoPress),
        Bool(o, "UseOpeningLib", sgStrength, &R::UseOpeningLib),
        Bool(o, "AllowThinkAhead", sgStrength, &R::AllowThinkAhead),
        Bool(o, "FreezeCoversBoard", sgStrength, &R::FreezeCoversBoard),
        Bool(o, "FreezeOnMinimize", sgStrength, &R::FreezeOnMinimize),
        Bool(o, "AutoPromote", sgStrength, &R::AutoPromote),
        Bool(o, "AllowResign", sgStrength, &R::AllowResign),
        Bool(o, "AllowDraw", sgStrength, &R::AllowDraw),
        Bool(o, "ValidateBoard", sgStrength, &R::ValidateBoard),
        Int(o, "SearchDepth", sgStrength, &R::SearchDepth, 0, 23),
        Bool(o, "PlayAtRating", sgStrength, &R::PlayAtRating),
        Int(o, "Rating", sgStrength, &R::Rating, LowestRating, HighestRating),
        Bool(o, "StrongSearch", sgStrength, &R::StrongSearch),
        Store(o, "StoreStrength", sgStrength, &R::StoreStrength),
        Int(b, "ShowButtons", sgDisplay, &R::ShowButtons, 0, 2),
        Bool(b, "ShowTaken", sgDisplay, &R::ShowTaken),
        Bool(b, "SortTaken", sgDisplay, &R::SortTaken),
        Bool(b, "ShowLabels", sgDisplay, &R::ShowLabels),
        Bool(b, "ShowPlayers", sgDisplay, &R::ShowPlayers),
        Int(b, "EdgeSize", sgDisplay, &R::EdgeSize, 0, 40, 2),
        Bool(b, "ShowStatus", sgDisplay, &R::ShowStatus),
        Bool(b, "ShowAnalogue", sgDisplay, &R::ShowAnalogue),
        Bool(b, "ShowDigital", sgDisplay, &R::ShowDigital),
        Bool(b, "ShowHundredths", sgDisplay, &R::ShowHundredths),
        Bool(b, "ShowComment", sgDisplay, &R::ShowComment),
        Bool(b, "ShowWorking", sgDisplay, &R::ShowWorking),
        Bool(b, "ShowNarration", sgDisplay, &R::ShowNarration),
        Bool(b, "ShowECO", sgDisplay, &R::ShowECO),
        Int(b, "RefreshRate", sgDisplay, &R::RefreshRate, 1, 18),
        Store(b, "StoreDisplay", sgDisplay, &R::StoreDisplay),
        Int(b, "PieceSet", sgPieces, &R::PieceSet, 0, 11),
        Bool(b, "ScalePieces", sgPieces, &R::ScalePieces),
        Bool(b, "ShowCaptions", sgPieces, &R::ShowCaptions),
        Int(b, "MoveSpeed", sgPieces, &R::MoveSpeed, 1, 16),
        Bool(b, "OpenToEnd", sgPieces, &R::OpenToEnd),
        Bool(b, "FastOpen", sgPieces, &R::FastOpen),
        Bool(b, "FastUndo", sgPieces, &R::FastUndo),
        Bool(b, "FastRedo", sgPieces, &R::FastRedo),
        Bool(b, "DragPieces", sgPieces, &R::DragPieces),
        Bool(b, "TwoClickMove", sgPieces, &R::TwoClickMove),
        Bool(b, "MoveCursor", sgPieces, &R::MoveCursor),
        Bool(b, "ReduceFlicker", sgPieces, &R::ReduceFlicker),
        Int(b, "MoveDelay", sgPieces, &R::MoveDelay, 0, 10),
        Store(b, "StorePieces", sgPieces, &R::StorePieces),
        Bool(b, "ShowAttacks", sgBoard, &R::ShowAttacks),
        Bool(b, "ShowJeopardies", sgBoard, &R::ShowJeopardies),
        Bool(b, "PieceHints", sgBoard, &R::PieceHints),
        Bool(b, "SquareHints", sgBoard, &R::SquareHints),
        Bool(b, "MoveMarker", sgBoard, &R::MoveMarker),
        Bool(b, "ScaleSquares", sgBoard, &R::ScaleSquares),
        Int(b, "SquareSize", sgBoard, &R::SquareSize, 20, 100, 4),
        Int(b, "BorderSize", sgBoard, &R::BorderSize, 1, 10),
        Int(b, "Texture", sgBoard, &R::Texture, 0, 5),
        Color(b, "WhiteColor", sgBoard, &R::WhiteColor),
        Color(b, "BlackColor", sgBoard, &R::BlackColor),
        Color(b, "AttackColor", sgBoard, &R::AttackColor),
        Color(b, "JeopardyColor", sgBoard, &R::JeopardyColor),
        Color(b, "MarkerColor", sgBoard, &R::MarkerColor),
        Store(b, "StoreBoard", sgBoard, &R::StoreBoard),
        Text(t, "Language", sgText, &R::Language),
        Text(t, "BoardFont", sgText, &R::BoardFont),
        Bool(t, "BoardFixed", sgText, &R::BoardFixed),
        Int(t, "Notation", sgText, &R::Notation, 0, 2),
        Int(t, "TextType", sgText, &R::TextType, 0, 1),
        Letter("WhiteChar", liWhite),
        Letter("BlackChar", liBlack),
        Letter("KingChar", liKing),
        Letter("QueenChar", liQueen),
        Letter("RookChar", liRook),
        Letter("BishopChar", liBishop),
        Letter("KnightChar", liKnight),
        Letter("PawnChar", liPawn),
        Store(t, "StoreText", sgText, &R::StoreText),
        Int(o, "AudioType", sgAudio, &R::AudioType, 0, 3),
        Int(o, "WhiteVoice", sgAudio, &R::WhiteVoice, 0, 2),
        Int(o, "BlackVoice", sgAudio, &R::BlackVoice, 0, 2),
        Store(o, "StoreAudio", sgAudio, &R::StoreAudio),
        Text(p, "PrintFont", sgPrint, &R::PrintFont),
        Int(p, "PrintSize", sgPrint, &R::PrintSize, 4, 32),
        Bool(p, "PrintBold", sgPrint, &R::PrintBold),
        Bool(p, "PrintItalic", sgPrint, &R::PrintItalic),
        Bool(p, "PrintFixed", sgPrint, &R::PrintFixed),
        Text(p, "FigureFont", sgPrint, &R::FigureFont),
        fontChars,
        Store(p, "StorePrint", sgPrint, &R::StorePrint),
        Bool(tips, "ShowTips", sgTips, &R::ShowTips),
        Int(tips, "TipTypes", sgTips, &R::TipTypes, 0, 3),
        Int(tips, "ProgTipNo", sgTips, &R::ProgTipNo, 0, MaxTipNumber),
        Int(tips, "GameTipNo", sgTips, &R::GameTipNo, 0, MaxTipNumber),
        Int(tips, "InfoTipNo", sgTips, &R::InfoTipNo, 0, MaxTipNumber),
        Int(tips, "CurTipType", sgTips, &R::CurTipType, -1, 2),
        Int("Analysis", "MoveMs", sgAnalysis, &R::AnalysisMoveMs, 10, 600000),
        Int("Analysis", "Lines", sgAnalysis, &R::AnalysisLines, 1, 10),
    };
}

// Whether the user wants a group written into games. Settings, tips and analysis have no switch of
// their own and always give false, which also keeps the Version key from being written a second
// time by the loop in GameSettingsLines.
bool GroupStored(const TSettingsRecord& record, TSettingsGroup group) {
    switch (group) {
    case sgStrength: return record.StoreStrength;
    case sgDisplay: return record.StoreDisplay;
    case sgPieces: return record.StorePieces;
    case sgBoard: return record.StoreBoard;
    case sgText: return record.StoreText;
    case sgAudio: return record.StoreAudio;
    case sgPrint: return record.StorePrint;
    case sgSettings:
    case sgTips:
    case sgAnalysis: break;
    }
    return false;
}

// The four limit values: only the one of the active limit type travels with a game.
int LimitTypeOfValue(const TSettingKey& key) {
    // Fields are told apart by member pointer, so renaming a key in the file does not disturb
    // this. The numbers are values of TimeLimitType; 0 and 4 have no value here, so with those
    // none of the four is written.
    if (key.Int == &R::MinsPerGame) return 1;
    if (key.Int == &R::SecsPerTurn) return 2;
    if (key.Int == &R::MovesPerHour) return 3;
    if (key.Int == &R::SecsInSandclock) return 5;
    // Not a limit value: the key is written whatever the limit type, as TimeLimitType itself must
    // be.
    return -1;
}

bool TravelsWithGames(const TSettingKey& key) {
    // The one key of sgSettings that games carry; it has to be let through before the group test
    // below refuses it.
    if (key.Int == &R::Version) return true;
    return key.Group != sgSettings && key.Group != sgTips && key.Group != sgAnalysis &&
           !key.StoreFlag && key.Kind != skFontChars;
}

} // namespace

// The table is built at the first call and never changes afterwards, so pointers into it, such as
// those FindSettingKey returns, stay valid until the program ends.
const std::vector<TSettingKey>& SettingKeys() {
    static const std::vector<TSettingKey> table = BuildTable();
    return table;
}

// Goes through the table in order, ignoring case, so "squaresize" finds SquareSize. The section is
// not compared: a key name used in two sections would always give the earlier entry. Null when no
// name matches.
const TSettingKey* FindSettingKey(std::string_view name) {
    for (const TSettingKey& key : SettingKeys())
        if (EqualsNoCase(key.Key, name)) return &key;
    return nullptr;
}

// Takes 64 bits because the distance from Min can exceed int32: with the default Min, even 0 lies
// 2147483648 above it.
int32_t ClampSetting(const TSettingKey& key, int64_t value) {
    value = std::clamp<int64_t>(value, key.Min, key.Max);
    // Rounds down to the step grid, which cannot fall below Min. For SquareSize, 55 lies 35 above
    // 20, the remainder by 4 is 3, and the result is 52.
    return static_cast<int32_t>(value - (value - key.Min) % key.Step);
}

// The counterpart of SetSettingFromText: each kind is written in the form that function reads
// back.
std::string SettingValueText(const TSettingsRecord& record, const TSettingKey& key) {
    switch (key.Kind) {
    case skInt: return std::to_string(record.*key.Int);
    case skBool: return IniBoolText(record.*key.Bool);
    case skColor: return IniColorText(record.*key.Color);
    case skText:
    case skFontChars: return record.*key.Text;
    case skLetter: return std::string(1, record.Letters[key.Letter]);
    }
    return {};
}

// False means the text was refused. A number outside its limits is not refused but brought within
// them: "9" for Texture is stored as 5.
bool SetSettingFromText(TSettingsRecord& record, const TSettingKey& key, const std::string& text) {
    switch (key.Kind) {
    case skInt: {
        int32_t value = 0;
        // Parsed into a local first, so a bad number leaves the field as it was.
        if (!ParseIniInt(text, value)) return false;
        record.*key.Int = ClampSetting(key, value);
        return true;
    }
    // No text is refused here, as ParseIniBool has no way to report failure.
    case skBool: record.*key.Bool = ParseIniBool(text); return true;
    case skColor: return ParseIniColor(text, record.*key.Color);
    case skText:
    case skFontChars: record.*key.Text = text; return true;
    case skLetter:
        // A letter is a single char, so a text starting with a byte of a multi-byte character
        // cannot be held.
        if (text.empty() || static_cast<unsigned char>(text.front()) >= 0x80) return false;
        // Upper case is needed because IsBlackLetter and PieceTypeOfLetter upper-case the
        // character they are given before comparing; a stored "d" would never match.
        record.Letters[key.Letter] = AsciiUpper(text.front());
        return true;
    }
    return false;
}

// The settings to be written into a game, as name and value pairs without sections. Empty when the
// user stores no group at all, so that such a game does not carry a lone Version line.
std::vector<std::pair<std::string, std::string>> GameSettingsLines(const TSettingsRecord& record) {
    std::vector<std::pair<std::string, std::string>> lines;
    bool any = false;
    // Relies on the groups from sgStrength to sgPrint having consecutive values that take in every
    // group with a store switch.
    for (int group = sgStrength; group <= sgPrint; ++group)
        any = any || GroupStored(record, static_cast<TSettingsGroup>(group));
    if (!any) return lines;
    lines.emplace_back("Version", std::to_string(record.Version));
    for (const TSettingKey& key : SettingKeys()) {
        if (!TravelsWithGames(key) || !GroupStored(record, key.Group)) continue;
        const int limitType = LimitTypeOfValue(key);
        // With TimeLimitType 2, SecsPerTurn is written while MinsPerGame, MovesPerHour and
        // SecsInSandclock are left out.
        if (limitType >= 0 && limitType != record.TimeLimitType) continue;
        lines.emplace_back(key.Key, SettingValueText(record, key));
    }
    return lines;
}

// Takes one line of a game's settings into the record. Neither the store switches nor the active
// limit type are asked here, so each key that can travel is accepted, in any order.
bool ReadGameSetting(TSettingsRecord& record, std::string_view name, const std::string& value) {
    const TSettingKey* key = FindSettingKey(name);
    // Names such as WebSite or ShowTips are known keys but belong to the user's own settings, so a
    // game cannot change them.
    if (key == nullptr || !TravelsWithGames(*key)) return false;
    // The result is not passed on: true from this function says that the name is a game setting,
    // not that its value could be used.
    SetSettingFromText(record, *key, value);
    return true;
}

} // namespace velmor
