#pragma once
// TFichePublipostage: the modal dialog "Envoi de courriers" through which a mail-merge run leaves
// as letters. The user picks the letter template (one per recipient kind for a course run; the
// absence runs take theirs from their data), narrows the recipients by a filter of the list or
// ticks them one by one, chooses the printer or e-mail, and previews or prints. The merged letters
// go out through the world (the mail-merge report); those that went out (printed, or mailed and
// accepted) are archived, the absences they are about counted once per output, and, on request,
// the labels of the letters that went to paper follow.
//
//   TFichePublipostage fiche(monde);
//   fiche.SetInfosPublipostageOV(&run);
//   const bool ok = fiche.Executer();
//
// Threads: the user-interface thread only.
//
// The letters' mail merge (`screens/messagerie/publipostage`) has two worlds. The dialog "Envoi de
// courriers" (`TFichePublipostage`, opened on a run by `TDialoguePublipostageCourrier`) asks
// `IMondePublipostage`: the letter templates and whether each can be read, the print rights and the
// labels option, the print-or-mail dialog, the output of the merged letters (`SortirCourriers`: the
// mail-merge report merges, previews, prints or mails them and answers, letter by letter, whether
// each went out: printed, or mailed and accepted by the server), the sent-letter archive, the
// absences' letter counters and the labels. Only the letters that went out are archived, and each
// absence they are about is counted once per output, whatever the number of its recipients. The
// mail-merge actions (`TSXActionPublipostageCourrierOV`, `TSXActionPublipostageSMSOV`,
// `TSXActionPublipostageEtiquette`) and the runs they fill (`TInfosPublipostageOVListe` from a list
// display, `TInfosPublipostageOVCours` from the course sheet: one template per kind, recipients
// ticked one by one in `TFrameOVChoixDestinataireDirect`, each person addressed once, every student
// of a group not yet addressed reached) ask `IMondeActionsPublipostage`: the mail-merge data's
// source, the session's mode, the current list and display path, the working weeks, the students'
// absences and the courses' resources, the checks of the groups a display offers and the label
// dialog.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/publipostage/MondePublipostage.h"

#include <QImage>

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TFrameChoixDestinataires;
class TFrameOVChoixDestinataireDirect;
class TInfosPublipostageOV;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinListe;
class TSXSkinRadioButton;
class TXiChoixAffichageLettreType;

class TFichePublipostage : public TSXSkinFormArrondie
{
public:
    // The world outlives the dialog.
    explicit TFichePublipostage(IMondePublipostage& AMonde, QWidget* AParent = nullptr);
    ~TFichePublipostage() override;

    // Not owned; lays the dialog out for the run.
    void SetInfosPublipostageOV(TInfosPublipostageOV* AInfos);
    // Shows the dialog modally; true when it ended with OK.
    bool Executer();
    bool Resultat() const { return FResultat; }
    IMondePublipostage& Monde() const { return FMonde; }

    // ---- what the controls run (public so that tests reach them)
    void MiseAJourEtatBoutons();
    // A click on a row of the template list (data rows from 1).
    void CliquerModele(int32_t ALigne);
    void ChoisirCible(TypeCiblePublipostage ACible);
    TypeCiblePublipostage Cible() const { return FCible; }
    void CocherEtiquettes(bool AValeur);
    // Preview (AApercu) or print; false when nothing went out.
    bool BtnApercuOuImprimerClick(bool AApercu);
    // The recipients of the run for the templates and filter chosen now; their number.
    int ConstruireDestinataires();
    const TXiChoixAffichageLettreType& TableModeles() const { return *FTableAffichageLettreType; }
    // The selected row of a single-kind run, 0 when none.
    int32_t LigneSelectionnee() const { return FLigneSelectionnee; }
    TFrameOVChoixDestinataireDirect* FrameChoixDestinataireDirect() const { return FFrameChoixDestDirect; }
    const TOptionsEmailPublipostage& OptionsEmail() const { return FOptionsEmail; }

    TSXSkinListe* ListeModeleCourrier = nullptr;
    QWidget* PanelListeInfos = nullptr;
    QLabel* LabelAucun = nullptr;
    QWidget* PanelDestinataires = nullptr;
    QWidget* PanelContainer = nullptr;
    QWidget* PanelEtiquette = nullptr;
    TSXSkinCheckBox* CheckBoxAvecEtiquettes = nullptr;
    TSXbsSkinButton* BtnConfigurerEtiquettes = nullptr;
    QWidget* PanelPrint = nullptr;
    TSXSkinRadioButton* RBCibleImprimante = nullptr;
    TSXSkinRadioButton* RBCiblePdf = nullptr;
    TSXSkinRadioButton* RBCibleEmail = nullptr;
    TSXbsSkinButton* BtnApercu = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;
    TSXbsSkinButton* BtnImprimer = nullptr;

protected:
    void DisposerClient() override;

private:
    void RemplirListeModeles();
    void ConfigurerListe();
    void DessinerModele(int32_t ARow, QRect& ARect);
    void AppliquerModelesChoisis();
    void ChoisirFiltre();
    void MettreAJourDestinatairesDirects();
    bool ExisteChoix() const;
    void DefinirOptionsEmail();
    // Archives the letters that went out and counts their absences once.
    void EnregistrerLettres(const TResultatSortiePublipostage& AResultat);
    void ImprimerEtiquettesCorrespondantes(TypeModeEmail AMode);

    IMondePublipostage& FMonde;
    TInfosPublipostageOV* FInfosPublipostageOV = nullptr;
    Possede<TXiChoixAffichageLettreType> FTableAffichageLettreType;
    std::vector<TModeleCourrierPublipostage> FModeles;
    TFrameChoixDestinataires* FFrameChoixDest = nullptr;
    TFrameOVChoixDestinataireDirect* FFrameChoixDestDirect = nullptr;
    int FIndexSource = 0;
    int FChoixFiltre = 0;
    int32_t FLigneSelectionnee = 0;
    bool FAvecImpressionEtiquettes = false;
    TypeCiblePublipostage FCible = TypeCiblePublipostage::Imprimante;
    TOptionsEmailPublipostage FOptionsEmail;
    QImage FCocheVerte;
    bool FResultat = false;
};

} // namespace orv
