/*
 * Shows the identity of the students selected in a list, with one panel for a single student and a
 * group of combos and check boxes for several. A refresh takes the selection from FMonde, fills
 * the matching view from the stored records and then lays the frame out. A user's change goes
 * straight to FMonde for the student or for the whole selection, after which the controls are
 * filled again from the store, so that they show what was kept rather than what was clicked.
 * OnActualise is raised while code fills the controls, and the change handlers give up as long as
 * it is set.
 */
#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "display/composition/SXCompositionAffichage.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/ChangementRefuse.h"
#include "screens/personnes/identite/CoordonneesIdentite.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/ListesReferences.h"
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
#include <optional>

namespace orv {

using namespace identite;

namespace {

constexpr TLargeursParClasse KLargeursEleveIdent = {400, 540, 650, 650, 650, 650, 650};
constexpr int KHauteurLigneEleve = 20;
constexpr int KTailleBoutonEleve = 20;
constexpr int KMargeEleve = 5;
constexpr int KLargeurLabelMulti = 130;

// Scans the selected students for one value: the common one, or nothing when they differ.
template <class V, class F>
std::optional<V> ValeurCommune(IMondeIdentiteEleve& AMonde, const std::vector<uint32_t>& AEleves, F&& AValeur)
{
    // Stays empty until a first student is read, so "no student could be read" and "the values
    // differ" give the same answer. With 4, 4, 7 the third student ends the scan with nothing;
    // with 4, an unreadable student, 4 the result is 4.
    std::optional<V> commune;
    for (uint32_t n : AEleves) {
        TypeEleve e;
        // A student who can no longer be read has no say in the common value.
        if (!AMonde.LireEleve(n, e))
            continue;
        const V v = AValeur(e);
        if (!commune)
            commune = v;
        else if (*commune != v)
            return std::nullopt;
    }
    return commune;
}

// Turns one yes/no field of the selection into a box state: checked when all the students read say
// yes, unchecked when none does, grayed when they are mixed.
TCheckBoxState EtatCommun(IMondeIdentiteEleve& AMonde, const std::vector<uint32_t>& AEleves, bool TypeEleve::*AChamp)
{
    size_t oui = 0;
    size_t lus = 0;
    for (uint32_t n : AEleves) {
        TypeEleve e;
        if (!AMonde.LireEleve(n, e))
            continue;
        ++lus;
        if (e.*AChamp)
            ++oui;
        // So far the students agree only if the yes count is 0 or equals the number read. Yes,
        // yes, no gives 2 of 3 and stops grayed; no, yes gives 1 of 2 and stops as well.
        if (oui != 0 && oui != lus)
            return TCheckBoxState::cbGrayed;
    }
    // If nobody could be read both counts are 0, and the box is unchecked.
    return oui == 0 ? TCheckBoxState::cbUnchecked : TCheckBoxState::cbChecked;
}

} // namespace

TFicheAffichageInfosEleveIdent::TFicheAffichageInfosEleveIdent(QWidget* AProprietaire, IMondeIdentiteEleve& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursEleveIdent, true), FMonde(AMonde)
{
    // Raised before any control exists, so that a handler set off while the combos and buttons are
    // being prepared returns without writing anything. It is lowered on the constructor's last
    // line.
    OnActualise = true;
    PanelInfosEleveIdent = ControleNomme<QWidget>(this, "PanelInfosEleveIdent");
    PuceTitreIdentite = CreerLabelIdentite(PanelInfosEleveIdent, "PuceTitreIdentite");
    QFont gras = PuceTitreIdentite->font();
    gras.setBold(true);
    PuceTitreIdentite->setFont(gras);
    ImgBtnCrayonIdentite = ControleNomme<TSXFlatBoutonImage>(PanelInfosEleveIdent, "ImgBtnCrayonIdentite");
    ImgBtnCrayonIdentite->AffecterGlyphDepuisRessourcePng(QStringLiteral("crayon"));
    ImgBtnCrayonIdentite->OnClick = [this] { EditerIdentite(); };

    PanelGroupBoxIdentite = ControleNomme<QWidget>(PanelInfosEleveIdent, "PanelGroupBoxIdentite");
    LabelNom = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelNom");
    LabelNom->setFont(gras);
    LabelNom->setText(TxtOuDefaut(u"SupConstNom1", QStringLiteral("Nom")));
    imgSexe = ControleNomme<TSXFlatBoutonImage>(PanelGroupBoxIdentite, "imgSexe");
    ImgBtnAccepteSMS = ControleNomme<TSXFlatBoutonImage>(PanelGroupBoxIdentite, "ImgBtnAccepteSMS");
    ImgBtnAccepteSMS->AffecterGlyphDepuisRessourcePng(QStringLiteral("DestinataireSMS"));
    // The two toggles are in different groups, 1 and 2, so pressing one does not release the
    // other; SetAllowAllUp lets a button that is alone in its group come back up.
    ImgBtnAccepteSMS->SetGroupIndex(1);
    ImgBtnAccepteSMS->SetAllowAllUp(true);
    ImgBtnAccepteSMS->OnClick = [this] { ImgBtnAccepteSMSClick(); };
    ImgDestinataireAbsence = ControleNomme<TSXFlatBoutonImage>(PanelGroupBoxIdentite, "ImgDestinataireAbsence");
    ImgDestinataireAbsence->AffecterGlyphDepuisRessourcePng(QStringLiteral("DestinataireAbsences"));
    ImgDestinataireAbsence->SetGroupIndex(2);
    ImgDestinataireAbsence->SetAllowAllUp(true);
    ImgDestinataireAbsence->OnClick = [this] { ImgDestinataireAbsenceClick(); };
    LabelNe = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelNe");
    LabelDateNaissance = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelDateNaissance");
    LabelMajeur = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelMajeur");
    LabelLieuNaissance = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelLieuNaissance");
    LabelNationalite = CreerLabelIdentite(PanelGroupBoxIdentite, "LabelNationalite");
    PanelNumNat = CreerLabelIdentite(PanelGroupBoxIdentite, "PanelNumNat");
    PanelNumNat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanelNumNat->setToolTip(TxtOuDefaut(u"EcrAffInfosEleveIdentHintNumNat", QStringLiteral("Numéro national")));

    // The e-mail panel's request writes to the list's students.
    const TCoordonneesIdentite coordonnees = CreerCoordonneesIdentite(
        PanelGroupBoxIdentite, FMonde, 19, [this] { EditerIdentite(); }, [this] { FMonde.EnvoyerEmail(); });
    PanelAdresse = coordonnees.Adresse;
    PanelAdresse->SetNbCaracteresDepartement(28);
    PanelAdresse->SetNbCaracteresProvince(2);
    PanelTelephone = coordonnees.Telephone;
    PanelEmail = coordonnees.Email;

    GroupBoxIdentiteMultiSel = ControleNomme<QWidget>(PanelInfosEleveIdent, "GroupBoxIdentiteMultiSel");
    // The controls of the group for several students get their final places here, in the
    // constructor; Disposer later sizes only the group around them.
    auto libelle = [this](const char* ANom, const QString& ATexte, int AY) {
        QLabel* l = CreerLabelIdentite(GroupBoxIdentiteMultiSel, ANom);
        l->setText(ATexte);
        l->setGeometry(KMargeEleve, AY, KLargeurLabelMulti, KHauteurLigneEleve);
    };
    auto combo = [this](const char* ANom, int AY) {
        TSXbsSkinComboBox* c = ControleNomme<TSXbsSkinComboBox>(GroupBoxIdentiteMultiSel, ANom);
        c->setGeometry(KMargeEleve + KLargeurLabelMulti, AY, 220, KHauteurLigneEleve);
        return c;
    };
    auto points = [this](const char* ANom, const QString& AHint, int AY) {
        TSXFlatBoutonImage* b = ControleNomme<TSXFlatBoutonImage>(GroupBoxIdentiteMultiSel, ANom);
        b->AffecterGlyphDepuisRessourcePng(QStringLiteral("Btn3Points"));
        b->setToolTip(AHint);
        // The combo starts at 5 + 130 = 135 and is 220 wide, so it ends at 355; the button stands
        // at 359, leaving 4 pixels between them.
        b->setGeometry(KMargeEleve + KLargeurLabelMulti + 224, AY, KTailleBoutonEleve, KHauteurLigneEleve);
        return b;
    };
    // Rows are 24 apart and start at 5, 29, 53, 77 and 101. Disposer computes the group's height
    // from the same five rows, so a sixth row needs a change there too.
    const int pas = KHauteurLigneEleve + 4;
    libelle("LabelMultiSexe", TxtOuDefaut(u"EcrAffInfosIdentiteSexe", QStringLiteral("Sexe")), KMargeEleve);
    CBBoxMultiSexe = combo("CBBoxMultiSexe", KMargeEleve);
    CBBoxMultiSexe->InitAddStrComboBox(TxtOuDefaut(u"EcrAffInfosEleveIdentFeminin", QStringLiteral("Féminin")));
    CBBoxMultiSexe->InitAddStrComboBox(TxtOuDefaut(u"EcrAffInfosEleveIdentMasculin", QStringLiteral("Masculin")));
    CBBoxMultiSexe->OnChange = [this] { CBBoxMultiSexeChange(); };
    libelle("LabelMultiLieuNaissance", TxtOuDefaut(u"EcrAffInfosEleveIdentLieuNaiss", QStringLiteral("Lieu de naissance")),
            KMargeEleve + pas);
    CBBoxMultiLieuNaissance = combo("CBBoxMultiLieuNaissance", KMargeEleve + pas);
    CBBoxMultiLieuNaissance->OnChange = [this] { CBBoxMultiLieuNaissanceChange(); };
    BtnMultiLieuNaissance = points("BtnMultiLieuNaissance",
                                   TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionLieuNaissance",
                                               QStringLiteral("Edition des lieux de naissance")),
                                   KMargeEleve + pas);
    BtnMultiLieuNaissance->OnClick = [this] { BtnMultiLieuNaissanceClick(); };
    libelle("LabelMultiNationalite", TxtOuDefaut(u"EcrAffInfosEleveIdentNationalite", QStringLiteral("Nationalité")),
            KMargeEleve + 2 * pas);
    CBBoxMultiNationalite = combo("CBBoxMultiNationalite", KMargeEleve + 2 * pas);
    CBBoxMultiNationalite->OnChange = [this] { CBBoxMultiNationaliteChange(); };
    BtnMultiNationalite = points("BtnMultiNationalite",
                                 TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionNationalite",
                                             QStringLiteral("Edition des nationalités")),
                                 KMargeEleve + 2 * pas);
    BtnMultiNationalite->OnClick = [this] { BtnMultiNationaliteClick(); };
    CheckBoxMultiSMS = ControleNomme<TSXSkinCheckBox>(GroupBoxIdentiteMultiSel, "CheckBoxMultiSMS");
    CheckBoxMultiSMS->SetCaption(MsgAcceptentSMS());
    CheckBoxMultiSMS->setGeometry(KMargeEleve, KMargeEleve + 3 * pas, 360, KHauteurLigneEleve);
    CheckBoxMultiSMS->OnClick = [this](TSXCustomCBRB&) { CheckBoxMultiSMSClick(); };
    CheckBoxMultiAbsence = ControleNomme<TSXSkinCheckBox>(GroupBoxIdentiteMultiSel, "CheckBoxMultiAbsence");
    CheckBoxMultiAbsence->SetCaption(TxtOuDefaut(u"EcrAffInfosIdentiteDestinataireAbsences",
                                                 QStringLiteral("Destinataire des courriers liés aux absences")));
    CheckBoxMultiAbsence->setGeometry(KMargeEleve, KMargeEleve + 4 * pas, 360, KHauteurLigneEleve);
    CheckBoxMultiAbsence->OnClick = [this](TSXCustomCBRB&) { CheckBoxMultiAbsenceClick(); };
    GroupBoxIdentiteMultiSel->hide();

    for (QWidget* w : {static_cast<QWidget*>(LabelNom), static_cast<QWidget*>(imgSexe),
                       static_cast<QWidget*>(LabelNe), static_cast<QWidget*>(LabelDateNaissance),
                       static_cast<QWidget*>(LabelLieuNaissance), static_cast<QWidget*>(LabelNationalite),
                       static_cast<QWidget*>(PanelNumNat)})
        w->installEventFilter(this);
    // The double-click cursor is only a hint, chosen once from the access at construction. Whether
    // editing is allowed is checked again by EditerIdentite at each double click.
    if (FMonde.Acces() == TypeAcces::Modification) {
        for (QWidget* w : {static_cast<QWidget*>(LabelNom), static_cast<QWidget*>(LabelDateNaissance),
                           static_cast<QWidget*>(imgSexe), static_cast<QWidget*>(PanelNumNat),
                           static_cast<QWidget*>(LabelNe), static_cast<QWidget*>(LabelLieuNaissance),
                           static_cast<QWidget*>(LabelNationalite)})
            w->setCursor(CurseurPartage(CurseurDoubleClic));
        PanelTelephone->SetEditionCurseur(CurseurDoubleClic);
    }
    // The first fill runs with OnActualise still raised. The fill methods put back the value they
    // found, here true, so only the next line opens the handlers to the user.
    ActualiserAffichageInfosEleveIdent(false);
    OnActualise = false;
}

TFicheAffichageInfosEleveIdent::~TFicheAffichageInfosEleveIdent() = default;

// Both conditions are needed: the user's right to modify, and a session that is not in
// consultation.
bool TFicheAffichageInfosEleveIdent::Modifiable()
{
    return FMonde.DroitModification() && FMonde.Acces() != TypeAcces::Consultation;
}

// Asked first by the handlers of the group for several students. During a refresh the answer comes
// from OnActualise alone, and TerminerSaisieDynamique is not called; otherwise its own true answer
// also makes the handler drop the change.
bool TFicheAffichageInfosEleveIdent::IgnorerChangement()
{
    return OnActualise || FMonde.TerminerSaisieDynamique();
}

bool TFicheAffichageInfosEleveIdent::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // Only direct children of the single-student panel open the dialog. The double click is then
    // consumed, and any other event goes on to the base class.
    if (AEvenement->type() == QEvent::MouseButtonDblClick && AObjet->isWidgetType() &&
        static_cast<QWidget*>(AObjet)->parentWidget() == PanelGroupBoxIdentite) {
        EditerIdentite();
        return true;
    }
    return TImplFrameAffichageClientGraphique::eventFilter(AObjet, AEvenement);
}

void TFicheAffichageInfosEleveIdent::ActualiserCadre(bool AActualiserListeSecondaire)
{
    ActualiserAffichageInfosEleveIdent(AActualiserListeSecondaire);
}

// The flag passed by ActualiserCadre has no effect here: both views are refreshed in the same way
// whatever its value.
void TFicheAffichageInfosEleveIdent::ActualiserAffichageInfosEleveIdent(bool)
{
    FSelection = FMonde.ElevesSelectionnes();
    // 0 stands for "no student", and the single-student methods test for it. With several students
    // this is just the first of the selection.
    FEleveSelectionne = FSelection.empty() ? 0 : FSelection.front();
    const size_t n = FSelection.size();
    // An empty selection enters neither branch: visibility and contents stay as they were and only
    // the layout is redone, while FEleveSelectionne at 0 keeps the dialog from opening.
    if (n == 1) {
        ActualiserPanneau();
        PanelGroupBoxIdentite->show();
        GroupBoxIdentiteMultiSel->hide();
        PuceTitreIdentite->setText(MsgIdentite());
        ImgBtnCrayonIdentite->show();
    } else if (n > 1) {
        // The group follows the session access alone, whatever the single panel was.
        PanelInfosEleveIdent->show();
        // ActualiserPanneau may have disabled this panel for an earlier single student. In Qt a
        // disabled parent disables its children, so without this line the group would stay inert
        // whatever the next line says.
        PanelInfosEleveIdent->setEnabled(true);
        GroupBoxIdentiteMultiSel->setEnabled(FMonde.Acces() == TypeAcces::Modification);
        RemplirMultiSelection();
        GroupBoxIdentiteMultiSel->show();
        PanelGroupBoxIdentite->hide();
        PuceTitreIdentite->setText(MsgIdentite() + QStringLiteral(" (") + QString::number(n) + u' ' +
                                   MsgEtudiantsSelectionnes() + u')');
        ImgBtnCrayonIdentite->hide();
    }
    // Comes last because the layout depends on what was just set: the label texts give their
    // widths, and the pencil's visibility gives the title's.
    Disposer();
}

void TFicheAffichageInfosEleveIdent::ActualiserPanneau()
{
    PanelInfosEleveIdent->setVisible(FEleveSelectionne != 0);
    // Disabling the whole panel also disables its pencil and toggles, and EditerIdentite reads
    // this state again before it opens the dialog.
    PanelInfosEleveIdent->setEnabled(FEleveSelectionne != 0 && Modifiable());
    Reafficher();
}

void TFicheAffichageInfosEleveIdent::Effacer()
{
    // The full name has to go along with the label, since CouperNom rebuilds the label from it at
    // the next layout and would bring the previous student's name back.
    FNomComplet.clear();
    LabelNom->clear();
    LabelNom->setToolTip(QString());
    PanelNumNat->clear();
    LabelNe->clear();
    LabelDateNaissance->clear();
    LabelMajeur->clear();
    LabelLieuNaissance->clear();
    LabelNationalite->clear();
    EffacerCoordonneesIdentite({PanelAdresse, PanelTelephone, PanelEmail});
}

void TFicheAffichageInfosEleveIdent::Reafficher()
{
    // The earlier value is kept and put back instead of a plain false: when the constructor calls
    // this, the flag is already true and must remain so.
    const bool ancien = std::exchange(OnActualise, true);
    // Clearing comes before the read, so a student who has disappeared leaves an empty panel and
    // not the previous student's data.
    Effacer();
    TypeEleve e;
    if (FEleveSelectionne == 0 || !FMonde.LireEleve(FEleveSelectionne, e)) {
        // This early exit must restore the flag too; left raised, it would make the handlers
        // ignore the user from then on.
        OnActualise = ancien;
        return;
    }
    FNomComplet = FMonde.TexteCivilite(e.NumeroCivilite) + u' ' + e.Nom + u' ' + e.NomJF + u' ' + e.Prenom;
    // Cuts the name to the label's present width; Disposer does it again once the width has
    // changed.
    CouperNom();
    LabelMajeur->setText(FMonde.EstMajeur(FEleveSelectionne) ? TxtOuDefaut(u"EcrAffInfosEleveIdentMajeur",
                                                                           QStringLiteral("Majeur"))
                                                             : QString());
    // True gives the Venus sign, in line with "Féminin" being the first entry of the combo for
    // several students.
    imgSexe->AffecterGlyphDepuisRessourcePng(e.InfoNaissance.Sexe ? QStringLiteral("SexeVenus")
                                                                   : QStringLiteral("SexeMars"));
    // A date of 0 means that none is known. Both labels then stay empty, and the layout gives them
    // no width.
    if (e.InfoNaissance.Date.Valeur() > 0) {
        LabelNe->setText(TxtOuDefaut(u"EcrAffInfosEleveIdentNe", QStringLiteral("Né(e)")));
        LabelDateNaissance->setText(TxtOuDefaut(u"EcrAffInfosEleveIdentLe", QStringLiteral("le")) + u' ' +
                                    DateToStr(e.InfoNaissance.Date, FormatSettingsFrancais()));
    }
    if (e.InfoNaissance.NumeroLieu != 0)
        LabelLieuNaissance->setText(TxtOuDefaut(u"EcrAffInfosEleveIdentA", QStringLiteral("à")) + u' ' +
                                    FMonde.LibelleLieu(e.InfoNaissance.NumeroLieu));
    if (e.InfoNaissance.Nationalite != 0)
        LabelNationalite->setText(QStringLiteral(" - ") + FMonde.Nationalite(e.InfoNaissance.Nationalite));
    PanelNumNat->setText(e.NumeroNational);

    AfficherConsentementSMS(*ImgBtnAccepteSMS, e.Telephone, e.AvecReceptionSMS);
    // The button shows the stored choice, which also undoes the press of a click whose change was
    // refused.
    ImgDestinataireAbsence->SetDown(e.DestinataireEnvoiInfo);
    ImgDestinataireAbsence->setToolTip(e.DestinataireEnvoiInfo ? MsgCourrierAutorise() : MsgCourrierInterdit());

    AfficherCoordonneesIdentite({PanelAdresse, PanelTelephone, PanelEmail}, FMonde, e.Adresse, e.Telephone, e.Email,
                                e.AvecReceptionSMS);
    OnActualise = ancien;
}

// The shared values of the selected students; the scans stop at the first difference.
void TFicheAffichageInfosEleveIdent::RemplirMultiSelection()
{
    const bool ancien = std::exchange(OnActualise, true);
    // The same two lists fill the combos and serve below to find the common value's line, so the
    // line number found matches the entry displayed.
    const TListeReferences nationalites = FMonde.Liste(TypeListeReference::Nationalites);
    const TListeReferences lieux = FMonde.Liste(TypeListeReference::Lieux);
    RemplirComboReferences(*CBBoxMultiNationalite, nationalites);
    RemplirComboReferences(*CBBoxMultiLieuNaissance, lieux);
    // A mixed selection shows as a grayed box, which the user can tell from a common no.
    CheckBoxMultiSMS->InitialiserEtat(EtatCommun(FMonde, FSelection, &TypeEleve::AvecReceptionSMS));
    CheckBoxMultiAbsence->InitialiserEtat(EtatCommun(FMonde, FSelection, &TypeEleve::DestinataireEnvoiInfo));
    const auto sexe = ValeurCommune<bool>(FMonde, FSelection, [](const TypeEleve& e) { return e.InfoNaissance.Sexe; });
    CBBoxMultiSexe->InitIndex(!sexe ? -1 : *sexe ? 0 : 1);
    const auto lieu =
        ValeurCommune<uint32_t>(FMonde, FSelection, [](const TypeEleve& e) { return e.InfoNaissance.NumeroLieu; });
    // The place's number is turned into its line in the list just loaded; differing students give
    // -1, as for the sex.
    CBBoxMultiLieuNaissance->InitIndex(lieu ? LigneReference(lieux, *lieu, -1) : -1);
    const auto pays =
        ValeurCommune<uint32_t>(FMonde, FSelection, [](const TypeEleve& e) { return e.InfoNaissance.Nationalite; });
    CBBoxMultiNationalite->InitIndex(pays ? LigneReference(nationalites, *pays, -1) : -1);
    OnActualise = ancien;
}

// Places everything from the frame's current size, top to bottom. It must run again after any
// change of text, since the birth line and the cut name depend on it.
void TFicheAffichageInfosEleveIdent::Disposer()
{
    const int w = width();
    const int h = height();
    PanelInfosEleveIdent->setGeometry(0, 0, w, h);
    ImgBtnCrayonIdentite->setGeometry(w - KTailleBoutonEleve - 7, 2, KTailleBoutonEleve, KTailleBoutonEleve);
    // With a width of 400 the pencil stands at 373, so the title is 373 - 2 - 5 = 366 wide; with
    // the pencil hidden it takes 395.
    PuceTitreIdentite->setGeometry(KMargeEleve, 2,
                                   (ImgBtnCrayonIdentite->isVisible() ? ImgBtnCrayonIdentite->x() - 2 : w) - KMargeEleve,
                                   KTailleBoutonEleve);
    const int haut = KTailleBoutonEleve + 6;
    const int largeur = std::max(0, w - 2 * KMargeEleve);
    // The lower bound of 0 covers a frame smaller than its margins or title row, where the
    // subtraction would go negative.
    PanelGroupBoxIdentite->setGeometry(KMargeEleve, haut, largeur, std::max(0, h - haut));
    // Five rows of 24 plus two margins of 5 make 130. This height is fixed and does not follow the
    // frame.
    GroupBoxIdentiteMultiSel->setGeometry(KMargeEleve, haut, largeur, 5 * (KHauteurLigneEleve + 4) + 2 * KMargeEleve);

    int y = 0;
    // Room for the two toggles at the right end, 44 pixels. In a frame 400 wide the usable width
    // is 390: the toggles stand at 346 and 368, and the name gets 390 - 44 - 24 = 322.
    const int boutons = 2 * (KTailleBoutonEleve + 2);
    imgSexe->setGeometry(0, y, KTailleBoutonEleve, KTailleBoutonEleve);
    LabelNom->setGeometry(KTailleBoutonEleve + 4, y, std::max(0, largeur - boutons - KTailleBoutonEleve - 4),
                          KHauteurLigneEleve);
    ImgBtnAccepteSMS->setGeometry(largeur - boutons, y, KTailleBoutonEleve, KTailleBoutonEleve);
    ImgDestinataireAbsence->setGeometry(largeur - KTailleBoutonEleve - 2, y, KTailleBoutonEleve, KTailleBoutonEleve);
    // Only now is the name's label at its new width, so the cut must be worked out again here.
    CouperNom();
    y += KHauteurLigneEleve + 2;
    // The birth line, left to right, each label as wide as its text.
    int x = 24;
    // This order is the reading order of the sentence about the birth. The line starts at 24,
    // where the name above starts too.
    for (QLabel* l : {LabelNe, LabelDateNaissance, LabelMajeur, LabelLieuNaissance, LabelNationalite}) {
        // An empty label gets width 0 and does not move x, so the following ones close up without
        // a gap; the others get 4 pixels more than their text.
        const int lw = l->text().isEmpty() ? 0 : QFontMetrics(l->font()).horizontalAdvance(l->text()) + 4;
        l->setGeometry(x, y, lw, KHauteurLigneEleve);
        x += lw;
    }
    y += KHauteurLigneEleve + 2;
    PanelNumNat->setGeometry(0, y, largeur, KHauteurLigneEleve);
    y += KHauteurLigneEleve + 4;
    // The address panel gives its own height, with one text row as the minimum. The next y is
    // taken from the height actually applied, so a longer address pushes the telephones and the
    // e-mail down.
    PanelAdresse->setGeometry(0, y, largeur, std::max(PanelAdresse->GetHeight(), KHauteurLigneEleve));
    y += PanelAdresse->height() + 4;
    PanelTelephone->setGeometry(0, y, largeur, std::max(PanelTelephone->GetHeight(), KHauteurLigneEleve));
    y += PanelTelephone->height() + 4;
    PanelEmail->setGeometry(0, y, largeur, KHauteurLigneEleve);
}

// Works from FNomComplet and not from the label's text, which may already be cut; that is how a
// wider frame gets the whole name back. The tooltip is set only when something was cut.
void TFicheAffichageInfosEleveIdent::CouperNom()
{
    const QString coupe = TexteCoupe(FNomComplet, QFontMetrics(LabelNom->font()), LabelNom->width());
    LabelNom->setText(coupe);
    LabelNom->setToolTip(coupe == FNomComplet ? QString() : FNomComplet);
}

void TFicheAffichageInfosEleveIdent::EditerIdentite()
{
    // The pencil, a double click and the contact panels all lead here, and the last two do not
    // depend on the pencil being enabled. The conditions are therefore checked again: exactly one
    // student, an enabled panel and the right to modify.
    if (FEleveSelectionne == 0 || FSelection.size() != 1 || !PanelInfosEleveIdent->isEnabled() || !Modifiable())
        return;
    FMonde.EditerIdentite();
}

void TFicheAffichageInfosEleveIdent::ImgBtnAccepteSMSClick()
{
    TypeEleve e;
    // The read is the last condition, so it happens only when the change is permitted. It also
    // supplies the current consent used below.
    if (OnActualise || !Modifiable() || !FMonde.LireEleve(FEleveSelectionne, e))
        return;
    // What is sent is the opposite of the stored consent, not the state of the button, which the
    // click may already have altered. The current display is refreshed only if the change was
    // accepted.
    if (ChangementAccepte(FMonde, FMonde.ModifierReceptionSMS(FEleveSelectionne, !e.AvecReceptionSMS)))
        FMonde.RafraichirAffichageCourant(false);
    // Runs after a refusal as well, so that the button returns to the stored consent.
    Reafficher();
}

// Follows the same path as the SMS toggle, with one difference: the result is not used, and the
// current display is not refreshed.
void TFicheAffichageInfosEleveIdent::ImgDestinataireAbsenceClick()
{
    TypeEleve e;
    if (OnActualise || !Modifiable() || !FMonde.LireEleve(FEleveSelectionne, e))
        return;
    (void)ChangementAccepte(FMonde, FMonde.ModifierDestinataireEnvoiInfo(FEleveSelectionne, !e.DestinataireEnvoiInfo));
    Reafficher();
}

void TFicheAffichageInfosEleveIdent::CBBoxMultiSexeChange()
{
    // IgnorerChangement is tested first, so an entry in progress is dealt with even when no line
    // is chosen. Line -1, shown for a mixed selection, must not be sent: the comparison with 0
    // below would turn it into false, "Masculin", for everyone.
    if (IgnorerChangement() || CBBoxMultiSexe->ItemIndex() < 0)
        return;
    (void)ChangementAccepte(FMonde, FMonde.ModifierSexeTableau(FSelection, CBBoxMultiSexe->ItemIndex() == 0));
    FMonde.ActualiserListePrimaire();
    // Filling the group again after the change shows the value really shared: if some students
    // kept their old one, the combo goes back to no choice.
    RemplirMultiSelection();
}

void TFicheAffichageInfosEleveIdent::CBBoxMultiLieuNaissanceChange()
{
    // Past this guard, the chosen line is translated through a newly read list of places. The
    // translation holds as long as that list has the order it had when the combo was filled.
    if (IgnorerChangement())
        return;
    (void)ChangementAccepte(
        FMonde, FMonde.ModifierLieuTableau(FSelection, NumeroReference(FMonde.Liste(TypeListeReference::Lieux),
                                                                       CBBoxMultiLieuNaissance->ItemIndex())));
    RemplirMultiSelection();
}

void TFicheAffichageInfosEleveIdent::CBBoxMultiNationaliteChange()
{
    if (IgnorerChangement())
        return;
    (void)ChangementAccepte(
        FMonde, FMonde.ModifierPaysTableau(FSelection, NumeroReference(FMonde.Liste(TypeListeReference::Nationalites),
                                                                       CBBoxMultiNationalite->ItemIndex())));
    // Done whatever the result, so that a refused nationality does not remain displayed as if it
    // were shared.
    RemplirMultiSelection();
}

void TFicheAffichageInfosEleveIdent::BtnMultiLieuNaissanceClick()
{
    if (IgnorerChangement())
        return;
    // A result of 0 means that no place was chosen, and nothing is sent. Any other number is
    // applied to the whole selection.
    if (const uint32_t lieu = FMonde.EditerListe(TypeListeEditable::Lieux))
        (void)ChangementAccepte(FMonde, FMonde.ModifierLieuTableau(FSelection, lieu));
    // Needed even without a choice: the dialog may have changed the list itself, and this reloads
    // the entries of the combo.
    RemplirMultiSelection();
}

void TFicheAffichageInfosEleveIdent::BtnMultiNationaliteClick()
{
    if (IgnorerChangement())
        return;
    // As for the places, 0 leaves the students unchanged.
    if (const uint32_t pays = FMonde.EditerListe(TypeListeEditable::Nationalites))
        (void)ChangementAccepte(FMonde, FMonde.ModifierPaysTableau(FSelection, pays));
    RemplirMultiSelection();
}

void TFicheAffichageInfosEleveIdent::CheckBoxMultiAbsenceClick()
{
    // Also stops the change that would come from RemplirMultiSelection setting the box itself.
    // Past it, the box's new state is written to every student of the selection, replacing a mixed
    // state with a single value.
    if (IgnorerChangement())
        return;
    (void)ChangementAccepte(FMonde, FMonde.ModifierDestinataireEnvoiInfoTableau(FSelection, CheckBoxMultiAbsence->Checked()));
    RemplirMultiSelection();
}

void TFicheAffichageInfosEleveIdent::CheckBoxMultiSMSClick()
{
    if (IgnorerChangement())
        return;
    // The others' change stands: the refused ones' messages are told, and the lines follow.
    const TStatut s = FMonde.ModifierReceptionSMSTableau(FSelection, CheckBoxMultiSMS->Checked());
    // The status message is shown directly, under the title for a partial change, instead of going
    // through ChangementAccepte like the other handlers. An empty message shows nothing.
    if (!s.Message().isEmpty())
        FMonde.Message(s.Message(), MsgModificationPartielle());
    // These refreshes do not depend on the status, because some students may have changed even
    // when others were refused. The box is then recomputed and turns gray if the selection has
    // become mixed.
    FMonde.MettreAJourLignesSelection();
    RemplirMultiSelection();
    FMonde.RafraichirAffichageCourant(false);
}

} // namespace orv
