#pragma once
// TEMPLATE_ASSOC: the association of the program, a sorted map from keys to values living as a
// reference-counted object. Pairs stay in their slots; two index arrays of slot numbers give
// the key order and (optionally) the value order, so insertion and removal shift 32-bit
// entries only. Freed slots are reused, the last freed first. An association may own object
// values (it frees those it drops), defer removals through marks, and run one walk of each
// kind at a time through cursors held in the object.
//
// Storing the default value under a key removes the key; absent keys read as the default.
// Arrays grow by 20 entries (what the Capacite… accessors report) and never shrink; the memory
// behind them grows geometrically.
//
// No leading underscore in the template's name: before a capital, C++ reserves it.
//
// Threads: an association is counted and may be handed between threads, but is used by one
// thread at a time.

#include "core/objet/Interface.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/RechercheOrdonnee.h"
#include "values/conteneurs/ErreursConteneurs.h"
#include "values/conteneurs/Ordre.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace orv {

namespace detail {

// Gives a vector the length asked for, reserving geometrically behind it.
template <class T>
void FixerLongueurVecteur(std::vector<T>& AVecteur, int32_t ALongueur)
{
    const auto n = static_cast<size_t>(ALongueur);
    if (n > AVecteur.capacity())
        AVecteur.reserve(std::max(n, 2 * AVecteur.capacity()));
    AVecteur.resize(n);
}

} // namespace detail

template <class K, class V, class OrdreK = OrdreNaturel<K>, class OrdreV = OrdreNaturel<V>>
class TEMPLATE_ASSOC : public TObjetInterfacable
{
public:
    struct TypeCouple
    {
        K Cle{};
        V Valeur{};
    };
    // A walk callback: answering true stops the walk.
    using TEMPLATE_METHODE_PARCOURS = std::function<bool(const K& ACle, const V& AValeur, TObject* AParam)>;

    TEMPLATE_ASSOC(const V& ADefaut, bool AValeurUniqueParCle, bool ALibererValeurs, bool AAvecLookupInverse)
        : FValeurUniqueParCle(AValeurUniqueParCle),
          FLibererValeurs(ALibererValeurs),
          FAvecLookupInverse(AAvecLookupInverse),
          FDefautPourCleAbsente(ADefaut)
    {
    }
    ~TEMPLATE_ASSOC() override { Vider(); }

    const V& Defaut() const { return FDefautPourCleAbsente; }
    bool LibererValeurs() const { return FLibererValeurs; }
    // Only an empty association changes its ownership of values.
    void SetLibererValeurs(bool AValeur)
    {
        if (NombreCles() == 0)
            FLibererValeurs = AValeur;
    }
    bool AvecLookupInverse() const { return FAvecLookupInverse; }

    // Slots in use (holes included) and the lengths of the arrays, for diagnostics and tests.
    int32_t NombreEmplacements() const { return FNbAssocs; }
    int32_t CapaciteAssocs() const { return static_cast<int32_t>(FAssocs.size()); }
    int32_t EmplacementDeCle(const K& ACle) const
    {
        bool trouve;
        const int32_t p = ChercherParCle(ACle, trouve);
        return trouve ? FIndexParCle[static_cast<size_t>(p)] : -1;
    }

    // Frees a value the association drops; objects are deleted, other values need nothing.
    virtual void DetruireValeur(V& AValeur)
    {
        if constexpr (std::is_pointer_v<V> && std::is_base_of_v<TObject, std::remove_pointer_t<V>>) {
            delete AValeur;
            AValeur = nullptr;
        }
    }

    // ---- values by key
    V GetValeur(const K& ACle) const
    {
        bool trouve;
        const int32_t p = ChercherParCle(ACle, trouve);
        return trouve ? Slot(p).Valeur : FDefautPourCleAbsente;
    }
    void SetValeur(const K& ACle, const V& AValeur)
    {
        bool trouve;
        const int32_t p = ChercherParCle(ACle, trouve);
        if (EstDefaut(AValeur)) {
            if (trouve)
                Supprimer(p);
            return;
        }
        if (!trouve)
            Inserer(p, ACle, AValeur);
        else if (!OrdreV::Egal(Slot(p).Valeur, AValeur))
            Remplacer(p, AValeur);
    }
    bool CleEstPresente(const K& ACle) const
    {
        bool trouve;
        ChercherParCle(ACle, trouve);
        return trouve;
    }
    int32_t IndexOf(const K& ACle) const
    {
        bool trouve;
        const int32_t p = ChercherParCle(ACle, trouve);
        return trouve ? p : -1;
    }
    K NiemeCle(int32_t AIndice) const { return Slot(AIndice).Cle; }
    int32_t NombreCles() const
    {
        if (FValeurUniqueParCle)
            return FNbAssocsIndexees;
        int32_t n = 0;
        for (int32_t i = 0; i < FNbAssocsIndexees; ++i)
            if (i == 0 || OrdreK::Comparer(Slot(i).Cle, Slot(i - 1).Cle) != 0)
                ++n;
        return n;
    }
    // The greatest key less than or equal to the one sought.
    bool ChercherCle(const K& ACleCherchee, K& ACleInferieureOuEgale) const
    {
        ACleInferieureOuEgale = K{};
        bool trouve;
        const int32_t p = ChercherParCle(ACleCherchee, trouve);
        if (trouve) {
            ACleInferieureOuEgale = Slot(p).Cle;
            return true;
        }
        if (p == 0)
            return false;
        ACleInferieureOuEgale = Slot(p - 1).Cle;
        return true;
    }
    // The smallest key holding the value (reverse lookup only).
    bool ValeurEstPresente(const V& AValeur, K& ACle) const
    {
        ACle = K{};
        bool trouve;
        const int32_t q = ChercherParValeur(AValeur, trouve);
        if (trouve)
            ACle = SlotV(q).Cle;
        return trouve;
    }

    // ---- walks; each kind has its own cursor
    bool PremiereCle(K& ACle)
    {
        ACle = K{};
        return Debuter(FCouranteParCle, 0, [&] { ACle = Slot(FCouranteParCle).Cle; });
    }
    bool CleSuivante(K& ACle)
    {
        ACle = K{};
        if (FCouranteParCle < 0)
            return false;
        const K courante = Slot(FCouranteParCle).Cle;
        do
            ++FCouranteParCle;
        while (!FValeurUniqueParCle && FCouranteParCle < FNbAssocsIndexees &&
               OrdreK::Comparer(Slot(FCouranteParCle).Cle, courante) == 0);
        return Continuer(FCouranteParCle, [&] { ACle = Slot(FCouranteParCle).Cle; });
    }
    bool PremiereValeur(V& AValeur)
    {
        return Debuter(FCouranteParValeur, 0, [&] { AValeur = SlotV(FCouranteParValeur).Valeur; });
    }
    bool ValeurSuivante(V& AValeur)
    {
        if (FCouranteParValeur < 0)
            return false;
        const V courante = SlotV(FCouranteParValeur).Valeur;
        while (FCouranteParValeur < FNbAssocsIndexees && OrdreV::Egal(SlotV(FCouranteParValeur).Valeur, courante))
            ++FCouranteParValeur;
        return Continuer(FCouranteParValeur, [&] { AValeur = SlotV(FCouranteParValeur).Valeur; });
    }
    bool PremiereValeurPourCle(const K& ACle, V& AValeur)
    {
        bool trouve;
        const int32_t p = ChercherParCle(ACle, trouve);
        FCouranteParCleEtValeur = -1;
        if (!trouve)
            return false;
        FCouranteParCleEtValeur = p;
        AValeur = Slot(p).Valeur;
        return true;
    }
    bool ValeurSuivantePourCle(const K& ACle, V& AValeur)
    {
        if (FCouranteParCleEtValeur < 0)
            return false;
        ++FCouranteParCleEtValeur;
        if (FCouranteParCleEtValeur >= FNbAssocsIndexees ||
            OrdreK::Comparer(Slot(FCouranteParCleEtValeur).Cle, ACle) != 0) {
            FCouranteParCleEtValeur = -1;
            return false;
        }
        AValeur = Slot(FCouranteParCleEtValeur).Valeur;
        return true;
    }
    bool PremiereClePourValeur(const V& AValeur, K& ACle)
    {
        ACle = K{};
        bool trouve;
        const int32_t q = ChercherParValeur(AValeur, trouve);
        FCouranteParValeurEtCle = -1;
        if (!trouve)
            return false;
        FCouranteParValeurEtCle = q;
        ACle = SlotV(q).Cle;
        return true;
    }
    bool CleSuivantePourValeur(const V& AValeur, K& ACle)
    {
        ACle = K{};
        if (FCouranteParValeurEtCle < 0)
            return false;
        ++FCouranteParValeurEtCle;
        if (FCouranteParValeurEtCle >= FNbAssocsIndexees ||
            !OrdreV::Egal(SlotV(FCouranteParValeurEtCle).Valeur, AValeur)) {
            FCouranteParValeurEtCle = -1;
            return false;
        }
        ACle = SlotV(FCouranteParValeurEtCle).Cle;
        return true;
    }
    bool PremierCoupleParCle(K& ACle, V& AValeur)
    {
        ACle = K{};
        return Debuter(FCouranteParCle, 0, [&] { Lire(Slot(FCouranteParCle), ACle, AValeur); });
    }
    bool CoupleSuivantParCle(K& ACle, V& AValeur)
    {
        ACle = K{};
        if (FCouranteParCle < 0)
            return false;
        ++FCouranteParCle;
        return Continuer(FCouranteParCle, [&] { Lire(Slot(FCouranteParCle), ACle, AValeur); });
    }
    bool PremierCoupleParValeur(K& ACle, V& AValeur)
    {
        ACle = K{};
        return Debuter(FCouranteParValeur, 0, [&] { Lire(SlotV(FCouranteParValeur), ACle, AValeur); });
    }
    bool CoupleSuivantParValeur(K& ACle, V& AValeur)
    {
        ACle = K{};
        if (FCouranteParValeur < 0)
            return false;
        ++FCouranteParValeur;
        return Continuer(FCouranteParValeur, [&] { Lire(SlotV(FCouranteParValeur), ACle, AValeur); });
    }
    void BreakParcoursParCle()
    {
        FCouranteParCle = -1;
        FCouranteParValeurEtCle = -1;
    }
    void BreakParcoursParValeur()
    {
        FCouranteParValeur = -1;
        FCouranteParCleEtValeur = -1;
    }
    bool ParcourirParCles(const TEMPLATE_METHODE_PARCOURS& AFaireCeQuIlFaut, TObject* AParam) const
    {
        const int32_t n = FNbAssocsIndexees;
        for (int32_t i = 0; i < n; ++i)
            if (AFaireCeQuIlFaut(Slot(i).Cle, Slot(i).Valeur, AParam))
                return true;
        return false;
    }
    bool ParcourirParValeurs(const TEMPLATE_METHODE_PARCOURS& AFaireCeQuIlFaut, TObject* AParam) const
    {
        const int32_t n = FNbAssocsIndexees;
        for (int32_t i = 0; i < n; ++i)
            if (AFaireCeQuIlFaut(SlotV(i).Cle, SlotV(i).Valeur, AParam))
                return true;
        return false;
    }

    // ---- removals
    // Removes the pair without freeing its value: the caller takes it back.
    bool DetacherAssociation(const K& ACle, const V& AValeur)
    {
        bool trouve;
        const int32_t p = ChercherCoupleParCle(ACle, AValeur, trouve);
        if (!trouve)
            return false;
        const bool liberer = FLibererValeurs;
        FLibererValeurs = false;
        Supprimer(p);
        FLibererValeurs = liberer;
        return true;
    }
    void MarquerAssoc(const K& ACle, const V& AValeur)
    {
        if (FNbMarques >= static_cast<int32_t>(FMarques.size()))
            detail::FixerLongueurVecteur(FMarques, FNbMarques + 20);
        FMarques[static_cast<size_t>(FNbMarques++)] = TypeCouple{ACle, AValeur};
    }
    int32_t SupprimerAssocsMarquees()
    {
        int32_t n = 0;
        for (int32_t m = 0; m < FNbMarques; ++m) {
            const TypeCouple marque = FMarques[static_cast<size_t>(m)];
            bool trouve;
            if (EstDefaut(marque.Valeur)) {
                for (int32_t p = ChercherParCle(marque.Cle, trouve); trouve; p = ChercherParCle(marque.Cle, trouve)) {
                    Supprimer(p);
                    ++n;
                }
            } else {
                const int32_t p = ChercherCoupleParCle(marque.Cle, marque.Valeur, trouve);
                if (trouve) {
                    Supprimer(p);
                    ++n;
                }
            }
        }
        AnnulerMarques();
        return n;
    }
    void AnnulerMarques()
    {
        for (int32_t m = 0; m < FNbMarques; ++m)
            FMarques[static_cast<size_t>(m)] = TypeCouple{};
        FNbMarques = 0;
    }
    int32_t NombreMarques() const { return FNbMarques; }

    void Vider()
    {
        if (FLibererValeurs) {
            if (FAvecLookupInverse) {
                // Each distinct value once: an object held under several keys is freed once.
                for (int32_t q = 0; q < FNbAssocsIndexees; ++q) {
                    V& v = SlotV(q).Valeur;
                    if (q + 1 < FNbAssocsIndexees && OrdreV::Egal(SlotV(q + 1).Valeur, v))
                        continue;
                    V copie = v;
                    DetruireValeur(copie);
                }
            } else {
                for (int32_t s = 0; s < FNbAssocs; ++s) {
                    V& v = FAssocs[static_cast<size_t>(s)].Valeur;
                    if (!EstDefaut(v)) {
                        V copie = v;
                        DetruireValeur(copie);
                    }
                }
            }
        }
        for (int32_t s = 0; s < FNbAssocs; ++s)
            FAssocs[static_cast<size_t>(s)] = TypeCouple{K{}, FDefautPourCleAbsente};
        FNbAssocsIndexees = 0;
        FNbAssocs = 0;
        AnnulerMarques();
        FCouranteParCle = FCouranteParValeur = FCouranteParCleEtValeur = FCouranteParValeurEtCle = -1;
    }

    // A copy of the source's associations. An association that frees its values refuses a
    // non-empty source: the objects would then have two owners and be freed twice.
    void Assign(const TEMPLATE_ASSOC& ASource)
    {
        if (&ASource == this)
            return;
        if (FLibererValeurs && ASource.FNbAssocsIndexees > 0)
            conteneurs::LeverCopieAssociationProprietaire();
        Vider();
        FAssocs = ASource.FAssocs;
        FTrous = ASource.FTrous;
        FIndexParCle = ASource.FIndexParCle;
        FIndexParValeur = ASource.FIndexParValeur;
        FNbAssocs = ASource.FNbAssocs;
        FNbAssocsIndexees = ASource.FNbAssocsIndexees;
        if (FAvecLookupInverse && !ASource.FAvecLookupInverse)
            ReconstruireIndexParValeur();
    }

    // Adds the source's pairs; false, keeping what was merged so far, at the first key the
    // target holds with another value, and false without change when the defaults differ.
    bool Fusionner(const TEMPLATE_ASSOC& ASource)
    {
        if (!OrdreV::Egal(FDefautPourCleAbsente, ASource.FDefautPourCleAbsente))
            return false;
        if (&ASource == this)
            return true;
        if (FLibererValeurs && ASource.FLibererValeurs && ASource.FNbAssocsIndexees > 0)
            conteneurs::LeverCopieAssociationProprietaire();
        return !ASource.ParcourirParCles(
            [this](const K& c, const V& v, TObject*) {
                bool trouve;
                if (FValeurUniqueParCle) {
                    const int32_t p = ChercherParCle(c, trouve);
                    if (!trouve) {
                        Inserer(p, c, v);
                        return false;
                    }
                    return !OrdreV::Egal(Slot(p).Valeur, v); // a conflict stops the walk
                }
                const int32_t p = ChercherCoupleParCle(c, v, trouve);
                if (!trouve)
                    Inserer(p, c, v);
                return false;
            },
            nullptr);
    }

protected:
    bool EstDefaut(const V& AValeur) const { return OrdreV::Egal(AValeur, FDefautPourCleAbsente); }
    int32_t NombreAssociations() const { return FNbAssocsIndexees; }
    // The value at a position of the key order, for derived classes that change values in
    // place: only without reverse lookup, since the value order is not updated.
    V& ValeurEnPosition(int32_t APosition) { return Slot(APosition).Valeur; }
    const V& ValeurEnPosition(int32_t APosition) const { return Slot(APosition).Valeur; }

private:
    std::vector<TypeCouple> FAssocs;
    std::vector<TypeCouple> FMarques;
    std::vector<int32_t> FTrous;
    std::vector<int32_t> FIndexParCle;
    std::vector<int32_t> FIndexParValeur;
    int32_t FNbAssocs = 0;
    int32_t FNbAssocsIndexees = 0;
    int32_t FCouranteParCle = -1;
    int32_t FNbMarques = 0;
    int32_t FCouranteParValeur = -1;
    int32_t FCouranteParCleEtValeur = -1;
    int32_t FCouranteParValeurEtCle = -1;
    bool FValeurUniqueParCle;
    bool FLibererValeurs;
    bool FAvecLookupInverse;
    V FDefautPourCleAbsente;

    // The association at a position of the key order, of the value order.
    TypeCouple& Slot(int32_t p) { return FAssocs[static_cast<size_t>(FIndexParCle[static_cast<size_t>(p)])]; }
    const TypeCouple& Slot(int32_t p) const { return FAssocs[static_cast<size_t>(FIndexParCle[static_cast<size_t>(p)])]; }
    TypeCouple& SlotV(int32_t q) { return FAssocs[static_cast<size_t>(FIndexParValeur[static_cast<size_t>(q)])]; }
    const TypeCouple& SlotV(int32_t q) const
    {
        return FAssocs[static_cast<size_t>(FIndexParValeur[static_cast<size_t>(q)])];
    }
    static void Lire(const TypeCouple& ACouple, K& ACle, V& AValeur)
    {
        ACle = ACouple.Cle;
        AValeur = ACouple.Valeur;
    }
    template <class F>
    bool Debuter(int32_t& ACurseur, int32_t ADepart, F ALire)
    {
        if (ADepart >= FNbAssocsIndexees) {
            ACurseur = -1;
            return false;
        }
        ACurseur = ADepart;
        ALire();
        return true;
    }
    template <class F>
    bool Continuer(int32_t& ACurseur, F ALire)
    {
        if (ACurseur >= FNbAssocsIndexees) {
            ACurseur = -1;
            return false;
        }
        ALire();
        return true;
    }

    static int32_t ComparerCouples(const K& c, const V& v, const TypeCouple& s, bool AValeurDAbord)
    {
        int32_t r = AValeurDAbord ? OrdreV::Comparer(v, s.Valeur) : OrdreK::Comparer(c, s.Cle);
        if (r == 0)
            r = AValeurDAbord ? OrdreK::Comparer(c, s.Cle) : OrdreV::Comparer(v, s.Valeur);
        return r;
    }

    // Search by key: with one value per key it stops at the match, otherwise it goes on left
    // to the first association of the key; absent, the insertion point.
    template <class S>
    int32_t Chercher(TypeRechercheOrdonnee AType, bool& ATrouve, S&& ASigne) const
    {
        const TResultatRecherche r = ChercherOrdonne(0, FNbAssocsIndexees, AType, std::forward<S>(ASigne));
        ATrouve = r.Trouve;
        return r.Position;
    }
    int32_t ChercherParCle(const K& ACle, bool& ATrouve) const
    {
        return Chercher(FValeurUniqueParCle ? TypeRechercheOrdonnee::Quelconque : TypeRechercheOrdonnee::Premier, ATrouve,
                        [&](int32_t m) { return OrdreK::Comparer(ACle, Slot(m).Cle); });
    }
    // Search by value: the first association holding the value.
    int32_t ChercherParValeur(const V& AValeur, bool& ATrouve) const
    {
        return Chercher(TypeRechercheOrdonnee::Premier, ATrouve,
                        [&](int32_t m) { return OrdreV::Comparer(AValeur, SlotV(m).Valeur); });
    }
    int32_t ChercherCouple(const std::vector<int32_t>& AIndex, const K& ACle, const V& AValeur,
                           bool AValeurDAbord, bool& ATrouve) const
    {
        return Chercher(TypeRechercheOrdonnee::Quelconque, ATrouve, [&](int32_t m) {
            return ComparerCouples(ACle, AValeur, FAssocs[static_cast<size_t>(AIndex[static_cast<size_t>(m)])], AValeurDAbord);
        });
    }
    int32_t ChercherCoupleParCle(const K& ACle, const V& AValeur, bool& ATrouve) const
    {
        return ChercherCouple(FIndexParCle, ACle, AValeur, false, ATrouve);
    }
    int32_t ChercherCoupleParValeur(const K& ACle, const V& AValeur, bool& ATrouve) const
    {
        return ChercherCouple(FIndexParValeur, ACle, AValeur, true, ATrouve);
    }

    static void InsererEntree(std::vector<int32_t>& AIndex, int32_t AUtilises, int32_t APosition, int32_t ASlot)
    {
        auto debut = AIndex.begin();
        std::move_backward(debut + APosition, debut + AUtilises, debut + AUtilises + 1);
        AIndex[static_cast<size_t>(APosition)] = ASlot;
    }
    static void EnleverEntree(std::vector<int32_t>& AIndex, int32_t AUtilises, int32_t APosition)
    {
        auto debut = AIndex.begin();
        std::move(debut + APosition + 1, debut + AUtilises, debut + APosition);
    }

    void Inserer(int32_t p, const K& ACle, const V& AValeur)
    {
        const int32_t n = FNbAssocsIndexees;
        int32_t s;
        const int32_t trous = FNbAssocs - FNbAssocsIndexees;
        if (trous >= 1)
            s = FTrous[static_cast<size_t>(trous - 1)]; // the most recently freed slot
        else {
            if (FNbAssocs == static_cast<int32_t>(FAssocs.size()))
                detail::FixerLongueurVecteur(FAssocs, FNbAssocs + 20);
            s = FNbAssocs++;
        }
        FAssocs[static_cast<size_t>(s)] = TypeCouple{ACle, AValeur};
        int32_t q = 0;
        if (FAvecLookupInverse) {
            bool trouve;
            q = ChercherCoupleParValeur(ACle, AValeur, trouve);
        }
        if (n >= static_cast<int32_t>(FIndexParCle.size()))
            detail::FixerLongueurVecteur(FIndexParCle, n + 20);
        InsererEntree(FIndexParCle, n, p, s);
        FNbAssocsIndexees = n + 1;
        if (FAvecLookupInverse) {
            if (n + 1 >= static_cast<int32_t>(FIndexParValeur.size()))
                detail::FixerLongueurVecteur(FIndexParValeur, n + 21);
            InsererEntree(FIndexParValeur, n, q, s);
        }
    }

    // Removes the association at key position p; its slot becomes a hole, and its value is
    // freed (owning association) once no other association holds it.
    void Supprimer(int32_t p)
    {
        const int32_t s = FIndexParCle[static_cast<size_t>(p)];
        TypeCouple& slot = FAssocs[static_cast<size_t>(s)];
        int32_t q = 0;
        if (FAvecLookupInverse) {
            bool trouve;
            q = ChercherCoupleParValeur(slot.Cle, slot.Valeur, trouve);
        }
        const int32_t n = FNbAssocsIndexees;
        EnleverEntree(FIndexParCle, n, p);
        if (FAvecLookupInverse)
            EnleverEntree(FIndexParValeur, n, q);
        FNbAssocsIndexees = n - 1;
        V v = FLibererValeurs ? slot.Valeur : FDefautPourCleAbsente;
        slot.Valeur = FDefautPourCleAbsente;
        const int32_t h = FNbAssocs - FNbAssocsIndexees;
        if (h - 1 >= static_cast<int32_t>(FTrous.size()))
            detail::FixerLongueurVecteur(FTrous, h - 1 + 20);
        FTrous[static_cast<size_t>(h - 1)] = s;
        LibererSiPlusTenue(v);
    }

    void LibererSiPlusTenue(V& v)
    {
        if (!FLibererValeurs || EstDefaut(v))
            return;
        if (FAvecLookupInverse) {
            bool trouve;
            ChercherParValeur(v, trouve);
            if (trouve)
                return;
        }
        DetruireValeur(v);
    }

    // Replaces the value of the association at key position p. The old value is freed (owning
    // association) once no other association holds it: dropping it silently would leak it.
    void Remplacer(int32_t p, const V& w)
    {
        const int32_t s = FIndexParCle[static_cast<size_t>(p)];
        TypeCouple& slot = FAssocs[static_cast<size_t>(s)];
        V ancienne = slot.Valeur;
        if (FValeurUniqueParCle && !FAvecLookupInverse)
            slot.Valeur = w;
        else {
            const int32_t n = FNbAssocsIndexees;
            int32_t q = 0;
            if (FAvecLookupInverse) {
                bool trouve;
                q = ChercherCoupleParValeur(slot.Cle, slot.Valeur, trouve);
            }
            EnleverEntree(FIndexParCle, n, p);
            if (FAvecLookupInverse)
                EnleverEntree(FIndexParValeur, n, q);
            FNbAssocsIndexees = n - 1;
            bool trouve;
            const int32_t p2 = ChercherCoupleParCle(slot.Cle, w, trouve);
            const int32_t q2 = FAvecLookupInverse ? ChercherCoupleParValeur(slot.Cle, w, trouve) : 0;
            slot.Valeur = w;
            InsererEntree(FIndexParCle, n - 1, p2, s);
            if (FAvecLookupInverse)
                InsererEntree(FIndexParValeur, n - 1, q2, s);
            FNbAssocsIndexees = n;
        }
        LibererSiPlusTenue(ancienne);
    }

    void ReconstruireIndexParValeur()
    {
        detail::FixerLongueurVecteur(FIndexParValeur, std::max<int32_t>(FNbAssocsIndexees + 1, 1));
        std::copy(FIndexParCle.begin(), FIndexParCle.begin() + FNbAssocsIndexees, FIndexParValeur.begin());
        std::stable_sort(FIndexParValeur.begin(), FIndexParValeur.begin() + FNbAssocsIndexees,
                         [this](int32_t a, int32_t b) {
                             const TypeCouple& x = FAssocs[static_cast<size_t>(a)];
                             return ComparerCouples(x.Cle, x.Valeur, FAssocs[static_cast<size_t>(b)], true) < 0;
                         });
    }
};

} // namespace orv
