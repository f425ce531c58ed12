/*
 * Draws the days of a presence calendar. DessinerJour overrides the base drawer's day step and
 * chooses the look of the cell, asking EstPresent for working days; EstPresent turns the date into
 * a week and a week-day and looks them up in the caller's table, which is held by reference.
 */
#include "screens/impression/presence/DessinCalendrierPresence.h"

#include "controls/socle/Canevas.h"
#include "domain/temps/JourOV.h"
#include "printing/listesimprimables/ImprimableOldListe.h"

namespace orv {

namespace {

constexpr TColor KGrisCalendrierPresence = 0x00808080;

} // namespace

TDessinCalendrierPresence::TDessinCalendrierPresence(const TImprimableOldListe& ABande, const TAnneeCalendrier& AAnnee,
                                                     const TypeDomaineHebdomadaire& ASemaineAImprimer, bool APortrait,
                                                     TCanevasImp& ACanvas, const TJoursDePresence& AJours,
                                                     TColor ACouleurPresence)
    : TDessinCalendrier(ABande, AAnnee, ASemaineAImprimer, APortrait, ACanvas), FJours(AJours),
      FCouleurPresence(ACouleurPresence)
{
}

bool TDessinCalendrierPresence::EstPresent(TDateTime ADate) const
{
    const int32_t semaine = FAnnee.SemaineRelative(ADate);
    const TypeJourOV jour = TJourOV::JourOVDuJourDeDate(ADate);
    // Bit n of a week-day's mask is week n: Wednesday of week 5 tests bit 5 of FJours[2]. The
    // range tests come first because they protect the shift and the array index.
    return semaine >= 1 && jour >= JourLundi && jour <= JourDimanche && ((FJours[size_t(jour - JourLundi)].Masquee() >> semaine) & 1u) != 0;
}

void TDessinCalendrierPresence::DessinerJour(const TRect& ARect, const QString& ATexte, TDateTime ADate)
{
    constexpr uint32_t centre = DT_CENTER | DT_VCENTER;
    // Tested before presence, so a holiday keeps the non-working background even when a course is
    // placed on it.
    if (!FAnnee.Ouvre(ADate) || FAnnee.Ferie(ADate)) {
        (void)FBande.ImprimerCellule(FCanvas, ARect, ATexte, centre, 15, CouleurNonOuvre(), 0, clBlack, true);
        return;
    }
    if (FAnnee.SemaineRelative(ADate) < 1)
        return;
    if (EstPresent(ADate))
        (void)FBande.ImprimerCellule(FCanvas, ARect, ATexte, centre, 15,
                                     FNoirEtBlanc ? KGrisCalendrierPresence : FCouleurPresence, fsBold, clBlack, true);
    else
        (void)FBande.ImprimerCellule(FCanvas, ARect, ATexte, centre, 15, clWhite, 0, clBlack, true);
}

} // namespace orv
