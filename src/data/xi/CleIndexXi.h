#pragma once
// Abbreviated keys of comparison indexes. Beside each article number, the sorted list of an
// index over key fields keeps the first bytes of the article's key, encoded so that comparing
// bytes gives the key order:
//   a text field (French collation)   its collation key (CleCollationFr), ended by a zero byte;
//   an integer field                  its value in big-endian order, sign bit flipped when signed;
//   a decreasing field ("!")          the same with every byte inverted.
// Fields are encoded in key order up to the first one whose comparison has no such encoding (a
// real number, a date, a comparer of the type's own); an index over a comparison routine of its
// own encodes nothing, unless it is given a routine that writes each content's whole key
// (TIndexComparaison_::DefinirCleArticles). Each field's encoding delimits itself (fixed width,
// or the collation key's only zero byte), so two encodings differ at their first differing
// byte, inside the first field that differs, or are identical exactly when those fields compare
// equal.
//
// A search compares these bytes first and reads the articles' contents only when the bytes
// held do not decide: most comparisons of a search or an insertion then touch nothing but the
// index's own list. The bytes live in the list's entries, so the list's transaction journal
// keeps and restores them with the numbers: after a rollback every entry holds the key of the
// content its article got back.

#include "data/stockagexi/CollectionTransactionnelle.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace orv {

class TComparateurChamps;

// An entry of the sorted list of a comparison index.
struct TEntreeIndexXi
{
    static constexpr int32_t cTailleCle = 11;
    // FEtat: the article's indexing mode (low bits), and whether FCle holds its whole key.
    static constexpr uint8_t cMasqueMode = 0x03;
    static constexpr uint8_t cCleEntiere = 0x80;

    uint32_t FNumero = 0;
    uint8_t FEtat = 0;
    // The first bytes of the key, zero after its end.
    uint8_t FCle[cTailleCle] = {};

    friend bool operator==(const TEntreeIndexXi&, const TEntreeIndexXi&) = default;
};
static_assert(sizeof(TEntreeIndexXi) == 16, "four entries to a cache line");

// The key bytes of an entry as two big-endian words: bytes 0-7, and bytes 8-10 in the low 24
// bits. Words compare as the bytes do.
inline uint64_t MotCle1(const uint8_t* ACle)
{
    uint64_t v;
    std::memcpy(&v, ACle, sizeof v);
    return __builtin_bswap64(v);
}
inline uint64_t MotCle2(const uint8_t* ACle)
{
    uint64_t v;
    std::memcpy(&v, ACle + TEntreeIndexXi::cTailleCle - 8, sizeof v);
    return __builtin_bswap64(v) & 0xFFFFFFull;
}

// The abbreviated key of what a search looks for: the first bytes of the encoding of the fields
// searched, with the length of that whole encoding.
struct TCleRechercheXi
{
    uint8_t FCle[TEntreeIndexXi::cTailleCle] = {};
    // The length of the whole encoding; any length over cTailleCle when it does not fit.
    int32_t FLongueur = 0;
    // Every field searched is encoded, and whole in FCle: equal bytes then mean equal keys.
    bool FEntiere = false;
    // The bytes that count (the first FLongueur, at most cTailleCle) as words, with their masks.
    uint64_t FMot1 = 0, FMot2 = 0, FMasque1 = 0, FMasque2 = 0;

    // Fills the words from FCle and FLongueur.
    void PreparerMots()
    {
        const int32_t k = FLongueur < TEntreeIndexXi::cTailleCle ? FLongueur : TEntreeIndexXi::cTailleCle;
        FMasque1 = k >= 8 ? ~0ull : (k <= 0 ? 0ull : ~0ull << (64 - 8 * k));
        FMasque2 = k <= 8 ? 0ull : (0xFFFFFFull << (8 * (TEntreeIndexXi::cTailleCle - k))) & 0xFFFFFFull;
        FMot1 = MotCle1(FCle) & FMasque1;
        FMot2 = MotCle2(FCle) & FMasque2;
    }
};

// Compares the bytes of an entry with a search key over the fields searched: -1 or 1 when they
// decide; 0 with ADecide when they decide equality; 0 without ADecide when the contents must
// be compared.
inline int32_t ComparerCleEntree(const TEntreeIndexXi& AEntree, const TCleRechercheXi& ACle, bool& ADecide)
{
    ADecide = true;
    const uint64_t a1 = MotCle1(AEntree.FCle) & ACle.FMasque1;
    if (a1 != ACle.FMot1)
        return a1 < ACle.FMot1 ? -1 : 1;
    const uint64_t a2 = MotCle2(AEntree.FCle) & ACle.FMasque2;
    if (a2 != ACle.FMot2)
        return a2 < ACle.FMot2 ? -1 : 1;
    ADecide = ACle.FEntiere;
    return 0;
}

// The same between two entries over the whole key.
inline int32_t ComparerClesEntrees(const TEntreeIndexXi& A, const TEntreeIndexXi& B, bool& ADecide)
{
    ADecide = true;
    const uint64_t a1 = MotCle1(A.FCle), b1 = MotCle1(B.FCle);
    if (a1 != b1)
        return a1 < b1 ? -1 : 1;
    const uint64_t a2 = MotCle2(A.FCle), b2 = MotCle2(B.FCle);
    if (a2 != b2)
        return a2 < b2 ? -1 : 1;
    // A whole key equal to the start of another is that key (encodings delimit themselves).
    ADecide = ((A.FEtat | B.FEtat) & TEntreeIndexXi::cCleEntiere) != 0;
    return 0;
}

// How an index encodes the keys of its articles.
class TCodageCleXi
{
public:
    // The leading fields of the comparator that have an encoding; nothing without comparator.
    void Initialiser(const TComparateurChamps* AComparateur);
    // Whether at least one field is encoded.
    bool Actif() const { return !FChamps.empty(); }
    // The key of the first ANiveau key fields of a content (all of them when ANiveau <= 0 or
    // past the count). Raises std::bad_alloc when the collator runs out of memory.
    void Encoder(const void* AContenu, int32_t ANiveau, TCleRechercheXi& ACle) const;
    // Asks the processor for the character data of the text fields Encoder will read (the
    // content itself must already be at hand): a walk over many articles spread in memory
    // issues it a few articles ahead.
    void Precharger(const void* AContenu) const;

private:
    enum class TGenreChamp : uint8_t { Ignore, Texte, Entier32, Entier64, Naturel8, Naturel16, Naturel32 };
    struct TChampCode
    {
        int32_t FOffset;
        TGenreChamp FGenre;
        bool FInverse;
    };
    std::vector<TChampCode> FChamps;
    int32_t FNombreChamps = 0;
};

extern template class TJournalRollback<TEntreeIndexXi, TSequenceParBlocs<TEntreeIndexXi>>;
extern template class TCollection_Transactionnelle<TEntreeIndexXi, TSequenceParBlocs<TEntreeIndexXi>>;
extern template class TListe_Transactionnelle<TEntreeIndexXi, TSequenceParBlocs<TEntreeIndexXi>>;

} // namespace orv
