#pragma once
// How one declared C++ parameter of a service operation lives in a call's argument frame, and
// how it is described on the wire. A frame is a block of fixed-size slots: slot 0 for the result,
// slot i + 1 for the i-th parameter. A slot holds the value in the form its serialiser knows
// (the parameter's "representation"), or the address of such a value for a parameter passed by
// reference (mode bit 4). The adapters of OperationsDeclarees.h build their frames through these
// traits: on the serving side from the request, on the calling side from the C++ arguments.
//
// Kinds of values:
//   trivially copyable values (numbers, enumerations, sets, week sets, plain records): their bytes;
//   records that describe themselves (static TypeInfo()) and are not trivially copyable: field by
//     field, through the stored-article serialiser of their description;
//   QString: a counted text;  IPtr<I>: a serialised object answering I;
//   std::vector<E> of trivially copyable E: an open array when passed const&, a dynamic array
//     (count then elements) when passed by non-const reference; the element is "<name>.Elements".
//
// Modes (bit 1 sent, 2 returned, 4 by reference): a value 1; a const reference 1 for an open
// array or a value of at most 4 bytes on the wire, otherwise 5; a non-const reference 7, or 6 when
// declared out-only. Wire sizes keep the 32-bit figures the descriptions carry (TaillePile): a
// pointer, a text, an interface and a dynamic array take 4 bytes, an open array 8.
//
// The data services of the timetable base:
// `data/proxies` sits after `data/reseau` and below `data/services`, since every data service
// registers through it. It holds the serialisers of article-number parameters
// (`SerialisateurNumeroArticle.h`: a number travels as its article's ident and is read back as the
// number of that ident in the reader's copy; a number-and-genre parameter travels as its genre byte
// then its number, converted by that genre's table, raw when the genre has none; on the wire a
// serialiser is its tables' stored names, found again among the objects the reader's serialisation
// context knows), `TDictionnaireFlux`, and the automatic proxy.
//
// **The automatic proxy** (`data/proxies`). C++ keeps no run-time description of an interface, so
// each interface's operations are declared once, in slot order, as a `TOperationsService`
// (`OperationsDeclarees.h`): a name, a member-function pointer and the parameters' names (an
// out-only reference marked `Sortant`, since C++ does not tell out from in-out). The template
// adapter made from the member-function pointer describes the operation (`Decrire`: "Result" first,
// modes 1/3/5/6/7, the 32-bit `TaillePile` and `ResultatDansEax` that the wire carries), serves a
// request (`PreparerCadre`, then `Executer` on the implementation) and relays a call (`Relayer`).
// How each C++ parameter type lives in a call's frame is `PassageParametre.h`: a frame is fixed
// slots of 32 bytes (slot 0 the result), each holding the value in its serialiser's form or the
// address of the holder's value; plain values are their bytes, records that describe themselves go
// field by field through the stored-article serialiser, `QString`, `IPtr<I>`, `std::vector` as an
// open array (const&) or a dynamic array (by reference). The frame layout is each process's own;
// only the numbers of a description (modes, stack sizes, result register) travel on the wire and
// are fixed. `TProxyGeneriqueServiceInvocable::InvoquerLocalement` and `InvoquerADistance` go
// through the binary formatter (UTF-8) and empty their holders by a guard, so a failure on either
// side leaves nothing behind. The calling side's implementation of an interface is a small class
// per interface whose every method is one `Relayer` (no executable stubs); the operation list names
// it (`DefinirConcentrateur`), the proxy owns it as a part (its references are the proxy's) and
// answers the interface's GUID with it. A proxy read from the wire has its descriptions and binds
// its genre parameters, but serves only once given its operation list (`AttacherOperations`). The
// bindings live in `services/liaisons`, above the service libraries: the operation lists of
// `IServiceCours` (56), `IServiceModeleCours`, `IServicePonderation`, `IServiceTypologieCours`,
// `IServiceAbsenceEleve`, `IServiceAppel`, `IServiceCalendrier` and `IServiceJourFerie`, their
// relaying classes and the tables each parameter is bound to. The services keep registering local
// proxies; `LierServicesDonnees(liste, base)` replaces each such registration by the bound
// automatic proxy over the same implementation and visibility, and the base's list of local
// services calls it once the services exist. In-process callers still receive the implementing
// object; no part of this edition marshals a call. The four change lists of the users base are
// those of `users/services/ChangementsBaseUtilisateurs.h`.
//
// **Unavailabilities and wishes** are kept by one interval algebra in `TServiceDonnee`
// (`ServiceDonneeIntervalles.cpp`, one template over the resources' and the courses' tables): for
// one owner and one kind no two records overlap and two touching records have different weeks. An
// add handles the first record it meets and hands the rest to a recursive add, each in its own
// nested transaction; a removal re-creates the parts it cuts off. **Decisions:** a record that
// holds none of the weeks removed keeps its places whole (cutting it would only split equal
// neighbours); a range without weeks is not stored; a removal that took away what was asked reports
// `RMI_OK` (`RMI_Partielle` where a room group keeps weeks its rooms need) and is counted in the
// array forms. The changes by rectangles, the rooms of a room group and the locked weeks are in
// `ServiceDonneeDisponibilites.cpp`; whether a resource is protected against the connected user is
// a test handed in (`DefinirTestProtection`), by default the protection records.

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/donnees/SerialisateurNetArticle.h"
#include "values/types/SerialisateurParametre.h"

#include <QString>

#include <cstring>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

namespace orv::proxies {

// Every slot of a frame takes this many bytes, aligned for any value.
inline constexpr size_t cTailleCase = 32;

inline char* Case(void* ACadre, size_t AIndice)
{
    return static_cast<char*>(ACadre) + AIndice * cTailleCase;
}

template <class T, class = void>
struct ADescription : std::false_type
{
};
template <class T>
struct ADescription<T, std::void_t<decltype(T::TypeInfo())>> : std::true_type
{
};

template <class T>
struct EstVecteur : std::false_type
{
};
template <class E>
struct EstVecteur<std::vector<E>> : std::true_type
{
    using Element = E;
};

template <class T>
struct EstIPtr : std::false_type
{
};
template <class I>
struct EstIPtr<IPtr<I>> : std::true_type
{
    using Interface = I;
};

// The representation of a value of type T in a slot or a holder, its serialiser and its size on
// the wire. Repr is what the serialiser's memory holds.
template <class T, class = void>
struct TValeur;

// Plain values: their bytes, unless they describe themselves.
template <class T>
struct TValeur<T, std::enable_if_t<std::is_trivially_copyable_v<T> && !ADescription<T>::value>>
{
    using Repr = T;
    static constexpr bool Gere = false;
    static constexpr bool EstEnregistrement = std::is_class_v<T>;
    static constexpr int32_t TailleFil = int32_t(sizeof(T));
    static IPtr<ISerialisateurParametre> Serialisateur()
    {
        return IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreRaw>(int32_t(sizeof(T))).get());
    }
    static Repr VersRepr(const T& AValeur) { return AValeur; }
    static T DepuisRepr(const Repr& AValeur) { return AValeur; }
};

// Records with a description: field by field.
template <class T>
struct TValeur<T, std::enable_if_t<ADescription<T>::value>>
{
    using Repr = T;
    static constexpr bool Gere = !std::is_trivially_copyable_v<T>;
    static constexpr bool EstEnregistrement = true;
    static constexpr int32_t TailleFil = int32_t(sizeof(T));
    static IPtr<ISerialisateurParametre> Serialisateur()
    {
        return ConstruireSerialisateurNetArticle(T::TypeInfo(), int32_t(sizeof(T)), TypeInfosArticle{false, false, true, false});
    }
    static Repr VersRepr(const T& AValeur) { return AValeur; }
    static T DepuisRepr(const Repr& AValeur) { return AValeur; }
};

template <>
struct TValeur<QString>
{
    using Repr = QString;
    static constexpr bool Gere = true;
    static constexpr bool EstEnregistrement = false;
    static constexpr int32_t TailleFil = 4;
    static IPtr<ISerialisateurParametre> Serialisateur()
    {
        return IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreString>().get());
    }
    static Repr VersRepr(const QString& AValeur) { return AValeur; }
    static QString DepuisRepr(const Repr& AValeur) { return AValeur; }
};

template <class I>
struct TValeur<IPtr<I>>
{
    using Repr = IPtr<IInterface>;
    static constexpr bool Gere = true;
    static constexpr bool EstEnregistrement = false;
    static constexpr int32_t TailleFil = 4;
    static IPtr<ISerialisateurParametre> Serialisateur()
    {
        return IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreInterface>(I::IID).get());
    }
    static Repr VersRepr(const IPtr<I>& AValeur) { return IPtr<IInterface>(static_cast<IInterface*>(AValeur.get())); }
    static IPtr<I> DepuisRepr(const Repr& AValeur) { return Supports<I>(AValeur); }
};

// --- arrays ---------------------------------------------------------------------------------

// The serialiser of an array of E, open (passed const&) or dynamic (passed by reference).
template <class E>
IPtr<ISerialisateurParametre> SerialisateurTableau(bool AOuvert)
{
    static_assert(std::is_trivially_copyable_v<E>, "array elements travel as their bytes");
    IPtr<TSerialisateurParametreTableau> s;
    if (AOuvert)
        s = IPtr<TSerialisateurParametreTableau>(CreerPartage<TSerialisateurParametreTableauOuvert>().get());
    else
        s = IPtr<TSerialisateurParametreTableau>(CreerPartage<TSerialisateurParametreTableauDynamique>().get());
    s->SetSerialisateurElements(TValeur<E>::Serialisateur().get());
    return IPtr<ISerialisateurParametre>(s.get());
}

// A dynamic block (count, elements) made from a vector; reference count 1.
template <class E>
void* BlocDepuisVecteur(ISerialisateurParametre* ASerialisateur, const std::vector<E>& AValeur)
{
    auto* s = dynamic_cast<TSerialisateurParametreTableauDynamique*>(ASerialisateur);
    if (!s)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    void* bloc = s->Allouer(int32_t(AValeur.size()));
    if (bloc)
        std::memcpy(bloc, AValeur.data(), AValeur.size() * sizeof(E));
    return bloc;
}

template <class E>
std::vector<E> VecteurDepuisBloc(const void* ABloc)
{
    std::vector<E> v(size_t(TSerialisateurParametreTableauDynamique::Longueur(ABloc)));
    if (!v.empty())
        std::memcpy(v.data(), ABloc, v.size() * sizeof(E));
    return v;
}

inline void LibererBloc(ISerialisateurParametre* ASerialisateur, void*& ABloc)
{
    if (auto* s = dynamic_cast<TSerialisateurParametreTableauDynamique*>(ASerialisateur))
        s->Liberer(ABloc, -1, false);
    ABloc = nullptr;
}

// --- passing of a declared parameter -----------------------------------------------------------

enum class TypeGenrePassage : uint8_t { Valeur, ReferenceConstante, Reference };

// A value kept in a slot of a frame once constructed there, destroyed with its keeper.
template <class Repr>
class TValeurEnCase
{
public:
    TValeurEnCase() = default;
    ~TValeurEnCase()
    {
        if (FValeur)
            FValeur->~Repr();
    }
    TValeurEnCase(const TValeurEnCase&) = delete;
    TValeurEnCase& operator=(const TValeurEnCase&) = delete;
    void Construire(char* ACase)
    {
        static_assert(sizeof(Repr) <= cTailleCase && alignof(Repr) <= alignof(std::max_align_t));
        FValeur = new (ACase) Repr();
    }
    Repr& Valeur() { return *FValeur; }

private:
    Repr* FValeur = nullptr;
};

inline void* AdresseEnCase(char* ACase)
{
    void* a = nullptr;
    std::memcpy(&a, ACase, sizeof a);
    return a;
}
inline void PlacerAdresse(char* ACase, void* AAdresse)
{
    std::memcpy(ACase, &AAdresse, sizeof AAdresse);
}

// What a frame slot of a parameter declared as P holds and how the two sides fill it.
//   Serveur(slot, info): made before the request is read (value slots constructed); Arg() gives
//     the C++ argument after the request was read; Rendre() writes out-going values back.
//   Client(slot, info, arg): fills the slot from the caller's argument before the request is
//     written; Recuperer() gives the reply back to the argument.
template <class P>
struct TPassage
{
    using T = std::remove_cvref_t<P>;
    static constexpr TypeGenrePassage Genre =
        !std::is_reference_v<P> ? TypeGenrePassage::Valeur
        : std::is_const_v<std::remove_reference_t<P>> ? TypeGenrePassage::ReferenceConstante
                                                      : TypeGenrePassage::Reference;
    static constexpr bool Tableau = EstVecteur<T>::value;
    // An array passed const& is an open array: sent, its address and bound on the wire.
    static constexpr bool TableauOuvert = Tableau && Genre == TypeGenrePassage::ReferenceConstante;

    static constexpr int32_t TailleFilValeur()
    {
        if constexpr (Tableau)
            return 4;
        else
            return TValeur<T>::TailleFil;
    }
    // A constant of more than 4 bytes travels by address (mode 5).
    static constexpr bool ConstanteParAdresse =
        Genre == TypeGenrePassage::ReferenceConstante && !TableauOuvert && TailleFilValeur() > 4;

    static TypeModesParametre Modes(bool ASortantSeulement)
    {
        using M = TypeModeParametre;
        if (Genre == TypeGenrePassage::Reference)
            return ASortantSeulement ? TypeModesParametre{M::mpSortant, M::mpParReference}
                                     : TypeModesParametre{M::mpEntrant, M::mpSortant, M::mpParReference};
        if (ConstanteParAdresse)
            return TypeModesParametre{M::mpEntrant, M::mpParReference};
        return TypeModesParametre{M::mpEntrant};
    }
    static bool ParReference(bool ASortantSeulement) { return Modes(ASortantSeulement).Contient(TypeModeParametre::mpParReference); }
    // The 32-bit stack figure of the parameter.
    static int32_t TaillePile(bool ASortantSeulement)
    {
        if (ParReference(ASortantSeulement))
            return 4;
        if (TableauOuvert)
            return 8;
        return (TailleFilValeur() + 3) / 4 * 4;
    }

    static IPtr<ISerialisateurParametre> Serialisateur()
    {
        if constexpr (Tableau)
            return SerialisateurTableau<typename EstVecteur<T>::Element>(TableauOuvert);
        else
            return TValeur<T>::Serialisateur();
    }
};

// --- the serving side --------------------------------------------------------------------------

// The slot of a parameter and its description: what a keeper of either side is made from, in
// place inside a tuple.
struct TCaseParametre
{
    char* Case;
    TInfoParametreServiceInvocable* Info;
};

template <class P>
struct TCaseClient
{
    char* Case;
    TInfoParametreServiceInvocable* Info;
    std::conditional_t<std::is_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>,
                       std::remove_reference_t<P>*, const std::remove_cvref_t<P>*>
        Arg;
};

template <class P, class = void>
class TServeurParametre;

// Values and const references of plain kinds.
template <class P>
class TServeurParametre<P, std::enable_if_t<!std::is_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>>>
{
    using T = std::remove_cvref_t<P>;

public:
    explicit TServeurParametre(TCaseParametre AC) : FCase(AC.Case)
    {
        if constexpr (!TPassage<P>::ConstanteParAdresse)
            FValeur.Construire(AC.Case);
    }
    T Arg()
    {
        if constexpr (TPassage<P>::TableauOuvert) {
            using E = typename EstVecteur<T>::Element;
            const TypeTableauOuvert& t = FValeur.Valeur();
            const E* debut = static_cast<const E*>(t.PtrValeurs);
            return t.PtrValeurs ? T(debut, debut + (t.TailleMoinsUn + 1)) : T();
        } else {
            using R = typename TValeur<T>::Repr;
            if constexpr (TPassage<P>::ConstanteParAdresse)
                return TValeur<T>::DepuisRepr(*static_cast<const R*>(AdresseEnCase(FCase)));
            else
                return TValeur<T>::DepuisRepr(FValeur.Valeur());
        }
    }
    void Rendre() {}

private:
    using ReprValeur = std::conditional_t<TPassage<P>::TableauOuvert, TypeTableauOuvert,
                                          typename TValeur<std::conditional_t<TPassage<P>::Tableau, uint32_t, T>>::Repr>;
    // A value passed by address keeps nothing in its slot but the address.
    using ReprCase = std::conditional_t<TPassage<P>::ConstanteParAdresse, void*, ReprValeur>;
    char* FCase;
    TValeurEnCase<ReprCase> FValeur;
};

// Non-const references: the slot holds the address of the holder's value.
template <class P>
class TServeurParametre<P, std::enable_if_t<std::is_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>>>
{
    using T = std::remove_cvref_t<P>;

public:
    explicit TServeurParametre(TCaseParametre AC) : FCase(AC.Case), FInfo(AC.Info) {}
    T& Arg()
    {
        if constexpr (TPassage<P>::Tableau) {
            using E = typename EstVecteur<T>::Element;
            FVecteur = VecteurDepuisBloc<E>(*static_cast<void**>(AdresseEnCase(FCase)));
            return FVecteur;
        } else if constexpr (std::is_same_v<typename TValeur<T>::Repr, T>) {
            return *static_cast<T*>(AdresseEnCase(FCase));
        } else {
            FTemporaire = TValeur<T>::DepuisRepr(*static_cast<typename TValeur<T>::Repr*>(AdresseEnCase(FCase)));
            return FTemporaire;
        }
    }
    void Rendre()
    {
        if constexpr (TPassage<P>::Tableau) {
            void*& bloc = *static_cast<void**>(AdresseEnCase(FCase));
            LibererBloc(FInfo->Serialisateur(), bloc);
            bloc = BlocDepuisVecteur(FInfo->Serialisateur(), FVecteur);
        } else if constexpr (!std::is_same_v<typename TValeur<T>::Repr, T>) {
            *static_cast<typename TValeur<T>::Repr*>(AdresseEnCase(FCase)) = TValeur<T>::VersRepr(FTemporaire);
        }
    }

private:
    char* FCase;
    TInfoParametreServiceInvocable* FInfo;
    std::conditional_t<TPassage<P>::Tableau, T, std::vector<int>> FVecteur;
    std::conditional_t<!TPassage<P>::Tableau && !std::is_same_v<typename TValeur<std::conditional_t<TPassage<P>::Tableau, uint32_t, T>>::Repr, T>, T, int> FTemporaire{};
};

// --- the calling side --------------------------------------------------------------------------

template <class P, class = void>
class TClientParametre;

template <class P>
class TClientParametre<P, std::enable_if_t<!std::is_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>>>
{
    using T = std::remove_cvref_t<P>;

public:
    explicit TClientParametre(TCaseClient<P> AC)
    {
        char* ACase = AC.Case;
        TInfoParametreServiceInvocable* AInfo = AC.Info;
        const T& AArg = *AC.Arg;
        (void)AInfo;
        if constexpr (TPassage<P>::ConstanteParAdresse) {
            if constexpr (std::is_same_v<typename TValeur<T>::Repr, T>) {
                PlacerAdresse(ACase, const_cast<T*>(&AArg));
            } else {
                FTemporaire.emplace(TValeur<T>::VersRepr(AArg));
                PlacerAdresse(ACase, &*FTemporaire);
            }
        } else if constexpr (TPassage<P>::TableauOuvert) {
            FValeur.Construire(ACase);
            FValeur.Valeur().PtrValeurs = AArg.empty() ? nullptr : const_cast<void*>(static_cast<const void*>(AArg.data()));
            FValeur.Valeur().TailleMoinsUn = int32_t(AArg.size()) - 1;
        } else {
            FValeur.Construire(ACase);
            FValeur.Valeur() = TValeur<T>::VersRepr(AArg);
        }
    }
    void Recuperer() {}

private:
    using ReprValeur = std::conditional_t<TPassage<P>::TableauOuvert, TypeTableauOuvert,
                                          typename TValeur<std::conditional_t<TPassage<P>::Tableau, uint32_t, T>>::Repr>;
    using ReprCase = std::conditional_t<TPassage<P>::ConstanteParAdresse, void*, ReprValeur>;
    TValeurEnCase<ReprCase> FValeur;
    std::optional<ReprValeur> FTemporaire;
};

template <class P>
class TClientParametre<P, std::enable_if_t<std::is_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>>>
{
    using T = std::remove_cvref_t<P>;

public:
    explicit TClientParametre(TCaseClient<P> AC) : FInfo(AC.Info), FArg(*AC.Arg)
    {
        char* ACase = AC.Case;
        TInfoParametreServiceInvocable* AInfo = AC.Info;
        T& AArg = *AC.Arg;
        if constexpr (TPassage<P>::Tableau) {
            if (AInfo->FModes.Contient(TypeModeParametre::mpEntrant))
                FBloc = BlocDepuisVecteur(AInfo->Serialisateur(), AArg);
            PlacerAdresse(ACase, &FBloc);
        } else if constexpr (std::is_same_v<typename TValeur<T>::Repr, T>) {
            PlacerAdresse(ACase, &AArg);
        } else {
            FTemporaire = TValeur<T>::VersRepr(AArg);
            PlacerAdresse(ACase, &FTemporaire);
        }
    }
    ~TClientParametre()
    {
        if constexpr (TPassage<P>::Tableau)
            LibererBloc(FInfo->Serialisateur(), FBloc);
    }
    TClientParametre(const TClientParametre&) = delete;
    TClientParametre& operator=(const TClientParametre&) = delete;
    void Recuperer()
    {
        if constexpr (TPassage<P>::Tableau)
            FArg = VecteurDepuisBloc<typename EstVecteur<T>::Element>(FBloc);
        else if constexpr (!std::is_same_v<typename TValeur<T>::Repr, T>)
            FArg = TValeur<T>::DepuisRepr(FTemporaire);
    }

private:
    TInfoParametreServiceInvocable* FInfo;
    T& FArg;
    void* FBloc = nullptr;
    typename TValeur<std::conditional_t<TPassage<P>::Tableau, uint32_t, T>>::Repr FTemporaire{};
};

// --- the result ----------------------------------------------------------------------------------

template <class R>
struct TPassageResultat
{
    // Returned in the result register: plain values up to 4 bytes of a record, any number; not a
    // managed value, an interface or a larger record.
    static constexpr bool DansEax = !TValeur<R>::Gere && !EstIPtr<R>::value &&
                                    !(TValeur<R>::EstEnregistrement && TValeur<R>::TailleFil > 4);
    static TypeModesParametre Modes()
    {
        using M = TypeModeParametre;
        return DansEax ? TypeModesParametre{M::mpSortant} : TypeModesParametre{M::mpSortant, M::mpParReference};
    }
};

// Serving side: slot 0 holds the value (result register) or the address of the holder's value.
template <class R>
class TServeurResultat
{
    using Repr = typename TValeur<R>::Repr;

public:
    explicit TServeurResultat(char* ACase) : FCase(ACase)
    {
        if constexpr (TPassageResultat<R>::DansEax)
            FValeur.Construire(ACase);
    }
    void Ranger(const R& AValeur)
    {
        if constexpr (TPassageResultat<R>::DansEax)
            FValeur.Valeur() = TValeur<R>::VersRepr(AValeur);
        else
            *static_cast<Repr*>(AdresseEnCase(FCase)) = TValeur<R>::VersRepr(AValeur);
    }

private:
    char* FCase;
    TValeurEnCase<Repr> FValeur;
};

template <class R>
class TClientResultat
{
    using Repr = typename TValeur<R>::Repr;

public:
    explicit TClientResultat(char* ACase)
    {
        if constexpr (TPassageResultat<R>::DansEax)
            FValeur.Construire(ACase);
        else
            PlacerAdresse(ACase, &FTemporaire);
    }
    R Valeur()
    {
        if constexpr (TPassageResultat<R>::DansEax)
            return TValeur<R>::DepuisRepr(FValeur.Valeur());
        else
            return TValeur<R>::DepuisRepr(FTemporaire);
    }

private:
    TValeurEnCase<Repr> FValeur;
    Repr FTemporaire{};
};

template <>
class TServeurResultat<void>
{
public:
    explicit TServeurResultat(char*) {}
};

template <>
class TClientResultat<void>
{
public:
    explicit TClientResultat(char*) {}
    void Valeur() {}
};

} // namespace orv::proxies
