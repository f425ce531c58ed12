#pragma once
// The printable of the calendar print: the rows of LignesImpressionCalendriers walked by the
// older-style list engine. By period, a column of labels and a column of week strips under a
// header of months and week numbers; in the detailed layouts, one column where each
// calendar's row draws the whole calendar over the page with the period drawer.
//
//   TImprimableCalendriers& imp = rapport.CreerImprimable<TImprimableCalendriers>(annee);
//   imp.Disposition = TDispositionCalendrier::ParJourAnnuel;
//   imp.Preparer(calendriers);

#include "printing/calendriers/AnneeCalendrier.h"
#include "printing/calendriers/LignesImpressionCalendriers.h"
#include "printing/listesimprimables/ImprimableOldListe.h"

#include <cstdint>
#include <vector>

namespace orv {

enum class TDispositionCalendrier : uint8_t { ParPeriode, ParJourAnnuel, ParJourMois, ParSemaineAnnuel, ParSemaineMois };

class TImprimableCalendriers : public TImprimableOldListe
{
public:
    TImprimableCalendriers(TRapport& ARapport, const TAnneeCalendrier& AAnnee);

    TDispositionCalendrier Disposition = TDispositionCalendrier::ParJourAnnuel;
    bool AvecNumeroSemaine = true;
    bool PreciserLeJour = false;
    bool AvecLegendePeriode = true;
    bool AvecPeriodeVide = false;
    bool AvecUnCalendrierParPage = false;
    // Bit n - 1 for period n.
    uint8_t FPeriodeAImprimer = 0x1F;
    TypeDomaineHebdomadaire FSemaineAImprimer;

    // The calendars to print; their rows are built when printing starts, on the lines a page.
    void Preparer(const std::vector<TCalendrierAImprimer>& ACalendriers);
    void DebuterImpression() override;
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    const std::vector<TypeImpression>& Lignes() const { return FLignes; }

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    const TCalendrierAImprimer* CalendrierCourant() const;
    const TypeImpression* LigneCourante() const;
    void DessinerColonneLibelles(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect);
    void DessinerColonneSemaines(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect);
    // The header's second and third lines: "du-au" along the first date cell, then each week's
    // first and last working days in slanted cells.
    void DessinerEnTeteDuAu(TCanevasImp& ACanvas, const TRect& ARect);
    void DessinerEnTeteDates(TCanevasImp& ACanvas, const TRect& ARect);
    // The width of one week cell of the strips (a 53rd of the second column), from a cell of
    // the first column.
    int32_t LargeurSemaine(const TRect& ACellule) const;
    void DessinerColonneCalendrier(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect);
    QString Annees() const;
    void Construire(int32_t ALignesParPage);

    const TAnneeCalendrier& FAnnee;
    std::vector<TCalendrierAImprimer> FCalendriers;
    std::vector<TypeImpression> FLignes;
    int32_t FPosition = 0;
    bool FConstruit = false;
};

} // namespace orv
