#pragma once
// TFicheSelectionProgramme: the modal dialog in which the user picks the programme to associate
// with a service, or the no-programme row to remove the association. It shows the programme
// rows the programmes screen filled, its no-programme row made visible; a click on a programme
// expands or collapses it in the dialog only. A content row cannot be validated.
//
//   TFicheSelectionProgramme fiche(table, monde);
//   uint32_t programme = 0;
//   if (fiche.AfficherSelectionProgramme(programme) == mrOk) ...   // 0: no programme
//
// The dialog opens 10 rows high for a short list and grows with the list up to two thirds of
// the main window; it never gets lower than 10 rows.
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <cstdint>

namespace orv {

class TSXSkinListe;
class TSXbsSkinButton;
class TXiAffichageProgramme;
struct IMondeProgrammes;

inline constexpr int32_t NombreLignesMinSelectionProgramme = 10;

class TFicheSelectionProgramme : public TSXSkinFormArrondie
{
public:
    // ATable outlives the dialog.
    TFicheSelectionProgramme(TXiAffichageProgramme& ATable, IMondeProgrammes& AMonde, QWidget* AParent = nullptr);
    ~TFicheSelectionProgramme() override;

    // Shows the dialog modally: mrOk with the chosen programme (0 for none), or mrCancel.
    int32_t AfficherSelectionProgramme(uint32_t& ANumeroProgramme);
    // The no-programme row shown and the row count set again.
    void ActualiserListe();

    // ---- what the list and buttons run (public so that tests reach them)
    void ListeSelectionSurSelection();
    // A left click (not a double click) on a row: a programme expands or collapses here only.
    void ListeSelectionMouseUp(int32_t ARow, bool ADoubleClic);
    void BtnValiderClick();

    TSXSkinListe* ListeSelection() const { return FListeSelection; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
    int32_t HauteurMinimale() const { return FHauteurMinimale; }
    // The list's rank of a grid row (1-based), 0 for the fixed rows.
    int32_t RangDeRangee(int32_t ARow) const;

private:
    void Dimensionner(bool AOuverture);
    void Fermer(int32_t AResultat);

    TXiAffichageProgramme& FTable;
    IMondeProgrammes& FMonde;
    TSXSkinListe* FListeSelection = nullptr;
    QWidget* FPanelBoutons = nullptr;
    TSXbsSkinButton* FBtnValider = nullptr;
    TSXbsSkinButton* FBtnAnnuler = nullptr;
    uint32_t FNumeroProgramme = 0;
    int32_t FHauteurMinimale = 0;
    int32_t FModalResult = 0;
};

} // namespace orv
