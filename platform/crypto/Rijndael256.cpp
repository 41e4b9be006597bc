/*
 * Enciphers and deciphers one 32-byte block in place, in 14 rounds of byte substitution, row
 * shifts, column mixing and key addition. The constructor expands the key once into 15 round keys;
 * EncryptBlock then reads them from first to last and DecryptBlock from last to first. The block
 * is treated as eight columns of four bytes, so row r of column c is byte 4c + r. The substitution
 * tables are built on first use and shared by all instances.
 */
#include "platform/crypto/Rijndael256.h"

#include <openssl/crypto.h>

namespace vn {
namespace {

constexpr std::size_t kColumns = 8;

// Doubles a in GF(2^8): a bit pushed out of the top is folded back as 0x1B, so 0x40 gives 0x80 and
// 0x80 gives 0x1B.
std::uint8_t Xtime(std::uint8_t a) {
    return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
}

// Shift and add without carries: a doubles for each bit of b and is xored in where that bit is
// set, so Mul(a, 3) is a ^ Xtime(a).
std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b; b >>= 1, a = Xtime(a))
        if (b & 1) product ^= a;
    return product;
}

std::uint8_t RotateLeft(std::uint8_t v, int n) {
    return static_cast<std::uint8_t>((v << n) | (v >> (8 - n)));
}

// The S-box is derived rather than typed in: multiplicative inverse in GF(2^8), then the affine map.
// p walks the field by powers of 3 while q walks the inverses (powers of 3^-1).
struct SBoxes {
    std::array<std::uint8_t, 256> forward{};
    std::array<std::uint8_t, 256> inverse{};

    SBoxes() {
        std::uint8_t p = 1, q = 1;
        do {
            p = static_cast<std::uint8_t>(p ^ Xtime(p));
            // These steps divide q by 3, which keeps p and q inverse to each other: the first turn
            // gives p = 3 and q = 0xF6.
            q ^= static_cast<std::uint8_t>(q << 1);
            q ^= static_cast<std::uint8_t>(q << 2);
            q ^= static_cast<std::uint8_t>(q << 4);
            if (q & 0x80) q ^= 0x09;
            forward[p] = static_cast<std::uint8_t>(q ^ RotateLeft(q, 1) ^ RotateLeft(q, 2) ^
                                                   RotateLeft(q, 3) ^ RotateLeft(q, 4) ^ 0x63);
        } while (p != 1);
        // Zero has no inverse and p never reaches it, so its entry is set apart from the loop.
        forward[0] = 0x63;
        for (int i = 0; i < 256; ++i) inverse[forward[i]] = static_cast<std::uint8_t>(i);
    }
};

const SBoxes& Boxes() {
    static const SBoxes boxes;
    return boxes;
}

// Row r moves left by these many columns; with eight columns Rijndael shifts rows 1..3 by 1, 3 and 4.
constexpr std::array<std::size_t, 4> kShift = {0, 1, 3, 4};

using State = std::span<std::uint8_t, Rijndael256::kBlockBytes>;

void AddRoundKey(State s, const std::uint8_t* key) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] ^= key[i];
}

void SubBytes(State s, const std::array<std::uint8_t, 256>& box) {
    for (auto& b : s) b = box[b];
}

void ShiftRows(State s, bool inverse) {
    for (std::size_t r = 1; r < 4; ++r) {
        // The row is gathered in a copy because writing in place would overwrite bytes still to be
        // moved. In row 2, column 6 takes from column (6 + 3) % 8 = 1.
        std::array<std::uint8_t, kColumns> row;
        for (std::size_t c = 0; c < kColumns; ++c) {
            const std::size_t from =
                inverse ? (c + kColumns - kShift[r]) % kColumns : (c + kShift[r]) % kColumns;
            row[c] = s[4 * from + r];
        }
        for (std::size_t c = 0; c < kColumns; ++c) s[4 * c + r] = row[c];
    }
}

void MixColumns(State s, bool inverse) {
    // The first row of the mixing matrix; each further row is the one above rotated right by one,
    // which the index arithmetic below reproduces.
    const std::array<std::uint8_t, 4> m =
        inverse ? std::array<std::uint8_t, 4>{14, 11, 13, 9} : std::array<std::uint8_t, 4>{2, 3, 1, 1};
    for (std::size_t c = 0; c < kColumns; ++c) {
        std::uint8_t* col = s.data() + 4 * c;
        const std::array<std::uint8_t, 4> a = {col[0], col[1], col[2], col[3]};
        for (std::size_t r = 0; r < 4; ++r)
            col[r] = Mul(a[0], m[(4 - r) % 4]) ^ Mul(a[1], m[(5 - r) % 4]) ^ Mul(a[2], m[(6 - r) % 4]) ^
                     Mul(a[3], m[(7 - r) % 4]);
    }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeyBytes> key) {
    const auto& box = Boxes().forward;
    constexpr std::size_t kKeyWords = kKeyBytes / 4;
    constexpr std::size_t kWords = kColumns * (kRounds + 1);
    std::uint8_t* w = round_keys_.data();
    for (std::size_t i = 0; i < kKeyBytes; ++i) w[i] = key[i];
    std::uint8_t rcon = 1;
    for (std::size_t i = kKeyWords; i < kWords; ++i) {
        std::array<std::uint8_t, 4> t = {w[4 * i - 4], w[4 * i - 3], w[4 * i - 2], w[4 * i - 1]};
        if (i % kKeyWords == 0) {
            // Every eighth word is rotated by one byte, substituted and xored with the round
            // constant. The right side is built in full before t is assigned, so it reads the old
            // bytes.
            t = {static_cast<std::uint8_t>(box[t[1]] ^ rcon), box[t[2]], box[t[3]], box[t[0]]};
            rcon = Xtime(rcon);
        } else if (i % kKeyWords == 4) {
            // The extra substitution halfway through each group of eight words belongs to the
            // schedule for keys longer than 192 bits.
            for (auto& b : t) b = box[b];
        }
        for (std::size_t j = 0; j < 4; ++j) w[4 * i + j] = w[4 * (i - kKeyWords) + j] ^ t[j];
    }
}

Rijndael256::~Rijndael256() {
    // A plain memset before destruction could be optimised away; OPENSSL_cleanse is not.
    OPENSSL_cleanse(round_keys_.data(), round_keys_.size());
}

void Rijndael256::EncryptBlock(std::span<std::uint8_t, kBlockBytes> block) const {
    const auto& box = Boxes().forward;
    AddRoundKey(block, round_keys_.data());
    for (int round = 1; round <= kRounds; ++round) {
        SubBytes(block, box);
        ShiftRows(block, false);
        // The last round has no mixing, so DecryptBlock starts without undoing one.
        if (round != kRounds) MixColumns(block, false);
        AddRoundKey(block, round_keys_.data() + kBlockBytes * round);
    }
}

void Rijndael256::DecryptBlock(std::span<std::uint8_t, kBlockBytes> block) const {
    const auto& box = Boxes().inverse;
    AddRoundKey(block, round_keys_.data() + kBlockBytes * kRounds);
    for (int round = kRounds - 1; round >= 0; --round) {
        ShiftRows(block, true);
        SubBytes(block, box);
        AddRoundKey(block, round_keys_.data() + kBlockBytes * round);
        // Encryption adds the key after mixing, so here the key comes off first. Round 0 only
        // removes the initial key, which had no mixing before it.
        if (round != 0) MixColumns(block, true);
    }
}

}  // namespace vn
