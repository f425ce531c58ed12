#pragma once
// TInfoColonneOVAffProgramme: one column of the programme rows, on the programmes screen and in
// the programme choice dialog. It draws the titles and cells of the rows of a
// TXiAffichageProgramme (the expand button, names, descriptions, numbers of lessons, lesson
// numbers, attached documents) and applies the in-place edits of the screen: names (and the
// creation of a programme for each selected teacher on the creation row), descriptions,
// numbers of lessons, and the attached-documents dialog of a content, also in consultation.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVAffProgramme>(TParametresColonneAffProgramme{
//       table, liste, monde, false, QStringLiteral("Libelle"), 90, QString()}));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <QString>

#include <cstdint>

namespace orv {

class TCanevas;
class TSXSkinListe;
class TXiAffichageProgramme;
struct IMondeProgrammes;
struct TypeAffichageProgramme;

// Longest texts of the inputs, bounds of the number of lessons and of contents made at once.
inline constexpr int32_t LongueurMaxNomProgramme = 40;
inline constexpr int32_t LongueurMaxDescriptionContenu = 80;
inline constexpr int32_t NbSeanceMinContenu = 1;
inline constexpr int32_t NbSeanceMaxContenu = 999;
inline constexpr int32_t NombreContenusCreesParDefaut = 5;
inline constexpr int32_t NombreMaxContenusCrees = 99;
// The grey of the services text of a programme row (0x00BBGGRR).
inline constexpr int32_t CouleurTexteServicesProgramme = 0x00808080;

struct TParametresColonneAffProgramme
{
    TXiAffichageProgramme& Table;
    TSXSkinListe& Liste;
    IMondeProgrammes& Monde;
    // The column belongs to the programme choice dialog.
    bool EstSurSelection = false;
    QString Nom;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
};

class TInfoColonneOVAffProgramme : public TInfoColonneOVClientGraphique
{
public:
    explicit TInfoColonneOVAffProgramme(const TParametresColonneAffProgramme& AParametres);

    // The name being typed on the creation row.
    const QString& NomSaisi() const { return FNomSaisi; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    bool EstLigneCreation(int32_t ARow) const;
    const TypeAffichageProgramme* LigneDeRangee(int32_t ARow) const;
    // The input of the name column; true when editing goes on to the next row.
    bool EditerLibelle(const TypeAffichageProgramme* ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    bool CreerProgrammes(const QString& ANom);
    void Refuser();

    TXiAffichageProgramme& FTable;
    TSXSkinListe& FListe;
    IMondeProgrammes& FMonde;
    bool FEstSurSelection;
    QString FNomSaisi;
};

} // namespace orv
