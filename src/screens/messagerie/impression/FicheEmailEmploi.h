#pragma once
// TFicheEmailEmploi: "Imprimer/Mailer", the dialog a print dialog opens (through
// IDialogueEmailImp) before it mails a printout: the kinds of recipients the printout offers and
// the ones chosen, from left to right room managers, students, legal guardians, teachers and
// other addresses (a single kind offered hides the row); what happens for the recipients without
// an e-mail address (mail only, mail and print for the others, print everything and mail a
// copy), and whether the paper copies carry "A l'attention de ...". OK writes the choices into
// the e-mail options; Cancel leaves them as they were. A user without the print right is offered
// mailing alone. For classes it counts the teachers chosen per class among their teaching teams
// ("aucun", "Tous" or "(k/n)"): with none chosen, teachers cannot be mailed; the button beside
// the count opens their choice per class (TFicheEmailSelecProfesseur), after which the count and
// "Valider" are recomputed.
//
//   TFicheEmailEmploi fiche(droits.ActivationImpressions, proprietaire);
//   fiche.Init(mail.OptionsEmailOV(), true, false);
//   if (fiche.Executer() == mrOk) ... mail with the options
//
// Threads: the user-interface thread only.

#include "screens/messagerie/impression/ChoixProfesseursEmail.h"
#include "printing/dialogues/SXSkinFormImpression.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QLabel;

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

    // The options outlive the dialog. With AAvecSelectionProfesseurs the teachers that may be
    // chosen are the options' chosen teachers per class as they stand (the caller fills them with
    // each printed class's teaching team first).
    void Init(TOptionsEmailOV& AOptionsEmail, bool AAvecOptionTexteImpression, bool AAvecSelectionProfesseurs);
    // How the teacher choice names and orders the classes and teachers (their numbers without).
    void SetDescriptionsRessources(TDescriptionsRessourcesEmail ADescriptions) { FDescriptions = std::move(ADescriptions); }
    // The teacher choice per class, shown modally; the count and "Valider" follow it.
    void ChoisirProfesseurs();
    // Edits the other addresses of the options (the dialog of the other recipients); unset, the
    // others' button does nothing.
    std::function<void(TOptionsEmailOV&)> SaisirAutresAdresses;
    // The others' button: the addresses edited, then the others' box enabled and ticked when one
    // is typed, disabled otherwise.
    void ChoisirAutres();
    // Shows the dialog modally: mrOk when the choices were written, mrCancel otherwise.
    int32_t Executer();

    TSXSkinGroupBox* GroupBoxDestinataires = nullptr;
    // "Destinataires :" before the kinds.
    QLabel* LabelDestinataires = nullptr;
    TSXSkinCheckBox* CBResponsablesSalle = nullptr;
    TSXSkinCheckBox* CBEtudiants = nullptr;
    TSXSkinCheckBox* CBResponsablesLegaux = nullptr;
    TSXSkinCheckBox* CBEnseignants = nullptr;
    // The count of the teachers chosen, beside the teachers' box (with the teacher choice only).
    QLabel* LabelNombreProfesseurs = nullptr;
    // Opens the teacher choice (with the teacher choice only).
    TSXbsSkinButton* ButtonProfesseurs = nullptr;
    // The other addresses (when the printout offers them): their box, their button and "aucun"
    // while none is typed.
    TSXSkinCheckBox* CBAutres = nullptr;
    TSXbsSkinButton* ButtonAutres = nullptr;
    QLabel* LabelAucunAutre = nullptr;
    TSXSkinRadioButton* RBMail = nullptr;
    TSXSkinRadioButton* RBMailSinonImprimer = nullptr;
    TSXSkinRadioButton* RBImprimerDoubleMail = nullptr;
    TSXSkinCheckBox* CBTexteImpression = nullptr;
    TSXbsSkinButton* ButtonValider = nullptr;
    TSXbsSkinButton* ButtonAnnuler = nullptr;

private:
    // The box of a kind (null for none).
    TSXSkinCheckBox* Case(uint8_t AGenre) const;
    bool Offert(uint8_t AGenre) const;
    void Disposer();
    void ActualiserValider();
    void ActualiserNombreProfesseurs();
    void Valider();

    TOptionsEmailOV* FOptionsEmail = nullptr;
    bool FImpressionPermise;
    bool FAvecOptionTexteImpression = true;
    bool FAvecSelectionProfesseurs = false;
    // Per class, the teachers that may be chosen.
    std::map<uint32_t, std::vector<uint32_t>> FTabRelationsProfesseursDispo;
    TDescriptionsRessourcesEmail FDescriptions;
    int32_t FResultat = 0;
};

} // namespace orv
