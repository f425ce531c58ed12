#pragma once
// TEMPLATE_ENSEMBLE: the sorted set of the program, a small value type holding distinct
// elements in ascending order. Copies share their storage until one of them writes, so that a
// loop over a set walks the elements present when it began, whatever its body does to the set.
//
// Capacity grows by 6 slots at a time (many small sets of article numbers stay compact); that
// capacity is what Capacite() reports, the memory behind it grows geometrically.

#include "platform/rtl/RechercheOrdonnee.h"
#include "values/conteneurs/ErreursConteneurs.h"
#include "values/conteneurs/Ordre.h"
#include "values/conteneurs/TableauPartage.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace orv {

template <class T, class Ordre = OrdreNaturel<T>>
class TEMPLATE_ENSEMBLE
{
public:
    using TypeElement = T;

    // The explicit iterator: MoveNext does not advance, GetCurrent delivers and advances, so a
    // loop reads each element exactly once per MoveNext. It keeps its own reference to the
    // set's storage: the walk sees the set as it was at creation.
    class TIterateurEnsembleFwd
    {
    public:
        explicit TIterateurEnsembleFwd(const TEMPLATE_ENSEMBLE& AListe)
            : FItems(AListe.FItems.Bloc()), FLimIndex(AListe.FCount) {}

        bool MoveNext() const { return FIndexCourant != FLimIndex; }
        T GetCurrent() { return (*FItems)[static_cast<size_t>(FIndexCourant++)]; }
        TIterateurEnsembleFwd& GetEnumerator() { return *this; }

        IterateurPlageFwd<T> begin() const
        {
            // A loop over the iterator starts where the iterator stands.
            IterateurPlageFwd<T> it(FItems, FLimIndex);
            for (int32_t k = 0; k < FIndexCourant; ++k)
                ++it;
            return it;
        }
        typename IterateurPlageFwd<T>::Fin end() const { return {}; }

    private:
        std::shared_ptr<std::vector<T>> FItems;
        int32_t FLimIndex = 0;
        int32_t FIndexCourant = 0;
    };

    TEMPLATE_ENSEMBLE() = default;
    TEMPLATE_ENSEMBLE(std::initializer_list<T> AValeurs) { AjouterValeurs(AValeurs); }

    int32_t Count() const { return FCount; }
    // The length of the storage: the count plus the spare slots.
    int32_t Capacite() const { return FItems.Longueur(); }
    bool EstVide() const { return FCount == 0; }
    bool PartageStockageAvec(const TEMPLATE_ENSEMBLE& AAutre) const
    {
        return !FItems.EstNul() && FItems.Bloc() == AAutre.FItems.Bloc();
    }

    // ---- construction, copying, release
    void Vider() { FCount = 0; }
    void Liberer()
    {
        FCount = 0;
        FItems.Liberer();
    }
    void Affecter(const TEMPLATE_ENSEMBLE& ASource)
    {
        FCount = ASource.FCount;
        FItems = ASource.FItems.CopiePrivee();
    }
    template <class Valeurs>
    void AffecterValeurs(const Valeurs& AValeurs)
    {
        Vider();
        AjouterValeurs(AValeurs);
    }
    void AffecterValeurs(std::initializer_list<T> AValeurs) { AffecterValeurs<std::initializer_list<T>>(AValeurs); }

    // Fills the set in one pass from values expected ascending; out-of-order values fall back
    // to inserting one by one, so the result is the set of the values in any case.
    template <class Valeurs>
    void AffecterValeursTriees(const Valeurs& AValeurs)
    {
        FItems.FixerLongueur(static_cast<int32_t>(std::size(AValeurs)));
        FCount = 0;
        const T* precedent = nullptr;
        for (const T& v : AValeurs) {
            if (precedent) {
                const int32_t c = Ordre::Comparer(v, *precedent);
                if (c < 0) {
                    AffecterValeurs(AValeurs);
                    return;
                }
                if (c == 0)
                    continue;
            }
            FItems[FCount++] = v;
            precedent = &v;
        }
    }
    void AffecterValeursTriees(std::initializer_list<T> AValeurs)
    {
        AffecterValeursTriees<std::initializer_list<T>>(AValeurs);
    }

    std::vector<T> CopierVersTableau() const
    {
        std::vector<T> r;
        r.reserve(static_cast<size_t>(FCount));
        for (int32_t i = 0; i < FCount; ++i)
            r.push_back(FItems[i]);
        return r;
    }

    TIterateurEnsembleFwd GetEnumerator() const { return TIterateurEnsembleFwd(*this); }
    IterateurPlageFwd<T> begin() const { return IterateurPlageFwd<T>(FItems.Bloc(), FCount); }
    typename IterateurPlageFwd<T>::Fin end() const { return {}; }

    // ---- search and access
    // Binary search from AStart; APosition is the index of the value or its insertion point.
    bool Chercher(const T& AValeur, int32_t& APosition, int32_t AStart = 0) const
    {
        const TResultatRecherche r = ChercherOrdonne(AStart, FCount, TypeRechercheOrdonnee::Quelconque,
                                                     [&](int32_t p) { return -Ordre::Comparer(FItems[p], AValeur); });
        APosition = r.Position;
        return r.Trouve;
    }
    bool Contient(const T& AValeur) const
    {
        int32_t p;
        return FCount != 0 && Chercher(AValeur, p, 0);
    }
    // The index of the value, or -(Count+1) when it is absent (never the insertion point).
    int32_t IndiceDe(const T& AValeur) const
    {
        int32_t p;
        return Chercher(AValeur, p, 0) ? p : -(FCount + 1);
    }
    int32_t NormaliserIndice(int32_t AIndice, bool AZeroEstFin = false) const
    {
        if (AIndice < 0)
            return AIndice + FCount;
        if (AIndice == 0 && AZeroEstFin)
            return FCount;
        return AIndice;
    }
    const T& GetElement(int32_t AIndice) const
    {
        const int32_t i = NormaliserIndice(AIndice, false);
        if (i < 0 || i >= FCount)
            conteneurs::LeverVerificationEtendue();
        return FItems[i];
    }
    const T& operator[](int32_t AIndice) const { return GetElement(AIndice); }

    // ---- changes
    bool Ajouter(const T& AValeur)
    {
        int32_t p;
        if (Chercher(AValeur, p, 0))
            return false;
        InsererA(p, AValeur);
        return true;
    }
    template <class Valeurs>
    void AjouterValeurs(const Valeurs& AValeurs)
    {
        for (const T& v : AValeurs)
            Ajouter(v);
    }
    void AjouterValeurs(std::initializer_list<T> AValeurs) { AjouterValeurs<std::initializer_list<T>>(AValeurs); }

    bool Enlever(const T& AValeur)
    {
        const int32_t i = IndiceDe(AValeur);
        if (i < 0)
            return false;
        EnleverA(i);
        return true;
    }
    // Unchecked: callers pass the insertion point Chercher gave.
    void InsererA(int32_t AIndice, const T& AValeur)
    {
        const T valeur = AValeur; // the value may live in this very storage
        if (FItems.Longueur() == FCount)
            FItems.FixerLongueur(FCount + 6);
        else
            FItems.RendreUnique();
        if (AIndice < FCount) {
            FItems.Deplacer(AIndice, AIndice + 1, FCount - AIndice);
            FItems[AIndice] = T{};
        }
        ++FCount;
        FItems[AIndice] = valeur;
    }
    T EnleverA(int32_t AIndice)
    {
        const int32_t i = NormaliserIndice(AIndice, false);
        T garde = FItems[i];
        RendreUnique();
        SupprimerPlage(i, 1);
        return garde;
    }
    void SupprimerPlage(int32_t AIndice, int32_t ANombre)
    {
        if (ANombre <= 0)
            return;
        RendreUnique();
        if (AIndice + ANombre < FCount)
            FItems.Deplacer(AIndice + ANombre, AIndice, FCount - AIndice - ANombre);
        FItems.Effacer(FCount - ANombre, ANombre);
        FCount -= ANombre;
    }
    void RendreUnique() { FItems.RendreUnique(); }

    // ---- set algebra (operands unchanged)
    static TEMPLATE_ENSEMBLE Union(const TEMPLATE_ENSEMBLE& a, const TEMPLATE_ENSEMBLE& b)
    {
        TEMPLATE_ENSEMBLE r;
        r.FItems.FixerLongueur(a.FCount + b.FCount);
        int32_t i = 0, j = 0;
        while (i < a.FCount && j < b.FCount) {
            const int32_t c = Ordre::Comparer(a.FItems[i], b.FItems[j]);
            if (c < 0)
                r.FItems[r.FCount++] = a.FItems[i++];
            else if (c > 0)
                r.FItems[r.FCount++] = b.FItems[j++];
            else {
                r.FItems[r.FCount++] = a.FItems[i++];
                ++j;
            }
        }
        while (i < a.FCount)
            r.FItems[r.FCount++] = a.FItems[i++];
        while (j < b.FCount)
            r.FItems[r.FCount++] = b.FItems[j++];
        return r;
    }
    static TEMPLATE_ENSEMBLE Intersection(const TEMPLATE_ENSEMBLE& a, const TEMPLATE_ENSEMBLE& b)
    {
        TEMPLATE_ENSEMBLE r;
        r.FItems.FixerLongueur(std::max(a.FCount, b.FCount));
        int32_t i = 0, j = 0;
        while (i < a.FCount && j < b.FCount) {
            const int32_t c = Ordre::Comparer(a.FItems[i], b.FItems[j]);
            if (c == 0) {
                r.FItems[r.FCount++] = a.FItems[i++];
                ++j;
            } else if (c < 0)
                ++i;
            else
                ++j;
        }
        return r;
    }
    static TEMPLATE_ENSEMBLE Difference(const TEMPLATE_ENSEMBLE& a, const TEMPLATE_ENSEMBLE& b)
    {
        TEMPLATE_ENSEMBLE r;
        r.FItems.FixerLongueur(a.FCount);
        int32_t depart = 0;
        for (int32_t i = 0; i < a.FCount; ++i) {
            int32_t p;
            if (!b.Chercher(a.FItems[i], p, depart))
                r.FItems[r.FCount++] = a.FItems[i];
            depart = p;
        }
        return r;
    }

    // ---- in-place forms
    int32_t Fusionner(const TEMPLATE_ENSEMBLE& AAutre)
    {
        const int32_t avant = FCount;
        Affecter(Union(*this, AAutre));
        return FCount - avant;
    }
    template <class Valeurs>
    void FusionnerValeurs(const Valeurs& AValeurs)
    {
        TEMPLATE_ENSEMBLE temporaire;
        temporaire.AjouterValeurs(AValeurs);
        Affecter(Union(*this, temporaire));
    }
    void FusionnerValeurs(std::initializer_list<T> AValeurs) { FusionnerValeurs<std::initializer_list<T>>(AValeurs); }
    void Intersecter(const TEMPLATE_ENSEMBLE& AAutre) { Affecter(Intersection(*this, AAutre)); }

    // ---- comparisons
    static bool Egal(const TEMPLATE_ENSEMBLE& a, const TEMPLATE_ENSEMBLE& b)
    {
        if (a.FCount != b.FCount)
            return false;
        for (int32_t i = 0; i < a.FCount; ++i)
            if (Ordre::Comparer(a.FItems[i], b.FItems[i]) != 0)
                return false;
        return true;
    }
    static bool Different(const TEMPLATE_ENSEMBLE& a, const TEMPLATE_ENSEMBLE& b) { return !Egal(a, b); }
    friend bool operator==(const TEMPLATE_ENSEMBLE& a, const TEMPLATE_ENSEMBLE& b) { return Egal(a, b); }

    template <class Valeurs>
    bool EgalValeurs(const Valeurs& AValeurs) const
    {
        if (static_cast<int32_t>(std::size(AValeurs)) != FCount)
            return false;
        int32_t i = 0;
        for (const T& v : AValeurs)
            if (Ordre::Comparer(FItems[i++], v) != 0)
                return false;
        return true;
    }
    bool EgalValeurs(std::initializer_list<T> AValeurs) const { return EgalValeurs<std::initializer_list<T>>(AValeurs); }

    static bool EstInclusDans(const TEMPLATE_ENSEMBLE& a, const TEMPLATE_ENSEMBLE& b)
    {
        if (b.FCount < a.FCount)
            return false;
        int32_t depart = 0;
        for (int32_t i = 0; i < a.FCount; ++i) {
            int32_t p;
            if (!b.Chercher(a.FItems[i], p, depart))
                return false;
            depart = p;
        }
        return true;
    }
    static bool EstStrictementInclusDans(const TEMPLATE_ENSEMBLE& a, const TEMPLATE_ENSEMBLE& b)
    {
        return a.FCount < b.FCount && EstInclusDans(a, b);
    }
    static bool ContientStrictement(const TEMPLATE_ENSEMBLE& a, const TEMPLATE_ENSEMBLE& b)
    {
        return EstStrictementInclusDans(b, a);
    }

private:
    int32_t FCount = 0;
    detail::TableauPartage<T> FItems;
};

} // namespace orv
