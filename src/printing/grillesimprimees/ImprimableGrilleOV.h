#pragma once
// The program's printable grid, over the engine's: a heading line repeated at the top of every
// page, the three rulers that show the printed weeks under a grid's title (week numbers,
// months, week dates), the marks of unavailabilities ("-") and wishes ("+") in the cells, and
// the rule that spreads the printable's font over the other fonts of a printout. The printable
// timetable, planning and occupation grid derive from it and print the grid titles.
//
//   class TImprimableEmploi : public TImprimableGrilleOV { ... ImprimerTitreGrille ... };
//   emploi.SetEntete(QStringLiteral("Emplois du temps 2026-2027"));
//
// Threads: the user-interface thread only.

#include "printing/grille/ImprimableGrille.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class TContexteGrillesImp;
class TOptionsImprimableGrilleOV;

class TImprimableGrilleOV : public TImprimableGrille
{
public:
    // AContexte (the open base of the job) outlives the printable.
    TImprimableGrilleOV(TRapport& ARapport, Possede<TSourcesGrilles> ASourcesGrilles, TContexteGrillesImp& AContexte);
    ~TImprimableGrilleOV() override;

    const QString& Entete() const { return FEntete; }
    void SetEntete(const QString& AEntete) { FEntete = AEntete; }
    TOptionsImprimableGrilleOV& OptionsGrilleOV() const;
    TContexteGrillesImp& Contexte() const { return FContexte; }

    // The heading of every page: the heading text when it is not blank, else none.
    void DonnerLignesEnTete(QStringList& ALignes) override;
    // The marks of the matrix's cells, before the grid lines only.
    void DessinerDisponibilites(bool AHorairesEnLigne, bool ADessinerAvantQuadrillage, TCoordsUtilesGrille& ACoordsUtiles,
                                TMatriceDisponibilites* AMatriceDispos, TBlocImpression& ABloc) override;
    // The printable font's name over the title, comment, footer, hours and slices fonts; the
    // hours one size smaller above 9 points, 8 at 9, unchanged below; the hours' minimum at
    // most 6.
    virtual void PropagerPoliceImprimable();

    // The rulers of the active weeks at the block's reference line, which they move down;
    // nothing when the active weeks hold one week or none. Weeks 1 to 52 only.
    void DessinerRegletteSemaines(TBlocImpression& ABloc);
    void DessinerRegletteMois(TBlocImpression& ABloc);
    void DessinerRegletteDates(TBlocImpression& ABloc);

    // A holiday text over the rectangle: bold, silver, rising at 45 degrees, as large as fits
    // (from 200 points down); repeated down the rectangle when AEnBas, across it when AEnTravers,
    // as often as the text's width and a quarter more leave room.
    void EcrireTexteFerie(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, bool AEnBas,
                          bool AEnTravers) const;
    // The runs of consecutive hours of one day of the slice: first and last hour of each.
    static std::vector<std::pair<int32_t, int32_t>> PlagesJours(TCoordsUtilesGrille& ACoords, TypeTrancheImp ATranche);

    // How many marks go into a cell of that length along the marks, and the step between them:
    // at most 30, the step half the length when fewer than 3 fit.
    static void PasDesMarques(int32_t ALongueur, int32_t AEspaceMarque, int32_t ALongueurMin, int32_t& ANombre,
                              int32_t& APas);

protected:
    // The grid's title on one line, asked of the grid sources with fewer words while it is at
    // least as wide as the line (never past the abbreviated form, then fitted down to the title
    // font's minimum), the rulers the title options ask for, and the title margin.
    // AAvecLimiteDomaineDiscontinu is handed to the sources' title.
    void ImprimerTitreEtReglettes(TBlocImpression& ABloc, bool AAvecLimiteDomaineDiscontinu);
    // Fills the cell with the mark, across when the hours run along the lines, else down.
    void DessinerMarquesDispo(TCanevasImp& ACanvas, const TRect& ARect, bool AHorairesEnLigne, const QString& AMarque);

private:
    // Whether the active weeks make a ruler worth drawing.
    bool AvecReglette() const;

    QString FEntete;
    TContexteGrillesImp& FContexte;
};

} // namespace orv
