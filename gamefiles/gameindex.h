// The index of a game library: one pass over the file's bytes, read in blocks, notes where
// each game starts and the few tags its row in the game table shows, so that a file of any
// size lists at once and any one game is read by itself. PGN games are found exactly where
// the PGN reader finds them (pgnscan.h): at a tag section, or at move text after a finished
// game. A FEN or EPD file has one entry a line, as its reader lists them; a native file one
// a "[Velmor Game]" header.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class TReadFile;

// Each distinct text once, named by a number; 0 names the empty text. Players, events and
// dates repeat from game to game, so a library's tags cost a few bytes a game.
class TStringPool {
public:
    TStringPool();
    uint32_t Intern(std::string_view text);
    std::string_view Text(uint32_t id) const;
    size_t Count() const { return starts.size() - 1; }

private:
    void Grow();

    std::string chars;
    // Where each text starts in `chars`; one more than there are texts.
    std::vector<uint32_t> starts;
    // Open addressing over the texts' numbers; 0 marks a free slot.
    std::vector<uint32_t> buckets;
};

// The tags of a game's row, in the order of TLibraryColumn's text columns.
enum TIndexTag : uint8_t { itWhite, itBlack, itResult, itDate, itEvent, itEco };
constexpr size_t IndexTags = itEco + 1;

// A position's row holds what its line says, in the same places: the EPD "id" for the
// white player, "bm" for the black one, the side to move ("w" or "b") for the result and
// "v0" for the date; the event and "eco" stand where a game's do.
constexpr TIndexTag itId = itWhite;
constexpr TIndexTag itBestMove = itBlack;
constexpr TIndexTag itSideToMove = itResult;
constexpr TIndexTag itOpening = itDate;

// What the indexed file holds.
enum TIndexFormat : uint8_t { ifPGN, ifFEN, ifEPD, ifNative };

struct TIndexedGame {
    // Where the game's first token stands in the file; the game runs to the next game's.
    uint64_t Offset = 0;
    // The main line's move words (variations are not counted); for a position, the plies
    // before it (its full-move number's).
    uint32_t Plies = 0;
    std::array<uint32_t, IndexTags> Tags{};
};

// The index reads its file in blocks of this size.
constexpr size_t IndexBlockBytes = 4u << 20;
// A PGN library at least this large is indexed in parts, one a core. A smaller one takes
// well under a second from its start to its end, and the parts' blocks (a few megabytes a
// core) would weigh on it.
constexpr uint64_t PartedIndexBytes = 256u << 20;

// How far a long pass has come; false asks it to stop.
using TProgress = std::function<bool(uint64_t done, uint64_t total)>;

class TGameIndex {
public:
    // Indexes the open file, read in blocks of the size given; false when it could not be
    // read or the progress stopped it.
    bool Build(const TReadFile& file, const TProgress& progress = {},
               size_t blockBytes = IndexBlockBytes, TIndexFormat format = ifPGN);
    // The same index of a PGN file, read in about `parts` parts at once: each starts at a
    // tag pair and is read as if a game ended before it; one the part before did not leave
    // so is read again after it.
    bool BuildInParts(const TReadFile& file, unsigned parts, const TProgress& progress = {});
    // Indexes text held in memory (the clipboard's, a test's).
    void BuildFromBytes(std::string_view bytes, TIndexFormat format = ifPGN);

    TIndexFormat Format() const { return format; }
    // One entry a line of a FEN or EPD file.
    bool HoldsPositions() const { return format == ifFEN || format == ifEPD; }

    size_t Count() const { return games.size(); }
    uint64_t Offset(size_t game) const { return games[game].Offset; }
    uint64_t Length(size_t game) const;
    uint32_t Plies(size_t game) const { return games[game].Plies; }
    // The tag as UTF-8 (Windows-1252 values are converted); empty when the game has none.
    std::string_view Tag(size_t game, TIndexTag tag) const {
        return pool.Text(games[game].Tags[tag]);
    }
    uint32_t TagId(size_t game, TIndexTag tag) const { return games[game].Tags[tag]; }
    const TStringPool& Strings() const { return pool; }
    uint64_t FileSize() const { return size; }

private:
    friend class TIndexScanner;
    friend class TPositionScanner;
    friend class TNativeScanner;
    void Clear(uint64_t size, TIndexFormat format);
    // The file's blocks, or the bytes when there is no file, through the format's scanner.
    bool ScanFormat(const TReadFile* file, std::string_view bytes, const TProgress& progress,
                    size_t blockBytes);
    template <class TScanner>
    bool Scan(TScanner& scanner, const TReadFile* file, std::string_view bytes,
              const TProgress& progress, size_t blockBytes);

    std::vector<TIndexedGame> games;
    TStringPool pool;
    uint64_t size = 0;
    TIndexFormat format = ifPGN;
};

} // namespace velmor
