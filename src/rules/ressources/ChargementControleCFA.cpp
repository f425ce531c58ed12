/*
 * Gathers what the CFA calculation needs to know about one teacher, runs it and keeps the outcome.
 * Loading goes from the teacher's record to his weekly quotas, status, thresholds and cumulated
 * hours, and ends with the realised weeks. The cumulations depend on the resource cursor, so the
 * loader moves it under a guard for that step alone.
 */
#include "rules/ressources/ChargementControleCFA.h"

#include "business/cumuls/CumulsFamilles.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "data/xi/XiCourant.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"

#include <cmath>

namespace orv {

namespace {

const QString FamilleCFA = QStringLiteral("CFA");

} // namespace

uint32_t SemaineDuJourCFA(TDateTime APremiereDate, TDateTime AAujourdhui)
{
    // Each date is floored before the subtraction, so the time of day plays no part: from 100.8 to
    // 101.2 counts as one day.
    const double jours = std::floor(AAujourdhui.Valeur()) - std::floor(APremiereDate.Valeur());
    if (jours < 0)
        return 0;
    const double semaine = std::floor(jours / 7.0) + 1;
    // Days 0 to 6 give week 1 and day 7 gives week 2; day 364 gives 53. The cap is tested on the
    // double, before the conversion, so a far-off date cannot overflow the integer.
    return semaine > 52 ? 53 : uint32_t(semaine);
}

bool ChargerEntreesControleCFA(TBaseXiOV& ABase, uint32_t AProfesseur, const IParametresUtilisateurClient& AParametres,
                               TDateTime AAujourdhui, TEntreesControleCFA& E)
{
    TypeRessource p;
    // The parameters must exist before their flag is read, and the record must be read before its
    // genre is tested. A refusal here leaves E as the caller passed it.
    if (!ABase.ParametresConfiguration() || !ABase.ParametresConfiguration()->FActivationCFA
        || !ABase.XiRessource()->TryGet(AProfesseur, p) || p.Genre != TypeGenreRessource::Professeur)
        return false;

    // Clears what a reused structure held for another teacher; the optional parts below are
    // written only when their records exist.
    E = TEntreesControleCFA();
    E.QuotiteService = p.QuotiteService;
    E.QuotiteT1 = p.QuotiteT1;
    E.QuotiteT2 = p.QuotiteT2;
    E.QuotiteT3 = p.QuotiteT3;
    E.NombreMoisDeTravail = p.NombreMoisDeTravail;
    E.QuotiteMensuelle = p.QuotiteMensuelle;
    E.ModeCalculHS = p.ModeCalculHS;
    E.QuotiteT1MaxHebdo = p.QuotiteT1MaxHebdo;
    E.QuotiteT1MaxCycle = p.QuotiteT1MaxCycle;

    TXiQuotitesProfesseur* quotites = ABase.XiQuotitesProfesseur();
    TypeQuotitesProfesseur q;
    // Number 0 means that the teacher has no quota record.
    if (const uint32_t n = quotites->NumeroArticleDeProfesseurNumero(AProfesseur); n != 0 && quotites->TryGet(n, q))
        E.QuotitesHebdomadaires = q.Quotites.FValeurs;

    TXiStatutProfesseur* statuts = ABase.XiStatutProfesseur();
    const uint32_t statut = p.NumeroStatut;
    if (statut != 0 && statuts->Existe(statut)) {
        // The table pointer and the status number are captured by value, so the function stays
        // callable after this one returns, for as long as the status table lives. Without an
        // existing status, both fields keep their defaults.
        E.T2Theorique = [statuts, statut](int32_t AT1) { return statuts->ValeurT2Theorique(statut, AT1); };
        E.CoefficientStatut = statuts->ValeurCoefficient(statut);
    }

    if (const TParametresStatutProfesseur* s = ABase.ParametresStatutProfesseur()) {
        E.Seuils.SeuilHSS = s->SeuilHSS();
        E.Seuils.MaxHSS = s->MaxHSS();
        E.Seuils.SeuilHSA = s->SeuilHSA();
        E.Seuils.T3MinParDefaut = s->T3MinParDefaut();
        E.Seuils.CycleT1 = s->CycleT1();
    }

    // The cumulation readers read the current resource.
    {
        // The guard is built before the move so that it holds the caller's position, and it gives
        // it back at the end of the block. The move must precede the first cumulation, or the
        // hours would be those of another resource.
        TGardeCurseur garde{ABase.XiRessource()->_Courant()};
        ABase.XiRessource()->_Courant()->Acceder(AProfesseur);
        CumulHebdomadaireRubrique(ABase, DomainePlein, FamilleCFA, QStringLiteral("T1"), E.HebdoT1);
        CumulHebdomadairePondereRubrique(ABase, DomainePlein, FamilleCFA, QStringLiteral("T1"), E.HebdoT1Pondere);
        CumulHebdomadaireRubrique(ABase, DomainePlein, FamilleCFA, QStringLiteral("T2"), E.HebdoT2);
        CumulHebdomadaireRubrique(ABase, DomainePlein, FamilleCFA, QStringLiteral("T3"), E.HebdoT3);
        CumulHebdomadaireRubrique(ABase, DomainePlein, FamilleCFA, QStringLiteral("A1"), E.HebdoA1);
        CumulHebdomadaireRubrique(ABase, DomainePlein, FamilleCFA, QStringLiteral("A2"), E.HebdoA2);
        CumulHebdomadaireFamille(ABase, true, DomainePlein, FamilleCFA, E.HebdoT2Th);
        const TypeDomaineMensuel tous{TypeDomaineMensuel::Masque};
        E.MoisT1 = CumulMensuelRubrique(ABase, tous, FamilleCFA, QStringLiteral("T1"));
        E.MoisT3 = CumulMensuelRubrique(ABase, tous, FamilleCFA, QStringLiteral("T3"));
        E.MoisA1 = CumulMensuelRubrique(ABase, tous, FamilleCFA, QStringLiteral("A1"));
        E.MoisA2 = CumulMensuelRubrique(ABase, tous, FamilleCFA, QStringLiteral("A2"));
        E.MoisT2Th = CumulMensuelFamille(ABase, true, tous, FamilleCFA);
    }

    // Without time parameters the year starts at date 0, so a present-day date such as 46300 falls
    // in week 6615, which is answered as 53.
    const TDateTime premiere = ABase.ParametresTemps() ? ABase.ParametresTemps()->PremiereDate() : TDateTime(0.0);
    E.DomaineRealise = DomaineRealiseCFA(AParametres.AffichageRealiseSemaineConcernee(),
                                         SemaineDuJourCFA(premiere, AAujourdhui), AParametres.DomaineAffichage());
    return true;
}

// The base and the parameters are held by reference and must outlive this object. The clock is
// called again at each computation, so an object kept overnight follows the date.
TControleCFA::TControleCFA(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres,
                           std::function<TDateTime()> AAujourdhui)
    : FBase(ABase), FParametres(AParametres), FAujourdhui(std::move(AAujourdhui))
{
}

bool TControleCFA::Calculer(uint32_t AProfesseur)
{
    TEntreesControleCFA e;
    // Loading into a local structure means that a refusal returns before either member changes, so
    // FFigures and FProfesseur stay those of one same computation.
    if (!ChargerEntreesControleCFA(FBase, AProfesseur, FParametres, FAujourdhui(), e))
        return false;
    FFigures = CalculerControleCFA(e);
    FProfesseur = AProfesseur;
    return true;
}

} // namespace orv
