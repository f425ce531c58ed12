#pragma once
// One calendar of the school year drawn in a rectangle of a printed page, in one of four
// layouts: by day in one annual table (a column a month, a row a day of the month), by day in
// one table a month, by week in one annual table (a row a week, a column a weekday) and by week
// in one table a month (a row a week of the month). The drawer decides the geometry, the texts
// and which days are shown; a day (or a run of days) whose week is printed is painted by the
// subclass, another gets an empty framed cell. Every cell goes through the printable's cell
// drawing, so that black-and-white printing holds.
//
//   TDessinCalendrierPeriode d(bande, annee, semaines, periodes, libelles, couleurs, true, canvas);
//   d.DessinerCalendrierParJourAnnuel(rect, true, false, true);

#include "data/sql/Couleur.h"
#include "printing/calendriers/AnneeCalendrier.h"
#include "printing/plateforme/Rect.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

class TCanevasImp;
class TImprimableOldListe;

class TDessinCalendrier
{
public:
    TDessinCalendrier(const TImprimableOldListe& ABande, const TAnneeCalendrier& AAnnee,
                      const TypeDomaineHebdomadaire& ASemaineAImprimer, bool APortrait, TCanevasImp& ACanvas);
    virtual ~TDessinCalendrier() = default;
    TDessinCalendrier(const TDessinCalendrier&) = delete;
    TDessinCalendrier& operator=(const TDessinCalendrier&) = delete;

    void DessinerCalendrierParJourAnnuel(const TRect& ARect, bool AAvecNumeroSemaine, bool APreciserLeJour,
                                         bool AAvecLegende);
    // By day, one table a month.
    void DessinerCalendrier(const TRect& ARect, bool AAvecNumeroSemaine, bool AAvecLegende);
    void DessinerCalendrierParSemaineAnnuel(const TRect& ARect, bool AAvecNumeroSemaine, bool APreciserLeJour,
                                            bool AAvecLegende);
    void DessinerCalendrierParSemaineMois(const TRect& ARect, bool AAvecNumeroSemaine, bool AAvecLegende);

    // The non-working background: silver in black and white, the button face otherwise.
    TColor CouleurNonOuvre() const;

protected:
    // Legend rows reserved at the bottom of the rectangle.
    virtual int32_t NombreLignesLegende() const { return 0; }
    virtual void DessinerLegende(const TRect& ARect) { (void)ARect; }
    // A shown day cell.
    virtual void DessinerJour(const TRect& ARect, const QString& ATexte, TDateTime ADate) = 0;
    // A shown cell standing for the days AFin back to ADebut.
    virtual void DessinerPeriodeJours(const TRect& ARect, const QString& ATexte, TDateTime AFin, TDateTime ADebut)
    {
        (void)ARect, (void)ATexte, (void)AFin, (void)ADebut;
    }

    // The date's relative week is printed (and the date lies in the year).
    bool EstImprime(TDateTime ADate) const;
    void Encadrer(const TRect& ARect, uint8_t ACadre = 15) const;

    const TImprimableOldListe& FBande;
    const TAnneeCalendrier& FAnnee;
    TCanevasImp& FCanvas;
    bool FPortrait;
    TypeDomaineHebdomadaire FSemaineAImprimer;
    bool FAvecNumeroSemaine = false;
    bool FAvecLegende = false;
    bool FNoirEtBlanc;
    bool FPreciserLeJour = false;

private:
    void Legende(const TRect& ARect, int32_t AHauteurLigne);
    void GrilleMois(const TRect& ARect, bool AParSemaine);
    void DessinerMois(const TRect& ARect, uint32_t ARang);
    void DessinerNumerosSemaine(const TRect& ARect, TDateTime ALundi);
    void DessinerJoursMois(const TRect& ARect, uint32_t ARang, TDateTime ALundi);
    void ImprimerDetailMoisParSemaineMois(const TRect& ARect, uint32_t ARang);
    void Titre(const TRect& ARect, const QString& ATexte) const;
    void TitreMois(const TRect& ARect, int AMois) const;
};

// The long (or short) name of a month, first letter in capitals.
QString NomMoisCalendrier(int AMois, bool ALong);
// The name of a weekday (1 Monday … 7 Sunday), long ("lundi") or short ("lun.").
QString NomJourCalendrier(int AJour, bool ALong);

} // namespace orv
