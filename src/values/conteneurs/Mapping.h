#pragma once
// TEMPLATE_MAPPING: the value-type sibling of the association, a sorted map from keys to
// values held in a record copied by value. Its three arrays (pairs, key index, value index)
// are shared between copies until one of them writes, so copies are cheap and evolve
// independently; key iterators keep their own references and walk the mapping as it was when
// they were created. No ownership, no marks, no removal; storing the null value keeps the key.
//
// Arrays grow by 10 entries (what the Capacite… accessors report); the memory behind them grows
// geometrically. Named without a leading underscore, which C++ reserves before a capital.
//
// Threads: copies share their arrays until one writes, without a lock: a mapping and its copies
// are used by one thread at a time.

#include "platform/rtl/Possede.h"
#include "platform/rtl/RechercheOrdonnee.h"
#include "values/conteneurs/Ordre.h"
#include "values/conteneurs/TableauPartage.h"

#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace orv {

// The order of set and list values: fewer elements first, then element by element.
template <class C>
struct OrdreConteneur
{
    static int32_t Comparer(const C& a, const C& b)
    {
        if (a.Count() != b.Count())
            return a.Count() < b.Count() ? -1 : 1;
        for (int32_t i = 0; i < a.Count(); ++i) {
            const auto& x = a.GetElement(i);
            const auto& y = b.GetElement(i);
            if (x < y)
                return -1;
            if (y < x)
                return 1;
        }
        return 0;
    }
    static bool Egal(const C& a, const C& b) { return Comparer(a, b) == 0; }
};

// Values without a usable order (week sets): the comparer answers -1 for any two values; such a
// mapping is used without reverse lookup.
template <class V>
struct OrdreSansValeur
{
    static int32_t Comparer(const V&, const V&) { return -1; }
    static bool Egal(const V&, const V&) { return false; }
};

template <class K, class V, class OrdreK = OrdreNaturel<K>, class OrdreV = OrdreNaturel<V>>
class TEMPLATE_MAPPING
{
public:
    struct TypeCouple
    {
        K Cle{};
        V Valeur{};
    };
    using TAB_ASSOCS = detail::TableauPartage<TypeCouple>;

    // A walk over the positions of one index, forward or in reverse.
    class TIterateurMapping
    {
    public:
        TIterateurMapping(const TEMPLATE_MAPPING& AMapping, bool ATriParValeur, bool AReverse)
            : FIndex((ATriParValeur && AMapping.AvecLookupInverse) ? AMapping.IndexParValeur.Bloc()
                                                                    : AMapping.IndexParCle.Bloc()),
              FLimIndex(AReverse ? 0 : AMapping.NbAssocsIndexees - 1),
              FIndexCourant(AReverse ? AMapping.NbAssocsIndexees : -1),
              FReverse(AReverse),
              FAssocs(AMapping.Assocs.Bloc())
        {
        }
        bool MoveNext()
        {
            if (FIndexCourant == FLimIndex)
                return false;
            FIndexCourant += FReverse ? -1 : 1;
            return true;
        }

    protected:
        const TypeCouple& CoupleCourant() const
        {
            return (*FAssocs)[static_cast<size_t>((*FIndex)[static_cast<size_t>(FIndexCourant)])];
        }

    private:
        std::shared_ptr<std::vector<int32_t>> FIndex;
        int32_t FLimIndex;
        int32_t FIndexCourant;
        bool FReverse;
        std::shared_ptr<std::vector<TypeCouple>> FAssocs;
    };

    // The keys, for range-based loops: for (K k : mapping.Cles(false, false)).
    class TIterateurMappingClef : public TIterateurMapping
    {
    public:
        using TIterateurMapping::TIterateurMapping;
        TIterateurMappingClef& GetEnumerator() { return *this; }
        const K& Current() const { return this->CoupleCourant().Cle; }

        class Iterateur
        {
        public:
            explicit Iterateur(TIterateurMappingClef* AIt) : FIt(AIt), FFini(!AIt->MoveNext()) {}
            const K& operator*() const { return FIt->Current(); }
            Iterateur& operator++()
            {
                FFini = !FIt->MoveNext();
                return *this;
            }
            bool operator==(std::default_sentinel_t) const { return FFini; }

        private:
            TIterateurMappingClef* FIt;
            bool FFini;
        };
        Iterateur begin() { return Iterateur(this); }
        std::default_sentinel_t end() const { return {}; }
    };

    // ---- state
    void Initialiser(bool AAvecLookupInverse)
    {
        AvecLookupInverse = AAvecLookupInverse;
        Vider();
    }
    void Vider()
    {
        Trous.clear();
        Trous.shrink_to_fit();
        NbAssocs = 0;
        NbAssocsIndexees = 0;
    }
    // Takes the source's reverse-lookup flag and private copies of its arrays.
    void Copier(const TEMPLATE_MAPPING& ASource)
    {
        if (&ASource == this)
            return;
        AvecLookupInverse = ASource.AvecLookupInverse;
        Vider();
        Assocs = ASource.Assocs.CopiePrivee();
        Trous = ASource.Trous;
        IndexParCle = ASource.IndexParCle.CopiePrivee();
        IndexParValeur = ASource.IndexParValeur.CopiePrivee();
        NbAssocs = ASource.NbAssocs;
        NbAssocsIndexees = ASource.NbAssocsIndexees;
    }

    int32_t NombreCles() const { return NbAssocsIndexees; }
    bool AvecLookupInverseActif() const { return AvecLookupInverse; }
    int32_t CapaciteAssocs() const { return Assocs.Longueur(); }
    bool PartageStockageAvec(const TEMPLATE_MAPPING& AAutre) const
    {
        return !Assocs.EstNul() && Assocs.Bloc() == AAutre.Assocs.Bloc();
    }

    // ---- reading
    V GetValeur(const K& ACle) const
    {
        bool trouve;
        const int32_t p = ChercherParCle(ACle, trouve);
        return trouve ? Slot(p).Valeur : V{};
    }
    bool CleEstPresente(const K& ACle) const
    {
        bool trouve;
        ChercherParCle(ACle, trouve);
        return trouve;
    }
    TIterateurMappingClef Cles(bool ATriParValeur = false, bool AReverse = false) const
    {
        return TIterateurMappingClef(*this, ATriParValeur, AReverse);
    }
    bool ValeurEstPresente(const V& AValeur) const
    {
        bool trouve;
        ChercherParValeur(AValeur, trouve);
        return trouve;
    }
    // When found, ACle receives the smallest key holding the value; otherwise it is left alone.
    bool ValeurEstPresente(const V& AValeur, K& ACle) const
    {
        bool trouve;
        const int32_t q = ChercherParValeur(AValeur, trouve);
        if (trouve)
            ACle = SlotV(q).Cle;
        return trouve;
    }

    // ---- writing
    void SetValeur(const K& ACle, const V& AValeur)
    {
        bool trouve;
        const int32_t p = ChercherParCle(ACle, trouve);
        if (trouve)
            Remplacer(p, AValeur);
        else
            Inserer(p, ACle, AValeur);
    }

    // ---- set and list values
    template <class E>
    void AjouterElement(const K& ACle, const E& AElement)
        requires requires(V v, E e) { v.Ajouter(e); }
    {
        bool trouve;
        const int32_t p = ChercherParCle(ACle, trouve);
        if (trouve) {
            V v = Slot(p).Valeur;
            v.Ajouter(AElement);
            Remplacer(p, v);
        } else {
            V v;
            v.Ajouter(AElement);
            Inserer(p, ACle, v);
        }
    }
    auto ElementsDeCle(const K& ACle) const
        requires requires(V v) { v.GetEnumerateurInverse(); }
    {
        return GetValeur(ACle).CopierVersTableau();
    }
    // A forward iterator over the key's list, nothing when the key is absent.
    auto IterateurElementsDeCle(const K& ACle) const
        requires requires(V v) { v.GetEnumerateurInverse(); }
    {
        using Iterateur = typename V::TIterateurListeFwd;
        bool trouve;
        const int32_t p = ChercherParCle(ACle, trouve);
        return trouve ? FairePossede<Iterateur>(Slot(p).Valeur) : Possede<Iterateur>();
    }

private:
    TAB_ASSOCS Assocs;
    std::vector<int32_t> Trous; // no operation frees a slot: stays empty
    detail::TableauPartage<int32_t> IndexParCle;
    detail::TableauPartage<int32_t> IndexParValeur;
    int32_t NbAssocs = 0;
    int32_t NbAssocsIndexees = 0;
    bool AvecLookupInverse = false;

    const TypeCouple& Slot(int32_t p) const { return Assocs[IndexParCle[p]]; }
    const TypeCouple& SlotV(int32_t q) const { return Assocs[IndexParValeur[q]]; }

    template <class Comparer>
    int32_t Chercher(bool AArreterSurEgal, bool& ATrouve, const Comparer& AComparer) const
    {
        const TResultatRecherche r = ChercherOrdonne(
            0, NbAssocsIndexees, AArreterSurEgal ? TypeRechercheOrdonnee::Quelconque : TypeRechercheOrdonnee::Premier,
            AComparer);
        ATrouve = r.Trouve;
        return r.Position;
    }
    int32_t ChercherParCle(const K& ACle, bool& ATrouve) const
    {
        return Chercher(true, ATrouve, [&](int32_t m) { return OrdreK::Comparer(ACle, Slot(m).Cle); });
    }
    int32_t ChercherParValeur(const V& AValeur, bool& ATrouve) const
    {
        return Chercher(false, ATrouve, [&](int32_t m) { return OrdreV::Comparer(AValeur, SlotV(m).Valeur); });
    }
    int32_t ChercherCoupleParCle(const K& ACle, const V& AValeur, bool& ATrouve) const
    {
        return Chercher(true, ATrouve, [&](int32_t m) {
            const TypeCouple& s = Slot(m);
            const int32_t c = OrdreK::Comparer(ACle, s.Cle);
            return c != 0 ? c : OrdreV::Comparer(AValeur, s.Valeur);
        });
    }
    int32_t ChercherCoupleParValeur(const K& ACle, const V& AValeur, bool& ATrouve) const
    {
        return Chercher(true, ATrouve, [&](int32_t m) {
            const TypeCouple& s = SlotV(m);
            const int32_t c = OrdreV::Comparer(AValeur, s.Valeur);
            return c != 0 ? c : OrdreK::Comparer(ACle, s.Cle);
        });
    }

    // Makes an index writable with room for one more used entry.
    void PreparerIndex(detail::TableauPartage<int32_t>& AIndex, int32_t AUtilises)
    {
        if (AUtilises < AIndex.Longueur())
            AIndex.RendreUnique();
        else
            AIndex.FixerLongueur(AUtilises + 10);
    }
    static void InsererEntree(detail::TableauPartage<int32_t>& AIndex, int32_t AUtilises, int32_t APosition, int32_t ASlot)
    {
        AIndex.Deplacer(APosition, APosition + 1, AUtilises - APosition);
        AIndex[APosition] = ASlot;
    }

    void Inserer(int32_t p, const K& ACle, const V& AValeur)
    {
        const TypeCouple couple{ACle, AValeur}; // the arguments may live in this storage
        if (NbAssocs == Assocs.Longueur())
            Assocs.FixerLongueur(NbAssocs + 10);
        else
            Assocs.RendreUnique();
        const int32_t s = NbAssocs++;
        Assocs[s] = couple;
        int32_t q = 0;
        if (AvecLookupInverse) {
            bool trouve;
            q = ChercherCoupleParValeur(couple.Cle, couple.Valeur, trouve);
        }
        const int32_t n = NbAssocsIndexees;
        PreparerIndex(IndexParCle, n);
        InsererEntree(IndexParCle, n, p, s);
        NbAssocsIndexees = n + 1;
        if (AvecLookupInverse) {
            PreparerIndex(IndexParValeur, n);
            InsererEntree(IndexParValeur, n, q, s);
        }
    }

    void Remplacer(int32_t p, const V& w)
    {
        const V valeur = w;
        Assocs.RendreUnique();
        const int32_t s = IndexParCle[p];
        if (AvecLookupInverse) {
            const int32_t n = NbAssocsIndexees;
            const TypeCouple& slot = Assocs[s];
            bool trouve;
            const int32_t q = ChercherCoupleParValeur(slot.Cle, slot.Valeur, trouve);
            IndexParCle.RendreUnique();
            IndexParValeur.RendreUnique();
            IndexParCle.Deplacer(p + 1, p, n - p - 1);
            IndexParValeur.Deplacer(q + 1, q, n - q - 1);
            NbAssocsIndexees = n - 1;
            const int32_t p2 = ChercherCoupleParCle(slot.Cle, valeur, trouve);
            const int32_t q2 = ChercherCoupleParValeur(slot.Cle, valeur, trouve);
            InsererEntree(IndexParCle, n - 1, p2, s);
            InsererEntree(IndexParValeur, n - 1, q2, s);
            NbAssocsIndexees = n;
        }
        Assocs[s].Valeur = valeur;
    }
};

} // namespace orv
