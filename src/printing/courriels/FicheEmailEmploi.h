#pragma once
// TFicheEmailEmploi: "Imprimer/Mailer", the dialog a print dialog opens before it mails a
// printout: the kinds of recipients the printout offers (students, teachers) and the ones chosen,
// what happens for the recipients without an e-mail address (mail only, mail and print for the
// others, print everything and mail a copy), and whether the paper copies carry "A l'attention
// de ...". OK writes the choices into the e-mail options; Cancel leaves them as they were. A user
// without the print right is offered mailing alone.
//
//   TFicheEmailEmploi fiche(droits.ActivationImpressions, proprietaire);
//   fiche.Init(mail.OptionsEmailOV(), true, false);
//   if (fiche.Executer() == mrOk) ... mail with the options
//
// Threads: the user-interface thread only.

#include "printing/dialogues/SXSkinFormImpression.h"

#include <cstdint>

namespace orv {

class TOptionsEmailOV;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;

class TFicheEmailEmploi : public TSXSkinFormImpression
{
public:
    // AImpressionPermise: the connected user may print (paper copies are offered).
    explicit TFicheEmailEmploi(bool AImpressionPermise, QWidget* AProprietaire = nullptr);

    // The options outlive the dialog. The teachers' choice per class is not offered in this
    // version (AAvecSelectionProfesseurs is kept for the callers).
    void Init(TOptionsEmailOV& AOptionsEmail, bool AAvecOptionTexteImpression, bool AAvecSelectionProfesseurs);
    // Shows the dialog modally: mrOk when the choices were written, mrCancel otherwise.
    int32_t Executer();

    TSXSkinGroupBox* GroupBoxDestinataires = nullptr;
    TSXSkinCheckBox* CBEtudiants = nullptr;
    TSXSkinCheckBox* CBEnseignants = nullptr;
    TSXSkinRadioButton* RBMail = nullptr;
    TSXSkinRadioButton* RBMailSinonImprimer = nullptr;
    TSXSkinRadioButton* RBImprimerDoubleMail = nullptr;
    TSXSkinCheckBox* CBTexteImpression = nullptr;
    TSXbsSkinButton* ButtonValider = nullptr;
    TSXbsSkinButton* ButtonAnnuler = nullptr;

private:
    void Disposer();
    void ActualiserValider();
    void Valider();

    TOptionsEmailOV* FOptionsEmail = nullptr;
    bool FImpressionPermise;
    bool FAvecOptionTexteImpression = true;
    bool FAvecSelectionProfesseurs = false;
    int32_t FResultat = 0;
};

} // namespace orv
