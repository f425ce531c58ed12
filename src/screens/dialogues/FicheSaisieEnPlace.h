#pragma once
// TFicheSaisieEnPlace: a value typed in place, captioned "Affecter". The value panel opens its
// in-place editor as soon as the dialog shows and again at each click; "Annuler" and "Valider"
// stand at the right under the rows the dialog lays out. A dialog writes its value into the panel
// (AfficherValeur) and edits it (SaisirValeur). Escape cancels it.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"

#include <QSize>

class QLabel;
class QVBoxLayout;

namespace orv {

class TPanelSaisieValeur;
class TSXbsSkinButton;

class TFicheSaisieEnPlace : public TFicheValidee
{
public:
    TPanelSaisieValeur* PanelSaisie = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;

protected:
    TFicheSaisieEnPlace(QWidget* AParent, const QString& ATitre);

    // The value panel, right-aligned; the dialog places it (AjouterLigne or its own layout).
    TPanelSaisieValeur* FairePanelSaisie(const QString& ANom);
    // The label at the left and the value panel at the right of one row.
    void AjouterLigne(QLabel* ALibelle);
    // "Annuler" and "Valider" under the rows, of that size (an invalid one: the button's own 75 x 26).
    void AjouterBoutons(QSize ATailleBoutons = {});
    QVBoxLayout* Colonne() const { return FColonne; }

    // Writes the value into the panel.
    virtual void AfficherValeur() = 0;
    // The panel's in-place editor, on its click.
    virtual void SaisirValeur() = 0;

    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    QVBoxLayout* FColonne = nullptr;
};

} // namespace orv
