// The student service's memberships: the conflict test with the links a period needs, the
// insertion into a resource (extending, moving back or creating a period), the withdrawal of a
// period with the links only that student kept, and the operations over arrays of students and
// resources. The changes of dates are in DatesAppartenance.cpp.

#include "services/personnes/ServiceEleveOV.h"

#include "business/services/ResultatsServices.h"
#include "data/acces/ServiceRessource.h"
#include "data/base/ResultatsBase.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/personnes/PeriodesAppartenance.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <algorithm>

namespace orv {

namespace {

// For array calls made as one step of a larger change: a failure on one item must fail the whole
// step, not leave it half done.
constexpr auto AnnulerSiErreur = TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// Sorts before removing duplicates, because std::unique drops only equal neighbours: 7, 3, 7
// becomes 3, 7.
void Trier(std::vector<uint32_t>& ANumeros)
{
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

// Asked of a resource's kind and of the kind stored in a period alike.
bool EstPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// Whether a period of this kind is a membership of the resource's own kind: a TD or an option
// through a part period, a class through a class period, any other resource through any.
bool PeriodeDuGenre(TypeGenreRessource AGenreRessource, TypeGenreRessource AGenrePeriode)
{
    // The two part kinds are interchangeable here: a period stored as TD still counts for a
    // resource that is an option.
    if (EstPartie(AGenreRessource))
        return EstPartie(AGenrePeriode);
    if (AGenreRessource == TypeGenreRessource::Classe)
        return AGenrePeriode == TypeGenreRessource::Classe;
    return true;
}

// A refusal when any of the results is an error.
void VerifierResultats(std::initializer_list<IResultat*> AResultats)
{
    // Null entries are steps that were not run and are passed over. The first error becomes an
    // exception, which is how a failure inside a nested array operation makes the item of the
    // outer one fail.
    for (IResultat* r : AResultats)
        if (r && r->GetEstUneErreur())
            Refuser<TResultatBaseModificationImpossible>();
}

} // namespace

// --- conflicts and links --------------------------------------------------------------------

bool TServiceEleve::EnConflit(uint32_t ACible, uint32_t AAutre)
{
    // Needed because a resource shares its groups with itself and would otherwise be found in
    // conflict.
    if (ACible == AAutre)
        return false;
    const TRequetesRessources* requetes = FBaseXiOV->RequetesRessources();
    std::vector<uint32_t> groupesCible = requetes->ListeGroupesDeComposante(ACible);
    std::vector<uint32_t> groupesAutre = requetes->ListeGroupesDeComposante(AAutre);
    std::vector<uint32_t> communs;
    // std::set_intersection needs both lists in ascending order, so this relies on the order in
    // which the groups are returned. With 2, 5, 9 and 5, 7 the common list is 5, and one common
    // group is enough for a conflict.
    std::set_intersection(groupesCible.begin(), groupesCible.end(), groupesAutre.begin(), groupesAutre.end(),
                          std::back_inserter(communs));
    if (!communs.empty())
        return true;
    // The course test is optional: when no function is set, only the shared groups count.
    return FConflitCours && FConflitCours(ACible, AAutre);
}

// True when the student can belong to the target over the period; ANecessaires then lists, sorted
// and without duplicates, the student's other resources the target must be linked to. On false the
// list holds only what was met up to and including the conflict, so it must not be used for
// linking.
bool TServiceEleve::TesterConflit(uint32_t ANumeroEleve, uint32_t ACible, TDateTime AEntree, TDateTime ASortie,
                                  std::vector<uint32_t>& ANecessaires)
{
    ANecessaires.clear();
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    const TypeGenreRessource genreCible = ressources->Get(ACible).Genre;
    // Any other kind, options included, is accepted at once with no link needed.
    if (genreCible != TypeGenreRessource::Classe && genreCible != TypeGenreRessource::TD)
        return true;
    const TRequetesRessources* requetes = FBaseXiOV->RequetesRessources();
    const uint32_t mereCible = requetes->NumeroMere(ACible);
    const TParametresConfiguration* configuration = FBaseXiOV->ParametresConfiguration();
    for (uint32_t r : FBaseXiOV->XiRelationRessourceEleve()->NumerosRessourcesEntreLesDates(ANumeroEleve, AEntree, ASortie)) {
        // The student may already have a period in the target itself, which needs no link.
        if (r == ACible)
            continue;
        bool compte = false;
        // Under the same mother, a resource counts only if the mother's links follow the students
        // and neither side is a class. Under another mother, the general setting
        // FLienSelonAutresClasses decides, and a missing configuration means no. A resource that
        // does not count is neither linked nor tested for conflict.
        if (requetes->NumeroMere(r) == mereCible)
            compte = ressources->Get(mereCible).LiensSelonEleves && genreCible != TypeGenreRessource::Classe &&
                     ressources->Get(r).Genre != TypeGenreRessource::Classe;
        else
            compte = configuration && configuration->FLienSelonAutresClasses;
        if (!compte)
            continue;
        ANecessaires.push_back(r);
        if (EnConflit(ACible, r))
            return false;
    }
    Trier(ANecessaires);
    return true;
}

// Creates the links through the resource service. A failure is raised again as an exception, so
// that the transaction of the caller is undone along with the period just written.
void TServiceEleve::LierNecessaires(uint32_t ARessource, const std::vector<uint32_t>& ANecessaires)
{
    if (ANecessaires.empty())
        return;
    uint32_t crees = 0;
    // The number of links created is required by the call but not used here. A null result is
    // taken as success.
    if (IPtr<IResultat> r =
            DonnerServiceRessource(FListeProxies)->AjouterLiensAvecTableau(ANecessaires, ARessource, crees, true, AnnulerSiErreur))
        if (r->GetEstUneErreur())
            r->DeclencherException();
}

// Walks both lists once, side by side, so it relies on them being in ascending order. With
// students 3, 8 and 5, 8 and 8 excluded, 3 and 5 are stepped over, 8 is skipped on both sides and
// the answer is false; excluding 0, which is no student's number, the same lists give true.
bool TServiceEleve::AutresElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2, uint32_t AEleveExclu)
{
    TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
    const std::vector<uint32_t> eleves1 = periodes->NumerosElevesDeRessourceNumero(ARessource1);
    const std::vector<uint32_t> eleves2 = periodes->NumerosElevesDeRessourceNumero(ARessource2);
    auto i = eleves1.begin();
    auto j = eleves2.begin();
    while (i != eleves1.end() && j != eleves2.end()) {
        if (*i < *j)
            ++i;
        else if (*j < *i)
            ++j;
        else if (*i == AEleveExclu)
            ++i, ++j;
        else
            return true;
    }
    return false;
}

// Works while the period is still in the table: the student is left out by number, not by absence.
// AEleveExclu at 0 leaves nobody out. Two passes follow, the first for the links of a part, the
// second for links toward another mother.
void TServiceEleve::AjusterLiens(const TypeRelationRessourceEleve& APeriode, uint32_t AEleveExclu,
                                 bool ASupprimerLiensAuto)
{
    const uint32_t r = APeriode.NumeroRessource;
    TXiLiensPartie* liens = FBaseXiOV->XiLiensPartie();
    // Fetched at the first link that has to change, since many periods need no change at all.
    IPtr<IServiceRessource> service;
    auto serviceRessource = [&]() -> IServiceRessource& {
        if (!service)
            service = DonnerServiceRessource(FListeProxies);
        return *service;
    };
    // A link is stored in one direction only as far as this lookup knows, so both orders are
    // tried; 0 means there is none.
    auto lien = [&](uint32_t A, uint32_t B) {
        if (const uint32_t n = liens->NumeroArticleDeRessource1EtRessource2(A, B))
            return n;
        return liens->NumeroArticleDeRessource1EtRessource2(B, A);
    };
    // The links of a part that the leaving student alone kept are weakened, or removed.
    if (EstPartie(APeriode.GenreRessource)) {
        for (uint32_t l : liens->NumerosRessourcesLiees1ou2(r)) {
            const uint32_t n = lien(r, l);
            // Another student common to both ends still justifies the link.
            if (n == 0 || AutresElevesEnCommun(r, l, AEleveExclu))
                continue;
            // Without removal the link stays but is no longer obligatory. With removal only an
            // obligatory link goes; one that is already optional is left as it is.
            if (!ASupprimerLiensAuto)
                serviceRessource().ModifierObligatoireLiensEntreLesRessources(r, l, false);
            else if (liens->Get(n).Obligatoire)
                serviceRessource().SupprimerLien(r, l, true);
        }
    }
    // The links toward another mother go when their ends share no student.
    const TRequetesRessources* requetes = FBaseXiOV->RequetesRessources();
    const uint32_t mere = requetes->NumeroMere(r);
    // The links are read again because the first pass may have removed some.
    for (uint32_t l : liens->NumerosRessourcesLiees1ou2(r)) {
        const uint32_t n = lien(r, l);
        // This pass applies to every kind of resource and does not look at ASupprimerLiensAuto.
        // Links under the same mother are left to the first pass.
        if (n == 0 || requetes->NumeroMere(l) == mere)
            continue;
        // The ends are taken from the stored link, so the removal names them in the order in which
        // they were recorded.
        const TypeLiensPartie article = liens->Get(n);
        if (!AutresElevesEnCommun(article.NumeroRessource1, article.NumeroRessource2, AEleveExclu))
            serviceRessource().SupprimerLien(article.NumeroRessource1, article.NumeroRessource2, true);
    }
}

// Adjusts the links and then deletes the period. It opens no transaction itself: the callers here
// wrap it in one, so that a failed deletion does not leave the links changed.
void TServiceEleve::RetirerPeriode(uint32_t APeriode, bool ASupprimerLiensAuto)
{
    TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
    const TypeRelationRessourceEleve p = periodes->Get(APeriode);
    AjusterLiens(p, p.NumeroEleve, ASupprimerLiensAuto);
    periodes->DetruireCS(APeriode);
}

// Brings the links up to date for a period that stays. It first treats the student as gone, then
// as present, and finally adds the links the period needs. A conflict is found only after links
// have been changed, so it counts on a surrounding transaction to restore them.
void TServiceEleve::RecalculerLiens(uint32_t APeriode)
{
    const TypeRelationRessourceEleve p = FBaseXiOV->XiRelationRessourceEleve()->Get(APeriode);
    AjusterLiens(p, p.NumeroEleve, false);
    // With nobody left out, only links whose ends share no student at all are touched.
    AjusterLiens(p, 0, false);
    std::vector<uint32_t> necessaires;
    if (!TesterConflit(p.NumeroEleve, p.NumeroRessource, p.DateEntree, p.DateSortie, necessaires))
        Refuser<TResultatBaseModificationImpossible>();
    LierNecessaires(p.NumeroRessource, necessaires);
}

// --- insertion ------------------------------------------------------------------------------

void TServiceEleve::InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree,
                                           uint32_t& ANumeroCree)
{
    // Stays 0 when an existing period is extended or moved back, so a caller can tell that no
    // article was created.
    ANumeroCree = 0;
    const TypeRessource ressource = FBaseXiOV->XiRessource()->Get(ANumeroRessource);
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    TXi::VerifierReference(eleves, ANumeroEleve, false);
    // The right depends on the kind of the resource, and it is checked before a transaction is
    // opened.
    VerifierDroit(Droits(), DroitRessource(ressource.Genre, TypeActionArticle::Modification));
    ExecuterDansTransaction(*this, true, [&] {
        const TPeriodesAppartenance annee(FBaseXiOV->ParametresTemps());
        // An entry of 0 means from the start of the year, so there is no date to check.
        if (ADateEntree != 0 && !annee.DansAnnee(ADateEntree))
            Refuser<TResultatBaseCreationImpossible>();
        std::vector<uint32_t> necessaires;
        // Tested with an exit of 0, that is with no end, as a newly created period has none.
        if (!TesterConflit(ANumeroEleve, ANumeroRessource, ADateEntree, 0, necessaires))
            Refuser<TResultatBaseCreationImpossible>();
        TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
        const std::vector<uint32_t> siennes =
            periodes->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroRessource);
        // Number of the period that covers the day before the entry, 0 when there is none.
        uint32_t veille = 0;
        for (uint32_t n : siennes) {
            const TypeRelationRessourceEleve p = periodes->Get(n);
            // The student is already in the resource on that day; accepting it would make two
            // periods overlap.
            if (TPeriodesAppartenance::Contient(p, ADateEntree))
                Refuser<TResultatBaseCreationImpossible>();
            // Finds a period to join: with one from the 1st to the 10th and an entry on the 11th,
            // the 11th is outside it but the 10th is inside. An entry of 0 has no day before.
            if (ADateEntree != 0 && TPeriodesAppartenance::Contient(p, TPeriodesAppartenance::Veille(ADateEntree)))
                veille = n;
        }
        const uint32_t suivante = TPeriodesAppartenance::Suivante(*periodes, siennes, ADateEntree);
        if (veille != 0) {
            // The period that ends the day before runs on, to the next one's end when there is one.
            TypeRelationRessourceEleve p = periodes->Get(veille);
            if (suivante != 0) {
                // The end has to be read before the next period is deleted. Periods 1 to 10 and 20
                // to 30 with an entry on the 11th become one period from 1 to 30.
                p.DateSortie = periodes->Get(suivante).DateSortie;
                periodes->DetruireCS(suivante);
            } else {
                // With no later period, the one joined becomes open-ended.
                p.DateSortie = 0;
            }
            periodes->ModifierCS(veille, p);
        } else if (suivante != 0) {
            // The next period starts earlier and keeps its end: 20 to 30 with an entry on the 5th
            // becomes 5 to 30.
            TypeRelationRessourceEleve p = periodes->Get(suivante);
            p.DateEntree = ADateEntree;
            periodes->ModifierCS(suivante, p);
        } else {
            TypeRelationRessourceEleve p;
            periodes->InitialiserArticle(p);
            // The kind is stored in the period too, where PeriodeDuGenre and AjusterLiens read it
            // rather than in the resource.
            p.GenreRessource = ressource.Genre;
            p.NumeroRessource = ANumeroRessource;
            p.NumeroEleve = ANumeroEleve;
            p.DateEntree = ADateEntree;
            p.DateSortie = 0;
            ANumeroCree = periodes->CreerCS(p);
            // Comes after the creation and inside the same transaction, so a link that cannot be
            // made also takes back the new period.
            LierNecessaires(ANumeroRessource, necessaires);
        }
    });
}

IPtr<IResultat> TServiceEleve::InsererTableauDansLaRessource(const TTableauNumeros& ATableauEleves,
                                                             uint32_t ANumeroRessource, TDateTime ADateEntree,
                                                             TypeOptionOperationTableau AOption)
{
    // Each student is inserted as a separate item; the number of a created period is not passed
    // on.
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) {
        uint32_t cree = 0;
        InsererDansLaRessource(n, ANumeroRessource, ADateEntree, cree);
    });
}

IPtr<IResultat> TServiceEleve::InsererTableauDansTableauRessource(const TTableauNumeros& ATableauEleves,
                                                                  const TTableauNumeros& ATableauRessources,
                                                                  TDateTime ADateEntree,
                                                                  TypeOptionOperationTableau AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRessource(), ATableauRessources,
                                    TypeGenreOperationTableau::Modification, AOption, [&](uint32_t r) {
                                        (void)InsererTableauDansLaRessource(ATableauEleves, r, ADateEntree, AOption);
                                    });
}

// --- withdrawal -----------------------------------------------------------------------------

IPtr<IResultat> TServiceEleve::RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                    bool ASupprimerLiensAuto, TypeOptionOperationTableau AOption)
{
    TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
    // The items are the periods and not the resource, since a student can have several separate
    // periods in it. With none, the list is empty.
    return ExecuterOperationTableau(*this, periodes,
                                    periodes->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroRessource),
                                    TypeGenreOperationTableau::Suppression, AOption, [&](uint32_t p) {
                                        // One transaction per period, so its links and its
                                        // deletion go together or not at all.
                                        ExecuterDansTransaction(*this, true,
                                                                [&] { RetirerPeriode(p, ASupprimerLiensAuto); });
                                    });
}

IPtr<IResultat> TServiceEleve::RetirerTableauDeLaRessource(const TTableauNumeros& ATableauEleves,
                                                           uint32_t ANumeroRessource, TypeOptionOperationTableau AOption)
{
    // Links that only the student kept are made optional here, not removed, as the false argument
    // asks.
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) {
        const IPtr<IResultat> r = RetirerDeLaRessource(n, ANumeroRessource, false, AOption);
        // Turns an error on the student's periods into an exception, so that the student is
        // counted as a failure of this array.
        VerifierResultats({r.get()});
    });
}

// Keeps the resources in which the student has a period of the matching kind, sorted and without
// duplicates. Numbers that no longer exist are dropped silently rather than reported.
std::vector<uint32_t> TServiceEleve::RessourcesDeLEleve(uint32_t ANumeroEleve, const TTableauNumeros& ARessources)
{
    TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    std::vector<uint32_t> retenues;
    for (uint32_t r : ARessources) {
        if (!ressources->Existe(r))
            continue;
        const TypeGenreRessource genre = ressources->Get(r).Genre;
        for (uint32_t p : periodes->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, r))
            if (PeriodeDuGenre(genre, periodes->Get(p).GenreRessource)) {
                retenues.push_back(r);
                // One matching period is enough.
                break;
            }
    }
    Trier(retenues);
    return retenues;
}

IPtr<IResultat> TServiceEleve::RetirerTableauDuTableauRessources(const TTableauNumeros& ATableauEleves,
                                                                 const TTableauNumeros& ATableauRessources,
                                                                 TypeOptionOperationTableau AOption)
{
    TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    // A transaction around the whole array, on top of those opened for each period, so that the
    // final result can still undo what the items did.
    const IPtr<ITransactionBase> t = CreerTransaction(false);
    try {
        IPtr<IResultat> resultat = ExecuterOperationTableau(
            *this, ressources, ATableauRessources, TypeGenreOperationTableau::Modification, AOption, [&](uint32_t r) {
                const TypeGenreRessource genre = ressources->Get(r).Genre;
                // Only students with a matching period go on to the withdrawal, so one who is not
                // in the resource does not appear as a failure.
                std::vector<uint32_t> eleves;
                for (uint32_t e : ATableauEleves)
                    for (uint32_t p : periodes->NumerosArticlesDEleveEtRessourceNumero(e, r))
                        if (PeriodeDuGenre(genre, periodes->Get(p).GenreRessource)) {
                            eleves.push_back(e);
                            break;
                        }
                // Removes a student passed twice by the caller.
                Trier(eleves);
                const IPtr<IResultat> retrait = RetirerTableauDeLaRessource(eleves, r, AOption);
                VerifierResultats({retrait.get()});
            });
        // The result decides, because an array operation can report an error without raising it.
        CommitOuRollbackSelonResultat(t.get(), resultat.get());
        return resultat;
    } catch (...) {
        // An exception that leaves the operation undoes the work before it goes on to the caller.
        t->Rollback();
        throw;
    }
}

// Takes the numbers of the periods themselves, so other periods of the same student in the same
// resource stay. Links that only the student kept become optional.
IPtr<IResultat> TServiceEleve::SupprimerTableauRelationsRessourceEleve(const TTableauNumeros& ATableauRelationsRessourceEleve,
                                                                       TypeOptionOperationTableau AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRelationRessourceEleve(), ATableauRelationsRessourceEleve,
                                    TypeGenreOperationTableau::Modification, AOption, [&](uint32_t p) {
                                        ExecuterDansTransaction(*this, true, [&] { RetirerPeriode(p, false); });
                                    });
}

// --- change of memberships ------------------------------------------------------------------

IPtr<IResultat> TServiceEleve::SortirALaDate(uint32_t ANumeroEleve, TDateTime ADate, const TTableauNumeros& ARessources,
                                             TypeOptionOperationTableau AOption)
{
    TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
    // Filtered first, so resources the student does not belong to are left out instead of failing.
    return ExecuterOperationTableau(
        *this, FBaseXiOV->XiRessource(), RessourcesDeLEleve(ANumeroEleve, ARessources),
        TypeGenreOperationTableau::Modification, AOption, [&](uint32_t r) {
            ExecuterDansTransaction(*this, true, [&] {
                TXi::VerifierReference(FBaseXiOV->XiRessource(), r, false);
                for (uint32_t n : periodes->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, r)) {
                    TypeRelationRessourceEleve p = periodes->Get(n);
                    // Only the period that covers the date is ended; earlier and later ones stay
                    // as they are.
                    if (!TPeriodesAppartenance::Contient(p, ADate))
                        continue;
                    const TDateTime veille = TPeriodesAppartenance::Veille(ADate);
                    // The last day is the day before the date: for a period from the 10th, leaving
                    // on the 15th ends it on the 14th. Leaving on the 10th would end it on the
                    // 9th, before it starts, so the whole period is withdrawn. A date of 0
                    // withdraws it too. An entry of 0 is an open start, so any real day before is
                    // acceptable.
                    if (ADate != 0 && (p.DateEntree == 0 || veille >= p.DateEntree)) {
                        p.DateSortie = veille;
                        periodes->ModifierCS(n, p);
                    } else {
                        RetirerPeriode(n, false);
                    }
                    // Insertion refuses a date already covered, so no second period is expected to
                    // contain it.
                    break;
                }
            });
        });
}

IPtr<IResultat> TServiceEleve::AjouterSurAnnee(uint32_t ANumeroEleve, const TTableauNumeros& ARessources,
                                               TypeOptionOperationTableau AOption)
{
    TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
    return ExecuterOperationTableau(
        *this, FBaseXiOV->XiRessource(), ARessources, TypeGenreOperationTableau::Modification, AOption, [&](uint32_t r) {
            ExecuterDansTransaction(*this, true, [&] {
                TXi::VerifierReference(FBaseXiOV->XiRessource(), r, false);
                // Existing periods must go first. Otherwise the insertion would refuse a period
                // that already covers the start of the year, or would move a later one back and
                // keep its end instead of covering the year.
                if (!periodes->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, r).empty()) {
                    // Here obligatory links that only this student kept are removed, not just made
                    // optional. It runs in the same transaction as the insertion, so a refused
                    // insertion brings the old periods back.
                    const IPtr<IResultat> retrait = RetirerDeLaRessource(ANumeroEleve, r, true, AnnulerSiErreur);
                    VerifierResultats({retrait.get()});
                }
                uint32_t cree = 0;
                // An entry of 0 together with the open end of a new period covers the whole year.
                InsererDansLaRessource(ANumeroEleve, r, 0, cree);
            });
        });
}

IPtr<IResultat> TServiceEleve::ModifierPromotionsTableau(const TTableauNumeros& ATableauEleves,
                                                         TDateTime ADateChangement,
                                                         const TTableauNumeros& ATabPromosAAjouterSurAnnee,
                                                         const TTableauNumeros& ATabPromosASupprimerSurAnnee,
                                                         const TTableauNumeros& ATabPromosEntree,
                                                         const TTableauNumeros& ATabPromosSortie,
                                                         TypeOptionOperationTableau AOption)
{
    // Checked once before the array, so a wrong date stops the call instead of failing for each
    // student.
    VerifierDansAnnee(ADateChangement, true);
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t e) {
        // Checked inside the item, so a refusal is recorded against the student.
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
        TXi::VerifierReference(FBaseXiOV->XiEleve(), e, false);
        // A step with an empty list is not run and its result stays null, which VerifierResultats
        // passes over.
        IPtr<IResultat> suppression, sortie, ajout, entree;
        // Withdrawals and exits come before additions and entries, because TesterConflit looks at
        // the resources the student still has. For a move between two TDs that share a group, the
        // old period ends the day before the change, so the new one starts without a conflict; in
        // the reverse order it would be refused.
        if (!ATabPromosASupprimerSurAnnee.empty())
            suppression = RetirerTableauDuTableauRessources({e}, ATabPromosASupprimerSurAnnee, AOption);
        if (!ATabPromosSortie.empty())
            sortie = SortirALaDate(e, ADateChangement, ATabPromosSortie, AOption);
        if (!ATabPromosAAjouterSurAnnee.empty())
            ajout = AjouterSurAnnee(e, ATabPromosAAjouterSurAnnee, AOption);
        if (!ATabPromosEntree.empty())
            entree = ExecuterOperationTableau(*this, FBaseXiOV->XiRessource(), ATabPromosEntree,
                                              TypeGenreOperationTableau::Modification, AOption, [&](uint32_t r) {
                                                  uint32_t cree = 0;
                                                  // The same date serves for exits and entries: the
                                                  // old membership ends the day before it and the new
                                                  // one starts on it.
                                                  InsererDansLaRessource(e, r, ADateChangement, cree);
                                              });
        // Looked at only after the steps have run, so an error reported by one does not keep the
        // next from being tried. A single error is enough for the student to count as a failure.
        VerifierResultats({suppression.get(), sortie.get(), ajout.get(), entree.get()});
    });
}

} // namespace orv
