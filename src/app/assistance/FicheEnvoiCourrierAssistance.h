#pragma once
// The dialog of the support mail: the problem's description, the sender, his telephone (five
// or six pairs of digits, direct line or switchboard), his establishment, a contact at the
// support service, the recipient's address, and the base to attach. "Envoyer" closes it only
// when the required fields (marked "*") are filled and the base named exists.
//
//   TFicheEnvoiCourrierAssistance fiche;
//   fiche.Init(&courrier, false);
//   if (fiche.Executer()) ...   // the fields are in the mail object
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

class QLabel;

namespace orv {

class TCourrierAssistance;
class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXbsSkinMaskEdit;
class TSXSkinCheckBox;
class TSXSkinMemo;
class TSXSkinRadioButton;

class TFicheEnvoiCourrierAssistance : public TSXSkinFormArrondie
{
public:
    explicit TFicheEnvoiCourrierAssistance(QWidget* AParent = nullptr);

    // AChoixBaseInterdit hides the choice of the base.
    void Init(TCourrierAssistance* ACourrierAssistance, bool AChoixBaseInterdit);
    // Shows the dialog modally; true when closed with "Envoyer".
    bool Executer();

    // Handlers, public for the tests that drive the dialog.
    void FormShow();
    void EditTelephoneExit();
    void EditNomFichierExit();
    void MemoDescriptionExit();
    void BtnParcourirClick();
    // Closing with "Envoyer": true when the mail may go (the dialog then closes).
    bool Valider();
    void Annuler();

    TSXSkinMemo* MemoDescription = nullptr;
    TSXbsSkinEdit* EditNomExpediteur = nullptr;
    QLabel* LabelNomExpediteur = nullptr;
    TSXbsSkinMaskEdit* EditTelephone = nullptr;
    TSXSkinRadioButton* RBDirect = nullptr;
    TSXSkinRadioButton* RBStandard = nullptr;
    TSXbsSkinEdit* EditNomEtablissement = nullptr;
    TSXbsSkinEdit* EditContact = nullptr;
    TSXbsSkinEdit* EditEmailDest = nullptr;
    TSXbsSkinEdit* EditNomFichier = nullptr;
    TSXbsSkinButton* BtnParcourir = nullptr;
    TSXSkinCheckBox* CBAvecBase = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;

    // The telephone field's input mask.
    static const QString MasqueTelephone;
    // The longest text of the one-line fields.
    static constexpr int LongueurMaxChamp = 200;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void ActualiserCaseBase();

    TCourrierAssistance* FCourrier = nullptr;
    bool FChoixBaseInterdit = false;
    bool FValide = false;
    bool FRemplissage = false;
};

} // namespace orv
