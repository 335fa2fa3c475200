// What is said for moves, states, ranks, files and the turn, in which voice and with which
// optional files, as the recording backend hears it.
#include "tests/speech/speechfixture.h"

#include "notation/gamerecord.h"

namespace velmor {
namespace {

using C = TSoundCall;

// Sets up moves, boards and settings, calls the speech object and compares the list of sounds the
// recorder collected, where each entry holds the kind of call and its words or file. Sentences and
// announcements are driven by tables, one row per test, and the remaining tests call the speech
// object directly. SettingsRecord is shared state that selects voices and audio type, so a test
// sets it before the call that depends on it. A row here gives the move, the side that played it,
// the voice settings of both sides and the sound files present, and the one sentence that must
// result.
struct MoveCase {
    const char* Name;
    TMoveInfo Played;
    uint8_t Side;
    int32_t WhiteVoice, BlackVoice;
    std::vector<const char*> Installed;
    TSentence Expected;
    // GoogleTest finds this friend through the argument's type and prints the name in its messages
    // instead of the bytes of the struct.
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.Name; }
};

class MoveSentences : public SpeechTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveSentences, SayTheWordsInTheMoversVoice) {
    const MoveCase& c = GetParam();
    SettingsRecord.WhiteVoice = c.WhiteVoice;
    SettingsRecord.BlackVoice = c.BlackVoice;
    // Empty files are enough, because the rows depend only on which names exist.
    for (const char* file : c.Installed) Program.Write(file, "");
    Speech().SpeakMove(&c.Played, c.Side);
    // An empty sentence means that no call reaches the recorder at all, not a call without words.
    if (c.Expected.empty()) {
        EXPECT_TRUE(Sounds().empty());
    } else {
        // The whole sentence must arrive as one waiting call, not one call per word.
        EXPECT_EQ(Sounds(), (std::vector<TRecordedSound>{{C::Wait, c.Expected}}));
    }
}

// The rows pin the word order. A promotion holds the new piece in the move but is spoken as a
// pawn's move, with the new piece after "Promote To". En passant names the target square first and
// the capture after it. Castling uses a single recording only if the file for that voice and that
// side exists: MCastleQ.wav and FCastleK.wav do not help a male voice castling king side, so it
// says "Castles On King Side". The voices of the two sides often differ, so that taking the wrong
// side's setting fails.
INSTANTIATE_TEST_SUITE_P(
    Speech, MoveSentences,
    ::testing::Values(
        MoveCase{"KnightInTheMaleVoice",
                 Move(Knight, "g1", "f3"),
                 White,
                 0,
                 0,
                 {},
                 Words('M', {"White", "Knight", "On", "g", "1", "To", "f", "3"})},
        MoveCase{"BlackPawnTakesPawn",
                 Move(Pawn, "e5", "d4", 0, Pawn),
                 Black,
                 1,
                 0,
                 {},
                 Words('M', {"Black", "Pawn", "On", "e", "5", "Takes", "Pawn", "On", "d", "4"})},
        MoveCase{"EnPassantInTheFemaleVoice",
                 Move(Pawn, "e5", "d6", SpecialEnPassant, 0, true),
                 White,
                 1,
                 0,
                 {},
                 Words('F', {"White", "Pawn", "On", "e", "5", "To", "d", "6", "Takes", "Pawn",
                             "EnPassa"})},
        MoveCase{"PromotionToQueen",
                 Move(Queen, "e7", "e8", SpecialPromotion),
                 White,
                 0,
                 0,
                 {},
                 Words('M', {"White", "Pawn", "On", "e", "7", "To", "e", "8", "Promote", "To",
                             "Queen"})},
        MoveCase{"PromotionTakingABishop",
                 Move(Knight, "e7", "f8", SpecialPromotion, Bishop),
                 White,
                 0,
                 0,
                 {},
                 Words('M', {"White", "Pawn", "On", "e", "7", "Takes", "Bishop", "On", "f", "8",
                             "Promote", "To", "Knight"})},
        MoveCase{"KingSideCastlingWithoutItsFile",
                 Move(King, "e1", "g1", SpecialCastling),
                 White,
                 0,
                 0,
                 {"MCastleQ.wav", "FCastleK.wav"},
                 Words('M', {"White", "Castles", "On", "King", "Side"})},
        MoveCase{"QueenSideCastlingWithItsFile",
                 Move(King, "e8", "c8", SpecialCastling),
                 Black,
                 0,
                 1,
                 {"FCastleQ.wav"},
                 Words('F', {"Black", "CastleQ"})},
        MoveCase{"QueenSideCastlingSpelledOut",
                 Move(King, "e8", "c8", SpecialCastling),
                 Black,
                 0,
                 0,
                 {"MCastleK.wav"},
                 Words('M', {"Black", "Castles", "On", "Queen", "Side"})},
        MoveCase{"ExtraVoiceOfBlack",
                 Move(Rook, "a8", "a1", 0, Rook),
                 Black,
                 0,
                 2,
                 {"g1.wav"},
                 Words('G', {"Black", "Rook", "On", "a", "8", "Takes", "Rook", "On", "a", "1"})},
        MoveCase{"ResignationSaysNothing", ResignationEntry(), White, 0, 0, {}, {}},
        MoveCase{"AgreedDrawSaysNothing", DrawEntry(), Black, 0, 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Setting 0 is M, 1 is F and 2 is an extra voice, recognised by its file for "1", such as z1.wav.
// With both g1.wav and z1.wav present G wins. Setting 2 without an extra voice, and values outside
// 0 to 2, fall back to M. The letter's case is part of the result: g1.wav gives an upper-case G,
// z1.wav a lower-case z.
TEST(VoiceLetter, FollowsTheSettingAndTheExtraVoicesInstalled) {
    struct Case {
        int32_t Setting;
        std::vector<std::string> Installed;
        char Expected;
    };
    const Case cases[] = {
        {0, {"g1.wav"}, 'M'}, {1, {}, 'F'}, {2, {"g1.wav", "z1.wav"}, 'G'},
        {2, {"z1.wav"}, 'z'}, {2, {}, 'M'}, {7, {"g1.wav"}, 'M'},
        {-1, {}, 'M'},
    };
    for (const Case& c : cases) {
        // The lookup is passed in as a function, so this test needs no files. It compares names
        // exactly, including their case.
        auto exists = [&](const std::string& name) {
            return std::find(c.Installed.begin(), c.Installed.end(), name) != c.Installed.end();
        };
        EXPECT_EQ(VoiceLetter(c.Setting, exists), c.Expected) << "setting " << c.Setting;
    }
}

// One row describes the circumstances of an announcement and the sounds expected, in order. The
// move itself is the same for every row and is filled in by the test body, so rows differ only in
// settings, level and outcome.
struct AnnounceCase {
    const char* Name;
    // In these rows 0 is silent, 1 beeps for check and mate, 2 speaks the state only, and 3 speaks
    // the move and then the state.
    int32_t AudioType;
    // At audio type 3, level 3 speaks move and state, level 2 the state only, and level 1 nothing.
    int Level;
    uint8_t State;
    uint8_t Winner;
    bool GameOver;
    std::vector<TRecordedSound> Expected;
    friend void PrintTo(const AnnounceCase& c, std::ostream* os) { *os << c.Name; }
};

// White (female voice by default) plays Ng1-f3; Black has the male voice.
const TSentence WhiteKnight = Words('F', {"White", "Knight", "On", "g", "1", "To", "f", "3"});

// The parameter is an AnnounceCase, and the fixture supplies the recorder and the speech object.
class Announcements : public SpeechTest, public ::testing::WithParamInterface<AnnounceCase> {};

TEST_P(Announcements, FollowAudioTypeAndLevel) {
    const AnnounceCase& c = GetParam();
    SettingsRecord.AudioType = c.AudioType;
    TAnnouncement a;
    a.HasMove = true;
    a.Move = Move(Knight, "g1", "f3");
    a.SideThatMoved = White;
    a.State = c.State;
    a.Winner = c.Winner;
    a.GameOver = c.GameOver;
    Speech().Announce(a, c.Level);
    EXPECT_EQ(Sounds(), c.Expected);
}

// White has always just moved, so the voice shows whose state it is. Check and White's mate use F,
// White's voice. Stalemate and repetition use M, because Black is the side to move. Running out of
// time plays ding.wav, which has no voice letter. The move is a waiting call and the state an
// asynchronous one, so the state cannot start before the sentence has ended.
INSTANTIATE_TEST_SUITE_P(
    Speech, Announcements,
    ::testing::Values(
        AnnounceCase{"CheckAfterTheMove",
                     3,
                     3,
                     gsCheck,
                     White,
                     false,
                     {{C::Wait, WhiteKnight}, {C::Async, {"Fcheck.wav"}}}},
        AnnounceCase{"MateInTheWinnersVoice",
                     3,
                     3,
                     gsCheckmate,
                     White,
                     true,
                     {{C::Wait, WhiteKnight}, {C::Async, {"Fmate.wav"}}}},
        AnnounceCase{"StalemateInTheStalematedSidesVoice",
                     3,
                     3,
                     gsStalemate,
                     White,
                     true,
                     {{C::Wait, WhiteKnight}, {C::Async, {"Mstale.wav"}}}},
        AnnounceCase{"RepetitionInTheVoiceOfTheSideToMove",
                     2,
                     3,
                     gsRepetition,
                     White,
                     true,
                     {{C::Async, {"Mdraw.wav"}}}},
        AnnounceCase{"TimeRunsOut",
                     3,
                     3,
                     gsTimeForfeit,
                     Black,
                     true,
                     {{C::Wait, WhiteKnight}, {C::Async, {"ding.wav"}}}},
        AnnounceCase{"AnnouncedMateIsNotSounded",
                     3,
                     3,
                     gsMateAnnounced,
                     White,
                     false,
                     {{C::Wait, WhiteKnight}}},
        AnnounceCase{"SpokenStateOnly", 2, 3, gsCheck, White, false, {{C::Async, {"Fcheck.wav"}}}},
        AnnounceCase{
            "SetUpPositionSpeaksNoMove", 3, 2, gsCheck, White, false, {{C::Async, {"Fcheck.wav"}}}},
        AnnounceCase{"LowLevelIsSilent", 3, 1, gsCheck, White, false, {}},
        AnnounceCase{"NoAudioIsSilent", 0, 3, gsCheckmate, White, true, {}},
        AnnounceCase{
            "EffectsOnlyBeepForCheck", 1, 3, gsCheck, White, false, {{C::BeepDefault, {}}}},
        AnnounceCase{
            "EffectsOnlyBeepForMate", 1, 3, gsCheckmate, White, true, {{C::BeepInformation, {}}}},
        AnnounceCase{"EffectsOnlyQuietWithoutAState", 1, 3, gsNormal, White, false, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Resignation and agreed draw are stored as moves, and HasMove is true at level 3, yet no move
// sentence may come out, only the sound of the state.
TEST_F(SpeechTest, PseudoMovesAnnounceOnlyTheirState) {
    SettingsRecord.WhiteVoice = 1;
    TAnnouncement resigned;
    resigned.HasMove = true;
    resigned.Move = ResignationEntry();
    resigned.SideThatMoved = White;
    resigned.State = gsLost;
    Speech().Announce(resigned, 3);
    // The copy keeps White as the side that moved. The resignation is still spoken in White's
    // voice, F, while the agreed draw is spoken in the other side's, M.
    TAnnouncement drawn = resigned;
    drawn.Move = DrawEntry();
    drawn.State = gsDrawAgreed;
    Speech().Announce(drawn, 3);
    EXPECT_EQ(Sounds(), (std::vector<TRecordedSound>{{C::Async, {"Fresign.wav"}},
                                                     {C::Async, {"Mdraw.wav"}}}));
}

TEST_F(SpeechTest, SpeakMoveRepeatsTheLastAnnouncementAtAnyAudioType) {
    // Audio type 0 keeps Announce silent, so both sounds recorded below come from the click.
    // Announce must therefore remember the move and the state even when it says nothing.
    SettingsRecord.AudioType = 0;
    TAnnouncement a;
    a.HasMove = true;
    a.Move = Move(Knight, "g1", "f3");
    a.SideThatMoved = White;
    a.State = gsCheck;
    Speech().Announce(a, 3);
    Speech().SpeakMove1Click();
    EXPECT_EQ(Sounds(),
              (std::vector<TRecordedSound>{{C::Wait, WhiteKnight}, {C::Async, {"Fcheck.wav"}}}));
    // Taken back to the start: nothing is left to repeat.
    Recorder->Sounds.clear();
    // An empty announcement replaces the remembered one, even at a level that speaks nothing
    // itself.
    Speech().Announce(TAnnouncement{}, 1);
    Speech().SpeakMove1Click();
    EXPECT_TRUE(Sounds().empty());
}

// The number of the rank or the letter of the file comes first, then the eight squares in order.
// An empty square is named by its other coordinate, while on an occupied one the colour and piece
// take its place: on rank 1 the king on e1 gives "d White King f", without an "e".
TEST_F(SpeechTest, RanksFilesAndTurnInTheVoiceOfTheSideThatMoved) {
    TBoardArray board;
    board.At(5, 1) = {King, White};
    board.At(5, 4) = {Pawn, White};
    board.At(5, 8) = {King, Black};
    board.At(4, 4) = {Pawn, Black};
    Speech().SpeakRank(1, board, White);
    Speech().SpeakFile(5, board, Black);
    // The en passant capture among the legal moves makes SpeakTurn say its target square before
    // the side to move. The third element keeps its default value and must not add any words.
    TMoveInfo legal[3]{Move(King, "e8", "e7"), Move(Pawn, "d4", "e3", SpecialEnPassant, 0, true)};
    Speech().SpeakTurn(legal, White);
    // The span covers only the king's move, so without the en passant entry just the side to move
    // is said.
    Speech().SpeakTurn(std::span(legal, 1), White);
    // Rank 0 and file 9 lie outside 1 to 8 and add nothing, so the six calls leave four sentences.
    Speech().SpeakRank(0, board, White);
    Speech().SpeakFile(9, board, White);
    EXPECT_EQ(Sounds(),
              (std::vector<TRecordedSound>{
                  {C::Wait, Words('F', {"1", "a", "b", "c", "d", "White", "King", "f", "g", "h"})},
                  {C::Wait, Words('M', {"e", "White", "King", "2", "3", "White", "Pawn", "5", "6",
                                        "7", "Black", "King"})},
                  {C::Wait, Words('F', {"EnPassa", "On", "e", "3", "Black"})},
                  {C::Wait, Words('F', {"Black"})}}));
}

TEST_F(SpeechTest, ClockClicksOnlyWhenPressedByHandWithSoundOn) {
    struct Case {
        bool AutoPress;
        int32_t AudioType;
        bool Clicks;
    };
    for (const Case c : {Case{false, 1, true}, Case{false, 3, true}, Case{true, 3, false},
                         Case{false, 0, false}}) {
        SettingsRecord.AutoPress = c.AutoPress;
        SettingsRecord.AudioType = c.AudioType;
        // The recorder is not cleared between the cases, so only the sounds added after this count
        // are compared.
        const size_t before = Sounds().size();
        Speech().ClockClick();
        // Both iterators must belong to the same vector, so this relies on Sounds() returning a
        // reference and not a copy.
        const std::vector<TRecordedSound> added(Sounds().begin() + ptrdiff_t(before),
                                                Sounds().end());
        const std::vector<TRecordedSound> click{{C::Async, {"click.wav"}}};
        EXPECT_EQ(added, c.Clicks ? click : std::vector<TRecordedSound>{})
            << c.AutoPress << c.AudioType;
    }
}

TEST_F(SpeechTest, NoPlaceSoundWithoutTheFile) {
    // Another valid sound is present, so the test also shows that placing a piece does not fall
    // back to click.wav.
    Program.Write("click.wav", EncodeWav(TWavSound{SpeechSampleRate, {1000, -1000}}));
    Speech().PlacePiece();
    EXPECT_FALSE(Speech().HasPlaceSound());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SpeechTest, PlaceSoundFromMemoryIsReadOnce) {
    Data.Write("place.wav", EncodeWav(TWavSound{SpeechSampleRate, {1000, -1000}}));
    // This is asked before the file is deleted, so the sound has been loaded by then. If it
    // failed, the rest of the test would mean nothing.
    ASSERT_TRUE(Speech().HasPlaceSound());
    // Read once at start-up: the file may go away.
    std::filesystem::remove(Data.File("place.wav"));
    Speech().PlacePiece();
    // The sound is played from memory, so the recorded call carries no file name.
    EXPECT_EQ(Sounds(), (std::vector<TRecordedSound>{{C::Memory, {}}}));
}

TEST_F(SpeechTest, ShutdownStopsTheSoundAndSilencesLaterCalls) {
    Program.Write("place.wav", EncodeWav(TWavSound{SpeechSampleRate, {1000, -1000}}));
    // With automatic pressing off, AutoPress cannot be the reason why ClockClick stays silent
    // below.
    SettingsRecord.AutoPress = false;
    Speech().Shutdown();
    EXPECT_EQ(Recorder->Stops, 1);
    // place.wav still lies in the program folder, so the sound is gone because of the shutdown and
    // not for want of a file.
    EXPECT_FALSE(Speech().HasPlaceSound());
    const TMoveInfo move = Move(Knight, "g1", "f3");
    // Speaking, clicking and placing are each tried after the shutdown. All three must return
    // without reaching the recorder.
    Speech().SpeakMove(&move, White);
    Speech().ClockClick();
    Speech().PlacePiece();
    EXPECT_TRUE(Sounds().empty());
}

} // namespace
} // namespace velmor
