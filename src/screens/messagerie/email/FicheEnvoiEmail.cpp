/*
 * Composes an e-mail with its attachments and sends it to recipients whose choice depends on
 * FMode. Executer runs Preparer, shows the window and ends with Fermeture, which empties the
 * stored draft. Preparer picks the panels for the mode, loads the draft kept in the options and
 * lays everything out, so FMode, the session numbers and the recipient data must be in place
 * before it. A click on a send button goes through Envoyer to one of three routes: course
 * sessions, booking requests or plain recipient lists. The first two replace tags in the text for
 * each number, with the same frame calls as the preview; the third sends the text as typed.
 */
#include "screens/messagerie/email/FicheEnvoiEmail.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "mail/donnees/DonneesPublipostage.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/publipostage/ListeDestinataires.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/email/EnvoiMail.h"
#include "screens/messagerie/email/FicheApercuEmail.h"
#include "screens/messagerie/email/FrameInsererBalises.h"
#include "screens/messagerie/email/FrameModeleEmail.h"
#include "screens/messagerie/email/LotCourriersEmail.h"
#include "screens/messagerie/email/ListeDestinatairesFicheCours.h"
#include "screens/messagerie/email/MondeEmail.h"
#include "screens/messagerie/email/FichiersJointsEmail.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>

#include <functional>
#include <set>

namespace orv {

namespace {

using G = TGenreDestinataire;
using M = TFicheEnvoiEmail::TMode;
using O = TOptionsEmailCommun::TypeOrigineEnvoiMail;
using F = TypeFiltresPublipostage;

constexpr int MargeEnvoi = 5;
constexpr int LargeurModelesEnvoi = 200;
constexpr int LargeurMessageEnvoi = 560;
constexpr int HauteurMessageEnvoi = 300;
constexpr int HauteurBasEnvoi = 34;
constexpr int HauteurBalisesEnvoi = 30;
constexpr int HauteurDestinatairesEnvoi = 26;
constexpr int HauteurLigneEnvoi = 22;
constexpr int LargeurLibelleEnvoi = 86;
// What the window adds around its panels: its margins and the bottom panel's own.
constexpr int SupplementLargeurEnvoi = 20;
constexpr int SupplementHauteurEnvoi = 20;
// Between the recipient boxes, and between the bottom buttons.
constexpr int EcartCasesEnvoi = 10;
constexpr int EcartBoutonsEnvoi = 5;

QWidget* PanneauEnvoi(QWidget* AParent, const char* ANom)
{
    return ControleNomme<QWidget>(AParent, ANom);
}

bool EstBouton(QEvent* AEvent, std::initializer_list<int> ATouches)
{
    // The type is tested before the cast, which is valid for a key event alone; this filter helper
    // receives every kind of event.
    if (AEvent->type() != QEvent::KeyPress) {
        return false;
    }
    const int touche = static_cast<QKeyEvent*>(AEvent)->key();
    for (const int t : ATouches) {
        if (touche == t) {
            return true;
        }
    }
    return false;
}

} // namespace

TFicheEnvoiEmail::TFicheEnvoiEmail(IMondeEmail& AMonde, QWidget* AParent) : TSXSkinFormArrondie(AParent), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheEnvoiEmail"));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    // The title bar's cross leaves FResultat alone, so Executer returns the mrCancel it started
    // with, while ButtonFermerClick sets mrOk. Both run Fermeture before hiding.
    OnBoutonFermerTitreClick = [this] {
        Fermeture();
        hide();
    };
    QWidget* client = Client();

    PanelModeles = PanneauEnvoi(client, "PanelModeles");
    // After release the panel is the frame's Qt parent and would delete it, but the destructor
    // takes this frame and FFrameBalises back to delete them sooner.
    FFrameModeles = FairePossede<TFrameModeleEmail>(FMonde, PanelModeles).release();

    PanelEmail = PanneauEnvoi(client, "PanelEmail");
    PanelBalises = PanneauEnvoi(PanelEmail, "PanelBalises");
    FFrameBalises = FairePossede<TFrameInsererBalises>(FMonde, PanelBalises).release();
    // The tag button leaves the focus in the subject or the body it inserts into.
    FFrameBalises->ButtonInserer->SetCanFocused(false);
    PanelSelection = PanneauEnvoi(PanelEmail, "PanelSelection");
    FFrameChoixDest = FairePossede<TFrameChoixDestinataires>(PanelSelection).release();

    PanelDestinataires = PanneauEnvoi(PanelEmail, "PanelDestinataires");
    LabelChoixDest = ControleNomme<QLabel>(PanelDestinataires, "LabelChoixDest");
    CBDestEnseignant = ControleNomme<TSXSkinCheckBox>(PanelDestinataires, "CBDestEnseignant");
    CBDestResponsableSalle = ControleNomme<TSXSkinCheckBox>(PanelDestinataires, "CBDestResponsableSalle");
    CBDestEtudiant = ControleNomme<TSXSkinCheckBox>(PanelDestinataires, "CBDestEtudiant");
    for (TSXSkinCheckBox* c : {CBDestEnseignant, CBDestResponsableSalle, CBDestEtudiant}) {
        c->SetAutoSize(true);
        c->OnClick = [this](TSXCustomCBRB&) { ActualiserBoutons(); };
    }

    PanelMessage = PanneauEnvoi(PanelEmail, "PanelMessage");
    LabelObjet = ControleNomme<QLabel>(PanelMessage, "LabelObjet");
    EditObjet = ControleNomme<TSXSkinMemo>(PanelMessage, "EditObjet");
    EditObjet->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The subject is one row of 22 pixels: no wrapping, no scroll bars, and Tab moves on to the
    // next control instead of being typed.
    EditObjet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditObjet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditObjet->setTabChangesFocus(true);
    EditObjet->installEventFilter(this);
    LabelJoindre = ControleNomme<QLabel>(PanelMessage, "LabelJoindre");
    BtnPieceJointe = ControleNomme<TSXbsSkinButton>(PanelMessage, "BtnPieceJointe");
    BtnPieceJointe->SetCharteGraphique(false);
    BtnPieceJointe->OnClick = [this] { BtnPieceJointeClick(); };
    MemoPieceJointe = ControleNomme<TSXSkinMemo>(PanelMessage, "MemoPieceJointe");
    MemoPieceJointe->setReadOnly(true);
    // Comes after setReadOnly, which sets these flags itself. Keyboard selection is needed because
    // the attachments are removed by selecting their text and pressing Delete or Backspace in
    // eventFilter.
    MemoPieceJointe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoPieceJointe->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoPieceJointe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoPieceJointe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoPieceJointe->setTabChangesFocus(true);
    MemoPieceJointe->installEventFilter(this);
    // A text edit gets its keys itself but its mouse events through the viewport, so the filter
    // sits on both: keys delete attachments, a double click selects them all.
    MemoPieceJointe->viewport()->installEventFilter(this);
    MemoCorpsMessage = ControleNomme<TSXSkinMemoScrollBars>(PanelMessage, "MemoCorpsMessage");
    MemoCorpsMessage->SetScrollBars(TScrollStyle::ssBoth);
    // The body reports its focus changes through these two handlers, whereas the subject's are
    // caught in eventFilter. Both end in ActualiserBoutonInserer, which must run on each change
    // for the tag button to follow the focus.
    MemoCorpsMessage->OnEnter = [this](TSXSkinMemoScrollBars&) { ActualiserBoutonInserer(); };
    MemoCorpsMessage->OnExit = [this](TSXSkinMemoScrollBars&) { ActualiserBoutonInserer(); };
    MemoCorpsMessage->OnPopup = [this](TSXSkinPopupMenu* AMenu) { AjouterMenuPopup(AMenu); };

    PanelBas = PanneauEnvoi(client, "PanelBas");
    CheckBoxFermerFenetre = ControleNomme<TSXSkinCheckBox>(PanelBas, "CheckBoxFermerFenetre");
    CheckBoxFermerFenetre->SetAutoSize(true);
    CheckBoxFermerFenetre->OnClick = [this](TSXCustomCBRB&) {
        FMonde.SetFermerFenetreEnvoiAlerteParEMail(CheckBoxFermerFenetre->Checked());
    };
    ButtonFermer = ControleNomme<TSXbsSkinButton>(PanelBas, "ButtonFermer");
    ButtonFermer->OnClick = [this] { ButtonFermerClick(); };
    ButtonEnvoyerProfesseurEleve = ControleNomme<TSXbsSkinButton>(PanelBas, "ButtonEnvoyerProfesseurEleve");
    ButtonEnvoyerProfesseurEleve->OnClick = [this] { ButtonEnvoyerClick(); };
    ButtonApercu = ControleNomme<TSXbsSkinButton>(PanelBas, "ButtonApercu");
    ButtonApercu->OnClick = [this] { ButtonApercuClick(); };
    ButtonEnregistrer = ControleNomme<TSXbsSkinButton>(PanelBas, "ButtonEnregistrer");
    ButtonEnregistrer->OnClick = [this] { ButtonEnregistrerClick(); };
    ButtonEnregistrerEtEnvoyer = ControleNomme<TSXbsSkinButton>(PanelBas, "ButtonEnregistrerEtEnvoyer");
    ButtonEnregistrerEtEnvoyer->OnClick = [this] { ButtonEnregistrerEtEnvoyerClick(); };
}

TFicheEnvoiEmail::~TFicheEnvoiEmail()
{
    // The focus leaving the memos while the window goes must not reach it any more.
    EditObjet->removeEventFilter(this);
    // The base class and the child widgets are destroyed after this body, when the members of this
    // class are already gone, so the filters and the handlers that capture this are detached here.
    MemoPieceJointe->removeEventFilter(this);
    MemoPieceJointe->viewport()->removeEventFilter(this);
    MemoCorpsMessage->OnEnter = nullptr;
    MemoCorpsMessage->OnExit = nullptr;
    MemoCorpsMessage->OnPopup = nullptr;
    // The frames hold the memos and the frames' lists reach this window: they go first.
    Possede<TFrameModeleEmail>(std::exchange(FFrameModeles, nullptr)).reset();
    // The exchange nulls the member before the frame is deleted, so code run during that deletion
    // finds no pointer to a half-destroyed frame.
    Possede<TFrameInsererBalises>(std::exchange(FFrameBalises, nullptr)).reset();
}

bool TFicheEnvoiEmail::EstModeDemande() const
{
    return FMode == M::eModeDemandeReservation || FMode == M::eModeDemandeResaChoisie;
}

bool TFicheEnvoiEmail::DestinataireValideDisponible() const
{
    // Without course data the answer is false, and FMonde is not asked.
    return FDonneesFicheCours && FDonneesFicheCours->DestinataireValideDisponible(FMonde);
}

QString TFicheEnvoiEmail::Objet() const
{
    // One line: a pasted line end is a space.
    QString objet = EditObjet->toPlainText();
    objet.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return objet;
}

QString TFicheEnvoiEmail::Corps() const
{
    return MemoCorpsMessage->Text();
}

void TFicheEnvoiEmail::Preparer()
{
    // Rearms Fermeture, which does its work once per opening. Without this a second Executer on
    // the same window would keep its draft and attachments at closing.
    FFerme = false;
    FPiecesJointes.clear();
    // Read before the mode is prepared, as PreparerFicheCours uses it to decide whether the
    // students' box shows.
    FGestionParEleves = FMonde.ElevesGeres();
    LabelObjet->setText(QStringLiteral("Objet") + QStringLiteral(" :"));
    LabelJoindre->setText(QStringLiteral("Joindre") + QLatin1Char(' '));
    BtnPieceJointe->setToolTip(QStringLiteral("Insérer un fichier"));
    const QImage& trombone = DonnerImageDepuisCache(QStringLiteral("TrombonneBtn"));
    if (trombone.isNull()) {
        BtnPieceJointe->SetCaption(QStringLiteral("..."));
    } else {
        BtnPieceJointe->SetGlyph(trombone);
    }
    CheckBoxFermerFenetre->SetCaption(QStringLiteral("Fermer la fenêtre après l'envoi"));
    CheckBoxFermerFenetre->InitialiserChecked(FMonde.FermerFenetreEnvoiAlerteParEMail());
    ButtonFermer->SetCaption(QStringLiteral("Fermer"));

    if (FMode == M::eModeFicheCours) {
        PreparerFicheCours();
    } else if (EstModeDemande()) {
        PreparerDemandes();
    } else {
        PreparerListes();
    }
    // Preparer runs before the window is shown, when isVisible would be false for the panels;
    // isHidden tells what the mode's preparation asked for. These lines must therefore follow that
    // preparation, and the preview button goes with the tags, the two save buttons with the
    // templates.
    ButtonApercu->setVisible(!PanelBalises->isHidden());
    ButtonEnregistrer->setVisible(!PanelModeles->isHidden());
    ButtonEnregistrerEtEnvoyer->setVisible(!PanelModeles->isHidden());

    // FInfoMail names the slot of the options that holds the draft. It must be settled before the
    // subject and body are read below, and Fermeture later empties the same slot. Modes without a
    // case of their own, eModeParent among them, share the students' slot.
    switch (FMode) {
    case M::eModeFicheCours: FInfoMail = O::OrigineFicheCours; break;
    case M::eModeDemandeReservation: FInfoMail = O::OrigineListeAutre; break;
    case M::eModeProfesseur: FInfoMail = O::OrigineListeEnseignant; break;
    case M::eModeDiplomeIntervenant:
    case M::eModeSalleIntervenant: FInfoMail = O::OrigineListeIntervenant; break;
    case M::eModeSalle: FInfoMail = O::OrigineListeSalle; break;
    default: FInfoMail = O::OrigineListeEtudiant; break;
    }
    const TOptionsEmailCommun& options = FMonde.OptionsEmail();
    EditObjet->setPlainText(options.Objet(FInfoMail));
    MemoCorpsMessage->SetText(options.Contenu(FInfoMail));
    AfficherPiecesJointes();
    FFrameModeles->Actualiser(true, 0);
    // Follows the refresh of the template list, since the save buttons depend on whether a
    // template is chosen there.
    ActualiserBoutons();
    // Runs once the captions are set and the panels shown or hidden: it asks the buttons for their
    // width and stacks only the panels that are not hidden.
    Disposer();
    ButtonFermer->setFocus();
}

void TFicheEnvoiEmail::PreparerFicheCours()
{
    const TypeBalisesEMail balises = TypeBalisesEMail::tbeCours;
    PreparerComposition(QStringLiteral("E-mail destiné aux personnes concernées par le(s) cours sur la période active"),
                        &balises, TypeCategorieModeleMail::CMM_FicheCours, true, false);
    LabelChoixDest->setText(QStringLiteral("Choix des destinataires :"));
    // Takes the place of the three lists when there is no course data, so that the boxes are
    // prepared by the same calls without a null check in each.
    const TListeDestinataires vide(G::DestProfesseur);
    const TListeDestinatairesFicheCours* d = FDonneesFicheCours;
    PreparerCaseDestinataire(*CBDestEnseignant, d ? d->FListeProfesseur : vide, QStringLiteral("Les enseignants"),
                             QStringLiteral("Aucun enseignant avec un e-mail"));
    PreparerCaseDestinataire(*CBDestResponsableSalle, d ? d->FListeRespSalle : vide,
                             QStringLiteral("Les responsables de salle"),
                             QStringLiteral("Aucun responsable de salle avec un e-mail"));
    PreparerCaseDestinataire(*CBDestEtudiant, d ? d->FListeEleve : vide, QStringLiteral("Les étudiants"),
                             QStringLiteral("Aucun étudiant avec un e-mail"));
    // The other two boxes are greyed when nobody can be reached; this one disappears when students
    // are not managed or the list has none. It may be hidden and still checked, because the call
    // above checks it on addresses alone, which is why ActualiserBoutons and EnvoyerFicheCours
    // also test isHidden.
    CBDestEtudiant->setVisible(FGestionParEleves && d && d->FListeEleve.NombreDestinataire() > 0);
    // From left to right, 10 pixels apart.
    LabelChoixDest->adjustSize();
    int x = MargeEnvoi;
    LabelChoixDest->move(x, (HauteurDestinatairesEnvoi - LabelChoixDest->height()) / 2);
    x += LabelChoixDest->width() + EcartCasesEnvoi;
    // With a label 150 pixels wide, the first box starts at 5 + 150 + 10 = 165. The students' box
    // comes last, so hiding it leaves no hole between the others.
    for (TSXSkinCheckBox* c : {CBDestEnseignant, CBDestResponsableSalle, CBDestEtudiant}) {
        c->move(x, (HauteurDestinatairesEnvoi - c->height()) / 2);
        x += c->width() + EcartCasesEnvoi;
    }
}

void TFicheEnvoiEmail::PreparerComposition(const QString& ACaption, const TypeBalisesEMail* ABalises,
                                           TypeCategorieModeleMail ACategorie, bool ADestinataires, bool ASelection)
{
    SetCaption(ACaption);
    ButtonEnvoyerProfesseurEleve->SetCaption(QStringLiteral("Envoyer l'e-mail"));
    ButtonEnregistrer->SetCaption(QStringLiteral("Enregistrer"));
    ButtonEnregistrerEtEnvoyer->SetCaption(QStringLiteral("Enregistrer et envoyer"));
    // The preview goes with the tags: without them it stays hidden (Preparer).
    if (ABalises)
        ButtonApercu->SetCaption(QStringLiteral("Aperçu"));
    // A null ABalises means a mail without tags: the panel is hidden and FFrameBalises is not
    // initialised, so code that uses the frame's replacement has to belong to a mode with tags.
    // ButtonApercuClick checks the panel for that reason.
    PanelBalises->setVisible(ABalises != nullptr);
    PanelDestinataires->setVisible(ADestinataires);
    PanelModeles->show();
    PanelSelection->setVisible(ASelection);
    if (ABalises)
        FFrameBalises->Init(*ABalises, EditObjet, MemoCorpsMessage->Memo());
    // The subject and the body are handed to the template frame, and the callback lets it have the
    // save buttons brought up to date.
    FFrameModeles->Init(ACategorie, EditObjet, MemoCorpsMessage->Memo(), [this] { ActualiserBoutons(); });
}

void TFicheEnvoiEmail::PreparerCaseDestinataire(TSXSkinCheckBox& ACase, const TListeDestinataires& AListe,
                                                const QString& ALibelle, const QString& AAucun)
{
    ACase.SetCaption(ALibelle);
    // One recipient with an address is enough to enable the box, and it then starts checked. With
    // none, the box is disabled and unchecked and its tooltip says why.
    const bool avecAdresse = TEnvoiMail::NombreAvecAdresse(FMonde, &AListe) > 0;
    ACase.setEnabled(avecAdresse);
    ACase.InitialiserChecked(avecAdresse);
    ACase.setToolTip(avecAdresse ? QString() : AAucun);
}

void TFicheEnvoiEmail::PreparerDemandes()
{
    const TypeBalisesEMail balises = TypeBalisesEMail::tbeResa;
    PreparerComposition(QStringLiteral("Envoi d'un e-mail"), &balises, TypeCategorieModeleMail::CMM_DemandeResa, false,
                        FMode == M::eModeDemandeReservation);
    // Only eModeDemandeReservation lets the user choose among the requests, so it alone needs the
    // selection frame. For eModeDemandeResaChoisie the panel stays hidden and DemandesAEnvoyer
    // uses a fixed filter.
    if (FMode == M::eModeDemandeReservation) {
        PreparerListes();
    }
}

void TFicheEnvoiEmail::PreparerListes()
{
    // PreparerDemandes has already composed the window when it comes through here. Composing again
    // with a null ABalises would hide the tags and the preview that requests need.
    if (!EstModeDemande()) {
        PreparerComposition(QStringLiteral("Envoi d'un e-mail"), nullptr, TypeCategorieModeleMail::CMM_Divers, false, true);
    }
    FFrameChoixDest->SetMode(FMode);
    FFrameChoixDest->Init(FDonneesPublipostage, [this] { ActualiserBoutons(); }, true);
    const int hauteur = FFrameChoixDest->height() - FFrameChoixDest->GetHeightReduction();
    // The resource choices hidden above the filters give them their room.
    if (FFrameChoixDest->RadioButtonRessource->isHidden()) {
        FFrameChoixDest->PanelSElExtTous->move(FFrameChoixDest->PanelSElExtTous->x(),
                                               FFrameChoixDest->RadioButtonSelectionEtudiants->y());
    }
    FFrameChoixDest->resize(FFrameChoixDest->width(), hauteur);
    FFrameChoixDest->GroupBoxDestinataire->resize(FFrameChoixDest->GroupBoxDestinataire->width(), hauteur);
    // Disposer stacks this panel by its current height, so the height must be fixed here, before
    // the layout runs.
    PanelSelection->setFixedHeight(hauteur);
}

void TFicheEnvoiEmail::ActualiserBoutons()
{
    if (FMode == M::eModeFicheCours) {
        // A course mail needs at least one box that is both enabled and checked, and for the
        // students also not hidden. These are the conditions EnvoyerFicheCours applies again when
        // it picks the recipients.
        ButtonEnvoyerProfesseurEleve->setEnabled(
            (CBDestEnseignant->isEnabled() && CBDestEnseignant->Checked()) ||
            (CBDestResponsableSalle->isEnabled() && CBDestResponsableSalle->Checked()) ||
            (!CBDestEtudiant->isHidden() && CBDestEtudiant->isEnabled() && CBDestEtudiant->Checked()));
    } else {
        ButtonEnvoyerProfesseurEleve->setEnabled(true);
    }
    const bool modele = FFrameModeles->UnModeleChoisi();
    ButtonEnregistrer->setEnabled(modele);
    // Reads the state of the send button just set above, so the order matters: saving and sending
    // needs a chosen template and at least the right to send.
    ButtonEnregistrerEtEnvoyer->setEnabled(modele && ButtonEnvoyerProfesseurEleve->isEnabled());
}

void TFicheEnvoiEmail::Disposer()
{
    const bool modeles = !PanelModeles->isHidden();
    int hauteurEmail = 0;
    // Places a panel under the previous ones and adds its height; a hidden panel adds nothing. For
    // a course mail the tags take 0 to 30, the recipients 30 to 56 and the message 56 to 356, so
    // hauteurEmail ends at 356.
    const auto empiler = [&](QWidget* APanneau, int AHauteur) {
        if (APanneau->isHidden()) {
            return;
        }
        APanneau->setGeometry(0, hauteurEmail, LargeurMessageEnvoi, AHauteur);
        hauteurEmail += AHauteur;
    };
    empiler(PanelBalises, HauteurBalisesEnvoi);
    empiler(PanelSelection, PanelSelection->height());
    empiler(PanelDestinataires, HauteurDestinatairesEnvoi);
    empiler(PanelMessage, HauteurMessageEnvoi);
    FFrameBalises->setGeometry(MargeEnvoi, (HauteurBalisesEnvoi - FFrameBalises->height()) / 2, LargeurMessageEnvoi - 2 * MargeEnvoi,
                               FFrameBalises->height());
    FFrameChoixDest->move(MargeEnvoi + 5, 0);

    // The message: subject, attachments, then the body down to the panel's foot.
    const int largeurChamp = LargeurMessageEnvoi - 2 * MargeEnvoi - LargeurLibelleEnvoi;
    LabelObjet->setGeometry(MargeEnvoi, MargeEnvoi, LargeurLibelleEnvoi, HauteurLigneEnvoi);
    EditObjet->setGeometry(MargeEnvoi + LargeurLibelleEnvoi, MargeEnvoi, largeurChamp, HauteurLigneEnvoi);
    const int yJoindre = 2 * MargeEnvoi + HauteurLigneEnvoi;
    // The label gives up room for the square button beside it: 86 - 22 - 4 = 60 pixels wide, then
    // the button from 65 to 87, then a gap of 4 before the field at 91.
    LabelJoindre->setGeometry(MargeEnvoi, yJoindre, LargeurLibelleEnvoi - HauteurLigneEnvoi - 4, HauteurLigneEnvoi);
    BtnPieceJointe->setGeometry(MargeEnvoi + LargeurLibelleEnvoi - HauteurLigneEnvoi - 4, yJoindre, HauteurLigneEnvoi,
                                HauteurLigneEnvoi);
    MemoPieceJointe->setGeometry(MargeEnvoi + LargeurLibelleEnvoi, yJoindre, largeurChamp, HauteurLigneEnvoi);
    const int yCorps = yJoindre + HauteurLigneEnvoi + MargeEnvoi;
    // yCorps is 5 + 22 + 5 + 22 + 5 = 59, so the body is 300 - 59 - 5 = 236 high and stops 5
    // pixels above the panel's foot.
    MemoCorpsMessage->setGeometry(MargeEnvoi, yCorps, LargeurMessageEnvoi - 2 * MargeEnvoi, HauteurMessageEnvoi - yCorps - MargeEnvoi);

    // With the templates the window is 200 + 560 + 20 = 780 wide, without them 580. For the course
    // mail stacked above, the height is 356 + 34 + 20 = 410.
    const int largeur = (modeles ? LargeurModelesEnvoi : 0) + LargeurMessageEnvoi + SupplementLargeurEnvoi;
    const int hauteur = hauteurEmail + HauteurBasEnvoi + SupplementHauteurEnvoi;
    SetTailleClient(largeur, hauteur);
    PanelModeles->setGeometry(MargeEnvoi, MargeEnvoi, LargeurModelesEnvoi, hauteurEmail);
    FFrameModeles->setGeometry(0, 0, LargeurModelesEnvoi, hauteurEmail);
    // The templates' labels take the whole width of their list.
    if (QLayout* disposition = FFrameModeles->layout()) {
        // Applies the pending layout at once. Otherwise the list could still have its former width
        // when the next statement computes the column that fills it.
        disposition->activate();
    }
    FFrameModeles->ListeMail->ModifierLargeurColonne(1, FFrameModeles->ListeMail->LargeurColonnePourRemplir(1));
    PanelEmail->setGeometry((modeles ? LargeurModelesEnvoi + 2 * MargeEnvoi : MargeEnvoi), MargeEnvoi, LargeurMessageEnvoi, hauteurEmail);
    PanelBas->setGeometry(0, hauteur - HauteurBasEnvoi, largeur, HauteurBasEnvoi);

    // The buttons from the right edge leftwards; a hidden one takes no room.
    for (TSXbsSkinButton* b : {ButtonFermer, ButtonEnvoyerProfesseurEleve, ButtonApercu, ButtonEnregistrer,
                               ButtonEnregistrerEtEnvoyer}) {
        b->resize(b->LargeurDuBouton(), HauteurLigneEnvoi);
    }
    const int yBouton = (HauteurBasEnvoi - HauteurLigneEnvoi) / 2;
    // In a window 780 wide the send button ends at 770; if it is 120 wide it starts at 650 and the
    // next one ends at 645. ButtonFermer is placed after the loop and so stands leftmost.
    int x = largeur - 10;
    for (TSXbsSkinButton* b : {ButtonEnvoyerProfesseurEleve, ButtonEnregistrerEtEnvoyer, ButtonEnregistrer, ButtonApercu}) {
        x -= b->isHidden() ? 0 : b->width();
        b->move(x, yBouton);
        x -= EcartBoutonsEnvoi;
    }
    ButtonFermer->move(x - ButtonFermer->width(), yBouton);
    CheckBoxFermerFenetre->move(MargeEnvoi + 5, (HauteurBasEnvoi - CheckBoxFermerFenetre->height()) / 2);
}

void TFicheEnvoiEmail::ActualiserBoutonInserer()
{
    // A tag goes in at the cursor of the subject or the body, so the button is active only while
    // one of them has the focus. A course mail also needs a session in FCours, and the modes
    // without tags keep it off.
    const bool focus = EditObjet->hasFocus() || MemoCorpsMessage->Memo()->hasFocus();
    bool actif = false;
    if (EstModeDemande()) {
        actif = focus;
    } else if (FMode == M::eModeFicheCours) {
        actif = focus && !FCours.empty();
    }
    FFrameBalises->ActualiserActivationButtonInserer(actif);
}

void TFicheEnvoiEmail::AjouterMenuPopup(TSXSkinPopupMenu* AMenu)
{
    // With no menu, or in a mode without tags, the body's popup menu is left as it is.
    if (!AMenu || PanelBalises->isHidden()) {
        return;
    }
    AMenu->addSeparator();
    AMenu->addMenu(FFrameBalises->CopierPopupMenu(AMenu));
}

bool TFicheEnvoiEmail::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet && AObjet == EditObjet) {
        if (AEvent->type() == QEvent::FocusIn || AEvent->type() == QEvent::FocusOut) {
            // Once the focus has moved.
            const bool resultat = TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
            ActualiserBoutonInserer();
            return resultat;
        }
        // The subject is one line: Enter is the form's.
        if (EstBouton(AEvent, {Qt::Key_Return, Qt::Key_Enter})) {
            // Returning true keeps the key from the subject, and an ignored key event that was
            // filtered is passed on by Qt to the parent widget, which is how Enter reaches the
            // form.
            AEvent->ignore();
            return true;
        }
    } else if (AObjet && AObjet == MemoPieceJointe) {
        if (EstBouton(AEvent, {Qt::Key_Delete, Qt::Key_Backspace})) {
            SupprimerPiecesJointesSelectionnees();
            return true;
        }
    } else if (MemoPieceJointe && AObjet == MemoPieceJointe->viewport() &&
               AEvent->type() == QEvent::MouseButtonDblClick) {
        // Selects the whole list rather than the word under the mouse, so that a double click
        // followed by Delete removes all the attachments.
        MemoPieceJointe->selectAll();
        return true;
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TFicheEnvoiEmail::BtnPieceJointeClick()
{
    const QStringList fichiers =
        FMonde.ChoisirFichiers(Txt_(u"EcrEnvoiMailInsererFichier"), Txt_(u"EcrEnvoiMailTousFichiers"),
                               Txt_(u"EcrEnvoiMailInserer"), FMonde.RepertoirePDF());
    for (const QString& f : fichiers) {
        // Keeps existing files only, folders excluded, and none twice. The comparison is on the
        // exact path text, so two spellings of one path count as two attachments. An empty choice
        // changes nothing.
        if (QFileInfo(f).isFile() && !FPiecesJointes.contains(f)) {
            FPiecesJointes.push_back(f);
        }
    }
    AfficherPiecesJointes();
}

void TFicheEnvoiEmail::AfficherPiecesJointes()
{
    MemoPieceJointe->setPlainText(TexteFichiersJoints(FPiecesJointes));
    // An empty list disables the memo, so it takes neither focus nor keys until a file is
    // attached.
    MemoPieceJointe->setEnabled(!FPiecesJointes.isEmpty());
}

void TFicheEnvoiEmail::SupprimerPiecesJointesSelectionnees()
{
    const QTextCursor curseur = MemoPieceJointe->textCursor();
    // The memo's text is only a rendering of FPiecesJointes, so the selected positions are turned
    // back into indexes of that list. Without a selection, start and end are both the cursor's
    // position.
    const std::set<int> entrees =
        EntreesFichiersJointsSousCurseur(FPiecesJointes, curseur.selectionStart(), curseur.selectionEnd());
    // From the highest index down, as each removal shifts the entries after it. With 1 and 3
    // selected, removing 1 first would move the old entry 3 to place 2 and the wrong file would
    // go.
    for (auto it = entrees.rbegin(); it != entrees.rend(); ++it) {
        if (*it < FPiecesJointes.size()) {
            FPiecesJointes.removeAt(*it);
        }
    }
    if (!entrees.empty()) {
        AfficherPiecesJointes();
    }
}

void TFicheEnvoiEmail::ButtonEnregistrerClick()
{
    FFrameModeles->EnregistrerModele();
}

void TFicheEnvoiEmail::ButtonEnregistrerEtEnvoyerClick()
{
    // A template that was not saved stops here, and nothing is sent.
    if (FFrameModeles->EnregistrerModele()) {
        ButtonEnvoyerClick();
    }
}

void TFicheEnvoiEmail::ButtonEnvoyerClick()
{
    // This method is also called directly after a template is saved, without a click on the send
    // button, so its state is checked again.
    if (!ButtonEnvoyerProfesseurEleve->isEnabled()) {
        return;
    }
    // A sending the user stopped at the empty-subject question keeps the window and its text.
    if (Envoyer() && CheckBoxFermerFenetre->Checked()) {
        ButtonFermer->ButtonClick();
    }
}

void TFicheEnvoiEmail::ButtonFermerClick()
{
    FResultat = mrOk;
    Fermeture();
    hide();
}

void TFicheEnvoiEmail::Fermeture()
{
    // Reached from the cross, from ButtonFermerClick and again from Executer after the display,
    // whichever way the window closed. The flag lets the first call through and makes the others
    // harmless repeats.
    if (FFerme) {
        return;
    }
    FFerme = true;
    TOptionsEmailCommun& options = FMonde.OptionsEmail();
    // Storing empty texts in the slot of this mode discards the draft, and the options are then
    // saved at once. FInfoMail must still be the value Preparer chose.
    options.SetObjet(FInfoMail, QString());
    options.SetContenu(FInfoMail, QString());
    FMonde.EnregistrerOptionsEmail();
    FPiecesJointes.clear();
}

int32_t TFicheEnvoiEmail::Executer()
{
    // Stays the result unless ButtonFermerClick replaces it with mrOk.
    FResultat = mrCancel;
    Preparer();
    Afficher();
    Fermeture();
    return FResultat;
}

std::vector<uint32_t> TFicheEnvoiEmail::DemandesAEnvoyer() const
{
    // No data gives an empty list, so the preview has no pair to show and the sending loop no
    // request to go through.
    if (!FDonneesPublipostage) {
        return {};
    }
    return FDonneesPublipostage->GetListeAPubliposter(
        FMode == M::eModeDemandeReservation ? FFrameChoixDest->GetFiltrePublipostageSelectionne() : F::eListeSelection);
}

void TFicheEnvoiEmail::ButtonApercuClick()
{
    if (PanelBalises->isHidden()) {
        return;
    }
    TFicheApercuEmail apercu(this);
    const std::vector<uint32_t> numeros = FMode == M::eModeFicheCours ? FCours : DemandesAEnvoyer();
    // One pair per session or request, made with the same replacement calls and flags as the
    // sending, so the preview reads as the mails will. It also covers numbers for which no mail
    // would leave, as addresses are not looked at here.
    for (const uint32_t n : numeros) {
        apercu.Ajouter(FFrameBalises->RemplacerBalisesDansTexte(Objet(), n, true),
                       FFrameBalises->RemplacerBalisesDansTexte(Corps(), n, false));
    }
    apercu.Executer();
}

bool TFicheEnvoiEmail::Envoyer()
{
    // The result tells whether the window may close, not whether a mail left: false stands for a
    // sending stopped at the empty-subject question, and EnvoyerFicheCours answers true when it
    // has no data at all.
    if (FMode == M::eModeFicheCours) {
        return EnvoyerFicheCours();
    }
    if (EstModeDemande()) {
        return EnvoyerDemandes();
    }
    return EnvoyerListes();
}

namespace {

// The list's members that are among ANumeros, under the kind AGenre.
void AjouterMembres(TListeDestinataires& ADestination, const TListeDestinataires& ASource, G AGenre,
                    const std::vector<uint32_t>& ANumeros)
{
    for (const uint32_t n : ANumeros) {
        // Keeps the numbers present on both sides. If the window's list holds 4, 7 and 9 and the
        // session has 7 and 12, only 7 is added.
        if (ASource.Contient(AGenre, n)) {
            ADestination.AjouterDestinataire(AGenre, n);
        }
    }
}

} // namespace

bool TFicheEnvoiEmail::EnvoyerFicheCours()
{
    if (!FDonneesFicheCours) {
        return true;
    }
    const TListeDestinatairesFicheCours& d = *FDonneesFicheCours;
    const bool professeurs = CBDestEnseignant->isEnabled() && CBDestEnseignant->Checked();
    const bool salles = CBDestResponsableSalle->isEnabled() && CBDestResponsableSalle->Checked();
    const bool eleves = !CBDestEtudiant->isHidden() && CBDestEtudiant->isEnabled() && CBDestEtudiant->Checked();
    // A single session makes one sending to the whole of the checked lists. Several sessions make
    // one mail each, with the tags replaced for that session and only its own members as
    // recipients.
    if (FCours.size() == 1) {
        const uint32_t cours = FCours.front();
        const QString objet = FFrameBalises->RemplacerBalisesDansTexte(Objet(), cours, true);
        const QString corps = FFrameBalises->RemplacerBalisesDansTexte(Corps(), cours, false);
        TListeDestinataires premier(G::DestProfesseur);
        if (professeurs) {
            premier.AjouterListeDestinataires(d.FListeProfesseur);
        }
        if (salles) {
            premier.AjouterListeDestinataires(d.FListeRespSalle);
        }
        const bool envoye =
            TEnvoiMail::EnvoyerTout(FMonde, &premier, eleves ? &d.FListeEleve : nullptr, false, FPiecesJointes, corps, objet);
        // EnvoyerTout returning false counts as a stop by the user only if the subject is empty
        // and the empty-subject question is switched on. A failure with a subject present still
        // gives true.
        return envoye || !objet.isEmpty() || !FMonde.AfficherTestMailObjetVide();
    }
    TListeDestinataires feuille(G::DestProfesseur);
    feuille.AjouterListeDestinataires(d.FListeProfesseur);
    feuille.AjouterListeDestinataires(d.FListeRespSalle);
    return EnvoyerLotCourriersEmail(
        FMonde,
        [&](TEnvoiCourriersImagesHtml& ALot, int& AAjoutes) {
            for (const uint32_t cours : FCours) {
                const QString objet = FFrameBalises->RemplacerBalisesDansTexte(Objet(), cours, true);
                // Tested after the replacement, since it is the final subject that counts, and
                // before the recipients are looked up, so the question can come up even for a
                // session that gets no mail. A refusal ends the loop for the sessions left.
                if (!TEnvoiMail::TestEtGereObjetVide(FMonde, objet)) {
                    return false;
                }
                const QString corps = FFrameBalises->RemplacerBalisesDansTexte(Corps(), cours, false);
                const TMembresCoursEmail membres = FMonde.MembresDuCours(cours);
                TListeDestinataires premier(G::DestProfesseur);
                TListeDestinataires etudiants(G::DestEleve);
                if (professeurs) {
                    AjouterMembres(premier, d.FListeProfesseur, G::DestProfesseur, membres.Professeurs);
                }
                if (salles) {
                    AjouterMembres(premier, d.FListeRespSalle, G::DestResponsableSalle, membres.Salles);
                }
                if (eleves) {
                    AjouterMembres(etudiants, d.FListeEleve, G::DestEleve, membres.Eleves);
                }
                // The two groups are counted together: one address in either is enough for a mail.
                // A session without any adds nothing to the batch and does not raise AAjoutes.
                if (TEnvoiMail::NombreAvecAdresse(FMonde, &premier) + TEnvoiMail::NombreAvecAdresse(FMonde, &etudiants) > 0) {
                    TEnvoiMail::AjouterUnCourrier(FMonde, ALot, &premier, FPiecesJointes, corps, objet, &etudiants);
                    ++AAjoutes;
                }
            }
            return true;
        },
        &feuille, eleves ? &d.FListeEleve : nullptr);
}

bool TFicheEnvoiEmail::EnvoyerDemandes()
{
    const std::vector<uint32_t> demandes = DemandesAEnvoyer();
    // Captured by reference and filled while the batch is built, yet passed by address to the same
    // call. It is therefore empty until the callback has run.
    TListeDestinataires demandeurs(G::DestProfesseur);
    return EnvoyerLotCourriersEmail(
        FMonde,
        [&](TEnvoiCourriersImagesHtml& ALot, int& AAjoutes) {
            for (const uint32_t demande : demandes) {
                const std::optional<TDemandeurEmail> demandeur = FMonde.Demandeur(demande);
                // A request whose requester is not found is skipped before the subject is
                // examined, so it raises no question.
                if (!demandeur) {
                    continue;
                }
                const QString objet = FFrameBalises->RemplacerBalisesDansTexte(Objet(), demande, true);
                if (!TEnvoiMail::TestEtGereObjetVide(FMonde, objet)) {
                    return false;
                }
                const QString corps = FFrameBalises->RemplacerBalisesDansTexte(Corps(), demande, false);
                // The kind goes with the number when the requester is added, so a user can sit in
                // a list built for teachers.
                const G genre = demandeur->EstUtilisateur ? G::DestUtilisateur : G::DestProfesseur;
                TListeDestinataires destinataire(G::DestProfesseur);
                destinataire.AjouterDestinataire(genre, demandeur->Numero);
                demandeurs.AjouterDestinataire(genre, demandeur->Numero);
                if (TEnvoiMail::NombreAvecAdresse(FMonde, &destinataire) > 0) {
                    TEnvoiMail::AjouterUnCourrier(FMonde, ALot, &destinataire, FPiecesJointes, corps, objet, nullptr);
                    ++AAjoutes;
                }
            }
            return true;
        },
        &demandeurs, nullptr);
}

bool TFicheEnvoiEmail::EnvoyerListes()
{
    std::vector<uint32_t> numeros;
    if (FDonneesPublipostage) {
        numeros = FDonneesPublipostage->GetListeAPubliposter(FFrameChoixDest->GetFiltrePublipostageSelectionne());
    }
    std::optional<TListeDestinataires> premier;
    std::optional<TListeDestinataires> eleves;
    // One list at most is created, and it receives the numbers as they come from the filter.
    // Students have their own list because EnvoyerTout takes them as a separate argument; the list
    // not created is passed as null.
    switch (FMode) {
    case M::eModeProfesseur: premier.emplace(G::DestProfesseur); break;
    case M::eModeDiplomeIntervenant:
    case M::eModeSalleIntervenant: premier.emplace(G::DestEquipePedagogique); break;
    case M::eModeSalle: premier.emplace(G::DestResponsableSalle); break;
    case M::eModeParent: premier.emplace(G::DestParent); break;
    case M::eModeEleve:
    case M::eModeRegroupement:
    case M::eModeDiplome: eleves.emplace(G::DestEleve); break;
    default: break;
    }
    if (premier) {
        premier->AjouterListeDestinataires(numeros);
    }
    if (eleves) {
        eleves->AjouterListeDestinataires(numeros);
    }
    const QString objet = Objet();
    // Subject and body go as typed: the modes that come here were composed without tags, so there
    // is nothing to replace. The return below reads a false result as EnvoyerFicheCours does for
    // one session.
    const bool envoye = TEnvoiMail::EnvoyerTout(FMonde, premier ? &*premier : nullptr, eleves ? &*eleves : nullptr, false,
                                                FPiecesJointes, Corps(), objet);
    return envoye || !objet.isEmpty() || !FMonde.AfficherTestMailObjetVide();
}

} // namespace orv
