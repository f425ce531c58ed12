/*
 * Loads and saves the attendance sheets' time slot, sort order, course filters and row layout,
 * using the same key constants in both directions. Loading first resets these options to fixed
 * values, then overlays the saved keys, so no earlier setting among them survives a load.
 */
#include "screens/impression/absences/OptionsFeuillePresence.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

namespace {

const QString ClePlaceDebut = QStringLiteral("PlaceDebut");
const QString ClePlaceFin = QStringLiteral("PlaceFin");
const QString CleTri = QStringLiteral("TriDesFeuilles");
const QString CleCoursDuCreneau = QStringLiteral("CoursDuCreneau");
const QString CleCoursAvecAppel = QStringLiteral("CoursAvecAppel");
const QString CleHauteurLigne = QStringLiteral("HauteurLigneEnMm");
const QString CleAvecPromos = QStringLiteral("ImprimerAvecPromos");

} // namespace

// Places in a day count from 0, so the default slot covers the whole day: with 12 places it runs
// from 0 to 11.
TOptionsFeuillePresence::TOptionsFeuillePresence(int32_t APlacesParJour)
    : FPlaceFin(APlacesParJour - 1), FPlacesParJour(APlacesParJour)
{
}

void TOptionsFeuillePresence::LireProps(const TProprietes& AProps)
{
    // These resets must come before the reads: an absent key leaves its field alone, and would
    // otherwise keep the value of a previous load.
    FPlaceDebut = 0;
    FPlaceFin = FPlacesParJour - 1;
    FTri = TypeTriFeuillePresence::tfpParPromotion;
    FCoursDuCreneau = true;
    FCoursAvecAppel = true;
    FHauteurLigneEnMm = 10;
    FAvecPromotions = false;
    LireOptionImp(AProps, ClePlaceDebut, FPlaceDebut);
    LireOptionImp(AProps, ClePlaceFin, FPlaceFin);
    // The last sort order is passed as the highest accepted ordinal; one added after it needs this
    // argument changed too.
    LireOrdinalImp(AProps, CleTri, FTri, TypeTriFeuillePresence::tfpParSalle);
    LireOptionImp(AProps, CleCoursDuCreneau, FCoursDuCreneau);
    LireOptionImp(AProps, CleCoursAvecAppel, FCoursAvecAppel);
    LireOptionImp(AProps, CleHauteurLigne, FHauteurLigneEnMm);
    LireOptionImp(AProps, CleAvecPromos, FAvecPromotions);
    TOptionsImprimableListe::LireProps(AProps);
}

void TOptionsFeuillePresence::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, ClePlaceDebut, FPlaceDebut);
    EcrireOptionImp(AProps, ClePlaceFin, FPlaceFin);
    EcrireOptionImp(AProps, CleTri, int32_t(FTri));
    EcrireOptionImp(AProps, CleCoursDuCreneau, FCoursDuCreneau);
    EcrireOptionImp(AProps, CleCoursAvecAppel, FCoursAvecAppel);
    EcrireOptionImp(AProps, CleHauteurLigne, FHauteurLigneEnMm);
    EcrireOptionImp(AProps, CleAvecPromos, FAvecPromotions);
}

} // namespace orv
