/*
 * Builds the title lists of the day-by-time grids. The two builders of day titles share
 * TitreDuJour, which chooses between date and name; the builder of hour titles reads the label
 * functions of the time record. Each builder clears the list it is given, so a caller may reuse
 * one list.
 */
#include "screens/planning/jourshoraires/TitresGrilleZoom.h"

#include "screens/planning/jourshoraires/TempsJoursHoraires.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace {

QString TitreDuJour(const TTempsJoursHoraires& ATemps, const TypeDomaine& ASemaines, const QString& AFormat,
                    TypeJourOV AJour)
{
    if (ASemaines.NombreSemaines() == 1) {
        const TDateTime date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, int32_t(ASemaines.PremiereSemaine()),
                                                                        ATemps.PremiereDate);
        return FormatDateTime(AFormat, date, FormatSettingsFrancais());
    }
    return TJourOV::JourToStr(AJour, true, false, true);
}

} // namespace

void RemplirTitresJours(const TTempsJoursHoraires& ATemps, const TypeDomaine& ASemaines, const QString& AFormat,
                        QStringList& ATitres, TypeEnsembleJoursOV AJours)
{
    ATitres.clear();
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        if (AJours.Contient(j) && ATemps.JoursOuvres.EstUnJourOuvre(j))
            ATitres.append(TitreDuJour(ATemps, ASemaines, AFormat, j));
}

void RemplirTitresHoraires(const TTempsJoursHoraires& ATemps, uint32_t ANombrePlaces, QStringList& ATitres,
                           std::vector<std::optional<TInfosLibelleHoraire>>* AInfos)
{
    ATitres.clear();
    if (AInfos)
        AInfos->clear();
    // A record without label functions shows nothing: every title is then empty, and no unset
    // function is called.
    const auto visible = [&](TypePositionPlage APosition, uint32_t APlace) {
        return ATemps.VisibleEcran && ATemps.VisibleEcran(APosition, APlace);
    };
    const auto libelle = [&](TypePositionPlage APosition, uint32_t APlace) {
        return ATemps.LibelleHeure ? ATemps.LibelleHeure(APosition, APlace) : QString();
    };
    // Adds to both lists together, so that entry i of AInfos describes entry i of ATitres.
    const auto ajouter = [&](bool AMontre, TypePositionPlage APosition, uint32_t APlace) {
        ATitres.append(AMontre ? libelle(APosition, APlace) : QString());
        if (AInfos)
            AInfos->push_back(AMontre ? std::optional<TInfosLibelleHoraire>(TInfosLibelleHoraire(APosition, APlace))
                                      : std::nullopt);
    };
    for (uint32_t p = 0; p < ANombrePlaces; ++p)
        ajouter(visible(TypePositionPlage::H_Debut, p), TypePositionPlage::H_Debut, p);
    // Leaves before the subtraction below, which would wrap around for an unsigned 0; the single
    // boundary gets an empty title.
    if (ANombrePlaces == 0) {
        ajouter(false, TypePositionPlage::H_Fin, 0);
        return;
    }
    // The boundary after the last place shows when either label of it is on screen.
    const uint32_t der = ANombrePlaces - 1;
    // With 8 places, this ninth title shows when the end of place 7 or the start of place 8 is
    // visible, but its text is the end label of place 7.
    ajouter(visible(TypePositionPlage::H_Fin, der) || visible(TypePositionPlage::H_Debut, ANombrePlaces),
            TypePositionPlage::H_Fin, der);
}

void RemplirTitresPlaces(const TTempsJoursHoraires& ATemps, uint32_t ANombreColonnes, const TypeDomaine& ASemaines,
                         const QString& AFormat, QStringList& ATitres, TypeJourOV APremierJourPlanning)
{
    ATitres.clear();
    // With 20 places a day the middle is 10: columns 10, 30 and 50 carry the titles of the first,
    // second and third day.
    const uint32_t milieu = ATemps.PlacesParJour / 2;
    for (uint32_t i = 0; i < ANombreColonnes; ++i) {
        if (ATemps.PlacesParJour == 0 || i % ATemps.PlacesParJour != milieu) {
            ATitres.append(QString());
            continue;
        }
        ATitres.append(TitreDuJour(ATemps, ASemaines, AFormat, ATemps.JourDePlace(i, APremierJourPlanning)));
    }
}

} // namespace orv
