#pragma once
// TInfoColonneOVAffCursus: one column of the cursus detail ("Module", "Matiere", "Nature",
// "ECTS", or a course type named by its ident). It draws the lines of a TAffichageDetailCursus
// (merged cells of one subject over several lines, grey texts of lines not common to every
// cursus, the read-only background of module lines, label lines and their indented subjects)
// and applies the in-place edits: the creation row opens the choice of modules and subjects, a
// cursus-level label line is renamed, credits and hours are changed through the
// subject-in-cursus service.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVAffCursus>(TParametresColonneAffCursus{
//       table, liste, monde, QStringLiteral("ECTS"), 0, 75, true, apresEdition}));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TAffichageDetailCursus;
class TCanevas;
class TSXSkinListe;
struct IMondeDetailCursus;
struct TypeAffichageDetailCursus;

// The longest label text, the indent of a label's subject.
inline constexpr int32_t LongueurMaxLibelleMatiereCursus = 30;
inline constexpr int32_t RetraitMatiereAuChoix = 20;
// The grey of a line not common to every selected cursus (0x00BBGGRR).
inline constexpr int32_t CouleurLigneNonCommune = 0x00808080;

struct TParametresColonneAffCursus
{
    TAffichageDetailCursus& Table;
    TSXSkinListe& Liste;
    IMondeDetailCursus& Monde;
    QString Nom;
    // The course type of a typology column, 0 for the other columns.
    uint32_t Typologie = 0;
    int32_t Largeur = 0;
    bool Editable = false;
    // After an edit outside the creation row: the screen refreshes the selected lines; answers
    // whether the edit may go on to the next line.
    std::function<bool(bool AValideeParTouche)> ApresEdition;
};

class TInfoColonneOVAffCursus : public TInfoColonneOVClientGraphique
{
public:
    explicit TInfoColonneOVAffCursus(const TParametresColonneAffCursus& AParametres);

    uint32_t Typologie() const { return FTypologie; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    bool EstLigneCreation(int32_t ARow) const;
    int32_t RangDeRangee(int32_t ARow) const;
    // The edits; each answers whether the line changed (so the edit may go on).
    bool RenommerLibelles(const TypeAffichageDetailCursus& ALigne, int32_t ARang, int32_t ACol, int32_t ARow,
                          TypeToucheDeValidation& ATouche);
    bool ModifierECTS(const TypeAffichageDetailCursus& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    bool ModifierDuree(const TypeAffichageDetailCursus& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);

    TAffichageDetailCursus& FTable;
    IMondeDetailCursus& FMonde;
    uint32_t FTypologie;
    std::function<bool(bool)> FApresEdition;
};

} // namespace orv
