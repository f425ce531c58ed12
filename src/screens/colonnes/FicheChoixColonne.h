#pragma once
// The column-choice dialog: a transfer control whose left list holds the available columns (by
// position) and whose right list the displayed ones (by rank, with up and down arrows), the
// default-widths button, "Valider" and "Annuler". It edits its own copy of the caller's columns;
// ChoisirColonnesListe (ChoixColonnesListe.h) copies them back on validation.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <cstdint>
#include <memory>

namespace orv {

class TAffichageChoixColonne;
class TColonnes;
class TSXSkinTransfert;
class TSXbsSkinButton;

// A drawn column of one of the dialog's two lists: "1" shows the short title, "2" the long one,
// grey for a column the screen hides; the title spans the list.
class TInfoColonneChoixColonne : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneChoixColonne(const QString& ANom, int32_t ALargeur, TAffichageChoixColonne* ATable,
                             const QString& ANomTitre);

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

    // The text line ARow (from 1) shows in this column.
    QString TexteLigne(int32_t ARow) const;

    // The title's width: 0 over the column's own cell, more across the following columns too,
    // below 0 no title (a column the first one's title covers).
    int32_t LargeurTitre = 0;

private:
    TAffichageChoixColonne* FTableAffichage;
    QString FNomTitre;
};

class TFicheChoixColonne : public TSXSkinFormArrondie
{
public:
    explicit TFicheChoixColonne(QWidget* AParent = nullptr);
    ~TFicheChoixColonne() override;

    // Takes a copy of AColonnes, builds the two lists' columns and rows, and shows the
    // default-widths button only when AAvecLargeursParDefaut.
    void Preparer(const TColonnes& AColonnes, bool AAvecNomCourt, bool AAvecLargeursParDefaut);
    // Shows the dialog modally: its modal result (mrOk when validated).
    int32_t Executer();

    // Both tables and both lists of the transfer control filled again from the columns.
    void RemplirListes();
    // The transfer control's lists changed: every column shown exactly when it is in the
    // destination list, then the lists filled again.
    void ListeChange();
    // Two neighbours of the displayed list exchanged: their ranks too.
    void PermuterRangs(uint32_t ANumero1, uint32_t ANumero2);
    void LargeursParDefautClick();

    const TColonnes& Colonnes() const { return *FListeColonnes; }
    bool ReinitialiserLargeurs() const { return FReinitialiserLargeurs; }
    int32_t ResultatModal() const { return FModalResult; }

    TAffichageChoixColonne& TableOrigine() const { return *FTableAffichageOrigine; }
    TAffichageChoixColonne& TableDestinataire() const { return *FTableAffichageDestinataire; }

    TSXSkinTransfert* OzMSelectionColonnes = nullptr;
    TSXbsSkinButton* LargeursParDefaut = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

private:
    void InitialiserColonnesTransfert();
    void Fermer(int32_t AResultat);

    Possede<TColonnes> FListeColonnes;
    bool FAvecNomCourt = false;
    bool FReinitialiserLargeurs = false;
    Possede<TAffichageChoixColonne> FTableAffichageOrigine;
    Possede<TAffichageChoixColonne> FTableAffichageDestinataire;
    int32_t FModalResult = 0;
};

} // namespace orv
