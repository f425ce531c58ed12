/*
 * Gives the text of one column for one teacher, from the teacher's record and the figures already
 * computed for the apprenticeship-centre check. Quotities come in hundredths and pass through
 * Quotite; the volumes are in minutes, and those summed over the chosen weeks pass through
 * SurPeriode. Two kinds of empty answer must be kept apart: an empty text is a blank cell, while
 * nullopt says that the column is not handled here.
 */
#include "rules/ressources/TextesControleCFA.h"

#include "domain/ressources/Ressource.h"
#include "rules/ressources/ControleCFA.h"
#include "rules/ressources/StatutsProfesseur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "values/temps/CustomTime.h"

namespace orv {

namespace {

using CP = TypeColonneProf;

// Anything below AMinimum gives a blank cell; with the default of 1 that covers zero and negative
// values.
QString Quotite(int32_t ACentiemes, const TFormatTextesCFA& AFormat, int32_t AMinimum = 1)
{
    return ACentiemes < AMinimum ? QString() : TCustomTime::HeureEnChaine(ACentiemes, AFormat.EnCentiemes, true);
}

// A sum over the period, with the caller's hour separator in place of the program's.
QString SurPeriode(int32_t AMinutes, const TFormatTextesCFA& AFormat)
{
    // A sum of zero or less leaves the cell blank.
    if (AMinutes <= 0)
        return {};
    // The unit is converted before the formatting: 90 minutes become 150 hundredths of an hour.
    QString t = AFormat.EnCentiemes ? TCustomTime::CentihourToString(TCustomTime::MinuteToCentihour(AMinutes))
                                    : TCustomTime::MinuteToString(AMinutes);
    // The separator searched for has to be the one the chosen format has just written, hence the
    // same test on EnCentiemes as above. An empty Separateur keeps the program's own.
    if (!AFormat.Separateur.isEmpty())
        t.replace(AFormat.EnCentiemes ? TCustomTime::SeparateurCentiemes() : TCustomTime::CaractereHeure(),
                  AFormat.Separateur);
    return t;
}

} // namespace

std::optional<QString> TexteColonneCFA(TypeColonneProf AColonne, const TFiguresControleCFA& F,
                                       const TypeRessource& P, const TFormatTextesCFA& AFormat)
{
    // Chooses the updated figure over the one in the record. It acts on the yearly service, T1, T2
    // and T3 quotities; the other columns read the same source either way.
    const bool a = AFormat.Actualise;
    // The full domain makes the HSS and A2 columns yearly sums, while the period columns sum over
    // AFormat.Semaines.
    const TypeDomaine tout = DomainePlein;
    switch (AColonne) {
    case CP::ColProfApportAnnuel:
        return Quotite(a ? F.QuotiteServiceActualisee : P.QuotiteService, AFormat, 1);
    case CP::ColProfNbMois:
        // Shown even at 0, unlike the quotities, which go blank.
        return QString::number(P.NombreMoisDeTravail);
    case CP::ColProfQuotiteMensuelle:
        return Quotite(P.QuotiteMensuelle, AFormat);
    case CP::ColProfModeCalcul:
        // Every mode other than CalculReel gets the second text, so a mode added to the enum would
        // be shown under it too.
        return P.ModeCalculHS == TypeModeCalculHS::CalculReel ? Txt_(u"EcrRessoT3reel") : Txt_(u"SupConstT3_min3");
    case CP::ColProfT1:
        return Quotite(a ? F.QuotiteT1Actualisee : P.QuotiteT1, AFormat);
    case CP::ColProfT2Th:
        return Quotite(a ? F.QuotiteT2Actualisee : P.QuotiteT2, AFormat);
    case CP::ColProfT3:
        return Quotite(a ? F.QuotiteT3Actualisee : P.QuotiteT3, AFormat);
    case CP::ColProfT1MaxHebdo:
        return Quotite(P.QuotiteT1MaxHebdo, AFormat);
    case CP::ColProfT1MaxCycle:
        return Quotite(P.QuotiteT1MaxCycle, AFormat);
    case CP::ColProfCoefficient:
        // As the status list shows it: × 100 with two decimals, empty without a status.
        return F.CoefficientStatut ? TexteCoefficient(*F.CoefficientStatut) : QString();
    case CP::ColProfT1Annuel:
        return TexteMinutesPositives(F.TotalT1);
    case CP::ColProfT2ThAnnuel:
        return TexteMinutesPositives(F.TotalT2Th);
    case CP::ColProfT3AnnuelPourHS:
        return TexteMinutesPositives(F.TotalT3PourHS);
    case CP::ColProfA1:
        return TexteMinutesPositives(F.TotalA1);
    case CP::ColProfT1Disponible:
        // Formatted directly, without the positive-only helper used for the totals above, so a
        // value of zero or less is not blanked here.
        return TCustomTime::MinuteToString(F.T1Disponible);
    case CP::ColProfT3Disponible:
        return TCustomTime::MinuteToString(F.T3Disponible);
    case CP::ColProfHSA:
        return TexteMinutesPositives(F.HSA);
    case CP::ColProfHC:
        return TexteMinutesPositives(F.HC);
    case CP::ColProfHSS:
        return TexteMinutesPositives(F.HebdoHSS.SommeSurDomaine(tout));
    case CP::ColProfA2:
        return TexteMinutesPositives(F.HebdoA2.SommeSurDomaine(tout));
    case CP::ColProfT1Periode:
        // An empty choice of weeks sums to nothing and so gives a blank cell through SurPeriode.
        return SurPeriode(F.HebdoT1.SommeSurDomaine(AFormat.Semaines), AFormat);
    case CP::ColProfT2ThPeriode:
        return SurPeriode(F.HebdoT2Th.SommeSurDomaine(AFormat.Semaines), AFormat);
    case CP::ColProfT2ThRealisePeriode:
        return SurPeriode(F.HebdoDisponible.SommeSurDomaine(AFormat.Semaines), AFormat);
    case CP::ColProfT3RealisePeriode:
        return SurPeriode(F.HebdoT3.SommeSurDomaine(AFormat.Semaines), AFormat);
    case CP::ColProfT1Realise:
        return TexteMinutesPositives(F.T1Realise());
    case CP::ColProfT2ThRealise:
        return TexteMinutesPositives(F.T2ThRealise());
    case CP::ColProfT3Realise:
        return TexteMinutesPositives(F.T3Realise());
    case CP::ColProfA1Realise:
        return TexteMinutesPositives(F.A1Realise());
    case CP::ColProfTotal1Realise:
        return TexteMinutesPositives(F.Total1Realise());
    case CP::ColProfA2Realise:
        return TexteMinutesPositives(F.A2Realise());
    case CP::ColProfTempDisponible:
        return TexteTempsDisponibleRealise(F);
    case CP::ColProfT1Restant:
    case CP::ColProfT2ThRestant:
    case CP::ColProfT3Restant:
    case CP::ColProfA1Restant:
    case CP::ColProfA2Restant:
    case CP::ColProfTotal1Restant: {
        // The six remaining-volume columns share one computation, and GenreVolumeRestant decides
        // which remainder is meant for all of them.
        const TVolumesRestantsCFA r = VolumesRestantsCFA(F, AFormat.GenreVolumeRestant);
        // The last branch stands for ColProfTotal1Restant, the one label left. A new label added
        // to this group needs its own branch, or it would show the total.
        const int32_t v = AColonne == CP::ColProfT1Restant     ? r.T1
                          : AColonne == CP::ColProfT2ThRestant ? r.T2Th
                          : AColonne == CP::ColProfT3Restant   ? r.T3
                          : AColonne == CP::ColProfA1Restant   ? r.A1
                          : AColonne == CP::ColProfA2Restant   ? r.A2
                                                               : r.Total();
        return TexteMinutesPositives(v);
    }
    // A column added to the enum ends here until it gets a case. With this default in place,
    // compilers do not usually warn about the missing one.
    default:
        return std::nullopt;
    }
}

} // namespace orv
