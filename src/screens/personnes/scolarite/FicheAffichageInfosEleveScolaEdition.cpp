/*
 * Runs a modal dialog around a work copy of three values (repeating flag, previous training,
 * admission method) that the constructor reads once from the first selected student. Control
 * events write into the copy, and Reafficher writes the copy back into the controls. OnActualise,
 * raised while the program fills the controls, keeps the change handlers from taking those fills
 * for user input. Enregistrer sends the copy to the world; both the close button and the end of
 * Executer reach it, and FEnregistre lets only the first call through. Disposer stacks the panels
 * and fixes the client size.
 */
#include "screens/personnes/scolarite/FicheAffichageInfosEleveScolaEdition.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/panneaux/TexteRogne.h"
#include "screens/personnes/scolarite/FicheAffichageInfosEleveScola.h"
#include "screens/personnes/scolarite/FrameListeAffectationsPromosEtudiants.h"
#include "screens/personnes/scolarite/MondeScolariteEleve.h"
#include "screens/personnes/scolarite/TextesScolarite.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

using namespace scolarite;

namespace {

constexpr int KLargeurScolaEdition = 460;
constexpr int KMargeScolaEdition = 6;
constexpr int KHauteurLigneScolaEdition = 22;
constexpr int KLargeurLibelleScolaEdition = 160;
constexpr int KHauteurMaxAffectations = 300;
// Each panel height counts its rows plus a margin above, between and below them: 3 * 22 + 4 * 6 =
// 90 here, then 62 for the previous year and 34 for the button. Disposer places its rows with the
// same steps, so a row added there needs its height added here.
constexpr int KHauteurPanelScolarite = 3 * KHauteurLigneScolaEdition + 4 * KMargeScolaEdition;
constexpr int KHauteurPanelPrecedente = 2 * KHauteurLigneScolaEdition + 3 * KMargeScolaEdition;
constexpr int KHauteurPanelBouton = KHauteurLigneScolaEdition + 2 * KMargeScolaEdition;
constexpr int KBordScolaEdition = 12;

} // namespace

TFicheAffichageInfosEleveScolaEdition::TFicheAffichageInfosEleveScolaEdition(IMondeScolariteEleve& AMonde,
                                                                             QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("TFICHEAFFICHAGEINFOSELEVESCOLAEDITION")), FMonde(AMonde)
{
    // Stays raised until the last line of the constructor, because filling the controls fires the
    // handlers connected below.
    OnActualise = true;
    SetFermer(true);
    SetAide(false);
    SetConfiguration(false);
    // The title bar's cross takes the same path as the Fermer button, so it too ends an open
    // in-place input before closing.
    OnBoutonFermerTitreClick = [this] { BtnFermerClick(); };
    QWidget* client = Client();

    PanelScolarite = ControleNomme<QWidget>(client, "PanelScolarite");
    PanelAnneeEnCours = ControleNomme<QWidget>(PanelScolarite, "PanelAnneeEnCours");
    TitreAnneeEnCours = CreerLabelIdentite(PanelAnneeEnCours, "TitreAnneeEnCours");
    QFont gras = TitreAnneeEnCours->font();
    gras.setBold(true);
    TitreAnneeEnCours->setFont(gras);
    TitreAnneeEnCours->setText(MsgAnneeEnCours());
    CBEleveRedoublant = ControleNomme<TSXSkinCheckBox>(PanelAnneeEnCours, "CBEleveRedoublant");
    CBEleveRedoublant->SetCaption(MsgEleveRedoublant());
    CBEleveRedoublant->OnClick = [this](TSXCustomCBRB&) { CBEleveRedoublantClick(); };
    LabelAdmission = CreerLabelIdentite(PanelAnneeEnCours, "LabelAdmission");
    LabelAdmission->setText(MsgModalitesAdmission());
    CBModaliteAdmission = ControleNomme<TSXbsSkinComboBox>(PanelAnneeEnCours, "CBModaliteAdmission");
    CBModaliteAdmission->SetDropDownCount(16);
    CBModaliteAdmission->OnChange = [this] { CBModaliteAdmissionChange(); };
    BtnModaliteAdmission = ControleNomme<TSXFlatBoutonImage>(PanelAnneeEnCours, "BtnModaliteAdmission");
    BtnModaliteAdmission->AffecterGlyphDepuisRessourcePng(QStringLiteral("Btn3Points"));
    BtnModaliteAdmission->setToolTip(MsgHintEditionModalite());
    BtnModaliteAdmission->OnClick = [this] { BtnModaliteAdmissionClick(); };

    PanelListeAffectations = ControleNomme<QWidget>(client, "PanelListeAffectations");
    PanelAnneePrecedente = ControleNomme<QWidget>(client, "PanelAnneePrecedente");
    TitreAnneePrecedente = CreerLabelIdentite(PanelAnneePrecedente, "TitreAnneePrecedente");
    TitreAnneePrecedente->setFont(gras);
    TitreAnneePrecedente->setText(MsgAnneePrecedente());
    LabelCursus = CreerLabelIdentite(PanelAnneePrecedente, "LabelCursus");
    LabelCursus->setText(MsgFormationAnterieure());
    OzMPanelCursus = ControleNomme<TSXbsSkinEdit>(PanelAnneePrecedente, "OzMPanelCursus");
    // textChanged also fires on setText, not only on typing, so OzMPanelCursusChange has to test
    // OnActualise.
    QObject::connect(OzMPanelCursus, &QLineEdit::textChanged, this, [this] { OzMPanelCursusChange(); });
    PanelBouton = ControleNomme<QWidget>(client, "PanelBouton");
    BtnFermer = ControleNomme<TSXbsSkinButton>(PanelBouton, "BtnFermer");
    BtnFermer->SetCaption(MsgFermer());
    BtnFermer->OnClick = [this] { BtnFermerClick(); };

    const std::vector<uint32_t> selection = FMonde.ElevesSelectionnes();
    // 0 stands for no student. The number is fixed here: a selection changed later does not change
    // whom the dialog saves.
    FNoEleve = selection.empty() ? 0 : selection.front();
    TypeScolariteEleve scolarite;
    if (FNoEleve != 0 && FMonde.LireScolarite(FNoEleve, scolarite)) {
        FRedoublant = scolarite.Redoublant;
        FCursus = scolarite.Cursus;
        FModalite = scolarite.NumeroModaliteAdmission;
    }
    // Without memberships the frame pointer stays null, which Disposer takes as the sign to give
    // the list no height.
    const bool avecAffectations = FNoEleve != 0 && !FMonde.RelationsDEleve(FNoEleve).empty();
    PanelListeAffectations->setVisible(avecAffectations);
    if (avecAffectations)
        FFrameListeAffectations =
            FairePossede<TFrameListeAffectationsPromosEtudiants>(PanelListeAffectations, FMonde, true, FNoEleve)
                .release();
    if (FNoEleve != 0) {
        SetCaption(FMonde.NomEleve(FNoEleve) + QStringLiteral(" - ") + MsgScolarite());
        PanelAnneeEnCours->setVisible(true);
        // One flag both greys the panels and decides whether Enregistrer sends anything, so what
        // is shown and what is saved cannot disagree. It stays false when there is no student.
        FModifiable = FMonde.DroitModification() && FMonde.Acces() != TypeAcces::Consultation;
        PanelAnneeEnCours->setEnabled(FModifiable);
        // The previous training is not typed when nothing would be saved.
        PanelAnneePrecedente->setEnabled(FModifiable);
    } else {
        PanelAnneeEnCours->setVisible(false);
        PanelAnneeEnCours->setEnabled(false);
    }
    Reafficher();
    Disposer();
    OnActualise = false;
}

TFicheAffichageInfosEleveScolaEdition::~TFicheAffichageInfosEleveScolaEdition()
{
    // The pointer is emptied before the frame is destroyed, so nothing run during the destruction
    // finds a dying frame through it. The frame leaves its parent panel as it goes, and Qt does
    // not delete it a second time.
    Possede<TFrameListeAffectationsPromosEtudiants>(std::exchange(FFrameListeAffectations, nullptr)).reset();
}

void TFicheAffichageInfosEleveScolaEdition::Reafficher()
{
    // The former state is put back rather than false: called from the constructor the flag stays
    // raised, called from a click it drops again.
    const bool ancien = std::exchange(OnActualise, true);
    // The lines are rebuilt before one is selected, since the pick list may have changed the
    // methods and so their positions.
    RemplirComboModalitesAdmission(*CBModaliteAdmission, FMonde);
    OzMPanelCursus->setText(FCursus);
    CBEleveRedoublant->InitialiserChecked(FRedoublant);
    SelectionnerModaliteAdmission(*CBModaliteAdmission, FMonde, FModalite);
    OnActualise = ancien;
}

int TFicheAffichageInfosEleveScolaEdition::HauteurSansAffectations() const
{
    // 90 + 34 + 62 + 12 = 198, the height Disposer reaches when there is no list; the two sums
    // must change together.
    return KHauteurPanelScolarite + KHauteurPanelBouton + KHauteurPanelPrecedente + KBordScolaEdition;
}

void TFicheAffichageInfosEleveScolaEdition::Disposer()
{
    const int l = KLargeurScolaEdition;
    const int m = KMargeScolaEdition;
    const int h = KHauteurLigneScolaEdition;
    PanelScolarite->setGeometry(0, 0, l, KHauteurPanelScolarite);
    PanelAnneeEnCours->setGeometry(0, 0, l, KHauteurPanelScolarite);
    TitreAnneeEnCours->setGeometry(m, m, l - 2 * m, h);
    CBEleveRedoublant->setGeometry(m, m + (h + m), l - 2 * m, h);
    LabelAdmission->setGeometry(m, m + 2 * (h + m), KLargeurLibelleScolaEdition, h);
    // The width leaves room for the three-dots button: 460 - 160 - 18 - 22 = 260, so the combo box
    // ends at 426 and the button starts at 432, one margin further.
    CBModaliteAdmission->setGeometry(m + KLargeurLibelleScolaEdition, m + 2 * (h + m),
                                     l - KLargeurLibelleScolaEdition - 3 * m - h, h);
    BtnModaliteAdmission->setGeometry(l - m - h, m + 2 * (h + m), h, h);
    int y = KHauteurPanelScolarite;
    if (FFrameListeAffectations) {
        // The width is set before Retailler, and the height is read only after it. A list left at
        // 420 is cut to 300, which puts the next panel at 90 + 300 = 390 and makes the client 498
        // high.
        FFrameListeAffectations->resize(l - 2 * m, FFrameListeAffectations->height());
        FFrameListeAffectations->Retailler(KHauteurMaxAffectations);
        const int hauteur = std::min(FFrameListeAffectations->height(), KHauteurMaxAffectations);
        PanelListeAffectations->setGeometry(m, y, l - 2 * m, hauteur);
        FFrameListeAffectations->setGeometry(0, 0, l - 2 * m, hauteur);
        y += hauteur;
    }
    PanelAnneePrecedente->setGeometry(0, y, l, KHauteurPanelPrecedente);
    TitreAnneePrecedente->setGeometry(m, m, l - 2 * m, h);
    LabelCursus->setGeometry(m, m + h + m, KLargeurLibelleScolaEdition, h);
    OzMPanelCursus->setGeometry(m + KLargeurLibelleScolaEdition, m + h + m, l - KLargeurLibelleScolaEdition - 2 * m, h);
    y += KHauteurPanelPrecedente;
    PanelBouton->setGeometry(0, y, l, KHauteurPanelBouton);
    BtnFermer->setGeometry(l - m - 100, m, 100, h);
    Client()->setFixedSize(l, y + KHauteurPanelBouton + KBordScolaEdition);
}

void TFicheAffichageInfosEleveScolaEdition::OzMPanelCursusChange()
{
    if (!OnActualise)
        FCursus = RognerTextePersonne(OzMPanelCursus->text());
}

void TFicheAffichageInfosEleveScolaEdition::CBEleveRedoublantClick()
{
    // OnActualise is tested first, so that a fill by the program never ends an in-place input.
    if (OnActualise || FMonde.TerminerSaisieDynamique())
        return;
    FRedoublant = CBEleveRedoublant->Checked();
    Reafficher();
}

void TFicheAffichageInfosEleveScolaEdition::CBModaliteAdmissionChange()
{
    if (OnActualise)
        return;
    // The combo box already shows the chosen line, so nothing is displayed again; the empty line
    // gives 0.
    FModalite = ModaliteAdmissionDeLigne(FMonde, CBModaliteAdmission->ItemIndex());
}

void TFicheAffichageInfosEleveScolaEdition::BtnModaliteAdmissionClick()
{
    if (FMonde.TerminerSaisieDynamique())
        return;
    // 0 means nothing was chosen and keeps the current method. The display is redone even then, as
    // the list itself may have been edited.
    if (const uint32_t modalite = FMonde.EditerModalitesAdmission())
        FModalite = modalite;
    Reafficher();
}

void TFicheAffichageInfosEleveScolaEdition::Enregistrer()
{
    if (FEnregistre)
        return;
    // Raised before the sends, so a call arriving while they or the message run does nothing.
    FEnregistre = true;
    if (FNoEleve != 0 && FModifiable) {
        // Each value in its own operation; a refusal does not stop the others, and the first
        // reason the service gave is told.
        QString premiere;
        bool echec = false;
        // A refusal without a text still counts as a failure but leaves the place free for a later
        // reason. If the first is silent and the third says "Droits insuffisants", that text is
        // told; if all are silent, the general message is.
        const auto noter = [&](const TStatut& AStatut) {
            if (AStatut)
                return;
            echec = true;
            if (premiere.isEmpty())
                premiere = AStatut.Message();
        };
        noter(FMonde.ModifierCursus(FNoEleve, FCursus));
        noter(FMonde.ModifierRedoublant(FNoEleve, FRedoublant));
        noter(FMonde.ModifierModaliteAdmission(FNoEleve, FModalite));
        if (echec) {
            FMonde.Bip();
            FMonde.Message(premiere.isEmpty() ? MsgEnregistrementScolariteImpossible() : premiere, MsgScolarite());
        }
    }
    // Runs even when nothing was sent, for instance in consultation.
    FMonde.RafraichirAffichageCourant(true);
}

void TFicheAffichageInfosEleveScolaEdition::BtnFermerClick()
{
    if (FMonde.TerminerSaisieDynamique())
        return;
    // Saved before hiding; the call Executer makes once Afficher returns then finds FEnregistre
    // raised.
    Enregistrer();
    hide();
}

void TFicheAffichageInfosEleveScolaEdition::Executer()
{
    // Lowered at each run, otherwise a dialog run a second time would save nothing.
    FEnregistre = false;
    Afficher();
    // Closed by any road (the window's own close included): the values are saved.
    Enregistrer();
}

} // namespace orv
