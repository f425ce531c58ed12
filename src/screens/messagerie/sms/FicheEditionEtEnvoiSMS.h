#pragma once
// TFicheEditionEtEnvoiSMS: the dialog through which a mail merge leaves as SMS. On the left the
// SMS templates grouped by recipient kind and category (the title rows cannot be selected); on
// the right the selected template's text to edit, its merge tags inserted from the "Insérer"
// button and the 160-character notice; with the right to edit templates, the list creates one
// from its creation row and renames one from its label (through the template routines, a name
// already taken refused) (red when too long, the limit alone with a tag); below,
// how many recipients the merge reaches, how many have no mobile number and how many SMS will
// leave; at the bottom cancel, send, and store the text in the template then send. When each
// recipient takes the text of its own template (the absence merges) only the recipients and the
// send button remain. A sending asks the establishment's national number first, then the
// user's confirmation; each absence an absence merge reached has its counter of SMS raised once.
//
//   TFicheEditionEtEnvoiSMS fiche(monde);
//   fiche.SetInfosPublipostageOV(&publipostage);
//   fiche.Executer();
//
// Threads: the user-interface thread only.
//
// The SMS screens (`screens/messagerie/sms`) read and write the program through two worlds. The
// writing and sending dialog (`TFicheEditionEtEnvoiSMS`) is handed the merge description and its
// world `IMondeSMS` (the SMS templates of `IModelesSMS`, the template right, the merge tags'
// context, the establishment's number, the sending of the merged SMS, the absences' counters of SMS
// sent): it builds the merge's recipients itself, counts those with a valid mobile number, asks the
// number and the confirmation, hands the recipients to `EnvoyerSMS` and raises each absence reached
// once (`IncrementerCompteurSMSAbsence`). Its template list is the SMS-template list's label column
// (`TInfoColonneOVListeSMS`, handed the templates and the host apart): with the template right it
// creates a template from its creation row and renames one in place through the template routines,
// a label another template of the same kind and category has refused before any call, and shows the
// template it made or renamed. Whether the SMS command applies to the current display is
// `EstEnvoiSMSDisponible`: a table by list kind and display identifier, and, when the data are
// verified, what the display must hold to write to (selected teachers, classes, groups, rooms or
// parents, students concerned, teachers of the selected classes' or rooms' courses over the current
// weeks, an absence in them), read through `IDonneesEnvoiSMS`. The page of SMS sent
// (`TFicheOVSMSEnvoye`, registered by the family `CreerEcransSMS` of `app/mondes/sms` under the
// class the three SMS archive displays name) and the invoice window (`TFicheFacturesSMS`) ask
// `IMondeSMSEnvoyes`: the gateway's pages are shown inside them, in an embedded browser (Qt
// WebEngine, `TVuePageSMS`, the one class of the library that links it); the frame keeps the
// product and period and loads the page again at each change and resize, with the view's height.

#include "controls/formes/SXSkinFormArrondie.h"
#include "mail/donnees/DonneesPublipostage.h"
#include "platform/rtl/Possede.h"

#include <array>
#include <cstdint>

class QLabel;
class QWidget;

namespace orv {

class TBaliseIgnore;
class TFrameChoixDestinataires;
class TInfosPublipostageOV;
class TRubriqueItem;
class TRubriquesSMSParGenre;
class TSXbsSkinButton;
class TSXPopupMenu;
class TSXSkinListe;
class TSXSkinMemo;
class TTableAffSMSTypeOV;
struct IMondeSMS;

// The list-building filter of a recipient filter: extraction 1, all 2, the others 0.
int32_t FiltreListeDuFiltrePublipostage(TypeFiltresPublipostage AFiltre);

class TFicheEditionEtEnvoiSMS : public TSXSkinFormArrondie
{
public:
    // The world outlives the dialog.
    explicit TFicheEditionEtEnvoiSMS(IMondeSMS& AMonde, QWidget* AParent = nullptr);
    ~TFicheEditionEtEnvoiSMS() override;

    // Not owned; set before Preparer.
    void SetInfosPublipostageOV(TInfosPublipostageOV* AInfos);
    TInfosPublipostageOV* InfosPublipostageOV() const { return FInfosPublipostageOV; }
    // The layout for the merge and the list filled (what showing does before the dialog runs).
    void Preparer();
    // Prepares and runs the dialog; true when it closed with OK (a sending, or the send button).
    bool Executer();
    bool Resultat() const { return FResultat; }

    // ---- what the controls run (public so that tests reach them)
    // Title rows are refused.
    bool ListeSMSSurRequeteSelection(int32_t ARow);
    void ListeSMSSurSelection();
    void MemoTexteChange();
    void OzMSBInsererRubriqueSMSClick();
    void ChoisirRubrique(TRubriqueItem* AItem);
    // ABouton: BtnEnvoyer or BtnEnregistrerEtEnvoyer.
    void BtnEnvoyerClick(TSXbsSkinButton* ABouton);
    void SupprimerSMSType();
    // The sending itself; false when refused, cancelled or failed.
    bool EnvoyerSMSDuPublipostage();
    // The selected template (0 none).
    uint32_t NumeroSMSTypeSelectionne() const;
    bool TexteTropLong() const { return FTropLong; }
    bool ModelesPropres() const;

    TSXSkinListe* ListeSMS = nullptr;
    QWidget* PanelSMSType = nullptr;
    QWidget* PanelDroiteSMSType = nullptr;
    QLabel* LabelSelectionner = nullptr;
    QWidget* PanelSurSelection = nullptr;
    QLabel* PanelTitreEditionSMS = nullptr;
    TSXSkinMemo* MemoTexte = nullptr;
    QWidget* PanelBalises = nullptr;
    TSXbsSkinButton* OzMSBInsererRubriqueSMS = nullptr;
    TSXPopupMenu* FPopupMenuInsererRubrique = nullptr;
    QLabel* PanelInfosSMS = nullptr;
    QWidget* PanelInfosDest = nullptr;
    QLabel* LabelNbDestinataires = nullptr;
    QLabel* LabelNbDestinatairesSansSMS = nullptr;
    QLabel* LabelNbSMS = nullptr;
    QWidget* PanelContainer = nullptr;
    QWidget* PanelBoutons = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TSXbsSkinButton* BtnEnregistrerEtEnvoyer = nullptr;
    TSXbsSkinButton* BtnEnvoyer = nullptr;
    QWidget* PanelSMSDirect = nullptr;
    TFrameChoixDestinataires* FFrameChoixDest = nullptr;

protected:
    void DisposerClient() override;

private:
    bool Droit();
    void ChoisirFiltre();
    void ConfigurerListe();
    // The selected line read first (unless a default is asked), then the list rebuilt.
    void Actualiser(bool AInitSelection);
    void Reconstruire(bool AInitSelection);
    // After a template was made or renamed in place: that template selected and shown.
    void MontrerModele(int32_t AGenre, uint32_t ANumero);
    void LireSelection();
    void AfficherModele();
    void ActualiserDestinataires();
    // The recipients the merge reaches now.
    void ConstruireDestinataires();

    IMondeSMS& FMonde;
    Possede<TTableAffSMSTypeOV> FTableSMSTypeOV;
    Possede<TRubriquesSMSParGenre> FRubriquesSMS;
    Possede<TBaliseIgnore> FEnsembleRubriques;
    TInfosPublipostageOV* FInfosPublipostageOV = nullptr;
    bool FChoixIndex = false;
    int32_t FChoixFiltre = 0;
    bool FTropLong = false;
    bool FDirect = false;
    bool FSurRafraichissement = false;
    bool FResultat = false;
};

} // namespace orv
