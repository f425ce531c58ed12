/*
 * Converts between dates packed into integers, weeks counted from the base's first date, and
 * places of the week. A place and a set of weeks lead to dates through the place's day column; a
 * date leads back to its weekday and week through TrancheEnDate. The first date is read from the
 * base's time parameters at each call, so nothing here has to be refreshed when it changes.
 */
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"

#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesCalendrier.h"

#include <QString>

#include <cmath>
#include <utility>

namespace orv {

TInfoCommuneGrilleCoursEmploiDate::TInfoCommuneGrilleCoursEmploiDate(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes,
                                                                     IPreferencesGrilleCours* APreferences,
                                                                     TFabriqueDiagnosticGrille AClasseDiagnostic)
    : TInfoCommuneGrilleCours(AXiB, AAbonnes, APreferences, std::move(AClasseDiagnostic))
{
}

TDateTime TInfoCommuneGrilleCoursEmploiDate::TrancheEnDate(int32_t ATranche)
{
    // 20260901 splits into 2026, 9 and 1. A number that is no calendar date, such as 20260931,
    // gives day zero instead of an error.
    TDateTime d;
    if (!TryEncodeDate(ATranche / 10000, (ATranche / 100) % 100, ATranche % 100, d))
        return TDateTime(0.0);
    return d;
}

int32_t TInfoCommuneGrilleCoursEmploiDate::DateEnTranche(TDateTime ADate)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return a * 10000 + m * 100 + j;
}

TypeJourOV TInfoCommuneGrilleCoursEmploiDate::TrancheEnJour(int32_t ATranche) const
{
    return TJourOV::JourOVDuJourDeDate(TrancheEnDate(ATranche));
}

uint32_t TInfoCommuneGrilleCoursEmploiDate::SemaineDeTranche(int32_t ATranche) const
{
    // Flooring both dates keeps a time of day from shifting the count. With a first date of 31
    // August 2026, 8 September is 8 days later, and 8 / 7 + 1 gives week 2. Earlier dates answer 0
    // before the unsigned cast.
    const double jours = std::floor(TrancheEnDate(ATranche).Valeur()) - std::floor(FXiB->ParametresTemps()->PremiereDate().Valeur());
    if (jours < 0)
        return 0;
    return uint32_t(jours) / 7 + 1;
}

TypeDomaine TInfoCommuneGrilleCoursEmploiDate::TrancheEnDomaine(int32_t ATranche) const
{
    TypeDomaine d;
    const uint32_t s = SemaineDeTranche(ATranche);
    if (s >= 1 && s <= 55)
        d.Ajouter(s);
    return d;
}

std::vector<int32_t> TInfoCommuneGrilleCoursEmploiDate::JourEnTranches(TypeJourOV AJour, const TypeDomaine& ADomaine) const
{
    std::vector<int32_t> tranches;
    for (uint32_t s : ADomaine.EnTableau())
        tranches.push_back(DateEnTranche(TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, int32_t(s), FXiB->ParametresTemps()->PremiereDate())));
    return tranches;
}

bool TInfoCommuneGrilleCoursEmploiDate::SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine,
                                                                      TypePosition& APosition) const
{
    APosition.Plage = 0;
    int32_t colonne = 0, horaire = 0;
    // With 20 places a day, place 23 is column 1, row 3. A place that cannot be split leaves the
    // slices and the row as they were; an empty set of weeks still answers true, with no slice.
    if (!PlaceEnJourHoraire(int32_t(APlace), colonne, horaire))
        return false;
    APosition.Tranches.Vider();
    for (int32_t t : JourEnTranches(JourGrilleEnJourOV(colonne), ADomaine))
        APosition.Tranches.Ajouter(t);
    APosition.HoraireDebut = horaire;
    return true;
}

TypeJourOV TInfoCommuneGrilleCoursEmploiDate::GetJourOV(TypePlage, int32_t ATranche) const
{
    return TrancheEnJour(ATranche);
}

TypeInfoTranche TInfoCommuneGrilleCoursEmploiDate::GetInfoTranche(int32_t ATranche) const
{
    TypeInfoTranche info = TInfoCommuneGrilleCours::GetInfoTranche(ATranche);
    const TDateTime date = TrancheEnDate(ATranche);
    info.TexteLong = FormatDateTime(QStringLiteral("dddd dd mmmm yyyy"), date, FormatSettingsFrancais());
    QString court, long_;
    RemplirLibellesJour(*FXiB->ParametresTemps(), TrancheEnJour(ATranche), DomaineVide, court, long_);
    // The width of 2 pads single-digit days, so the 1st ends in a space and a 1.
    info.TexteCourt = QString::asprintf("%s %2d", court.toUtf8().constData(), ATranche % 100);
    return info;
}

} // namespace orv
