#pragma once
// The printable timetable of resources (teachers, groups, classes and their parts, rooms,
// students) over the resource grids: each grid under its title and rulers, and under a single
// grid of a page the reminder of its genre: the apprenticeship recap of a teacher (when the
// print dialog handed its figures in), the components of a grouping, the calendar periods of a
// class or a student; the holiday text of each day over its hours. The pages of one main
// resource make one document named by its unique key (the student's for student timetables), so
// that per-resource outputs (one PDF, one e-mail a resource) split there.
//
//   auto& emploi = rapport.CreerImprimable<TImprimableEmploi>(FairePossede<TRessourcesGrilles>(contexte, genre), contexte);
//   emploi.OptionsEmploi().GrilleAImprimer = ...;
//
// Threads: the user-interface thread only.

#include "printing/grillesimprimees/ImprimableGrilleOV.h"

namespace orv {

class TOptionsImprimableEmploi;
class TRessourcesGrilles;

class TImprimableEmploi : public TImprimableGrilleOV
{
public:
    // With timetable options made from the open base's time grid.
    TImprimableEmploi(TRapport& ARapport, Possede<TRessourcesGrilles> ASources, TContexteGrillesImp& AContexte);

    TOptionsImprimableEmploi& OptionsEmploi() const;
    TRessourcesGrilles& RessourcesGrilles() const;

    void ImprimerTitreGrille(TBlocImpression& ABloc) override;
    // The holiday text of each run of hours of one day, over the cells of that run.
    void DessinerJoursFeries(bool AHorairesEnLigne, TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles) override;
    // The reminder's height and columns by the grids' genre (0 for none).
    void TailleInfosSousBloc(TBlocImpression& ABloc, int32_t& AHauteur, int32_t& ANbColonnes) override;
    void ImprimerInfosSousBloc(TBlocImpression& ABloc) override;
    // Page 1, and every page whose main resource differs from the previous page's, starts a
    // document named by the resource's unique key.
    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override;
    // Also the slices font's sizes take the hours font's.
    void PropagerPoliceImprimable() override;

    // The lines of the reminder under the current grid, cut to fit AWidth; empty for none.
    QStringList LignesRappel(TCanevasImp& ACanvas, int32_t ALargeur) const;
    // A teacher's recap is asked for, the apprenticeship-centre mode is on and the figures were
    // handed in.
    bool AvecRecapitulatif() const;

private:
    // The recap table of the current teacher: the printed weeks, the headings, the totals over
    // the printed weeks and, when asked, from week 1.
    void ImprimerRecapitulatif(TBlocImpression& ABloc);
};

} // namespace orv
