#pragma once
// TFicheEnvoiEmail: the window in which the user writes one e-mail (subject, body, attached
// files) and sends it to the people of the course sheet's courses, of booking requests or of the
// rows of a resource list. It is made of the composition frames: the tags of courses or requests
// (replaced per course or per request, one mail each), the saved templates of the origin's
// category, and, for lists and requests, the choice of the recipients by filter; for the course
// sheet, boxes choose among its teachers, room managers and students. The subject and body start
// from those kept for the origin in the common e-mail options and are emptied there on closing.
//
//   TFicheEnvoiEmail fiche(monde, parent);
//   fiche.SetMode(TFicheEnvoiEmail::TMode::eModeFicheCours);
//   fiche.SetDonneesFicheCours(&destinataires);
//   fiche.SetCoursFiche(cours);
//   if (fiche.DestinataireValideDisponible()) fiche.Executer();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "mail/reglages/OptionsEmailCommun.h"
#include "screens/messagerie/email/FrameChoixDestinataires.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class IMondeEmail;
class TDonneesPublipostage;
class TFrameInsererBalises;
class TFrameModeleEmail;
class TListeDestinataires;
class TListeDestinatairesFicheCours;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinMemo;
class TSXSkinMemoScrollBars;
class TSXSkinPopupMenu;
enum class TypeBalisesEMail : uint8_t;
enum class TypeCategorieModeleMail : uint8_t;

class TFicheEnvoiEmail : public TSXSkinFormArrondie
{
public:
    using TMode = TFrameChoixDestinataires::TMode;

    // The world outlives the window.
    explicit TFicheEnvoiEmail(IMondeEmail& AMonde, QWidget* AParent = nullptr);
    ~TFicheEnvoiEmail() override;

    TMode Mode() const { return FMode; }
    void SetMode(TMode AMode) { FMode = AMode; }
    // The data stay the opener's and outlive the window.
    void SetDonneesPublipostage(const TDonneesPublipostage* ADonnees) { FDonneesPublipostage = ADonnees; }
    void SetDonneesFicheCours(const TListeDestinatairesFicheCours* ADonnees) { FDonneesFicheCours = ADonnees; }
    // The courses of the sheet, in the sheet's order (course-sheet mode).
    void SetCoursFiche(std::vector<uint32_t> ACours) { FCours = std::move(ACours); }
    // Course sheet: one of its people has an address.
    bool DestinataireValideDisponible() const;

    // What showing does: the frames set up for the mode, the texts of the origin, the layout.
    void Preparer();
    // Prepared and shown modally; mrOk when closed by "Fermer".
    int32_t Executer();

    // The buttons' handlers, public for the tests that drive them.
    void ButtonEnvoyerClick();
    void ButtonEnregistrerClick();
    void ButtonEnregistrerEtEnvoyerClick();
    void ButtonApercuClick();
    void ButtonFermerClick();
    void BtnPieceJointeClick();
    // Delete or Backspace in the attachment field: the files under the selection or before the
    // caret leave the list.
    void SupprimerPiecesJointesSelectionnees();
    const QStringList& PiecesJointes() const { return FPiecesJointes; }
    TOptionsEmailCommun::TypeOrigineEnvoiMail Origine() const { return FInfoMail; }

    TFrameInsererBalises* FrameBalises() const { return FFrameBalises; }
    TFrameModeleEmail* FrameModeles() const { return FFrameModeles; }
    TFrameChoixDestinataires* FrameChoixDest() const { return FFrameChoixDest; }

    QWidget* PanelModeles = nullptr;
    QWidget* PanelBas = nullptr;
    TSXSkinCheckBox* CheckBoxFermerFenetre = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;
    TSXbsSkinButton* ButtonEnvoyerProfesseurEleve = nullptr;
    TSXbsSkinButton* ButtonApercu = nullptr;
    TSXbsSkinButton* ButtonEnregistrer = nullptr;
    TSXbsSkinButton* ButtonEnregistrerEtEnvoyer = nullptr;
    QWidget* PanelEmail = nullptr;
    QWidget* PanelBalises = nullptr;
    QWidget* PanelSelection = nullptr;
    QWidget* PanelDestinataires = nullptr;
    QLabel* LabelChoixDest = nullptr;
    TSXSkinCheckBox* CBDestEnseignant = nullptr;
    TSXSkinCheckBox* CBDestResponsableSalle = nullptr;
    TSXSkinCheckBox* CBDestEtudiant = nullptr;
    QWidget* PanelMessage = nullptr;
    QLabel* LabelObjet = nullptr;
    TSXSkinMemo* EditObjet = nullptr;
    QLabel* LabelJoindre = nullptr;
    TSXbsSkinButton* BtnPieceJointe = nullptr;
    TSXSkinMemo* MemoPieceJointe = nullptr;
    TSXSkinMemoScrollBars* MemoCorpsMessage = nullptr;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    bool EstModeDemande() const;
    void PreparerFicheCours();
    void PreparerDemandes();
    void PreparerListes();
    // What every mode sets alike: the window's caption and its sending buttons', the panels shown,
    // the tags of that kind (none: the tag panel hidden) and the templates of that category over the
    // subject and body.
    void PreparerComposition(const QString& ACaption, const TypeBalisesEMail* ABalises, TypeCategorieModeleMail ACategorie,
                             bool ADestinataires, bool ASelection);
    void PreparerCaseDestinataire(TSXSkinCheckBox& ACase, const TListeDestinataires& AListe, const QString& ALibelle,
                                  const QString& AAucun);
    void ActualiserBoutons();
    void Disposer();
    void ActualiserBoutonInserer();
    void AjouterMenuPopup(TSXSkinPopupMenu* AMenu);
    void AfficherPiecesJointes();
    // The closing: the origin's subject and body emptied in the options, the files forgotten.
    void Fermeture();

    // The sending by mode; false when the user stopped it at the empty-subject question.
    bool Envoyer();
    bool EnvoyerFicheCours();
    bool EnvoyerDemandes();
    bool EnvoyerListes();
    // The requests a sending or a preview goes through.
    std::vector<uint32_t> DemandesAEnvoyer() const;
    QString Objet() const;
    QString Corps() const;

    IMondeEmail& FMonde;
    TMode FMode = TMode::eModeAucun;
    TOptionsEmailCommun::TypeOrigineEnvoiMail FInfoMail = TOptionsEmailCommun::TypeOrigineEnvoiMail::OrigineListeEtudiant;
    const TDonneesPublipostage* FDonneesPublipostage = nullptr;
    const TListeDestinatairesFicheCours* FDonneesFicheCours = nullptr;
    std::vector<uint32_t> FCours;
    TFrameInsererBalises* FFrameBalises = nullptr;
    TFrameModeleEmail* FFrameModeles = nullptr;
    TFrameChoixDestinataires* FFrameChoixDest = nullptr;
    // Full names, each once.
    QStringList FPiecesJointes;
    bool FGestionParEleves = false;
    bool FFerme = false;
    int32_t FResultat = 0;
};

} // namespace orv
