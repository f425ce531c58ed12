// The teacher's service quota and its split into T1, T2 and T3 hours under the teacher's
// statute, the statute change, and the weekly quotas.

#include "services/ressources/ServiceProfesseurOV.h"

#include "business/cumuls/MulDiv.h"
#include "data/services/ServicesBase.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "services/base/OperationsService.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// In CFA mode AffecterQuotites divides the yearly service by this fixed figure instead of the
// number of weeks in the year, so 4100 gives 100 a week.
constexpr int32_t SemainesCFA = 41;

// mulDiv answers -1 when it cannot compute (zero divisor, overflow): such a quota is 0, so that
// the figures derived from it stay meaningful.
int32_t MulDivOuZero(int32_t a, int32_t b, int32_t c)
{
    // A statute without a quota, or a zero sum of T1 and T2 values, reaches mulDiv as a zero
    // divisor. The -1 would otherwise be stored as a quota and enter the subtractions that follow.
    const int32_t r = mulDiv(a, b, c);
    return r == -1 ? 0 : r;
}

// Week n is bit n of the mask, not bit n - 1, which is why the loops over weeks in this file start
// at 1.
bool DansDomaine(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    return (ADomaine.Masquee() >> ASemaine) & 1u;
}

} // namespace

// T3 is imposed here and T1 is computed from what remains once T3 and the statute's fixed T2 part
// are taken off. T1 receives the share AStatut.T1 / (AValeurT2 + AStatut.T1) of that remainder.
// With a service of 1000, T3 of 100, no fixed part, a statute T1 of 800 and a T2 value of 100, T1
// is 900 * 800 / 900 = 800.
TypeRepartitionQuotite RepartirSelonT3(int32_t AService, int32_t AT3, const TypeStatutProfesseur& AStatut,
                                       int32_t AValeurT2, const std::function<int32_t(int32_t)>& AT2Theorique)
{
    TypeRepartitionQuotite q;
    q.T3 = AT3;
    q.T1 = MulDivOuZero(AService - AT3 - AStatut.T2Forfait, AStatut.T1, AValeurT2 + AStatut.T1);
    // T2 is then asked of the callback from this T1 rather than taken as the balance, so T1 has to
    // be known first.
    q.T2 = AT2Theorique(q.T1);
    return q;
}

// The default minimum T3 holds for a full service under the statute and is scaled to the actual
// one. With a minimum of 60 and a statute quota of 1000, a service of 500 gets a T3 of 30. A
// statute quota of 0 gives a T3 of 0.
TypeRepartitionQuotite RepartirSelonService(int32_t AService, int32_t AFT3Min, const TypeStatutProfesseur& AStatut,
                                            int32_t AValeurT2, const std::function<int32_t(int32_t)>& AT2Theorique)
{
    return RepartirSelonT3(AService, MulDivOuZero(AService, AFT3Min, AStatut.Quotite), AStatut, AValeurT2,
                           AT2Theorique);
}

// Stores the new service, splits it again into T1, T2 and T3, then spreads it over the weeks. The
// transaction groups the teacher's record and the weekly quotas, which are two separate writes.
void TServiceProfesseur::ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite)
{
    VerifierQuotite(AQuotite);
    ExecuterDansTransaction(*this, true, [&] {
        // Filled inside the lambda before the service is overwritten; the CFA test after the write
        // needs the old value.
        int32_t precedente = 0;
        ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
            TXiStatutProfesseur* statuts = FBaseXiOV->XiStatutProfesseur();
            // A teacher may have no valid statute. A default one is then used, so that the split
            // still runs instead of refusing the change.
            const TypeStatutProfesseur s =
                statuts->Existe(r.NumeroStatut) ? statuts->Get(r.NumeroStatut) : TypeStatutProfesseur{};
            precedente = r.QuotiteService;
            r.QuotiteService = AQuotite;
            const TypeRepartitionQuotite q = RepartirSelonService(
                AQuotite, FBaseXiOV->ParametresStatutProfesseur()->T3MinParDefaut(), s,
                statuts->ValeurT2(r.NumeroStatut),
                [&](int32_t t1) { return statuts->ValeurT2Theorique(r.NumeroStatut, t1); });
            r.QuotiteT1 = q.T1;
            r.QuotiteT2 = q.T2;
            r.QuotiteT3 = q.T3;
            return true;
        });
        // AffecterQuotites reads the service back from the base, so it must come after the write
        // above. In CFA mode the weeks are filled only when the service was 0 before; a later
        // change leaves the weekly quotas as they are.
        if (!ModeCFA() || precedente == 0)
            AffecterQuotites(ANumeroRessource, uint32_t(AQuotite));
    });
}

IPtr<IResultat> TServiceProfesseur::ModifierApportAnnuelDuTableau(const TTableauNumeros& ATableauRessources,
                                                                  int32_t AQuotite,
                                                                  TypeOptionOperationTableau AOption)
{
    // The numbers go through the same path as a single change, with its split and its weekly
    // spread, not through a shortened bulk write.
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierQuotiteService(n, AQuotite); });
}

void TServiceProfesseur::ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle)
{
    VerifierQuotite(AQuotiteMensuelle);
    ModifierProfesseur(ANumeroRessource,
                       [&](TypeRessource& r) { return Changer(r.QuotiteMensuelle, AQuotiteMensuelle); });
}

// T1 is imposed, T2 follows from it and T3 takes the balance of the unchanged service. With a
// service of 1000, T1 of 700, a theoretical T2 of 100 and a fixed part of 50, T3 is 150.
void TServiceProfesseur::ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1)
{
    VerifierQuotite(AQuotiteT1);
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        TXiStatutProfesseur* statuts = FBaseXiOV->XiStatutProfesseur();
        // Only the fixed T2 part is needed from the statute, and a missing statute counts as 0.
        const int32_t forfait = statuts->Existe(r.NumeroStatut) ? statuts->Get(r.NumeroStatut).T2Forfait : 0;
        r.QuotiteT1 = AQuotiteT1;
        r.QuotiteT2 = statuts->ValeurT2Theorique(r.NumeroStatut, AQuotiteT1);
        r.QuotiteT3 = r.QuotiteService - r.QuotiteT1 - r.QuotiteT2 - forfait;
        return true;
    });
}

// The counterpart of ModifierQuotiteT1: the service stays, T3 is imposed and T1 and T2 are
// recomputed from what is left.
void TServiceProfesseur::ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3)
{
    VerifierQuotite(AQuotiteT3);
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        TXiStatutProfesseur* statuts = FBaseXiOV->XiStatutProfesseur();
        const TypeStatutProfesseur s =
            statuts->Existe(r.NumeroStatut) ? statuts->Get(r.NumeroStatut) : TypeStatutProfesseur{};
        const TypeRepartitionQuotite q =
            RepartirSelonT3(r.QuotiteService, AQuotiteT3, s, statuts->ValeurT2(r.NumeroStatut),
                            [&](int32_t t1) { return statuts->ValeurT2Theorique(r.NumeroStatut, t1); });
        r.QuotiteT1 = q.T1;
        r.QuotiteT2 = q.T2;
        r.QuotiteT3 = q.T3;
        return true;
    });
}

void TServiceProfesseur::ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo)
{
    VerifierQuotite(AQuotiteT1MaxHebdo);
    ModifierProfesseur(ANumeroRessource,
                       [&](TypeRessource& r) { return Changer(r.QuotiteT1MaxHebdo, AQuotiteT1MaxHebdo); });
}

void TServiceProfesseur::ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle)
{
    VerifierQuotite(AQuotiteT1MaxCycle);
    ModifierProfesseur(ANumeroRessource,
                       [&](TypeRessource& r) { return Changer(r.QuotiteT1MaxCycle, AQuotiteT1MaxCycle); });
}

// Gives the teacher the statute's own T1 and T1 ceilings, replacing values entered by hand.
// Outside CFA mode the service is kept, and T3 absorbs the difference between it and the statute's
// figures.
void TServiceProfesseur::ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                        bool AAvecApportHebdo)
{
    TXiStatutProfesseur* statuts = FBaseXiOV->XiStatutProfesseur();
    ExecuterDansTransaction(*this, true, [&] {
        // Unlike the quota changes, which tolerate a missing statute, an unknown number is refused
        // here before anything is written.
        if (!statuts->Existe(ANumeroStatutProfesseur))
            Refuser<TResultatBaseContexteIncorrect>();
        const TypeStatutProfesseur s = statuts->Get(ANumeroStatutProfesseur);
        ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
            r.NumeroStatut = ANumeroStatutProfesseur;
            // Must come before the T3 line, which subtracts from the service just set.
            if (ModeCFA())
                r.QuotiteService = s.Quotite;
            r.QuotiteT1 = s.T1;
            r.QuotiteT2 = statuts->ValeurT2Theorique(ANumeroStatutProfesseur, s.T1);
            r.QuotiteT3 = r.QuotiteService - r.QuotiteT1 - r.QuotiteT2 - s.T2Forfait;
            r.QuotiteT1MaxHebdo = s.MaxT1ParSemaine;
            r.QuotiteT1MaxCycle = s.MaxT1ParCycle;
            return true;
        });
        if (AAvecApportHebdo) {
            // The weeks outside the statute's domain, which are set to 0 so that no quota from the
            // former statute survives there. The two calls below share no week and together cover
            // the whole year.
            TypeDomaine horsApplication;
            for (uint32_t semaine = 1; semaine <= TypeDomaine::NombreSemainesAnnee; ++semaine)
                if (!DansDomaine(s.DomaineApplication, semaine))
                    horsApplication.Ajouter(semaine);
            ModifierQuotiteHebdomadaire(ANumeroRessource, 0, horsApplication);
            // The parameter is unsigned: a negative statute value is brought to 0 before the cast,
            // which would otherwise turn it into a huge quota.
            ModifierQuotiteHebdomadaire(ANumeroRessource, uint32_t(std::max(s.QuotiteHebdomadaire, 0)),
                                        s.DomaineApplication);
        }
    });
}

// ---- weekly quotas

void TServiceProfesseur::AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree)
{
    if (!FBaseXiOV->XiRessource()->Existe(ANumeroProfesseur))
        Refuser<TResultatBaseContexteIncorrect>();
    // No existing record is looked for here; ArticleQuotites does that before calling.
    TXiQuotitesProfesseur* quotites = FBaseXiOV->XiQuotitesProfesseur();
    TypeQuotitesProfesseur article;
    (void)quotites->InitialiserPourProfesseur(ANumeroProfesseur, article);
    ANumeroCree = quotites->CreerCS(article);
}

// Finds the teacher's weekly record or creates it, 0 being the answer for none. Since it may
// write, the callers in this file run it inside their transaction.
uint32_t TServiceProfesseur::ArticleQuotites(uint32_t ANumeroProfesseur)
{
    uint32_t n = FBaseXiOV->XiQuotitesProfesseur()->NumeroArticleDeProfesseurNumero(ANumeroProfesseur);
    if (n == 0)
        AjouterQuotites(ANumeroProfesseur, n);
    return n;
}

// Only the weeks in the filter change. The record is read whole and written back whole, so the
// others keep their values.
void TServiceProfesseur::ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite,
                                                     const TypeDomaine& ADomaineFiltre)
{
    ExecuterDansTransaction(*this, true, [&] {
        const uint32_t n = ArticleQuotites(ANumeroRessource);
        VerifierQuotite(AQuotite);
        TXiQuotitesProfesseur* quotites = FBaseXiOV->XiQuotitesProfesseur();
        TypeQuotitesProfesseur article = quotites->Get(n);
        for (uint8_t semaine = 1; semaine <= TypeDomaine::NombreSemainesAnnee; ++semaine)
            if (DansDomaine(ADomaineFiltre, semaine))
                article.Quotites.SetValeur(semaine, int32_t(AQuotite));
        quotites->ModifierCS(n, article);
    });
}

void TServiceProfesseur::AffecterQuotites(uint32_t ANumeroRessource, uint32_t /*AQuotiteService*/)
{
    // The stored service is spread: callers change it first.
    ExecuterDansTransaction(*this, true, [&] {
        const uint32_t n = ArticleQuotites(ANumeroRessource);
        TXiQuotitesProfesseur* quotites = FBaseXiOV->XiQuotitesProfesseur();
        TypeQuotitesProfesseur article = quotites->Get(n);
        const TypeDomaine annee(TypeDomaine::Masque);
        // Weeks that already have a positive quota are the ones refilled, which keeps the weeks
        // set to 0 empty. A record with no positive week, such as a new one, is filled over the
        // whole year.
        TypeDomaine semaines = article.Quotites.DomaineValeursPositives(annee);
        if (semaines.EstVide())
            semaines = annee;
        // The divisor does not depend on how many weeks were retained: a teacher with 30 positive
        // weeks gets the same weekly figure as one with the full year.
        const int32_t diviseur = ModeCFA() ? SemainesCFA : int32_t(TypeDomaine::NombreSemainesAnnee);
        // Integer division drops the remainder: in CFA mode 4150 / 41 gives 101 a week, and the 9
        // left over are not spread.
        const int32_t parSemaine = FBaseXiOV->XiRessource()->Get(ANumeroRessource).QuotiteService / diviseur;
        for (uint8_t semaine = 1; semaine <= TypeDomaine::NombreSemainesAnnee; ++semaine)
            if (DansDomaine(semaines, semaine))
                article.Quotites.SetValeur(semaine, parSemaine);
        quotites->ModifierCS(n, article);
    });
}

// Does not go through ArticleQuotites, which would create a record just to destroy it; a teacher
// without one is refused.
void TServiceProfesseur::EnleverQuotites(uint32_t ANumeroRessource)
{
    TXiQuotitesProfesseur* quotites = FBaseXiOV->XiQuotitesProfesseur();
    const uint32_t n = quotites->NumeroArticleDeProfesseurNumero(ANumeroRessource);
    if (n == 0)
        Refuser<TResultatBaseContexteIncorrect>();
    quotites->DetruireCS(n);
}

} // namespace orv
