// The teacher-status service: the fields of a status, the weeks it applies to, and its deletion
// with its teachers handed over.

#include "services/ressources/ServiceStatutProfesseurOV.h"

#include "business/services/ServicesRessources.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/services/ServicesBase.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/OperationsService.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"

#include <cmath>
#include <limits>

namespace orv {

// Creates, changes and deletes teacher statuses in the served base. The single-field setters each
// pass a small function to ModifierChamp, which reads the article, applies the change and stores
// it in a transaction. The two array operations run the single operation on each number through
// ExecuterOperationTableau, with the caller's option. Supprimer joins these parts: it picks
// another status with Remplacant, moves the teachers there, deletes the article and hands on the
// default flag, all inside one outer transaction.
void TServiceStatutProfesseur::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceStatutProfesseur::IID);
}

void TServiceStatutProfesseur::ModifierChamp(uint32_t ANumero,
                                             const std::function<void(TypeStatutProfesseur&)>& AChanger)
{
    // Only the name is refused on a built-in status: the figures and the default flag of the
    // built-in ones are set through here when a base is prepared.
    TXiStatutProfesseur* statuts = FBaseXiOV->XiStatutProfesseur();
    // AChanger works on a local copy before the transaction opens, so nothing is stored if it
    // throws.
    TypeStatutProfesseur s = statuts->Get(ANumero);
    AChanger(s);
    // Each change is one transaction, as the stored base's initial articles expect of it.
    ExecuterDansTransaction(*this, true, [&] { statuts->ModifierCS(ANumero, s); });
}

void TServiceStatutProfesseur::Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3,
                                     uint32_t& ANumero)
{
    TXiStatutProfesseur* statuts = FBaseXiOV->XiStatutProfesseur();
    TypeStatutProfesseur s;
    // The fields that Creer does not receive, such as the maxima, the default flag and the weeks,
    // keep what this call gives them.
    statuts->InitialiserArticle(s);
    s.Nom = ANom;
    s.Quotite = AQuotite;
    s.T1 = AT1;
    s.T3 = AT3;
    ExecuterDansTransaction(*this, true, [&] { ANumero = statuts->CreerCS(s); });
}

void TServiceStatutProfesseur::ModifierNom(uint32_t ANumero, const QString& ANom)
{
    // The check stands here and not in ModifierChamp, which the other setters share.
    VerifierModifiable(FBaseXiOV->XiStatutProfesseur(), ANumero);
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.Nom = ANom; });
}

void TServiceStatutProfesseur::ModifierQuotite(uint32_t ANumero, int32_t AQuotite)
{
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.Quotite = AQuotite; });
}

void TServiceStatutProfesseur::ModifierT1(uint32_t ANumero, int32_t AT1)
{
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.T1 = AT1; });
}

void TServiceStatutProfesseur::ModifierT2Forfait(uint32_t ANumero, int32_t AT2Forfait)
{
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.T2Forfait = AT2Forfait; });
}

void TServiceStatutProfesseur::ModifierT3(uint32_t ANumero, int32_t AT3)
{
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.T3 = AT3; });
}

// Changes the flag of this status and looks at no other. Supprimer calls it once the former
// default has been deleted.
void TServiceStatutProfesseur::ModifierDefaut(uint32_t ANumero, bool ADefaut)
{
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.Defaut = ADefaut; });
}

void TServiceStatutProfesseur::ModifierMaxT1ParSemaine(uint32_t ANumero, int32_t AMaxT1)
{
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.MaxT1ParSemaine = AMaxT1; });
}

void TServiceStatutProfesseur::ModifierMaxT1ParCycle(uint32_t ANumero, int32_t AMaxT1)
{
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.MaxT1ParCycle = AMaxT1; });
}

void TServiceStatutProfesseur::ModifierQuotiteHebdo(uint32_t ANumero, int32_t AQuotite)
{
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.QuotiteHebdomadaire = AQuotite; });
}

void TServiceStatutProfesseur::ModifierDomaineApplication(uint32_t ANumero, const TypeDomaine& ADomaine)
{
    // A status applies to some weeks at least.
    if (ADomaine.EstVide())
        return;
    ModifierChamp(ANumero, [&](TypeStatutProfesseur& s) { s.DomaineApplication = ADomaine; });
}

IPtr<IResultat> TServiceStatutProfesseur::ModifierDomaineApplicationTableau(
    const std::vector<uint32_t>& ATableauStatutsProf, const TypeDomaine& ADomAAjouter,
    const TypeDomaine& ADomAEnlever, TypeOptionOperationTableau AOption)
{
    TXiStatutProfesseur* statuts = FBaseXiOV->XiStatutProfesseur();
    return ExecuterOperationTableau(*this, statuts, ATableauStatutsProf, TypeGenreOperationTableau::Modification,
                                    AOption, [&](uint32_t n) {
                                        // Removal is applied after addition, so a week present in
                                        // both sets ends up removed. Weeks 0011 with 0100 added
                                        // and 0001 removed give 0110. The final mask keeps only
                                        // the bits that a domain uses.
                                        const uint64_t semaines =
                                            (statuts->Get(n).DomaineApplication.Masquee() | ADomAAjouter.Masquee()) &
                                            ~ADomAEnlever.Masquee() & TypeDomaine::Masque;
                                        // If the removal leaves no week, the setter returns
                                        // without writing, so that status keeps all its former
                                        // weeks and nothing is raised for it.
                                        ModifierDomaineApplication(n, TypeDomaine(semaines));
                                    });
}

uint32_t TServiceStatutProfesseur::Remplacant(uint32_t AHormis) const
{
    TXiStatutProfesseur* statuts = FBaseXiOV->XiStatutProfesseur();
    uint32_t meilleur = 0;
    // Infinity lets the first finite distance win. The comparison below is strict, so an equal
    // distance does not replace a status already found.
    double ecart = std::numeric_limits<double>::infinity();
    for (uint32_t n : statuts->IndexParIdent()->NumerosArticles()) {
        if (n == AHormis)
            continue;
        // The stored coefficient is scaled to the reference's unit. Coefficients 0.45 and 0.52
        // give 4500 and 5200, at distances 387 and 313 from 4887, so the second is chosen.
        const double e = std::fabs(statuts->ValeurCoefficient(n) * 10000 - CoefficientRemplacement);
        if (e < ecart) {
            ecart = e;
            meilleur = n;
        }
    }
    return meilleur;
}

void TServiceStatutProfesseur::Supprimer(uint32_t ANumero)
{
    TXiStatutProfesseur* statuts = FBaseXiOV->XiStatutProfesseur();
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    // One transaction: a failure part way leaves every teacher on the status he had.
    ExecuterDansTransaction(*this, true, [&] {
        VerifierSupprimable(statuts, ANumero);
        // Read now because the article no longer exists when the flag is handed on at the end.
        const bool defaut = statuts->Get(ANumero).Defaut;
        // Chosen among the other statuses, so that no teacher is left on the deleted one.
        const uint32_t remplacant = Remplacant(ANumero);
        // A local list taken before any move, so changing the teachers' status in the loop does
        // not disturb the iteration.
        const std::vector<uint32_t> professeurs = ressources->NumerosArticlesDeStatutNumero(ANumero);
        // Teachers need somewhere to go: without another status the deletion is refused. A status
        // with no teachers passes this test even when it is the last one.
        if (!professeurs.empty() && remplacant == 0)
            Refuser<TResultatBaseSuppressionImpossible>();
        IPtr<IServiceProfesseur> profs = ServiceRecense<IServiceProfesseur>(FListeProxies);
        for (uint32_t p : professeurs) {
            if (profs) {
                profs->ModifierStatut(p, remplacant, true);
            } else {
                // With no teacher service in the list, the status number is written straight into
                // the teacher's article, so the deletion still leaves nobody on the old status.
                TypeRessource r = ressources->Get(p);
                r.NumeroStatut = remplacant;
                ressources->ModifierCS(p, r);
            }
        }
        statuts->DetruireCS(ANumero);
        // Done after the deletion, so the old and new defaults never coexist because of this
        // method. Its own transaction opens inside the one already running.
        if (defaut && remplacant != 0)
            ModifierDefaut(remplacant, true);
    });
}

IPtr<IResultat> TServiceStatutProfesseur::SupprimerTableau(const std::vector<uint32_t>& ATableauStatuts,
                                                           TypeOptionOperationTableau AOption)
{
    // The replacement is chosen afresh for each number, and may itself be later in the array.
    // Deleting A then B can move A's teachers to B, then on again together with B's own.
    return ExecuterOperationTableau(*this, FBaseXiOV->XiStatutProfesseur(), ATableauStatuts,
                                    TypeGenreOperationTableau::Suppression, AOption,
                                    [&](uint32_t n) { Supprimer(n); });
}

} // namespace orv
