/*
 * Keeps the two justification choices consistent, derives the filter from them and writes the
 * period's first and last days as dates. A date comes from a week of FDomaine and a place in that
 * week: the first week with FPlaceDebut, the last with FPlaceFin.
 */
#include "screens/impression/absences/OptionsAbsenceReleve.h"

#include "domain/temps/JourOV.h"
#include "platform/rtl/FormatSettings.h"

namespace orv {

namespace {

QString StrDateDeLaPlace(uint32_t ASemaine, int32_t APlace, TDateTime APremiereDate,
                         const TFuncPlaceDansLaGrilleEnJourOV& AJourDeLaPlace)
{
    // A negative place counts as 0; cast directly, -1 would become 4294967295.
    const TypeJourOV jour = AJourDeLaPlace(uint32_t(APlace < 0 ? 0 : APlace));
    const TDateTime date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ASemaine), APremiereDate);
    // "ddddd" is the short date format, here with the French settings whatever the current
    // language.
    return FormatDateTime(QStringLiteral("ddddd"), date, FormatSettingsFrancais());
}

} // namespace

void TOptionsAbsenceReleve::ChoisirAbsencesJustifiees(bool AValeur)
{
    FImprimerAbsencesJustifiees = AValeur;
    // At least one kind stays chosen: with only justified absences on, turning them off turns the
    // unjustified ones on.
    if (!AValeur && !FImprimerAbsencesNonJustifiees)
        FImprimerAbsencesNonJustifiees = true;
}

void TOptionsAbsenceReleve::ChoisirAbsencesNonJustifiees(bool AValeur)
{
    FImprimerAbsencesNonJustifiees = AValeur;
    if (!AValeur && !FImprimerAbsencesJustifiees)
        FImprimerAbsencesJustifiees = true;
}

TypeFiltreJustification TOptionsAbsenceReleve::FiltreJustification() const
{
    if (FImprimerAbsencesJustifiees && !FImprimerAbsencesNonJustifiees)
        return TypeFiltreJustification::fjJustifiees;
    if (FImprimerAbsencesNonJustifiees && !FImprimerAbsencesJustifiees)
        return TypeFiltreJustification::fjNonJustifiees;
    // Both choices on means no filtering.
    return TypeFiltreJustification::fjToutes;
}

QString TOptionsAbsenceReleve::GetStrDateDebut(TDateTime APremiereDate,
                                               const TFuncPlaceDansLaGrilleEnJourOV& AJourDeLaPlace) const
{
    return StrDateDeLaPlace(FDomaine.PremiereSemaine(), FPlaceDebut, APremiereDate, AJourDeLaPlace);
}

QString TOptionsAbsenceReleve::GetStrDateFin(TDateTime APremiereDate,
                                             const TFuncPlaceDansLaGrilleEnJourOV& AJourDeLaPlace) const
{
    return StrDateDeLaPlace(FDomaine.DerniereSemaine(), FPlaceFin, APremiereDate, AJourDeLaPlace);
}

} // namespace orv
