/*
 * Builds French collation keys for list entries and sorts the entries by them. Values added to an
 * article become bytes in one contiguous key; the sort copies the keys into a block, orders small
 * entries that point into it, and returns positions that callers turn back into numbers or moved
 * keys. Where no collator is available, the same order is sought by comparing the texts one by
 * one. TClesTriArticles writes straight into such a block and settles once, at construction, which
 * of the two ways it uses.
 */
#include "timetable/visu/TriRessource.h"

#include "platform/rtl/Locale.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace orv {

namespace {

// Compares value by value up to the shorter list, then by count: {"Salle", "S1"} comes before
// {"Salle", "S1", "x"}. The article number is left to the caller.
int ComparerTextesDeTri(const TypeTriRessource& A, const TypeTriRessource& B)
{
    const qsizetype n = std::min(A.ValeurTri.size(), B.ValeurTri.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int r = CompareTextFr(A.ValeurTri[i], B.ValeurTri[i]);
        if (r != 0)
            return r;
    }
    return A.ValeurTri.size() < B.ValeurTri.size() ? -1 : (A.ValeurTri.size() > B.ValeurTri.size() ? 1 : 0);
}

int ComparerOctetsDeTri(QByteArrayView A, QByteArrayView B)
{
    // memcmp is skipped for a length of 0, where a view's pointer may be null.
    const qsizetype n = std::min(A.size(), B.size());
    const int r = n > 0 ? std::memcmp(A.data(), B.data(), size_t(n)) : 0;
    if (r != 0)
        return r;
    return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

// An entry of the sort of byte keys: the key's first eight bytes as a big-endian word (zeros
// after its end), where the rest of it lies in the common block, and what it stands for.
struct TEntreeTriOctets
{
    // Comparing this word as an integer gives the same order as comparing the eight bytes from
    // left to right.
    uint64_t Tete;
    uint32_t Debut;
    uint32_t Longueur;
    uint32_t Numero;
    // Index of the key in the caller's list; it is what the sort finally returns.
    uint32_t Position;
};

} // namespace

bool AjouterCleCollation(QByteArray& AChaine, const QString& ATexte)
{
    uint8_t tampon[128];
    // The result is the full length of the key even when the buffer is too small, so a first try
    // on the stack serves keys up to 128 bytes and tells the size needed for longer ones.
    const int32_t longueur = CleCollationFr(ATexte, tampon, int32_t(sizeof tampon));
    if (longueur <= 0)
        return false;
    if (longueur <= int32_t(sizeof tampon)) {
        AChaine.append(reinterpret_cast<const char*>(tampon), longueur);
        return true;
    }
    // A longer key is written directly at the end of AChaine, after what it already holds; debut
    // is taken before the resize for that reason.
    const qsizetype debut = AChaine.size();
    AChaine.resize(debut + longueur);
    (void)CleCollationFr(ATexte, reinterpret_cast<uint8_t*>(AChaine.data() + debut), longueur);
    return true;
}

void TypeTriRessource::Ajouter(const QString& AValeur)
{
    ValeurTri.append(AValeur);
    // After one failure the bytes are dropped and no more are built, so a partial key is not
    // compared. The texts in ValeurTri go on being collected for the fallback.
    if (FCleValide && !AjouterCleCollation(FCle, AValeur)) {
        FCleValide = false;
        FCle.clear();
    }
}

int TComparerRessource::Comparer(const TypeTriRessource& A, const TypeTriRessource& B)
{
    // Bytes are used when both keys have them; a single invalid key sends the pair to the texts.
    const int r = A.CleValide() && B.CleValide() ? ComparerOctetsDeTri(A.Cle(), B.Cle()) : ComparerTextesDeTri(A, B);
    if (r != 0)
        return r < 0 ? -1 : 1;
    return A.Numero < B.Numero ? -1 : (A.Numero > B.Numero ? 1 : 0);
}

namespace {

// The positions of the keys held in ABloc (key i from ADebuts[i] to ADebuts[i + 1], the last one
// to the block's end), in their order.
std::vector<uint32_t> OrdreDesClesDuBloc(const uint8_t* ABloc, size_t ATailleBloc, const std::vector<uint32_t>& ADebuts,
                                         const std::vector<uint32_t>& ANumeros)
{
    std::vector<TEntreeTriOctets> entrees;
    entrees.reserve(ADebuts.size());
    for (size_t i = 0; i < ADebuts.size(); ++i) {
        const uint32_t debut = ADebuts[i];
        const uint32_t fin = i + 1 < ADebuts.size() ? ADebuts[i + 1] : uint32_t(ATailleBloc);
        // Starts as zeros, so a key under eight bytes is padded and no byte beyond its end is
        // read.
        uint8_t tete[8] = {};
        if (fin > debut)
            std::memcpy(tete, ABloc + debut, std::min<size_t>(fin - debut, 8));
        uint64_t mot;
        std::memcpy(&mot, tete, sizeof mot);
        // The swap makes the first byte the most significant on a little-endian machine: "abc"
        // becomes 0x6162630000000000, below the word of "abd".
        entrees.push_back({__builtin_bswap64(mot), debut, fin - debut, ANumeros[i], uint32_t(i)});
    }
    std::sort(entrees.begin(), entrees.end(), [ABloc](const TEntreeTriOctets& a, const TEntreeTriOctets& b) {
        if (a.Tete != b.Tete)
            return a.Tete < b.Tete;
        // The first eight bytes agree (a key shorter than that is followed by zeros on both
        // sides): the rest decides, then the length, then the number.
        const uint32_t n = std::min(a.Longueur, b.Longueur);
        if (n > 8) {
            const int r = std::memcmp(ABloc + a.Debut + 8, ABloc + b.Debut + 8, n - 8);
            if (r != 0)
                return r < 0;
        }
        if (a.Longueur != b.Longueur)
            return a.Longueur < b.Longueur;
        // Entries with the same key and the same number may come out in either order, as std::sort
        // is not stable.
        return a.Numero < b.Numero;
    });
    std::vector<uint32_t> ordre;
    ordre.reserve(entrees.size());
    for (const TEntreeTriOctets& e : entrees)
        ordre.push_back(e.Position);
    return ordre;
}

void VerifierTailleBlocDeTri(size_t ATaille)
{
    // Starts and lengths are held on 32 bits, so a larger block would make them wrap.
    if (ATaille > size_t(UINT32_MAX))
        throw std::length_error("sort keys over 4 GB");
}

} // namespace

std::vector<uint32_t> OrdreDesClesOctets(const std::vector<TypeCleOctetsNumero>& ACles)
{
    size_t total = 0;
    for (const TypeCleOctetsNumero& c : ACles)
        total += size_t(c.Cle.size());
    VerifierTailleBlocDeTri(total);
    std::vector<uint8_t> bloc;
    bloc.reserve(total);
    std::vector<uint32_t> debuts;
    std::vector<uint32_t> numeros;
    debuts.reserve(ACles.size());
    numeros.reserve(ACles.size());
    for (const TypeCleOctetsNumero& c : ACles) {
        // Taken before the bytes are copied; an empty key thus shares its start with the next one
        // and gets length 0.
        debuts.push_back(uint32_t(bloc.size()));
        numeros.push_back(c.Numero);
        if (!c.Cle.isEmpty())
            bloc.insert(bloc.end(), reinterpret_cast<const uint8_t*>(c.Cle.data()),
                        reinterpret_cast<const uint8_t*>(c.Cle.data()) + c.Cle.size());
    }
    return OrdreDesClesDuBloc(bloc.data(), bloc.size(), debuts, numeros);
}

TClesTriArticles::TClesTriArticles()
{
    uint8_t essai[16];
    // A trial key for "a" shows whether the collator works; the answer holds for the object's
    // whole life.
    FCollation = CleCollationFr(u"a", essai, int32_t(sizeof essai)) > 0;
}

void TClesTriArticles::Commencer(uint32_t ANumero)
{
    // Must be called before the values of each article. The previous key has no stored end: it
    // stops where this one starts.
    if (!FCollation) {
        FTextes.emplace_back(ANumero);
        return;
    }
    VerifierTailleBlocDeTri(size_t(FBloc.size()));
    FDebuts.push_back(uint32_t(FBloc.size()));
    FNumeros.push_back(ANumero);
}

void TClesTriArticles::Ajouter(const QString& AValeur)
{
    if (!FCollation) {
        if (!FTextes.empty())
            FTextes.back().Ajouter(AValeur);
        return;
    }
    // The texts are not kept on this path, so there is nothing to fall back on if the collator
    // fails midway.
    if (!AjouterCleCollation(FBloc, AValeur))
        throw std::logic_error("French collator lost while building sort keys");
}

std::vector<uint32_t> TClesTriArticles::NumerosTries() const
{
    if (!FCollation) {
        // Sorted on a copy, since the method is const and the sort works in place.
        std::vector<TypeTriRessource> cles = FTextes;
        TrierTriRessources(cles);
        return NumerosDesTriRessources(cles);
    }
    // Checked again because values added after the last Commencer may have passed the limit.
    VerifierTailleBlocDeTri(size_t(FBloc.size()));
    std::vector<uint32_t> r;
    r.reserve(FNumeros.size());
    for (uint32_t i :
         OrdreDesClesDuBloc(reinterpret_cast<const uint8_t*>(FBloc.constData()), size_t(FBloc.size()), FDebuts, FNumeros))
        r.push_back(FNumeros[i]);
    return r;
}

void TrierTriRessources(std::vector<TypeTriRessource>& ACles)
{
    const bool cles = std::all_of(ACles.begin(), ACles.end(), [](const TypeTriRessource& c) { return c.CleValide(); });
    if (!cles) {
        std::sort(ACles.begin(), ACles.end(), TComparerRessource());
        return;
    }
    std::vector<TypeCleOctetsNumero> octets;
    octets.reserve(ACles.size());
    // These are views into the keys of ACles, so ACles stays untouched until the order is known;
    // the moves come afterwards, one for each position.
    for (const TypeTriRessource& c : ACles)
        octets.push_back({QByteArrayView(c.Cle()), c.Numero});
    const std::vector<uint32_t> ordre = OrdreDesClesOctets(octets);
    std::vector<TypeTriRessource> triees;
    triees.reserve(ACles.size());
    for (uint32_t i : ordre)
        triees.push_back(std::move(ACles[i]));
    ACles = std::move(triees);
}

std::vector<uint32_t> NumerosDesTriRessources(const std::vector<TypeTriRessource>& ACles)
{
    std::vector<uint32_t> r;
    r.reserve(ACles.size());
    for (const TypeTriRessource& c : ACles)
        r.push_back(c.Numero);
    return r;
}

bool ComparerTextesSansCasse(const QString& A, const QString& B, int& AResultat)
{
    // A false answer means a tie, on which a comparer with several criteria goes on to the next
    // one.
    AResultat = CompareTextFr(A, B);
    return AResultat != 0;
}

bool ComparerLibellesSansCasse(const QString& A, const QString& B, int& AResultat)
{
    return ComparerTextesSansCasse(A, B, AResultat);
}

bool ComparerTextesAvecCasse(const QString& A, const QString& B, int& AResultat)
{
    AResultat = AnsiCompareStr(A, B);
    return AResultat != 0;
}

} // namespace orv
