#pragma once
// TInfoColonneOVAffModule: one column of the module detail ("Matiere", "Nature", "ECTS", or a
// course type named by its ident). It draws the lines of a TAffichageDetailModule (merged cells
// of one subject over several lines, grey names of lines not common to every module, label
// lines and their indented subjects) and applies the in-place edits: the creation row opens the
// choice of subjects, a label line is renamed with the label lines right after it, credits and
// durations are changed through the subject-in-cursus service.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVAffModule>(TParametresColonneAffModule{
//       table, monde, QStringLiteral("ECTS"), 0, 50, true, apresEdition}));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TAffichageDetailModule;
struct IMondeDetailModule;
struct TypeAffichageDetailModule;

struct TParametresColonneAffModule
{
    TAffichageDetailModule& Table;
    IMondeDetailModule& Monde;
    QString Nom;
    // The course type of a typology column, 0 for the other columns.
    uint32_t Typologie = 0;
    int32_t Largeur = 0;
    bool Editable = false;
    // After an edit outside the creation row: the screen refreshes the selected lines; answers
    // whether the edit may go on to the next line.
    std::function<bool(bool AValideeParTouche)> ApresEdition;
};

class TInfoColonneOVAffModule : public TInfoColonneOVClientGraphique
{
public:
    explicit TInfoColonneOVAffModule(const TParametresColonneAffModule& AParametres);

    uint32_t Typologie() const { return FTypologie; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    bool EstLigneCreation(int32_t ARow) const;
    int32_t RangDeRangee(int32_t ARow) const;
    void RenommerLibelles(const TypeAffichageDetailModule& ALigne, int32_t ARang, int32_t ACol, int32_t ARow,
                          TypeToucheDeValidation& ATouche);
    // Each answers whether the input was validated (so the edit may go on).
    bool ModifierECTS(const TypeAffichageDetailModule& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    bool ModifierDuree(const TypeAffichageDetailModule& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);

    TAffichageDetailModule& FTable;
    IMondeDetailModule& FMonde;
    uint32_t FTypologie;
    std::function<bool(bool)> FApresEdition;
};

} // namespace orv
