// A library written by a test: games of forty moves with tags, comments and a variation, each
// with a player of its own ("Player N"), until the file holds more than the bytes asked for;
// and the peak memory the tests of large libraries measure.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace velmor {

// The sanitizers' own memory (shadow, quarantine) would swamp what is measured.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

// The largest the process (or the largest child it waited for) has been, in kilobytes.
inline long PeakKilobytes(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

// Writes item(0), item(1), ... a thousand at a time until the file holds more than the bytes
// asked for; gives the number of items written.
template <typename TItem>
size_t WriteItemsUntil(const std::string& path, uint64_t bytes, TItem item) {
    std::ofstream out(path, std::ios::binary);
    std::string chunk;
    uint64_t written = 0;
    size_t count = 0;
    while (written < bytes) {
        chunk.clear();
        for (int i = 0; i < 1000; ++i, ++count) chunk += item(count);
        out << chunk;
        written += chunk.size();
    }
    return count;
}

inline size_t WriteBigLibrary(const std::string& path, uint64_t bytes) {
    const std::string moves =
        "1. e4 {The king's pawn} e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 "
        "7. Bb3 d6 8. c3 O-O\n9. h3 Nb8 10. d4 Nbd7 11. c4 c6 12. cxb5 axb5 13. Nc3 Bb7 "
        "(13... b4 14. Na4) 14. Bg5 b4\n15. Nb1 h6 16. Bh4 c5 17. dxe5 Nxe4 18. Bxe7 Qxe7 "
        "19. exd6 Qf6 20. Nbd2 Nxd6 21. Nc4 Nxc4\n22. Bxc4 Nb6 23. Ne5 Rae8 24. Bxf7+ Rxf7 "
        "25. Nxf7 Rxe1+ 26. Qxe1 Kxf7 27. Qe3 Qg5\n28. Qxg5 hxg5 29. b3 Ke6 30. a3 Kd6 "
        "31. axb4 cxb4 32. Ra5 Nd5 33. f3 Bc8 34. Kf2 Bf5\n35. Ra7 g6 36. Ra6+ Kc5 37. Ke1 "
        "Nf4 38. g3 Nxh3 39. Kd2 Kb5 40. Rd6 Kc5 1/2-1/2\n\n";
    return WriteItemsUntil(path, bytes, [&](size_t games) {
        return "[Event \"Big Open\"]\n[Site \"Here\"]\n[Date \"2024.01.02\"]\n[Round \"" +
               std::to_string(games % 9 + 1) + "\"]\n[White \"Player " + std::to_string(games) +
               "\"]\n[Black \"Rival\"]\n[Result \"1/2-1/2\"]\n\n" + moves;
    });
}

// A library of annotated games, each unlike its neighbours: glyphs, two comments side by
// side, nested variations, a comment before the first move, and every ninth game a move
// that cannot be played in a variation.
inline size_t WriteAnnotatedLibrary(const std::string& path, uint64_t bytes) {
    return WriteItemsUntil(path, bytes, [](size_t games) {
        const std::string n = std::to_string(games);
        const std::string glyph = "$" + std::to_string(games % 9 + 1);
        return "[Event \"Annotated " + n + "\"]\n[White \"Player " + n +
               "\"]\n[Black \"Rival\"]\n[Result \"*\"]\n\n{Game " + n + "} 1. e4 " + glyph +
               " e5 {first " + n + "} {second} 2. Nf3 (2. f4 exf4 (2... d5 " +
               (games % 9 == 0 ? "3. Ke3" : "3. exd5") + ") 3. Nf3) 2... Nc6 $14 3. Bb5 " +
               (games % 2 ? "a6 4. Ba4 {pin kept} Nf6" : "Nf6 $2 4. O-O") + " *\n\n";
    });
}

// A test suite of positions, one EPD line each ("Suite N" its id, a best move and a long
// comment), until the file holds more than the bytes asked for.
inline size_t WriteBigPositionFile(const std::string& path, uint64_t bytes) {
    return WriteItemsUntil(path, bytes, [](size_t lines) {
        return "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - bm Qxf7#; "
               "id \"Suite " +
               std::to_string(lines) +
               "\"; c0 The queen and the bishop meet on f7 where only the king guards "
               "it, and the knight on f6 came too late to cover h5;\n";
    });
}

} // namespace velmor
