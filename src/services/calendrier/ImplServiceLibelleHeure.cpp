/*
 * Sets the hour labels of the day's places and their visibility by forwarding to the label block
 * of the service's base. The block is looked up again for each value written, so a missing base or
 * block is refused at the first write. The array forms check the lengths, then write place by
 * place through the single forms; the visibility ones first split their flags into starts and
 * ends.
 */
#include "services/calendrier/ImplServiceLibelleHeure.h"

#include "services/base/ResultatsBaseOV.h"

#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <algorithm>

namespace orv {

namespace {

// Only a shorter array is refused. Surplus entries are accepted and ignored, since the loops run
// over the places.
void VerifierTaille(size_t ATaille, size_t ANombrePlaces)
{
    if (ATaille < ANombrePlaces)
        throw EArgumentException(QStringLiteral("Tableau plus court que les places (%1 pour %2)")
                                     .arg(ATaille)
                                     .arg(ANombrePlaces));
}

} // namespace

void TServiceLibelleHeure::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceLibelleHeure::IID);
}

TParametresLibelleHeure* TServiceLibelleHeure::Libelles() const
{
    TParametresLibelleHeure* l = FBaseXiOV ? FBaseXiOV->LibelleHeure() : nullptr;
    if (!l)
        IPtr<IResultat>(CreerPartage<TResultatBaseContexteIncorrect>())->DeclencherException();
    // Not null here: a missing base or a missing block has raised the exception above.
    return l;
}

void TServiceLibelleHeure::ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const QString& AHoraire)
{
    Libelles()->SetLibelleHeure(APosition, APlace, AHoraire);
}

void TServiceLibelleHeure::ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible)
{
    ModifierVisible(false, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible)
{
    ModifierVisible(true, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisible(bool AImpression, TypePositionPlage APosition, uint32_t APlace,
                                           bool AVisible)
{
    if (AImpression)
        Libelles()->SetVisibleImpression(APosition, APlace, AVisible);
    else
        Libelles()->SetVisibleEcran(APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierTableauHoraire(const std::vector<uint32_t>& APlaces,
                                                  const QStringList& AHorairesDebut, const QStringList& AHorairesFin)
{
    VerifierTaille(size_t(AHorairesDebut.size()), APlaces.size());
    VerifierTaille(size_t(AHorairesFin.size()), APlaces.size());
    // With no places the loop does not run, so the base is not looked up and its absence goes
    // unreported.
    for (size_t i = 0; i < APlaces.size(); ++i) {
        ModifierHoraire(TypePositionPlage::H_Debut, APlaces[i], AHorairesDebut[qsizetype(i)]);
        ModifierHoraire(TypePositionPlage::H_Fin, APlaces[i], AHorairesFin[qsizetype(i)]);
    }
}

void TServiceLibelleHeure::ModifierTableauVisibleEcran(const std::vector<uint32_t>& APlaces,
                                                       const std::vector<bool>& AVisibles)
{
    VerifierTaille(AVisibles.size(), 2 * APlaces.size());
    // For three places, flags 0 to 2 are the starts and flags 3 to 5 the ends. Anything beyond
    // goes into the second half, where it is not read. The size check must come before this, or
    // the middle could lie past the end of the array.
    const auto milieu = AVisibles.begin() + std::ptrdiff_t(APlaces.size());
    ModifierTableauVisible(false, APlaces, {AVisibles.begin(), milieu}, {milieu, AVisibles.end()});
}

void TServiceLibelleHeure::ModifierTableauVisibleImpression(const std::vector<uint32_t>& APlaces,
                                                            const std::vector<bool>& AVisibles)
{
    VerifierTaille(AVisibles.size(), 2 * APlaces.size());
    // Same layout as for the screen: starts up to this point, ends from it.
    const auto milieu = AVisibles.begin() + std::ptrdiff_t(APlaces.size());
    ModifierTableauVisible(true, APlaces, {AVisibles.begin(), milieu}, {milieu, AVisibles.end()});
}

// A place's end shows when the next place's start shows: the end flag of place P[i] - 1 follows
// the start being set at P[i]. When the places begin at place 0, the end flags are given one
// place behind the starts (VF[i - 1]); otherwise at the same index (VF[i]).
void TServiceLibelleHeure::ModifierTableauVisible(bool AImpression, const std::vector<uint32_t>& APlaces,
                                                  const std::vector<bool>& AVisiblesDebut,
                                                  const std::vector<bool>& AVisiblesFin)
{
    VerifierTaille(AVisiblesDebut.size(), APlaces.size());
    VerifierTaille(AVisiblesFin.size(), APlaces.size());
    // Place 0 counts at whatever rank it stands in the list, not just the first.
    const bool avecPlaceZero = std::find(APlaces.begin(), APlaces.end(), 0u) != APlaces.end();
    const TParametresTemps* temps = FBaseXiOV ? FBaseXiOV->ParametresTemps() : nullptr;
    // Without time parameters this is -1, which no place equals, so no place is treated as the
    // last. The signed 64-bit type keeps that true for the highest 32-bit place number.
    const int64_t derniere = temps ? int64_t(temps->PlacesParJour()) - 1 : -1;
    for (size_t i = 0; i < APlaces.size(); ++i) {
        ModifierVisible(AImpression, TypePositionPlage::H_Debut, APlaces[i], AVisiblesDebut[i]);
        // With four places a day and places 0 to 3, rank 1 sets the end of place 0 from flag 0 and
        // rank 2 the end of place 1 from flag 1; rank 3 is the last place, so the end of place 2
        // is left alone. With places 1 and 2, rank 1 sets the end of place 1 from flag 1. The test
        // for at least 1 keeps a place 0 listed later from wrapping round when 1 is subtracted.
        if (i >= 1 && int64_t(APlaces[i]) != derniere && APlaces[i] >= 1)
            ModifierVisible(AImpression, TypePositionPlage::H_Fin, APlaces[i] - 1,
                            avecPlaceZero ? AVisiblesFin[i - 1] : AVisiblesFin[i]);
    }
}

} // namespace orv
