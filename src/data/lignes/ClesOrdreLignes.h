#pragma once
// Byte keys of a list's display order: TClesOrdreLignes holds one key per row of a display
// table, written once per sort from exactly what the list's order comparison reads, so that
// sorting, checking an order and searching compare compact bytes instead of reading two rows
// (a kilobyte and more each, spread over memory) a comparison. Keys compare as bytes, and rows
// of equal keys by article number, as TrierNumeros orders equal rows.
//
// TEcritureCleOrdre writes a key field by field, in the order the comparison reads them; each
// field delimits itself, so that two keys differ at their first differing byte, inside the first
// field that differs, or are identical exactly when every field compares equal:
//   an integer        big-endian, its sign bit flipped (eight bytes);
//   a real number     its bits, the sign bit flipped when positive and every bit inverted when
//                     negative (eight bytes), -0 written as 0 (they compare equal);
//   a small code      one byte (a boolean, a level);
//   a collation key   (CleTriTexte) each zero byte written 00 FF, ended by 00 00: a key that
//                     begins another comes first, as ComparerClesTri orders them;
//   a descending field: every byte of its encoding inverted.
//
//   TClesOrdreLignes cles;
//   cles.Ecrire(numeros, [&](uint32_t ANumero, TEcritureCleOrdre& ACle) {
//       const T& l = table.GetArticle(ANumero)->Contenu;
//       ACle.Octet(l.Niveau).CleTexte(l.CleNom).Entier(l.Age, true);
//   });
//   const std::vector<uint32_t> ordre = cles.NumerosTries();
//
// Threads: one owner at a time.

#include <QByteArray>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

// Byte order of two keys, the shorter first when one begins the other: <0, 0 or >0.
inline int32_t ComparerClesOrdre(const uint8_t* A, size_t ALongueurA, const uint8_t* B, size_t ALongueurB)
{
    const size_t n = std::min(ALongueurA, ALongueurB);
    if (const int c = n > 0 ? std::memcmp(A, B, n) : 0; c != 0)
        return c < 0 ? -1 : 1;
    return ALongueurA < ALongueurB ? -1 : (ALongueurA > ALongueurB ? 1 : 0);
}

// A growable run of key bytes; what a writer reserves is left as it is until written.
class TOctetsCles
{
public:
    TOctetsCles() = default;
    TOctetsCles(TOctetsCles&& AAutre) noexcept
        : FDonnees(std::move(AAutre.FDonnees)), FTaille(std::exchange(AAutre.FTaille, 0)),
          FCapacite(std::exchange(AAutre.FCapacite, 0))
    {
    }
    TOctetsCles& operator=(TOctetsCles&& AAutre) noexcept
    {
        FDonnees = std::move(AAutre.FDonnees);
        FTaille = std::exchange(AAutre.FTaille, 0);
        FCapacite = std::exchange(AAutre.FCapacite, 0);
        return *this;
    }

    const uint8_t* data() const { return FDonnees.get(); }
    size_t size() const { return FTaille; }
    void clear() { FTaille = 0; }
    void reserve(size_t ACapacite)
    {
        if (ACapacite > FCapacite)
            Agrandir(ACapacite);
    }
    // ANombre bytes more at the end, to be written; their start.
    uint8_t* Ajouter(size_t ANombre)
    {
        if (FTaille + ANombre > FCapacite)
            Agrandir(std::max(FTaille + ANombre, 2 * FCapacite + 256));
        uint8_t* p = FDonnees.get() + FTaille;
        FTaille += ANombre;
        return p;
    }
    // Gives back the bytes reserved past AFin.
    void Couper(const uint8_t* AFin) { FTaille = size_t(AFin - FDonnees.get()); }
    uint8_t& operator[](size_t AIndice) { return FDonnees[AIndice]; }

private:
    void Agrandir(size_t ACapacite)
    {
        std::unique_ptr<uint8_t[]> donnees(new uint8_t[ACapacite]);
        if (FTaille > 0)
            std::memcpy(donnees.get(), FDonnees.get(), FTaille);
        FDonnees = std::move(donnees);
        FCapacite = ACapacite;
    }

    std::unique_ptr<uint8_t[]> FDonnees;
    size_t FTaille = 0;
    size_t FCapacite = 0;
};

// Appends the fields of one key to a byte buffer.
class TEcritureCleOrdre
{
public:
    explicit TEcritureCleOrdre(TOctetsCles& AOctets) : FOctets(AOctets) {}

    TEcritureCleOrdre& Entier(int64_t AValeur, bool ADecroissant = false)
    {
        return Mot(uint64_t(AValeur) ^ (uint64_t(1) << 63), ADecroissant);
    }
    TEcritureCleOrdre& Reel(double AValeur, bool ADecroissant = false)
    {
        // Not a number compares as no other value: it is written after every one.
        const double v = std::isnan(AValeur) ? HUGE_VAL : (AValeur == 0.0 ? 0.0 : AValeur);
        uint64_t bits = std::bit_cast<uint64_t>(v);
        bits = (bits >> 63) != 0 ? ~bits : bits ^ (uint64_t(1) << 63);
        if (std::isnan(AValeur))
            ++bits;
        return Mot(bits, ADecroissant);
    }
    TEcritureCleOrdre& Octet(uint8_t AValeur, bool ADecroissant = false)
    {
        *FOctets.Ajouter(1) = ADecroissant ? uint8_t(~AValeur) : AValeur;
        return *this;
    }
    TEcritureCleOrdre& CleTexte(const QByteArray& ACle, bool ADecroissant = false)
    {
        const size_t debut = FOctets.size();
        const auto* p = reinterpret_cast<const uint8_t*>(ACle.constData());
        const uint8_t* const fin = p + ACle.size();
        // Room for the worst case, cut to what is written; a collation key holds one zero byte,
        // its last, so that it is copied in one or two runs.
        uint8_t* w = FOctets.Ajouter(2 * size_t(ACle.size()) + 2);
        while (p < fin) {
            const auto* zero = static_cast<const uint8_t*>(std::memchr(p, 0, size_t(fin - p)));
            const uint8_t* finRun = zero != nullptr ? zero + 1 : fin;
            std::memcpy(w, p, size_t(finRun - p));
            w += finRun - p;
            if (zero != nullptr)
                *w++ = 0xFF;
            p = finRun;
        }
        *w++ = 0;
        *w++ = 0;
        FOctets.Couper(w);
        if (ADecroissant)
            for (size_t i = debut; i < FOctets.size(); ++i)
                FOctets[i] = uint8_t(~FOctets[i]);
        return *this;
    }

private:
    TEcritureCleOrdre& Mot(uint64_t AMot, bool ADecroissant)
    {
        const uint64_t octets = __builtin_bswap64(ADecroissant ? ~AMot : AMot);
        std::memcpy(FOctets.Ajouter(sizeof octets), &octets, sizeof octets);
        return *this;
    }

    TOctetsCles& FOctets;
};

// The keys of a set of rows, by article number.
class TClesOrdreLignes
{
public:
    // Writes the key of each row of ANumeros (distinct article numbers) with AEcrire(number,
    // key), in that order; the keys written before are dropped.
    template <class F>
    void Ecrire(const std::vector<uint32_t>& ANumeros, F&& AEcrire)
    {
        FOctets.clear();
        FEntrees.clear();
        FPlaceDuNumero.clear();
        FEntrees.reserve(ANumeros.size());
        FOctets.reserve(ANumeros.size() * 32);
        uint32_t plusHaut = 0;
        for (uint32_t n : ANumeros)
            plusHaut = std::max(plusHaut, n);
        FPlaceDuNumero.assign(size_t(plusHaut) + 1, 0);
        TEcritureCleOrdre ecriture(FOctets);
        for (uint32_t n : ANumeros) {
            const size_t debut = FOctets.size();
            AEcrire(n, ecriture);
            TEntree e;
            e.Debut = uint32_t(debut);
            e.Longueur = uint32_t(FOctets.size() - debut);
            e.Numero = n;
            FEntrees.push_back(e);
            FPlaceDuNumero[n] = uint32_t(FEntrees.size());
        }
        // The first sixteen bytes of each key as two words, zero after its end: most
        // comparisons end there.
        for (TEntree& e : FEntrees) {
            uint8_t tete[16] = {};
            std::memcpy(tete, FOctets.data() + e.Debut, std::min<size_t>(sizeof tete, e.Longueur));
            uint64_t mots[2];
            std::memcpy(mots, tete, sizeof mots);
            e.Tete[0] = __builtin_bswap64(mots[0]);
            e.Tete[1] = __builtin_bswap64(mots[1]);
        }
    }

    size_t Nombre() const { return FEntrees.size(); }
    bool Contient(uint32_t ANumero) const { return ANumero < FPlaceDuNumero.size() && FPlaceDuNumero[ANumero] != 0; }

    // The key of a row written (its bytes and length).
    const uint8_t* Cle(uint32_t ANumero) const { return FOctets.data() + Entree(ANumero).Debut; }
    size_t Longueur(uint32_t ANumero) const { return Entree(ANumero).Longueur; }

    // The order of the keys of two rows written: <0, 0 or >0.
    int32_t Comparer(uint32_t ANumeroA, uint32_t ANumeroB) const
    {
        return ComparerEntrees(Entree(ANumeroA), Entree(ANumeroB));
    }
    // The order of a key given and a row's key: <0, 0 or >0.
    int32_t ComparerA(const uint8_t* ACle, size_t ALongueur, uint32_t ANumero) const
    {
        const TEntree& e = Entree(ANumero);
        return ComparerClesOrdre(ACle, ALongueur, FOctets.data() + e.Debut, e.Longueur);
    }

    // Every row written, by key, equal keys by number.
    std::vector<uint32_t> NumerosTries() const
    {
        std::vector<TEntree> entrees = FEntrees;
        std::sort(entrees.begin(), entrees.end(), [this](const TEntree& A, const TEntree& B) {
            const int32_t c = ComparerEntrees(A, B);
            return c != 0 ? c < 0 : A.Numero < B.Numero;
        });
        std::vector<uint32_t> numeros;
        numeros.reserve(entrees.size());
        for (const TEntree& e : entrees)
            numeros.push_back(e.Numero);
        return numeros;
    }

private:
    struct TEntree
    {
        uint64_t Tete[2] = {};
        uint32_t Debut = 0;
        uint32_t Longueur = 0;
        uint32_t Numero = 0;
    };

    const TEntree& Entree(uint32_t ANumero) const { return FEntrees[FPlaceDuNumero[ANumero] - 1]; }
    int32_t ComparerEntrees(const TEntree& A, const TEntree& B) const
    {
        // Words compare as their bytes do; a key ended within them reads zeros there, which
        // never orders it against a key it begins (equal words go on to the bytes).
        if (A.Tete[0] != B.Tete[0])
            return A.Tete[0] < B.Tete[0] ? -1 : 1;
        if (A.Tete[1] != B.Tete[1])
            return A.Tete[1] < B.Tete[1] ? -1 : 1;
        const uint32_t saut = std::min<uint32_t>(16, std::min(A.Longueur, B.Longueur));
        return ComparerClesOrdre(FOctets.data() + A.Debut + saut, A.Longueur - saut, FOctets.data() + B.Debut + saut,
                                 B.Longueur - saut);
    }

    TOctetsCles FOctets;
    std::vector<TEntree> FEntrees;
    // Each number's place in FEntrees, from 1 (0: not written).
    std::vector<uint32_t> FPlaceDuNumero;
};

} // namespace orv
