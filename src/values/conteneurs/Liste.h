#pragma once
// TEMPLATE_LISTE: the list of the program, a value type keeping elements in insertion order.
// Copies share their storage until one of them writes (copy-on-write); loops walk the elements
// as they were when they began. Indexes count from 0 and negative ones from the end (-1 is the
// last element). Searches answer -(Count+1) for an absent value, never an exception.
//
// Capacity (what Capacite() reports) starts at 20 and then grows by half plus one; the memory
// behind it grows geometrically.

#include "values/conteneurs/ErreursConteneurs.h"
#include "values/conteneurs/Ordre.h"
#include "values/conteneurs/TableauPartage.h"

#include <QString>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

// Positions of list elements, as the selections by index give them.
using TypeIndexListe = std::vector<int32_t>;

namespace detail {

// The quicksort of the lists: the pivot is followed by index through the swaps; recursion goes
// into the left part, the right part is handled by the loop. AAvant(i, j): element i comes
// before element j; AApres(i, j): element i comes after element j.
template <class Avant, class Apres, class Echanger>
void TriRapideListe(int32_t ABas, int32_t AHaut, const Avant& AAvant, const Apres& AApres,
                    const Echanger& AEchanger)
{
    int32_t i;
    do {
        i = ABas;
        int32_t j = AHaut;
        int32_t p = static_cast<int32_t>((static_cast<uint32_t>(ABas) + static_cast<uint32_t>(AHaut)) >> 1);
        do {
            while (AAvant(i, p))
                ++i;
            while (AApres(j, p))
                --j;
            if (i <= j) {
                AEchanger(i, j);
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (ABas < j)
            TriRapideListe(ABas, j, AAvant, AApres, AEchanger);
        ABas = i;
    } while (i < AHaut);
}

} // namespace detail

template <class T, class Ordre = OrdreNaturel<T>>
class TEMPLATE_LISTE
{
public:
    using TypeElement = T;
    // Negative when the first element comes before the second, positive after, 0 equivalent.
    // An empty comparer selects the instance's default order.
    using TypeComparateur = std::function<int32_t(const T&, const T&)>;
    // An empty filter takes every element.
    using TypeFiltre = std::function<bool(const T&)>;

    class TIterateurListeFwd
    {
    public:
        explicit TIterateurListeFwd(const TEMPLATE_LISTE& AListe)
            : FItems(AListe.FItems.Bloc()), FLimIndex(AListe.FCount) {}
        bool MoveNext() const { return FIndexCourant != FLimIndex; }
        // Reading the current element delivers it and advances.
        T Current() { return (*FItems)[static_cast<size_t>(FIndexCourant++)]; }
        TIterateurListeFwd& GetEnumerator() { return *this; }

        class Iterateur
        {
        public:
            explicit Iterateur(TIterateurListeFwd* AIt) : FIt(AIt) { Avancer(); }
            const T& operator*() const { return FValeur; }
            Iterateur& operator++() { Avancer(); return *this; }
            bool operator==(std::default_sentinel_t) const { return FFini; }

        private:
            void Avancer()
            {
                FFini = !FIt->MoveNext();
                if (!FFini)
                    FValeur = FIt->Current();
            }
            TIterateurListeFwd* FIt;
            T FValeur{};
            bool FFini = false;
        };
        Iterateur begin() { return Iterateur(this); }
        std::default_sentinel_t end() const { return {}; }

    private:
        std::shared_ptr<std::vector<T>> FItems;
        int32_t FLimIndex = 0;
        int32_t FIndexCourant = 0;
    };

    // Delivers the elements from the last to the first.
    class TIterateurListeRev
    {
    public:
        explicit TIterateurListeRev(const TEMPLATE_LISTE& AListe)
            : FItems(AListe.FItems.Bloc()), FIndexCourant(AListe.FCount) {}
        bool MoveNext()
        {
            if (FIndexCourant == 0)
                return false;
            --FIndexCourant;
            return true;
        }
        const T& Current() const { return (*FItems)[static_cast<size_t>(FIndexCourant)]; }
        TIterateurListeRev& GetEnumerator() { return *this; }

        class Iterateur
        {
        public:
            explicit Iterateur(TIterateurListeRev* AIt) : FIt(AIt) { FFini = !FIt->MoveNext(); }
            const T& operator*() const { return FIt->Current(); }
            Iterateur& operator++() { FFini = !FIt->MoveNext(); return *this; }
            bool operator==(std::default_sentinel_t) const { return FFini; }

        private:
            TIterateurListeRev* FIt;
            bool FFini = false;
        };
        Iterateur begin() { return Iterateur(this); }
        std::default_sentinel_t end() const { return {}; }

    private:
        std::shared_ptr<std::vector<T>> FItems;
        int32_t FIndexCourant = 0;
    };

    TEMPLATE_LISTE() = default;
    TEMPLATE_LISTE(std::initializer_list<T> AValeurs) { AjouterValeurs(AValeurs); }

    int32_t Count() const { return FCount; }
    int32_t Capacite() const { return FItems.Longueur(); }
    bool EstVide() const { return FCount == 0; }
    bool PartageStockageAvec(const TEMPLATE_LISTE& AAutre) const
    {
        return !FItems.EstNul() && FItems.Bloc() == AAutre.FItems.Bloc();
    }

    int32_t NormaliserIndice(int32_t AIndice, bool AZeroEstFin = false) const
    {
        if (AIndice < 0)
            return AIndice + FCount;
        if (AIndice == 0 && AZeroEstFin)
            return FCount;
        return AIndice;
    }

    // ---- building and copying
    void Vider() { FCount = 0; }
    void Liberer()
    {
        FCount = 0;
        FItems.Liberer();
    }
    void Affecter(const TEMPLATE_LISTE& ASource)
    {
        FCount = ASource.FCount;
        FItems = ASource.FItems.CopiePrivee();
    }
    void CopierDans(TEMPLATE_LISTE& ADestination, bool APartager) const
    {
        ADestination.FCount = FCount;
        ADestination.FItems = APartager ? FItems : FItems.CopiePrivee();
    }
    template <class Valeurs>
    void AffecterValeurs(const Valeurs& AValeurs)
    {
        Liberer();
        AjouterValeurs(AValeurs);
    }
    void AffecterValeurs(std::initializer_list<T> AValeurs) { AffecterValeurs<std::initializer_list<T>>(AValeurs); }
    void AffecterTableau(const std::vector<T>& ATableau)
    {
        FItems.Liberer();
        FItems.FixerLongueur(static_cast<int32_t>(ATableau.size()));
        for (size_t i = 0; i < ATableau.size(); ++i)
            FItems[static_cast<int32_t>(i)] = ATableau[i];
        FCount = static_cast<int32_t>(ATableau.size());
    }
    std::vector<T> CopierVersTableau() const
    {
        std::vector<T> r;
        r.reserve(static_cast<size_t>(FCount));
        for (int32_t i = 0; i < FCount; ++i)
            r.push_back(FItems[i]);
        return r;
    }
    // Trims the storage to the count, then answers the elements; later changes to the list do
    // not reach the answer.
    std::vector<T> TableauInterne()
    {
        if (FItems.Longueur() != FCount)
            FItems.FixerLongueur(FCount);
        return CopierVersTableau();
    }
    static TEMPLATE_LISTE Concatener(const TEMPLATE_LISTE& a, const TEMPLATE_LISTE& b)
    {
        TEMPLATE_LISTE r;
        r.FItems.FixerLongueur(a.FCount + b.FCount);
        for (int32_t i = 0; i < a.FCount; ++i)
            r.FItems[r.FCount++] = a.FItems[i];
        for (int32_t i = 0; i < b.FCount; ++i)
            r.FItems[r.FCount++] = b.FItems[i];
        return r;
    }

    // ---- adding
    int32_t Ajouter(const T& AValeur)
    {
        const T valeur = AValeur; // the value may live in this very storage
        Agrandir();
        FItems[FCount] = valeur;
        return FCount++;
    }
    template <class Valeurs>
    void AjouterValeurs(const Valeurs& AValeurs)
    {
        for (const T& v : AValeurs)
            Ajouter(v);
    }
    void AjouterValeurs(std::initializer_list<T> AValeurs) { AjouterValeurs<std::initializer_list<T>>(AValeurs); }
    void AjouterListe(const TEMPLATE_LISTE& AAutre)
    {
        const TEMPLATE_LISTE source = AAutre; // the other list may be this one
        RendreUnique();
        for (int32_t i = 0; i < source.FCount; ++i)
            Ajouter(source.FItems[i]);
    }
    // Appends, in ascending order, the values the list does not hold yet (a value given twice
    // that the list lacks is appended twice: the sorted copy is not updated during the walk).
    template <class Valeurs>
    void AjouterValeursAbsentes(const Valeurs& AValeurs)
    {
        TEMPLATE_LISTE copie;
        copie.Affecter(*this);
        copie.Trier();
        TEMPLATE_LISTE valeurs;
        valeurs.AjouterValeurs(AValeurs);
        valeurs.Trier();
        int32_t i = 0;
        for (int32_t k = 0; k < valeurs.FCount; ++k) {
            const T& v = valeurs.FItems[k];
            while (i < copie.FCount && Ordre::Comparer(copie.FItems[i], v) < 0)
                ++i;
            if (i >= copie.FCount || !Ordre::Egal(copie.FItems[i], v))
                Ajouter(v);
        }
    }
    void AjouterValeursAbsentes(std::initializer_list<T> AValeurs)
    {
        AjouterValeursAbsentes<std::initializer_list<T>>(AValeurs);
    }
    void InsererA(int32_t AIndice, const T& AValeur)
    {
        const T valeur = AValeur;
        // The end itself is a valid place; anything beyond either end would write outside.
        const int32_t i = NormaliserIndice(AIndice, false);
        if (i < 0 || i > FCount)
            conteneurs::LeverVerificationEtendue();
        Agrandir();
        OuvrirPlage(i, 1);
        FItems[i] = valeur;
    }

    // ---- searching and access
    int32_t IndiceDe(const T& AValeur, int32_t ADebut = 0) const
    {
        // A start before the first element searches the whole list: a search never reads
        // outside it.
        for (int32_t i = std::max(NormaliserIndice(ADebut, false), 0); i < FCount; ++i)
            if (Ordre::Egal(FItems[i], AValeur))
                return i;
        return -(FCount + 1);
    }
    // The last index strictly before ALimite (0 meaning the end of the list).
    int32_t DernierIndiceDe(const T& AValeur, int32_t ALimite = 0) const
    {
        for (int32_t i = std::min(NormaliserIndice(ALimite, true), FCount) - 1; i >= 0; --i)
            if (Ordre::Egal(FItems[i], AValeur))
                return i;
        return -(FCount + 1);
    }
    bool Contient(const T& AValeur) const { return IndiceDe(AValeur, 0) >= 0; }
    const T& GetElement(int32_t AIndice) const { return FItems[Verifier(AIndice)]; }
    const T& operator[](int32_t AIndice) const { return GetElement(AIndice); }
    void SetElement(int32_t AIndice, const T& AValeur)
    {
        const T valeur = AValeur;
        RendreUnique();
        FItems[Verifier(AIndice)] = valeur;
    }
    static bool Egal(const TEMPLATE_LISTE& a, const TEMPLATE_LISTE& b)
    {
        if (a.FCount != b.FCount)
            return false;
        for (int32_t i = 0; i < a.FCount; ++i)
            if (!Ordre::Egal(a.FItems[i], b.FItems[i]))
                return false;
        return true;
    }
    static bool Different(const TEMPLATE_LISTE& a, const TEMPLATE_LISTE& b) { return !Egal(a, b); }
    friend bool operator==(const TEMPLATE_LISTE& a, const TEMPLATE_LISTE& b) { return Egal(a, b); }

    // ---- removing and moving
    T EnleverA(int32_t AIndice)
    {
        const int32_t i = Verifier(AIndice);
        T garde = FItems[i];
        RendreUnique();
        FItems[i] = T{};
        SupprimerPlage(i, 1);
        return garde;
    }
    int32_t Enlever(const T& AValeur, bool ADerniere = false)
    {
        const int32_t i = ADerniere ? DernierIndiceDe(AValeur, 0) : IndiceDe(AValeur, 0);
        if (i >= 0)
            EnleverA(i);
        return i;
    }
    template <class Valeurs>
    void EnleverValeurs(const Valeurs& AValeurs, bool ADerniere = false)
    {
        for (const T& v : AValeurs)
            Enlever(v, ADerniere);
    }
    void EnleverValeurs(std::initializer_list<T> AValeurs, bool ADerniere = false)
    {
        EnleverValeurs<std::initializer_list<T>>(AValeurs, ADerniere);
    }
    int32_t EnleverToutes(const T& AValeur)
    {
        const T valeur = AValeur;
        TEMPLATE_LISTE reste;
        int32_t enleves = 0;
        for (int32_t i = 0; i < FCount; ++i) {
            if (Ordre::Egal(FItems[i], valeur))
                ++enleves;
            else
                reste.Ajouter(FItems[i]);
        }
        FCount = reste.FCount;
        FItems = std::move(reste.FItems);
        return enleves;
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
    // Opens ANombre cleared slots at AIndice; the caller has made room first.
    void OuvrirPlage(int32_t AIndice, int32_t ANombre)
    {
        if (ANombre <= 0)
            return;
        RendreUnique();
        if (AIndice < FCount)
            FItems.Deplacer(AIndice, AIndice + ANombre, FCount - AIndice);
        FItems.Effacer(AIndice, ANombre);
        FCount += ANombre;
    }
    void Deplacer(int32_t ADe, int32_t AVers)
    {
        if (ADe == AVers)
            return;
        T garde = FItems[ADe];
        RendreUnique();
        if (ADe < AVers)
            FItems.Deplacer(ADe + 1, ADe, AVers - ADe);
        else
            FItems.Deplacer(AVers, AVers + 1, ADe - AVers);
        FItems[AVers] = std::move(garde);
    }

    // ---- capacity and count
    void FixerNombre(int32_t ANombre)
    {
        const int32_t ancien = FCount;
        FItems.FixerLongueur(ANombre);
        if (ANombre > ancien)
            FItems.Effacer(ancien, ANombre - ancien);
        FCount = ANombre;
    }
    void FixerCapacite(int32_t ACapacite)
    {
        FItems.FixerLongueur(ACapacite);
        if (ACapacite < FCount)
            FCount = ACapacite;
    }
    void RendreUnique() { FItems.RendreUnique(); }

    // ---- sorting (in place, not stable)
    void Trier(const TypeComparateur& AComparateur = {})
    {
        if (FCount <= 1)
            return;
        RendreUnique();
        auto avant = [&](int32_t i, int32_t j) { return Comparer(AComparateur, FItems[i], FItems[j]) < 0; };
        auto apres = [&](int32_t i, int32_t j) { return Comparer(AComparateur, FItems[i], FItems[j]) > 0; };
        auto echanger = [&](int32_t i, int32_t j) { std::swap(FItems[i], FItems[j]); };
        detail::TriRapideListe(0, FCount - 1, avant, apres, echanger);
    }

    // ---- selections by index
    void Filtrer(TypeIndexListe& AIndices, const TypeFiltre& AFiltre = {}) const
    {
        AIndices.clear();
        size_t longueur = 0;
        size_t nombre = 0;
        std::vector<int32_t> r;
        for (int32_t i = 0; i < FCount; ++i) {
            if (AFiltre && !AFiltre(FItems[i]))
                continue;
            if (nombre == longueur) {
                longueur += longueur < 60 ? 20 : 200;
                r.resize(longueur);
            }
            r[nombre++] = i;
        }
        r.resize(nombre);
        AIndices = std::move(r);
    }
    void TrierIndices(TypeIndexListe& AIndices, const TypeComparateur& AComparateur = {},
                      const TypeFiltre& AFiltre = {}) const
    {
        Filtrer(AIndices, AFiltre);
        if (AIndices.size() <= 1)
            return;
        auto el = [&](int32_t k) -> const T& { return FItems[AIndices[static_cast<size_t>(k)]]; };
        auto avant = [&](int32_t i, int32_t j) { return Comparer(AComparateur, el(i), el(j)) < 0; };
        auto apres = [&](int32_t i, int32_t j) { return Comparer(AComparateur, el(i), el(j)) > 0; };
        auto echanger = [&](int32_t i, int32_t j) {
            std::swap(AIndices[static_cast<size_t>(i)], AIndices[static_cast<size_t>(j)]);
        };
        detail::TriRapideListe(0, static_cast<int32_t>(AIndices.size()) - 1, avant, apres, echanger);
    }
    void Reordonner(const TypeIndexListe& AIndices)
    {
        TEMPLATE_LISTE r;
        for (int32_t p : AIndices)
            r.Ajouter(FItems[p]);
        FCount = r.FCount;
        FItems = std::move(r.FItems);
    }

    // ---- text (string lists)
    QString Joindre(const QString& ASeparateur) const requires std::same_as<T, QString>
    {
        QString r;
        for (int32_t i = 0; i < FCount; ++i) {
            if (!r.isEmpty())
                r += ASeparateur;
            r += FItems[i];
        }
        return r;
    }
    QString EnChaine() const requires std::same_as<T, QString> { return Joindre(QStringLiteral(", ")); }

    // ---- iterators
    TIterateurListeFwd GetEnumerator() const { return TIterateurListeFwd(*this); }
    TIterateurListeRev GetEnumerateurInverse() const { return TIterateurListeRev(*this); }
    IterateurPlageFwd<T> begin() const { return IterateurPlageFwd<T>(FItems.Bloc(), FCount); }
    typename IterateurPlageFwd<T>::Fin end() const { return {}; }

private:
    static int32_t Comparer(const TypeComparateur& AComparateur, const T& a, const T& b)
    {
        return AComparateur ? AComparateur(a, b) : Ordre::Comparer(a, b);
    }

    // The growth rule of every list: 20 slots first, then half plus one.
    void Agrandir()
    {
        if (FItems.EstNul())
            FItems.FixerLongueur(20);
        else if (FItems.Longueur() == FCount)
            FItems.FixerLongueur(FCount + FCount / 2 + 1);
        else
            FItems.RendreUnique();
    }

    int32_t Verifier(int32_t AIndice) const
    {
        const int32_t i = NormaliserIndice(AIndice, false);
        if (i < 0 || i >= FCount)
            conteneurs::LeverVerificationEtendue();
        return i;
    }

    int32_t FCount = 0;
    detail::TableauPartage<T> FItems;
};

} // namespace orv
