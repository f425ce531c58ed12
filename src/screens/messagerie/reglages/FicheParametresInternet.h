#pragma once
// TFicheParametresInternet: the dialog "Paramètres de connexion": the sender (name, address,
// reply address, the copies' box, hidden copies), the outgoing server (TFrameParametresMessagerie)
// with its test, and the test of the SMS gateway. "Valider" closes it once every field needed is
// filled, the settings then confirmed; "Annuler" changes nothing. The tests run on the values
// being edited, never on the stored ones. No mail-profile provider exists here: the profile
// button stays hidden.
//
//   TFicheParametresInternet fiche;
//   fiche.SetParametres(parametres);
//   if (fiche.Executer() == mrOk) parametres = fiche.GetParametres();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "mail/reglages/ParametresSmtp.h"

#include <QSize>

#include <cstdint>

class QLabel;

namespace orv {

class TCustomTraceur;
class TFrameParametresMessagerie;
class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinPuceTitre;

class TFicheParametresInternet : public TSXSkinFormArrondie
{
public:
    explicit TFicheParametresInternet(QWidget* AParent = nullptr);

    void SetParametres(const TypeParametresSmtp& AParametres);
    TypeParametresSmtp GetParametres() const;
    // The tracer of the mail test (not owned); none by default.
    void SetTraceur(TCustomTraceur* ATraceur) { FTraceur = ATraceur; }

    // Shows the dialog modally: its modal result (mrOk once validated).
    int32_t Executer();
    // The checks of the sender, then the frame's; each failure alerts and focuses its field.
    bool Verifier();
    // "Valider": closes with mrOk when the checks pass.
    bool Valider();
    void Annuler();
    // The mail test on the values shown; AAvecJournal traces it into "TestParametresSmtp.log"
    // (Ctrl and Alt held on the button), opened afterwards.
    void TesterSmtp(bool AAvecJournal);
    // The SMS gateway's connection test, its outcome told.
    void TesterSMS();

    int32_t ResultatModal() const { return FModalResult; }

    TSXSkinGroupBox* GroupBoxSmtp = nullptr;
    TSXSkinPuceTitre* PuceParametresUtilisateurs = nullptr;
    TSXbsSkinEdit* EditName = nullptr;
    TSXbsSkinEdit* EditEmail = nullptr;
    TSXbsSkinEdit* EditReplyTo = nullptr;
    TSXSkinCheckBox* CBConserverUneCopie = nullptr;
    TSXbsSkinEdit* EditAdresseDesCopies = nullptr;
    TSXSkinCheckBox* CBEnCopieCachee = nullptr;
    TSXSkinPuceTitre* PuceParametresServeurSMTP = nullptr;
    TSXbsSkinButton* BtnRecuperationProfils = nullptr;
    QWidget* PanelServeurSMTP = nullptr;
    TFrameParametresMessagerie* FrameServeur = nullptr;
    TSXbsSkinButton* BtnTesterSmtp = nullptr;
    TSXSkinGroupBox* GroupBoxSMS = nullptr;
    TSXbsSkinButton* BtnTesterSMS = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;

    // Where the mail test's log goes: the user's folder of the program.
    static QString CheminJournalTest();

protected:
    // The size its content asks for, once the fonts it is shown with are known.
    void showEvent(QShowEvent* AEvenement) override;

private:
    void Fermer(int32_t AResultat);
    // The client area takes the room its layout asks for, and the form follows it.
    void AjusterTaille();

    // The caption and the borders around the client area.
    QSize FCadre;
    bool FConfirmes = false;
    TCustomTraceur* FTraceur = nullptr;
    int32_t FModalResult = 0;
};

} // namespace orv
