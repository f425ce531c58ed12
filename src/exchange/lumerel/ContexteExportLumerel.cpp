/*
 * Prepares the bounds and the day's starting minute of an export run, and converts the grid's
 * places, genres and states into the values exported. The conversions read the time parameters
 * through the context's base. CalculerMinuteDebutJournee has to run before PlaceEnMinutes, which
 * adds the minute it stores; EstCoursExportable likewise relies on the period, the weeks and the
 * one-week courses already being in the context.
 */
#include "exchange/lumerel/ContexteExportLumerel.h"

#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/cours/lignes/ExportLumerelCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <cmath>

namespace orv {

namespace {

TDateTime JourEntier(TDateTime ADate) { return TDateTime(std::floor(ADate.Valeur())); }

int32_t EntierOuZero(const QString& ATexte)
{
    bool ok = false;
    const int32_t v = ATexte.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

void BornerPeriodeLumerel(TContexteExportLumerel& AContexte, TDateTime ADebut, TDateTime AFin)
{
    const TParametresTemps& temps = *AContexte.Base.ParametresTemps();
    const double premiere = JourEntier(temps.PremiereDate()).Valeur();
    const double derniere = JourEntier(temps.DerniereDate()).Valeur();
    double debut = JourEntier(ADebut).Valeur();
    // With a year of days 100 to 400, a start of 450 goes back to 100, not to 400.
    if (debut < premiere || debut > derniere)
        debut = premiere;
    double fin = JourEntier(AFin).Valeur();
    // Compared with the corrected start, so the start must be settled first: asked for 50 to 30 in
    // that year, the period becomes 100 to 400.
    if (fin > derniere || fin < debut)
        fin = derniere;
    AContexte.Debut = TDateTime(debut);
    AContexte.Fin = TDateTime(fin);
}

void DecomposerLibelleHeure(const QString& ALibelle, int32_t& AHeures, int32_t& AMinutes)
{
    const qsizetype h = ALibelle.indexOf(QLatin1Char('h'));
    if (h < 0) {
        AHeures = EntierOuZero(ALibelle);
        AMinutes = 0;
        return;
    }
    // "8h30" gives 8 and 30; "8h" gives 8 and 0.
    AHeures = EntierOuZero(ALibelle.left(h));
    const QString minutes = ALibelle.mid(h + 1).trimmed();
    AMinutes = minutes.isEmpty() ? 0 : EntierOuZero(minutes);
}

void CalculerMinuteDebutJournee(TContexteExportLumerel& AContexte)
{
    int32_t heures = 0, minutes = 0;
    if (const TParametresLibelleHeure* libelles = AContexte.Base.LibelleHeure())
        DecomposerLibelleHeure(libelles->GetLibelleHeure(TypePositionPlage::H_Debut, 0), heures, minutes);
    const int32_t total = heures * 60 + minutes;
    // Without labels both parts are still 0; a negative total is brought to 0 before the unsigned
    // conversion.
    AContexte.MinuteDebutJournee = total > 0 ? uint32_t(total) : 0;
}

uint32_t PlacesEnMinutes(const TContexteExportLumerel& AContexte, uint32_t APlaces)
{
    const TParametresTemps& temps = *AContexte.Base.ParametresTemps();
    if (APlaces == KSansPlaceLumerel || !temps.PlacesParHeureValides())
        return 0;
    // At 4 places an hour a place lasts 15 minutes, so 6 places give 90.
    return APlaces * (60 / temps.PlacesParHeure());
}

uint32_t PlaceEnMinutes(const TContexteExportLumerel& AContexte, uint32_t APlace)
{
    const TParametresTemps& temps = *AContexte.Base.ParametresTemps();
    if (APlace >= temps.PlacesParSemaine() || temps.PlacesParJour() == 0 || !temps.PlacesParHeureValides())
        return KSansPlaceLumerel;
    const uint32_t jour = AContexte.Base.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(APlace);
    // Day numbers count from 1. With 40 places a day, 4 an hour and a day starting at minute 480,
    // place 42 on day 2 gives 2 x 15 + 1440 + 480 = 1950.
    return (APlace % temps.PlacesParJour()) * (60 / temps.PlacesParHeure()) + (jour > 0 ? jour - 1 : 0) * 1440 +
           AContexte.MinuteDebutJournee;
}

QString LibelleGenreLumerel(uint32_t AGenre)
{
    switch (AGenre) {
    case 0: return QStringLiteral("Professeur");
    case 1: return QStringLiteral("Groupe");
    case 2: return QStringLiteral("Classe");
    case 3:
    case 4: return QStringLiteral("PartieDivision");
    case 5: return QStringLiteral("Salle");
    default: return QStringLiteral("???");
    }
}

QString LibelleEtatLumerel(uint32_t AEtat)
{
    switch (AEtat) {
    case 0: return QStringLiteral("Echec");
    case 1: return QStringLiteral("Impose");
    case 2: return QStringLiteral("Pose");
    case 3: return QStringLiteral("APoser");
    case 4: return QStringLiteral("NonPlacable");
    default: return QString();
    }
}

bool EstCoursExportable(const TContexteExportLumerel& AContexte, uint32_t ACours)
{
    TypeCours cours;
    // A number that no longer names a course is simply not exported.
    if (!AContexte.Base.XiCours()->TryGet(ACours, cours))
        return false;
    if (!CoursActifEntreDates(AContexte.Base, ACours, AContexte.Semaines, AContexte.Debut, AContexte.Fin))
        return false;
    // Membership of the run settles the answer here; the unplaced rule below is for the other
    // courses only.
    if (AContexte.CoursUneSemaine.count(ACours) != 0)
        return !EstNonExportableLumerel(AContexte.Base, ACours);
    const bool place = cours.Etat == TypeEtatCours::Impose || cours.Etat == TypeEtatCours::Pose;
    return !place && cours.StatusExportationLumerel == TypeStatusExportationLumerel::SLM_ExporterNotation;
}

} // namespace orv
