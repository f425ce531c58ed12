#pragma once
// The choice of a change of assignment at a date D: the students enter on D, or leave on the day
// before. The caller sets FDateChangement, shows it and, when it ended by one of the two buttons,
// reads FFaireEntrer; its close box and Escape answer Cancel and the caller records nothing.
//
//   TFicheChoixChangementAffectation fiche;
//   fiche.FDateChangement = date;
//   if (fiche.Executer()) marque = fiche.FFaireEntrer ? Entree : Sortie;
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/DateTime.h"

#include <QSize>

class QLabel;

namespace orv {

class TSXbsSkinButton;

struct TypeDispositionChoixChangement
{
    int Marge = 8;
    int HauteurLabel = 20;
    QSize Bouton{125, 30};
    int EcartBoutons = 4;
    QSize BoutonAnnuler{75, 25};
};

class TFicheChoixChangementAffectation : public TSXSkinFormArrondie
{
public:
    explicit TFicheChoixChangementAffectation(QWidget* AParent = nullptr);
    ~TFicheChoixChangementAffectation() override;

    // True for an entry on D, false for a leaving on the day before.
    bool FFaireEntrer = true;
    // D, set before the dialog shows.
    TDateTime FDateChangement;

    // Shows the dialog modally (the buttons' texts from FDateChangement); true when one of the
    // two choices ended it.
    bool Executer();
    // The buttons' texts from FDateChangement, the narrower widened to the wider.
    void PreparerBoutons();

    QLabel* LabelChangementAFaire() const { return FLabel; }
    TSXbsSkinButton* BtnEntree() const { return FBtnEntree; }
    TSXbsSkinButton* BtnSortie() const { return FBtnSortie; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

private:
    void Fermer(bool AChoisi, bool AEntrer);
    void Disposer();

    QLabel* FLabel;
    QWidget* FPanelBoutons;
    TSXbsSkinButton* FBtnEntree;
    TSXbsSkinButton* FBtnSortie;
    QWidget* FPanelBoutonAnnuler;
    TSXbsSkinButton* FBtnAnnuler;
    bool FChoisi = false;
};

} // namespace orv
