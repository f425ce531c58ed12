/*
 * Serves the parents' screens by reading the base's tables directly and by sending changes through
 * the services. Reads tolerate an absent table and the number 0, answering empty or false. Changes
 * pass through AppelerParents, which turns exceptions and refused results into a status, and
 * creations pass through NumeroCree as well, which demands a number. The modal form and the
 * identification dialog receive this same object as their world, so they call back into these
 * methods while they are open.
 */
#include "app/mondes/parents/MondeParentsProgramme.h"

#include "app/mondes/hote/SelectionListeProgramme.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesPersonnes.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Exception.h"
#include "screens/personnes/listes/ContenuSelecReference.h"
#include "screens/personnes/parents/BoiteIdentiteResponsable.h"
#include "screens/personnes/parents/FicheIdentificationResponsable.h"
#include "screens/personnes/parents/RechercheResponsables.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <algorithm>
#include <set>
#include <utility>

namespace orv {

namespace {

// One service call: success, or the service's reason of a refusal: a raised refusal's message,
// or the message of a result that is an error (empty when the service gave none).
template <class I, class F>
TStatut AppelerParents(TBaseXiOV& ABase, F&& AAppel)
{
    // The search for the service is inside the try too, so a failure to obtain it is reported like
    // a refusal of the call.
    try {
        const IPtr<I> service = enveloppes::ServiceDe<I>(ABase);
        // Two kinds of service method exist. One that returns nothing signals refusal by raising,
        // so coming back is success; one that returns an IResultat must have that result examined.
        // The choice is made at compile time from what AAppel returns.
        if constexpr (std::is_void_v<std::invoke_result_t<F, I&>>) {
            AAppel(*service);
            return TStatut::Succes();
        } else {
            const IPtr<IResultat> r = AAppel(*service);
            if (enveloppes::ResultatAccepte(r.get()))
                return TStatut::Succes();
            // The messages of the nested results come first, being the detail of the refusal; the
            // result's own message serves only when they are blank. Nested messages made of spaces
            // alone count as blank because of the trim.
            QString message = enveloppes::MessagesDesDescendants(r.get()).trimmed();
            if (message.isEmpty())
                message = r->GetStrMessage();
            return TStatut::Echec(message);
        }
    } catch (const Exception& e) {
        return TStatut::Echec(e.Message());
    } catch (...) {
    }
    // Reached only from the catch of unknown exceptions, which carry no message to pass on.
    return TStatut::Echec(MsgEchecSansRaison());
}

// A creation's number: the call's refusal, or the number the service gave (a service that gave
// none refused without a reason: MsgEchecSansRaison(), which the screens do not repeat).
TStatutOu<uint32_t> NumeroCree(TStatut AStatut, uint32_t ANumero)
{
    // The status is tested before the number: a refused call also leaves the number at 0, and
    // testing that first would replace the service's reason with the one that says nothing.
    if (!AStatut)
        return AStatut;
    if (ANumero == 0)
        return TStatut::Echec(MsgEchecSansRaison());
    return ANumero;
}

TypeGenreListeEdition GenreEdition(TypeReferenceParent AListe)
{
    // There is no default case, so a compiler can warn when a value is added to
    // TypeReferenceParent. The return after the switch serves values outside the enumeration.
    switch (AListe) {
    case TypeReferenceParent::LienParente: return TypeGenreListeEdition::EditionLienParente;
    case TypeReferenceParent::Profession: return TypeGenreListeEdition::EditionProfession;
    case TypeReferenceParent::Situation: return TypeGenreListeEdition::EditionSituation;
    }
    return TypeGenreListeEdition::EditionLienParente;
}

} // namespace

// Both FBase and FListes refer to the same base; the settings go to the parent class alone and are
// not kept here.
TMondeParentsProgramme::TMondeParentsProgramme(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)
    : TMondeIdentiteCommuneProgramme(ABase, AParametres), FBase(ABase), FListes(ABase)
{
}

bool TMondeParentsProgramme::DroitSMS()
{
    return DroitUtilisateurActivationEmissionSMS(FBase);
}

bool TMondeParentsProgramme::DroitCourrier()
{
    return DroitUtilisateurImpressionsOuMails(FBase);
}

// The students list's selection, by increasing number.
std::vector<uint32_t> TMondeParentsProgramme::ElevesSelectionnes()
{
    // Falls back on the current student when nothing is selected. The sort must precede unique,
    // which removes only adjacent duplicates: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
    std::vector<uint32_t> numeros = NumerosSelectionnesOuCourant(InfosListes()[size_t(TypeGenreListe::GL_Eleve)]);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

bool TMondeParentsProgramme::LireResponsable(uint32_t ANumero, TypeResponsable& AResponsable)
{
    // The tests run from left to right: 0 stands for no parent and is refused without touching the
    // table, and the table is checked before it is read. The record is meaningful only when the
    // answer is true.
    return ANumero != 0 && FBase.XiResponsable() && FBase.XiResponsable()->TryGet(ANumero, AResponsable);
}

bool TMondeParentsProgramme::LireRelation(uint32_t ANumero, TypeRelationEleveResponsable& ARelation)
{
    return ANumero != 0 && FBase.XiRelationEleveResponsable() &&
           FBase.XiRelationEleveResponsable()->TryGet(ANumero, ARelation);
}

std::vector<uint32_t> TMondeParentsProgramme::RelationsEleve(uint32_t AEleve)
{
    // An absent table gives an empty list, which callers cannot tell from a student without ties.
    TXiRelationEleveResponsable* liens = FBase.XiRelationEleveResponsable();
    return liens ? liens->NumerosArticlesDEleveNumero(AEleve) : std::vector<uint32_t>{};
}

std::vector<uint32_t> TMondeParentsProgramme::ElevesDeResponsable(uint32_t AResponsable)
{
    TXiRelationEleveResponsable* liens = FBase.XiRelationEleveResponsable();
    return liens ? liens->NumerosElevesDeResponsableNumero(AResponsable) : std::vector<uint32_t>{};
}

QString TMondeParentsProgramme::NomEleve(uint32_t AEleve)
{
    TypeEleve e;
    if (AEleve == 0 || !FBase.XiEleve() || !FBase.XiEleve()->TryGet(AEleve, e))
        return {};
    // The surname comes first: Nom "A" and Prenom "B" give "A B". An empty first name gives "A"
    // without a trailing space.
    return e.Prenom.isEmpty() ? e.Nom : e.Nom + u' ' + e.Prenom;
}

std::vector<uint32_t> TMondeParentsProgramme::CandidatsResponsables(const TypeResponsable& ATape, uint32_t AAutre)
{
    // The search receives the whole table of parents with the typed record; AAutre is handed on
    // unchanged.
    return FBase.XiResponsable() ? ChercherCandidatsResponsables(*FBase.XiResponsable(), ATape, AAutre)
                                 : std::vector<uint32_t>{};
}

// Parents' names first, then students' names, each name once without regard to case (the first
// met kept), sorted without regard to case.
QStringList TMondeParentsProgramme::NomsConnus()
{
    QStringList noms;
    std::set<QString> vus;
    // The set holds upper-case keys while the list keeps the spelling met: "Abc" followed by "ABC"
    // leaves "Abc" alone. Reading the parents before the students therefore decides which spelling
    // wins.
    auto ajouter = [&](const QString& ANom) {
        if (!ANom.isEmpty() && vus.insert(ANom.toUpper()).second)
            noms.append(ANom);
    };
    // A number from the index whose record cannot be read is skipped. The record is declared
    // inside the loop, so no field survives from one parent to the next.
    if (TXiResponsable* parents = FBase.XiResponsable())
        for (const uint32_t n : parents->IndexParNomPrenomAdresseEtCivilite()->NumerosArticles())
            if (TypeResponsable r; parents->TryGet(n, r))
                ajouter(r.Nom);
    if (TXiEleve* eleves = FBase.XiEleve())
        for (const uint32_t n : eleves->FIndexParNomEtPrenom->NumerosArticles())
            if (TypeEleve e; eleves->TryGet(n, e))
                ajouter(e.Nom);
    // Sorting comes last, since each table arrives in its own index order and the two runs are
    // simply joined.
    std::sort(noms.begin(), noms.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return noms;
}

TListeReferences TMondeParentsProgramme::ListeParent(TypeReferenceParent AListe)
{
    TListeReferences liste;
    // Only the first text of an entry is kept as its label. An entry without texts stays in the
    // list with an empty label, so its number can still be found.
    for (const TypeEntreeEdition& e : FListes.Entrees(GenreEdition(AListe)))
        liste.push_back({e.Numero, e.Textes.isEmpty() ? QString() : e.Textes.front()});
    return liste;
}

QString TMondeParentsProgramme::LibelleParent(TypeReferenceParent AListe, uint32_t ANumero)
{
    if (ANumero == 0)
        return {};
    // The list is rebuilt from the base at each call and searched in order. To label many numbers,
    // call ListeParent once and search its result instead.
    for (const TypeEntreeReference& e : ListeParent(AListe))
        if (e.Numero == ANumero)
            return e.Texte;
    return {};
}

bool TMondeParentsProgramme::ChoisirReference(TypeReferenceParent AListe, uint32_t& ANumero)
{
    // The pickers answer 1 when a choice was made; another answer counts as giving up, and the
    // caller then gets false. ANumero is handed to the picker itself.
    switch (AListe) {
    case TypeReferenceParent::LienParente: return ChoisirLienParente(FListes, ANumero) == 1;
    case TypeReferenceParent::Profession: return ChoisirProfession(FListes, ANumero) == 1;
    case TypeReferenceParent::Situation: return ChoisirSituation(FListes, ANumero) == 1;
    }
    return false;
}

TStatutOu<uint32_t> TMondeParentsProgramme::CreerResponsable(TypeResponsable& AResponsable)
{
    uint32_t numero = 0;
    // The lambda returns nothing, so AppelerParents takes a normal return for success; the number
    // arrives through the captured variable. The status is computed in its own statement because
    // the order in which arguments are evaluated is unspecified: nested in the call below, numero
    // could be read while still 0.
    TStatut s = AppelerParents<IServiceResponsable>(
        FBase, [&](IServiceResponsable& AService) { AService.CreerSurModele(AResponsable, numero); });
    return NumeroCree(std::move(s), numero);
}

TStatut TMondeParentsProgramme::ModifierResponsable(uint32_t ANumero, TypeResponsable& AResponsable)
{
    // Success here means that Modifier did not raise. The record is passed as modifiable, so
    // callers should not count on finding it unchanged.
    return AppelerParents<IServiceResponsable>(
        FBase, [&](IServiceResponsable& AService) { AService.Modifier(ANumero, AResponsable); });
}

TStatutOu<uint32_t> TMondeParentsProgramme::CreerRelation(TypeRelationEleveResponsable& ARelation)
{
    uint32_t numero = 0;
    // Works like CreerResponsable: the call has to end before numero is read, and a call that
    // succeeds without giving a number becomes a failure.
    TStatut s = AppelerParents<IServiceRelationEleveResponsable>(
        FBase, [&](IServiceRelationEleveResponsable& AService) { AService.CreerSurModele(ARelation, numero); });
    return NumeroCree(std::move(s), numero);
}

TStatut TMondeParentsProgramme::ModifierRelation(uint32_t ANumero, TypeRelationEleveResponsable& ARelation)
{
    return AppelerParents<IServiceRelationEleveResponsable>(
        FBase, [&](IServiceRelationEleveResponsable& AService) { AService.Modifier(ANumero, ARelation); });
}

TStatut TMondeParentsProgramme::SupprimerRelation(uint32_t ANumero)
{
    return AppelerParents<IServiceRelationEleveResponsable>(
        FBase, [&](IServiceRelationEleveResponsable& AService) { AService.Supprimer(ANumero); });
}

TStatut TMondeParentsProgramme::SupprimerRelations(const std::vector<uint32_t>& ARelations)
{
    // Nothing to delete is a success, and the service is not called.
    if (ARelations.empty())
        return TStatut::Succes();
    // The whole array goes in one call that returns a result, so a refusal reaches the user as one
    // message built from the nested ones.
    return AppelerParents<IServiceRelationEleveResponsable>(FBase, [&](IServiceRelationEleveResponsable& AService) {
        return AService.SupprimerTableau(ARelations, enveloppes::KOptionTableau);
    });
}

TStatut TMondeParentsProgramme::ModifierSMSResponsables(const std::vector<uint32_t>& AResponsables, bool AValeur)
{
    if (AResponsables.empty())
        return TStatut::Succes();
    // One value is applied to all the parents given; to set some and clear others takes two calls.
    return AppelerParents<IServiceResponsable>(FBase, [&](IServiceResponsable& AService) {
        return AService.ModifierAutorisationSMSTableau(AResponsables, AValeur, enveloppes::KOptionTableau);
    });
}

TStatut TMondeParentsProgramme::ModifierDestinataireResponsables(const std::vector<uint32_t>& AResponsables,
                                                                 bool AValeur)
{
    if (AResponsables.empty())
        return TStatut::Succes();
    return AppelerParents<IServiceResponsable>(FBase, [&](IServiceResponsable& AService) {
        // The recipient setting of the screens is the e-mail authorisation of the service, the
        // counterpart of the SMS one above.
        return AService.ModifierAutorisationEmailTableau(AResponsables, AValeur, enveloppes::KOptionTableau);
    });
}

void TMondeParentsProgramme::ExtraireResponsable(uint32_t ANumero)
{
    // The settings are looked up from the base at each call, not taken from the constructor's
    // argument. Without settings nothing is recorded, and the outcome of the addition is
    // deliberately ignored.
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FBase))
        (void)p->ParentsExtraits.Ajouter(ANumero);
}

bool TMondeParentsProgramme::Confirmer(const QString& AQuestion)
{
    // Only an explicit yes counts; closing the box or another button is a refusal.
    return DemanderConfirmation(AQuestion) == mrYes;
}

void TMondeParentsProgramme::PublipostageResponsable(TypePublipostageIdentite AGenre, uint32_t)
{
    FCommun.Publipostage(AGenre);
}

void TMondeParentsProgramme::SaisirResponsable(const TypeDemandeSaisieResponsable& ADemande)
{
    // The form receives this world and does its reading and saving through it, so the world must
    // outlive the prompt.
    PromptIdentiteResponsable(*this, ADemande);
}

uint32_t TMondeParentsProgramme::IdentifierResponsable(const TypeResponsable& ATape, uint32_t AAutre)
{
    // The orv:: prefix reaches the free function that runs the dialog; the plain name would find
    // this method, which hides it.
    return orv::IdentifierResponsable(*this, ATape, AAutre);
}

} // namespace orv
