/*
 * Fills one panel from the current teacher selection and sends the user's changes back through
 * FMonde. ActualiserCadre reads the selection and picks one of three displays: a message for none,
 * the detailed identity for one, a shared SMS box for several; it then calls Disposer to place the
 * controls. FNumeroProfSelectionne links the display to the actions: it holds the number of the
 * single teacher shown and is 0 otherwise. The click handlers write through FMonde, then fill the
 * controls again from stored data, so that a refused change does not stay on screen. OnActualise
 * is raised while the code itself sets controls, and the three consent handlers return at once
 * when they see it.
 */
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/CurseursPartages.h"
#include "display/composition/SXCompositionAffichage.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/personnes/identite/ChangementRefuse.h"
#include "screens/personnes/identite/CoordonneesIdentite.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/identite/TextesIdentite.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace orv {

using namespace identite;

namespace {

constexpr TLargeursParClasse KLargeursProfIdent = {400, 540, 620, 620, 620, 620, 620};
constexpr int KHauteurTitreProf = 24;
constexpr int KHauteurLigneProf = 20;
constexpr int KTailleBouton = 20;
constexpr int KMargeProf = 5;

} // namespace

TFicheAffichageInfosProfIdent::TFicheAffichageInfosProfIdent(QWidget* AProprietaire, IMondeIdentiteProfesseur& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursProfIdent, true), FMonde(AMonde)
{
    // Raised before any control exists, so that a click event fired while the controls are being
    // set up writes nothing.
    OnActualise = true;
    PanelTitreProf = ControleNomme<TSXSkinPanelTitre>(this, "PanelTitreProf");
    PanelInfosProf = ControleNomme<QWidget>(this, "PanelInfosProf");
    LabelMessageAucuneSelection = CreerLabelIdentite(PanelInfosProf, "LabelMessageAucuneSelection");
    LabelMessageAucuneSelection->setText(MsgAucunEnseignantSelectionne());
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    LabelMessageAucuneSelection->setWordWrap(true);
    LabelMessageAucuneSelection->hide();
    PanelProf = ControleNomme<QWidget>(PanelInfosProf, "PanelProf");
    IdentitePuceTitreIdentite = CreerLabelIdentite(PanelProf, "IdentitePuceTitreIdentite");
    // This bold copy of the font also serves LabelCivilite, whose text is later measured with it.
    QFont gras = IdentitePuceTitreIdentite->font();
    gras.setBold(true);
    IdentitePuceTitreIdentite->setFont(gras);
    BtnCrayon = ControleNomme<TSXFlatBoutonImage>(PanelProf, "BtnCrayon");
    BtnCrayon->AffecterGlyphDepuisRessourcePng(QStringLiteral("crayon"));
    BtnCrayon->OnClick = [this] { EditerIdentite(); };

    PanelGroupBoxIdentite = ControleNomme<QWidget>(PanelProf, "PanelGroupBoxIdentite");
    LabelCivilite = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelCivilite");
    LabelCivilite->setFont(gras);
    ImgBtnAccepteSMS = ControleNomme<TSXFlatBoutonImage>(PanelGroupBoxIdentite, "ImgBtnAccepteSMS");
    ImgBtnAccepteSMS->AffecterGlyphDepuisRessourcePng(QStringLiteral("DestinataireSMS"));
    // The two switches have different group indexes, 1 and 2, so pressing one does not release the
    // other. SetAllowAllUp lets a pressed switch come up again, which a consent that can be
    // withdrawn needs.
    ImgBtnAccepteSMS->SetGroupIndex(1);
    ImgBtnAccepteSMS->SetAllowAllUp(true);
    ImgBtnAccepteSMS->OnClick = [this] { ImgBtnAccepteSMSClick(); };
    ImgBtnAccepterMail = ControleNomme<TSXFlatBoutonImage>(PanelGroupBoxIdentite, "ImgBtnAccepterMail");
    ImgBtnAccepterMail->AffecterGlyphDepuisRessourcePng(QStringLiteral("DestinataireEmailParent"));
    ImgBtnAccepterMail->SetGroupIndex(2);
    ImgBtnAccepterMail->SetAllowAllUp(true);
    ImgBtnAccepterMail->OnClick = [this] { ImgBtnAccepterMailClick(); };
    LabelNe = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelNe");
    LabelDate = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelDate");

    // The e-mail panel's request writes to the list's teachers.
    const TCoordonneesIdentite coordonnees = CreerCoordonneesIdentite(
        PanelGroupBoxIdentite, FMonde, 10, [this] { EditerIdentite(); }, [this] { FMonde.EnvoyerEmail(); });
    PanelAdresse = coordonnees.Adresse;
    PanelTelephone = coordonnees.Telephone;
    PanelEmail = coordonnees.Email;

    // Takes the same place as PanelGroupBoxIdentite; ActualiserCadre shows one and hides the
    // other.
    PanelGroupBoxIdentiteMultiSel = ControleNomme<QWidget>(PanelProf, "PanelGroupBoxIdentiteMultiSel");
    CheckBoxMultiSMS = ControleNomme<TSXSkinCheckBox>(PanelGroupBoxIdentiteMultiSel, "CheckBoxMultiSMS");
    CheckBoxMultiSMS->SetCaption(MsgAcceptentSMS());
    CheckBoxMultiSMS->OnClick = [this](TSXCustomCBRB&) { CheckBoxMultiSMSClick(); };

    // QLabel has no double-click signal, hence the filter on these labels.
    for (QWidget* w : {static_cast<QWidget*>(LabelCivilite), static_cast<QWidget*>(LabelDate),
                       static_cast<QWidget*>(LabelNe)})
        w->installEventFilter(this);
    // The cursor is only a hint, chosen once here from the access. The right to edit is tested
    // again by Modifiable at each action.
    if (FMonde.Acces() == TypeAcces::Modification) {
        for (QWidget* w : {static_cast<QWidget*>(LabelCivilite), static_cast<QWidget*>(LabelDate),
                           static_cast<QWidget*>(PanelTelephone)})
            w->setCursor(CurseurPartage(CurseurDoubleClic));
        PanelTelephone->SetEditionCurseur(CurseurDoubleClic);
    }
    OnActualise = false;
    ActualiserCadre(false);
}

TFicheAffichageInfosProfIdent::~TFicheAffichageInfosProfIdent() = default;

bool TFicheAffichageInfosProfIdent::Modifiable()
{
    // Both conditions are asked of FMonde at each call and nothing is cached, so a changed right
    // counts from the next click.
    return FMonde.DroitModification() && FMonde.Acces() != TypeAcces::Consultation;
}

bool TFicheAffichageInfosProfIdent::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonDblClick &&
        (AObjet == LabelCivilite || AObjet == LabelDate || AObjet == LabelNe)) {
        // The event is consumed even when EditerIdentite declines to open the dialog.
        EditerIdentite();
        return true;
    }
    return TImplFrameAffichageClientGraphique::eventFilter(AObjet, AEvenement);
}

void TFicheAffichageInfosProfIdent::ActualiserCadre(bool)
{
    const std::vector<uint32_t> profs = FMonde.ProfesseursSelectionnes();
    const size_t n = profs.size();
    LabelMessageAucuneSelection->setVisible(n == 0);
    PanelTitreProf->setVisible(n > 0);
    PanelProf->setVisible(n > 0);
    // Disabling this parent disables the pencil, the switches and the shared box with it.
    // EditerIdentite also tests this state.
    PanelProf->setEnabled(Modifiable());
    const QString suffixe = QStringLiteral(" - ") + MsgIdentiteDe();
    if (n == 1) {
        // Must be set before Reafficher, which reads the teacher by this number.
        FNumeroProfSelectionne = profs.front();
        Reafficher();
        PanelTitreProf->SetCaption(FMonde.NomProfesseur(FNumeroProfSelectionne) + suffixe);
        IdentitePuceTitreIdentite->setText(MsgIdentite());
        BtnCrayon->show();
        PanelGroupBoxIdentite->show();
        PanelGroupBoxIdentiteMultiSel->hide();
    } else if (n > 1) {
        // With several teachers no single one is being edited, and 0 makes EditerIdentite return
        // without doing anything.
        FNumeroProfSelectionne = 0;
        RemplirMultiSelection(profs);
        const QString nombre = QString::number(n) + u' ' + MsgEnseignantsSelectionnes();
        PanelTitreProf->SetCaption(nombre + suffixe);
        IdentitePuceTitreIdentite->setText(MsgIdentite() + QStringLiteral(" (") + nombre + u')');
        BtnCrayon->hide();
        PanelGroupBoxIdentite->hide();
        PanelGroupBoxIdentiteMultiSel->show();
    } else {
        FNumeroProfSelectionne = 0;
        Effacer();
    }
    // Comes last because the layout depends on what was just filled in: the visibility of the
    // pencil, the text of LabelNe and the heights of the address and telephone panels.
    Disposer();
}

void TFicheAffichageInfosProfIdent::Effacer()
{
    // The stored name must go as well as the label's text: Disposer calls CouperNom, which would
    // otherwise write the former name back.
    FNomComplet.clear();
    LabelCivilite->clear();
    LabelCivilite->setToolTip(QString());
    LabelNe->clear();
    LabelDate->clear();
    EffacerCoordonneesIdentite({PanelAdresse, PanelTelephone, PanelEmail});
}

void TFicheAffichageInfosProfIdent::Reafficher()
{
    OnActualise = true;
    // Emptied first, so that a teacher who cannot be read leaves blank fields and not the previous
    // teacher's data.
    Effacer();
    TypeRessource p;
    if (FNumeroProfSelectionne == 0 || !FMonde.LireProfesseur(FNumeroProfSelectionne, p)) {
        // This early exit must lower the flag too, or the consent handlers would stay blocked.
        OnActualise = false;
        return;
    }
    FNomComplet = FMonde.TexteCivilite(p.NumeroCivilite) + u' ' + p.Nom + u' ' + p.NomJF + u' ' + p.Prenom;
    CouperNom();
    // A date value of 0 or less counts as no birth date, and both labels stay empty as Effacer
    // left them.
    if (p.InfoNaissance.Date.Valeur() > 0) {
        LabelNe->setText(MsgNeLe());
        LabelDate->setText(DateToStr(p.InfoNaissance.Date, FormatSettingsFrancais()));
    }

    AfficherConsentementSMS(*ImgBtnAccepteSMS, p.Telephone, p.AvecReceptionSMS);
    const bool avecMail = !p.Email.isEmpty();
    ImgBtnAccepterMail->setVisible(FMonde.ApplicationClient());
    ImgBtnAccepterMail->setEnabled(avecMail);
    // Pressed only with both the consent and an address. A teacher who consents but has an empty
    // Email gets a raised, disabled switch with the MsgMailImpossible hint. The hint below reads
    // Down, so the state has to be set first.
    ImgBtnAccepterMail->SetDown(p.AvecReceptionEMAIL && avecMail);
    ImgBtnAccepterMail->setToolTip(!avecMail ? MsgMailImpossible()
                                   : ImgBtnAccepterMail->Down() ? MsgMailAutorise()
                                                                : MsgMailInterdit());

    AfficherCoordonneesIdentite({PanelAdresse, PanelTelephone, PanelEmail}, FMonde, p.Adresse, p.Telephone, p.Email,
                                p.AvecReceptionSMS);
    OnActualise = false;
}

// The box is grey whenever only some of the selected teachers accept, whatever it showed before.
void TFicheAffichageInfosProfIdent::RemplirMultiSelection(const std::vector<uint32_t>& AProfesseurs)
{
    OnActualise = true;
    size_t acceptent = 0;
    for (uint32_t n : AProfesseurs) {
        TypeRessource p;
        // A teacher who cannot be read counts as not accepting, so the box cannot be fully checked
        // while one is in the selection.
        if (FMonde.LireProfesseur(n, p) && p.AvecReceptionSMS)
            ++acceptent;
    }
    // With 3 teachers, 0 acceptances give unchecked, 3 checked, and 1 or 2 grey. The zero test
    // comes first, so an empty list gives unchecked although 0 also equals its size.
    CheckBoxMultiSMS->InitialiserEtat(acceptent == 0                    ? TCheckBoxState::cbUnchecked
                                      : acceptent == AProfesseurs.size() ? TCheckBoxState::cbChecked
                                                                         : TCheckBoxState::cbGrayed);
    OnActualise = false;
}

void TFicheAffichageInfosProfIdent::Disposer()
{
    const int w = width();
    const int h = height();
    PanelTitreProf->setGeometry(0, 0, w, KHauteurTitreProf);
    PanelInfosProf->setGeometry(0, KHauteurTitreProf, w, std::max(0, h - KHauteurTitreProf));
    const int hi = PanelInfosProf->height();
    LabelMessageAucuneSelection->setGeometry(0, std::max(0, hi / 2 - 20), w, 40);
    PanelProf->setGeometry(0, 0, w, hi);
    BtnCrayon->setGeometry(w - KTailleBouton - 7, 2, KTailleBouton, KTailleBouton);
    // With w = 400 the pencil starts at 373 and the title gets 366 pixels, stopping 2 before it.
    // Without the pencil it gets 395.
    IdentitePuceTitreIdentite->setGeometry(KMargeProf, 2,
                                           (BtnCrayon->isVisible() ? BtnCrayon->x() - 2 : w) - KMargeProf,
                                           KTailleBouton);
    const int haut = KTailleBouton + 6;
    const int largeur = std::max(0, w - 2 * KMargeProf);
    PanelGroupBoxIdentite->setGeometry(KMargeProf, haut, largeur, std::max(0, hi - haut));
    PanelGroupBoxIdentiteMultiSel->setGeometry(KMargeProf, haut, largeur, KHauteurLigneProf + 2 * KMargeProf);
    CheckBoxMultiSMS->setGeometry(KMargeProf, KMargeProf, std::max(0, largeur - 2 * KMargeProf), KHauteurLigneProf);

    int y = 0;
    // Room for two buttons of 20 with 2 pixels each, so 44. With largeur = 390 the name gets 346,
    // the SMS switch starts at 346 and the mail switch at 368.
    const int boutons = 2 * (KTailleBouton + 2);
    LabelCivilite->setGeometry(0, y, std::max(0, largeur - boutons), KHauteurLigneProf);
    ImgBtnAccepteSMS->setGeometry(largeur - boutons, y, KTailleBouton, KTailleBouton);
    ImgBtnAccepterMail->setGeometry(largeur - KTailleBouton - 2, y, KTailleBouton, KTailleBouton);
    // After the label's new geometry, since the cut is made to its width.
    CouperNom();
    y += KHauteurLigneProf + 2;
    const int largeurNe = QFontMetrics(LabelNe->font()).horizontalAdvance(LabelNe->text()) + 4;
    LabelNe->setGeometry(24, y, largeurNe, KHauteurLigneProf);
    LabelDate->setGeometry(24 + largeurNe, y, std::max(0, largeur - 24 - largeurNe), KHauteurLigneProf);
    y += KHauteurLigneProf + 4;
    // From here each panel starts below the real height of the one above, with at least one line
    // of 20 kept for an empty one.
    PanelAdresse->setGeometry(0, y, largeur, std::max(PanelAdresse->GetHeight(), KHauteurLigneProf));
    y += PanelAdresse->height() + 4;
    PanelTelephone->setGeometry(0, y, largeur, std::max(PanelTelephone->GetHeight(), KHauteurLigneProf));
    y += PanelTelephone->height() + 4;
    PanelEmail->setGeometry(0, y, largeur, KHauteurLigneProf);
}

// The name as wide as its label allows, the full name as the hint when cut; again at each layout.
void TFicheAffichageInfosProfIdent::CouperNom()
{
    // The cut starts from the full name each time, never from the text shown, so a label made
    // wider regains its letters.
    const QString coupe = TexteCoupe(FNomComplet, QFontMetrics(LabelCivilite->font()), LabelCivilite->width());
    LabelCivilite->setText(coupe);
    LabelCivilite->setToolTip(coupe == FNomComplet ? QString() : FNomComplet);
}

void TFicheAffichageInfosProfIdent::EditerIdentite()
{
    // The pencil, the double clicks and the coordinates panels all arrive here, so the checks are
    // made once for all of them.
    if (FNumeroProfSelectionne == 0 || !PanelProf->isEnabled() || !Modifiable())
        return;
    FMonde.EditerIdentite();
}

void TFicheAffichageInfosProfIdent::ImgBtnAccepteSMSClick()
{
    TypeRessource p;
    if (OnActualise || !Modifiable() || !FMonde.LireProfesseur(FNumeroProfSelectionne, p))
        return;
    // The new value is the opposite of the stored consent, not the button's state: stored true
    // writes false. The wider refresh runs only if the change is accepted.
    if (ChangementAccepte(FMonde, FMonde.ModifierReceptionSMS(FNumeroProfSelectionne, !p.AvecReceptionSMS)))
        FMonde.RafraichirAffichageCourant(false);
    // Runs after a refusal too, which brings the switch back to the stored value.
    Reafficher();
}

void TFicheAffichageInfosProfIdent::ImgBtnAccepterMailClick()
{
    TypeRessource p;
    if (OnActualise || !Modifiable() || !FMonde.LireProfesseur(FNumeroProfSelectionne, p))
        return;
    // Same path as the SMS switch, with the consent read again just before it is inverted.
    if (ChangementAccepte(FMonde, FMonde.ModifierReceptionEMAIL(FNumeroProfSelectionne, !p.AvecReceptionEMAIL)))
        FMonde.RafraichirAffichageCourant(false);
    Reafficher();
}

void TFicheAffichageInfosProfIdent::CheckBoxMultiSMSClick()
{
    // The order matters: during the code's own updates the first test stops here, and
    // TerminerSaisieDynamique is not called.
    if (OnActualise || FMonde.TerminerSaisieDynamique())
        return;
    const std::vector<uint32_t> profs = FMonde.ProfesseursSelectionnes();
    if (!Modifiable()) {
        // The click has already changed the box, so it is computed again from the stored consents.
        RemplirMultiSelection(profs);
        return;
    }
    // The others' change stands: the refused ones' messages are told, and the lines follow.
    const TStatut s = FMonde.ModifierReceptionSMSTableau(profs, CheckBoxMultiSMS->Checked());
    // A message does not end the method: the lines and the box must still follow the changes that
    // were made.
    if (!s.Message().isEmpty())
        FMonde.Message(s.Message(), MsgModificationPartielle());
    FMonde.MettreAJourLignesSelection();
    // The box shows the result, not the request: if 3 teachers are checked and one is refused
    // while not accepting, 2 of 3 gives grey.
    RemplirMultiSelection(profs);
    FMonde.RafraichirAffichageCourant(false);
}

} // namespace orv
