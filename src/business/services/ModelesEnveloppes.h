#pragma once
// The families of the client-side wrappers of the course and resource services. A wrapper is one
// line: the family, the operation and its arguments, where placeholders stand for what the family
// provides:
//
//   TStatutOu<uint32_t> ModifierSiteCoursViaService(uint32_t c, uint32_t s, const TypeDomaine& d)
//   {
//       return UnCours(c, &IServiceCours::ModifierSiteTableau, CoursDonnes, s, d, Destination, KContinuer);
//   }
//
//   CoursDonnes   the list of articles the family works on (for "one course", the list of that one)
//   Destination   the destination list the family fills
//   Sortie        the out number a "value" or "create" family answers
//   Ignore        an out number nobody reads
//
// The service is the one of the operation's interface (IServiceCours for &IServiceCours::…,
// IServiceRessource for an operation every resource service shares), taken at each call from the
// service list of the base the wrapper is given. A family catches what the look-up or
// the call raises and answers its failure value; nothing is shown. The families:
//
//   family                  answers                                       used by
//   UnCours                 TStatutOu: the course given back, else the    course wrappers
//                           one given; or why it was refused
//   TableauAvecStatut       TStatut: the refused courses' reasons; the    course wrappers
//                           number of successes through an out number
//   Valeur                  TStatutOu: the out number, or why             course wrappers
//   StatutAppel             TStatut: nothing raised, no error result      course "call", resource
//                                                                         "call" and "result"
//   StatutCompte            TStatutRefus: nothing raised, no error result; course "result" wrappers,
//                           a count through an out number                 course deletion, typologies
//   TableauRessources       TStatut; an empty list calls nothing and      resource "array" wrappers
//                           succeeds
//   ReponseModificationDisponibilites  TStatut: the refused articles'    both
//                           reasons; the three counts of a change through an out record
//
// Each family takes first the base whose service it calls.
//
// A TStatut's failure carries the service's reason: the message of what was raised (a refusal
// carries the service's result), else of the result that is an error (an array's account keeps
// each article's refusal as a child). The screen or command that asked tells it once.

#include "business/services/Messages.h"
#include "business/services/ResultatsServices.h"
#include "business/services/ServiceCours.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/StatutRefus.h"
#include "data/base/RefusDoublon.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutException.h"
#include "platform/rtl/StatutOu.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "values/conteneurs/StatutTableau.h"

#include <QStringList>

#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace orv::famillesservices {

inline constexpr TypeOptionOperationTableau KContinuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
inline constexpr TypeOptionOperationTableau KRetourSucces = TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces;

struct TCoursDonnes
{
};
struct TDestination
{
};
struct TSortie
{
};
struct TIgnore
{
};
inline constexpr TCoursDonnes CoursDonnes{};
inline constexpr TDestination Destination{};
inline constexpr TSortie Sortie{};
inline constexpr TIgnore Ignore{};

// What the placeholders stand for during one call.
struct TContexteAppel
{
    const TTableauNumeros* Liste = nullptr;
    TTableauNumeros* Destination = nullptr;
    uint32_t Sortie = 0;
    uint32_t Ignore = 0;
    // The service list to use; none: the list of Base.
    const TListeProxiesServicesInvocables* Services = nullptr;
    // The base whose services are called when no list is given.
    TBaseXi* Base = nullptr;
};

template <class A>
decltype(auto) Argument(A&& AArgument, TContexteAppel& AContexte)
{
    using T = std::decay_t<A>;
    if constexpr (std::is_same_v<T, TCoursDonnes>)
        return (*AContexte.Liste);
    else if constexpr (std::is_same_v<T, TDestination>)
        return (*AContexte.Destination);
    else if constexpr (std::is_same_v<T, TSortie>)
        return (AContexte.Sortie);
    else if constexpr (std::is_same_v<T, TIgnore>)
        return (AContexte.Ignore);
    else
        return std::forward<A>(AArgument);
}

// The service of interface I: from the list given, else from the base given (a family always
// gives one; raises without either).
template <class I>
IPtr<I> Service(const TContexteAppel& AContexte)
{
    if (AContexte.Services)
        return DonnerServiceOV<I>(AContexte.Services);
    if (!AContexte.Base)
        enveloppes::LeverAucuneBaseOuverte();
    return enveloppes::ServiceDe<I>(*AContexte.Base);
}

// Calls the operation on its service with the placeholders replaced; answers what it answers.
template <class I, class R, class... P, class... A>
R Appeler(TContexteAppel& AContexte, R (I::*AOperation)(P...), A&&... AArguments)
{
    const IPtr<I> service = Service<I>(AContexte);
    return ((*service).*AOperation)(Argument(std::forward<A>(AArguments), AContexte)...);
}

// The number of successes a result reports (0 when it reports none).
inline int32_t NombreSucces(IResultat* AResultat)
{
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(AResultat);
    return t ? t->NombreSucces() : 0;
}

// ---- the course wrappers' families

// One course: the single-course form of an operation on an array; the first course the service
// gives back, else the course given; or why the course was refused: what the look-up or the call
// raised, else the reason of the refused course (StatutDeTableau).
template <class... T>
TStatutOu<uint32_t> UnCours(TBaseXiOV& ABase, uint32_t ACours, T&&... AAppel) noexcept
{
    try {
        const TTableauNumeros liste{ACours};
        TTableauNumeros destination;
        TContexteAppel c{&liste, &destination};
        c.Base = &ABase;
        const IPtr<IResultat> r = Appeler(c, std::forward<T>(AAppel)...);
        if (TStatut s = StatutDeTableau(r.get(), services::MsgEchecServiceSansRaison()); !s)
            return s;
        return destination.empty() ? ACours : destination.front();
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// Array: an empty list calls nothing, keeps the destination and succeeds; otherwise the
// destination receives the service's courses and ANombreSucces the number of successes; after a
// raise the destination receives the courses given and ANombreSucces is 0. The answer says why
// courses were refused: what the look-up or the call raised, else the reasons of the refused
// courses (StatutDeTableau), also when the others went through, so that the caller tells the
// count and why; success when every course went through.
template <class... T>
TStatut TableauAvecStatut(TBaseXiOV& ABase, int32_t& ANombreSucces, const TTableauNumeros& ACours,
                             TTableauNumeros& ADestination, T&&... AAppel) noexcept
{
    ANombreSucces = 0;
    if (ACours.empty())
        return TStatut::Succes();
    const TTableauNumeros cours = ACours; // the destination may be the list given
    try {
        ADestination.clear();
        TContexteAppel c{&cours, &ADestination};
        c.Base = &ABase;
        const IPtr<IResultat> r = Appeler(c, std::forward<T>(AAppel)...);
        ANombreSucces = NombreSucces(r.get());
        return StatutDeTableau(r.get(), services::MsgEchecServiceSansRaison());
    } catch (...) {
        ADestination = cours;
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// Call with reason: success unless the look-up or the call raised, or the call answered a result
// that is an error; the failure carries the message of what it raised (a refusal carries the
// service's reason) or of the result.
template <class... T>
TStatut StatutAppel(TBaseXiOV& ABase, T&&... AAppel) noexcept
{
    try {
        TContexteAppel c;
        c.Base = &ABase;
        using R = decltype(Appeler(c, std::forward<T>(AAppel)...));
        if constexpr (std::is_same_v<std::decay_t<R>, IPtr<IResultat>>) {
            const IPtr<IResultat> r = Appeler(c, std::forward<T>(AAppel)...);
            return StatutDeResultat(r.get(), services::MsgEchecServiceSansRaison());
        } else {
            (void)Appeler(c, std::forward<T>(AAppel)...);
            return TStatut::Succes();
        }
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// What a result family counts.
enum class TypeCompte : uint8_t { Aucun, Succes, Echecs };

// Result with reason: success unless the look-up or the call raised, or its result is an error;
// the failure carries the message of what was raised (a refusal carries the service's reason),
// else the reasons of the result (StatutDeTableau: for an array's account, the distinct reasons
// of its refused articles, also when the others went through; else the result's own message).
// ACompte receives the successes or the failures the result lists, also after a refusal of some
// articles; 0 when anything raised. With a list, an empty one calls nothing and succeeds.
// The answer's kind of refusal is a duplicate when another article holds the value asked for:
// what was raised, or one of the refused articles of the result (EstRefusDoublon).
template <class... T>
TStatutRefus StatutCompte(TBaseXiOV& ABase, const TTableauNumeros* ACours, TypeCompte ATypeCompte, int32_t* ACompte,
                             T&&... AAppel) noexcept
{
    if (ACompte)
        *ACompte = 0;
    if (ACours && ACours->empty())
        return TStatutRefus();
    try {
        TContexteAppel c{ACours};
        c.Base = &ABase;
        const IPtr<IResultat> r = Appeler(c, std::forward<T>(AAppel)...);
        if (ACompte && ATypeCompte == TypeCompte::Succes)
            *ACompte = NombreSucces(r.get());
        else if (ACompte && ATypeCompte == TypeCompte::Echecs)
            if (const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get()))
                *ACompte = int32_t(t->Echecs().size());
        TStatut s = StatutDeTableau(r.get(), services::MsgEchecServiceSansRaison());
        const bool doublon = !s && EstRefusDoublon(r.get());
        return TStatutRefus(std::move(s), doublon ? TypeRefus::Doublon : TypeRefus::Aucun);
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        return TStatutRefus(StatutDeException(e, services::MsgEchecServiceSansRaison()),
                            EstRefusDoublon(e) ? TypeRefus::Doublon : TypeRefus::Aucun);
    }
}


// Value: the out value the placeholder Sortie stands for, of an operation that answers no
// result; or why: what the look-up or the call raised.
template <class... T>
TStatutOu<uint32_t> Valeur(TBaseXiOV& ABase, T&&... AAppel) noexcept
{
    try {
        TContexteAppel c;
        c.Base = &ABase;
        using R = decltype(Appeler(c, std::forward<T>(AAppel)...));
        static_assert(std::is_void_v<R>, "an operation that answers a result says its refusals beside its value");
        Appeler(c, std::forward<T>(AAppel)...);
        return c.Sortie;
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// ---- the resource wrappers' families

// Array: an empty list calls nothing and succeeds; otherwise as StatutCompte (an array's account
// keeps each article's refusal as a child, whose message is the reason).
template <class... T>
TStatut TableauRessources(TBaseXiOV& ABase, const TTableauNumeros& ARessources, T&&... AAppel) noexcept
{
    return StatutCompte(ABase, &ARessources, TypeCompte::Aucun, nullptr, std::forward<T>(AAppel)...);
}

// What was raised carries a refusal for lack of rights.
inline bool EstRefusPourDroits(const std::exception_ptr& AException) noexcept
{
    const IPtr<IResultat> r = ResultatDeException(AException);
    return Supports<IResultatDroitsInsuffisant>(r.get()) != nullptr;
}

// The counts of an availability change sent for an array of articles (courses or resources), in
// AReponse: nothing is sent for an empty list (the counts stay at 0, success), and a raising
// service leaves the counts at 0. The answer says why: what the look-up or the call raised, else
// the reasons of the refused articles (StatutDeTableau), also when the counts say others were
// changed; success when nothing was refused.
// An availability change of a service on an array of articles.
template <class I>
using TOperationDisponibilites = IPtr<IResultat> (I::*)(const TTableauNumeros&, TypeGenreDisponibilite,
                                                        const TypeDomaine&, uint32_t, uint32_t, uint32_t, uint32_t,
                                                        uint32_t&, uint32_t&, uint32_t&, TypeOptionOperationTableau);

template <class I>
TStatut ReponseModificationDisponibilites(TBaseXiOV& ABase, TOperationDisponibilites<I> AOperation,
                                             const TTableauNumeros& AListe, TypeGenreDisponibilite AGenre,
                                             const TypeDomaine& ADomaine, uint32_t APremierJour,
                                             uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                             TypeReponseMultipleModificationDispo& AReponse) noexcept
{
    AReponse = TypeReponseMultipleModificationDispo{};
    if (AListe.empty())
        return TStatut::Succes();
    try {
        TypeReponseMultipleModificationDispo lue;
        const IPtr<I> service = enveloppes::ServiceDe<I>(ABase);
        const IPtr<IResultat> r = (service.get()->*AOperation)(
            AListe, AGenre, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin,
            lue.NbArticlesTotalementTraites, lue.NbArticlesTraitesPartiellement, lue.NbArticlesProteges, KRetourSucces);
        AReponse = lue;
        return StatutDeTableau(r.get(), services::MsgEchecServiceSansRaison());
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}


} // namespace orv::famillesservices
