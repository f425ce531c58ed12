#pragma once
// The apprenticeship-centre follow-up of one teacher: from the teacher's T1, T2, T3, A1 and A2
// hours (the rubrics of the course family "CFA"), his quotas and the statutory thresholds,
// the actualised quotas, the weekly available time and overtime (HSS), the annual overtime
// (HSA), the complementary hours (HC), the realised and remaining volumes, and the weeks over
// the teacher's T1 limits (per week and per cycle).
//
// The computation is a pure function of TEntreesControleCFA: the loader (ChargementControleCFA.h)
// fills the inputs from the open base; tests and the sorts may fill them by hand.
//
// Units: the series and the figures named in minutes are minutes; the quotas and thresholds
// are centi-hours, as stored. Every a × b / c is mulDiv (64-bit intermediate, rounded, −1 for
// a divisor of 0).
//
//   TFiguresControleCFA f = CalculerControleCFA(entrees);
//   int32_t hss = f.HebdoHSS.SommeSurDomaine(DomainePlein);
//
// Threads: a plain value computation.

#include "business/cumuls/ValeurMensuelle.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/ValeurHebdomadaire.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

// The statutory thresholds of the teacher statuses, centi-hours, with their defaults.
struct TSeuilsControleCFA
{
    int32_t SeuilHSS = 3500;       // weekly overtime threshold (35 h)
    int32_t MaxHSS = 300;          // weekly overtime cap (3 h)
    int32_t SeuilHSA = 143500;     // annual threshold (1435 h)
    int32_t T3MinParDefaut = 18450; // the T3 minimum of a full-time teacher over twelve months
    int32_t CycleT1 = 3;           // weeks of a T1 cycle (a count, not centi-hours)
};

struct TEntreesControleCFA
{
    // The teacher, centi-hours.
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0; // 0: no monthly quota
    TypeModeCalculHS ModeCalculHS = TypeModeCalculHS::AvecT3Min;
    // The T1 limits of a week (weighted hours) and of a cycle; 0: no limit.
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    // The weekly quotas, weeks 1..52; all 0 for a teacher without a weekly-quota record.
    std::array<int32_t, 52> QuotitesHebdomadaires{};
    // The theoretical T2 his status owes for a T1 (centi-hours); none: 0.
    std::function<int32_t(int32_t)> T2Theorique;
    // The coefficient of his status; none without a status.
    std::optional<double> CoefficientStatut;
    TSeuilsControleCFA Seuils;

    // Minutes: the hours of each rubric per week, and the theoretical T2 (the T1 weighted by
    // the status coefficient, the family's rubric-less record).
    TypeFixedArrayOfValeurHebdomadaire HebdoT1, HebdoT2, HebdoT3, HebdoA1, HebdoA2, HebdoT2Th;
    // Minutes: the T1 hours weighted as the family cumulations weigh them.
    TypeFixedArrayOfValeurHebdomadaire HebdoT1Pondere;
    // Minutes per month of the school year, for the monthly quota.
    TFixedArrayOfValeurMensuelle MoisT1, MoisT2Th, MoisT3, MoisA1, MoisA2;
    // The weeks counted as realised (DomaineRealiseCFA).
    TypeDomaine DomaineRealise;
};

struct TFiguresControleCFA
{
    TypeFixedArrayOfValeurHebdomadaire HebdoT1, HebdoT2, HebdoT3, HebdoA1, HebdoA2, HebdoT2Th;
    TypeFixedArrayOfValeurHebdomadaire HebdoDisponible, HebdoEcartT2Th, HebdoSolde, HebdoTotal1, HebdoHSS;
    // Total 1 and the A2 hours of each week (minutes).
    TypeFixedArrayOfValeurHebdomadaire HebdoTotal2;
    // With a monthly quota, the complementary hours of each month of the school year (minutes);
    // all 0 without one.
    TFixedArrayOfValeurMensuelle MensuelHCM;
    // Minutes.
    int32_t TotalT1 = 0, TotalT2Th = 0, TotalT3 = 0, TotalA1 = 0, TotalA2 = 0;
    int32_t T3Min = 0, TotalT3PourHS = 0, Total = 0, TotalPourHS = 0;
    int32_t T1Disponible = 0, T3Disponible = 0;
    int32_t HSA = 0, HC = 0;
    // The T1 of the cycle that starts each week (0 where the cycle would run past week 52), and
    // the weeks whose cycle, or whose weighted T1, is above the teacher's limit (none without
    // a limit).
    TypeFixedArrayOfValeurHebdomadaire HebdoT1Cycle;
    TypeDomaine SemainesT1MaxCycleDepasse;
    TypeDomaine SemainesT1MaxHebdoDepasse;
    // Centi-hours.
    int32_t QuotiteT1Actualisee = 0, QuotiteT2Actualisee = 0, QuotiteT3Actualisee = 0, QuotiteServiceActualisee = 0;
    // Stored quotas, kept for the theoretical remaining volumes (centi-hours).
    int32_t QuotiteT1 = 0, QuotiteT2 = 0, QuotiteT3 = 0;
    TypeDomaine DomaineRealise;
    // The coefficient of the teacher's status, as the entries held it.
    std::optional<double> CoefficientStatut;

    // Sums over DomaineRealise (minutes).
    int32_t T1Realise() const { return HebdoT1.SommeSurDomaine(DomaineRealise); }
    int32_t T2ThRealise() const { return HebdoDisponible.SommeSurDomaine(DomaineRealise); }
    int32_t T3Realise() const { return HebdoT3.SommeSurDomaine(DomaineRealise); }
    int32_t A1Realise() const { return HebdoA1.SommeSurDomaine(DomaineRealise); }
    int32_t Total1Realise() const { return HebdoTotal1.SommeSurDomaine(DomaineRealise); }
    int32_t A2Realise() const { return HebdoA2.SommeSurDomaine(DomaineRealise); }
    int32_t TempsDisponibleRealise() const { return HebdoEcartT2Th.SommeSurDomaine(DomaineRealise); }
    int32_t SoldeRealise() const { return HebdoSolde.SommeSurDomaine(DomaineRealise); }
};

TFiguresControleCFA CalculerControleCFA(const TEntreesControleCFA& AEntrees);

// The realised weeks: up to the week before today's (SemainePrecedente), up to today's
// (SemaineCourante), up to the last week shown (SemaineFiltre; none when nothing is shown).
// ASemaineDuJour is today's week of the school year: 0 before week 1, 53 after week 52.
TypeDomaine DomaineRealiseCFA(TypeAffichageRealiseSemaineConcernee AMode, uint32_t ASemaineDuJour, const TypeDomaine& ADomaineAffichage);

// The remaining volumes (minutes) of each kind (the programmed hours of the weeks after the
// realised ones; the stored quota less the realised hours; the same less the programmed hours
// too); the total is T1 + T2Th + T3 + A1.
struct TVolumesRestantsCFA
{
    int32_t T1 = 0, T2Th = 0, T3 = 0, A1 = 0, A2 = 0;
    int32_t Total() const { return T1 + T2Th + T3 + A1; }
};
TVolumesRestantsCFA VolumesRestantsCFA(const TFiguresControleCFA& AFigures, TypeGenreAffichageVolumeRestant AGenre);

// The texts of the list columns: empty when 0, "- " and the absolute value when negative.
QString TexteTempsDisponibleRealise(const TFiguresControleCFA& AFigures);
// Minutes as hours, empty when at most 0.
QString TexteMinutesPositives(int32_t AMinutes);

} // namespace orv
