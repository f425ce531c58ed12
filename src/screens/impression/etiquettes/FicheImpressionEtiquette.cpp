/*
 * Runs the label printing dialog, which edits the sheet and label options held by FImpEtiquettes
 * and draws them in a preview. Construire makes the controls once; Preparer then creates
 * FImpEtiquettes, reads the saved settings and fills the controls, so handlers that may run
 * earlier test that pointer. A field is applied when its input ends: its handler writes the
 * option, checks that the labels still fit the sheet, corrects or refuses, and redraws. With a
 * generic object the dialog prints directly; without one it only edits settings, which
 * EcrireReglages saves unless the user cancelled.
 */
#include "screens/impression/etiquettes/FicheImpressionEtiquette.h"

#include "controls/boutons/ImageSkin.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cadres/TaillesCadres.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/communs/TableRessourcesImp.h"
#include "printing/etiquettes/ImpressionEtiquettes.h"
#include "screens/impression/etiquettes/MondeImpressionEtiquette.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/options/OptionsRapport.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "users/base/DroitsFonctionnels.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv {

namespace {

using S = TSensEtiquettes;

// Size of the client area without the printer's part. The preview ends at 234 + 190 = 424 and the
// buttons start at 470 - 36 = 434, so a taller page or preview needs a larger height here.
constexpr int LargeurFiche = 600;
constexpr int HauteurFiche = 470;
// The printer's group above the pages in the direct printing mode.
constexpr int HauteurContainer = 110;

void Etiquette(QWidget* AParent, const QString& ATexte, int AX, int AY, int ALargeur = 110)
{
    auto* l = Controle<QLabel>(AParent, "Label", QRect(AX, AY, ALargeur, 20));
    l->setText(ATexte);
}

// ALongueur limits the characters typed, which also bounds the number: 2 characters allow at most
// 99 labels in a direction.
TSXbsSkinEdit* Edit(QWidget* AParent, const char* ANom, int AX, int AY, int ALongueur, int ALargeur = 56)
{
    auto* e = Controle<TSXbsSkinEdit>(AParent, ANom, QRect(AX, AY, ALargeur, 20));
    e->setMaxLength(ALongueur);
    return e;
}

// A number typed in French or with a dot; 0 for what is not one.
long double Valeur(const TSXbsSkinEdit& AEdit)
{
    QString texte = AEdit.text().trimmed();
    texte.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = texte.toDouble(&ok);
    return ok ? v : 0;
}

// "##00.0": a tenth of a millimetre shown in millimetres with one decimal.
QString Millimetres(int32_t A10eMM)
{
    // For example 705 gives "70,5", which Valeur can read back.
    return QLocale(QLocale::French).toString(A10eMM / 10.0, 'f', 1);
}

// Six significant digits without trailing zeros: 12.5 gives "12,5" and 10 gives "10". The cast is
// needed because QLocale has no overload for long double.
QString Nombre(long double AValeur)
{
    return QLocale(QLocale::French).toString(double(AValeur), 'g', 6);
}

} // namespace

// Only the controls exist after construction. FImpEtiquettes stays null until Preparer, which
// needs the settings and the generic object of the dialog.
TFicheImpressionEtiquette::TFicheImpressionEtiquette(IMondeImpressionEtiquette& AMonde, QWidget* AProprietaire)
    : TFicheImpressionPreparee(AProprietaire), FMonde(AMonde), FDroits(std::make_unique<TypeDroitsFonctionnels>())
{
    setObjectName(QStringLiteral("FicheImpressionEtiquette"));
    Construire();
}

TFicheImpressionEtiquette::~TFicheImpressionEtiquette()
{
    // A field that has the focus when the dialog is destroyed on show ends its input as the
    // window closes, once this object is no longer whole: the fields' handlers are cut off first.
    for (QLineEdit* champ : findChildren<QLineEdit*>())
        QObject::disconnect(champ, nullptr, this, nullptr);
    // The printer frame shows the engine's targets: it goes first.
    Possede<TFrameImpGrilleCible>(FrameImprimante).reset();
}

// Places everything at fixed coordinates for the settings mode; Preparer later moves the lower
// parts down when it inserts the printer. The handlers set here write straight into the options,
// so the option object and not the controls holds the current state.
void TFicheImpressionEtiquette::Construire()
{
    QWidget* client = Client();
    // Has no height and stays hidden until Preparer finds that the dialog prints directly.
    PanelContainer = Controle<TSXSkinPanel>(client, "PanelContainer", QRect(8, 4, LargeurFiche - 16, 0));
    PanelContainer->hide();
    PageControl = Controle<TSXbsSkinPageControl>(client, "PageControl", QRect(8, 8, LargeurFiche - 16, 220));
    auto* planche = FairePossede<QWidget>().release();  // the page control takes it over
    auto* etiquette = FairePossede<QWidget>().release(); // likewise
    PageControl->addTab(planche, QStringLiteral("Planche"));
    PageControl->addTab(etiquette, QStringLiteral("Etiquette"));

    GroupBoxOrientation = Groupe(planche, "GroupBoxOrientation", EntreBlancs(QStringLiteral("Orientation")), QRect(4, 4, 166, 44));
    RadioButtonPaysage = Controle<TSXSkinRadioButton>(GroupBoxOrientation, "RadioButtonPaysage", QRect(8, 18, 76, 20));
    RadioButtonPaysage->SetCaption(TxtOuDefaut(u"SupConstPaysage1", QStringLiteral("Paysage")));
    RadioButtonPortrait = Controle<TSXSkinRadioButton>(GroupBoxOrientation, "RadioButtonPortrait", QRect(86, 18, 76, 20));
    RadioButtonPortrait->SetCaption(TxtOuDefaut(u"SupConstPortrait1", QStringLiteral("Portrait")));
    // Both radio buttons of a pair have a handler, and the test on Checked lets only the one being
    // ticked act.
    RadioButtonPaysage->OnClick = [this](TSXCustomCBRB& R) {
        if (R.Checked())
            OrientationClick(true);
    };
    RadioButtonPortrait->OnClick = [this](TSXCustomCBRB& R) {
        if (R.Checked())
            OrientationClick(false);
    };

    GroupBoxOrdre = Groupe(planche, "GroupBoxOrdre", EntreBlancs(QStringLiteral("Ordre")), QRect(174, 4, 272, 44));
    RadioButtonOrdreHB = Controle<TSXSkinRadioButton>(GroupBoxOrdre, "RadioButtonOrdreHB", QRect(8, 18, 104, 20));
    RadioButtonOrdreHB->SetCaption(QStringLiteral("De haut en bas"));
    // Each order's picture after its caption: the path through the labels of a sheet.
    ImageOrdreHB = FairePossede<QLabel>(GroupBoxOrdre).release();
    ImageOrdreHB->setObjectName(QStringLiteral("ImageOrdreHB"));
    ImageOrdreHB->setGeometry(112, 20, 16, 16);
    RadioButtonOrdreGD = Controle<TSXSkinRadioButton>(GroupBoxOrdre, "RadioButtonOrdreGD", QRect(134, 18, 114, 20));
    RadioButtonOrdreGD->SetCaption(QStringLiteral("De gauche à droite"));
    ImageOrdreGD = FairePossede<QLabel>(GroupBoxOrdre).release();
    ImageOrdreGD->setObjectName(QStringLiteral("ImageOrdreGD"));
    ImageOrdreGD->setGeometry(250, 20, 16, 16);
    // Needs no redraw, since the preview takes nothing from the order of the labels.
    RadioButtonOrdreHB->OnClick = [this](TSXCustomCBRB& R) {
        if (R.Checked() && FImpEtiquettes)
            FImpEtiquettes->OptionsEtiquette().OrdreParcours = TypeOrdreParcoursEtiquette::opHautEnBas;
    };
    RadioButtonOrdreGD->OnClick = [this](TSXCustomCBRB& R) {
        if (R.Checked() && FImpEtiquettes)
            FImpEtiquettes->OptionsEtiquette().OrdreParcours = TypeOrdreParcoursEtiquette::opGaucheADroite;
    };

    GroupBoxDisposition = Groupe(planche, "GroupBoxDisposition",
                                 EntreBlancs(TxtOuDefaut(u"SupImpressionDisposition", QStringLiteral("Disposition"))),
                                 QRect(4, 52, 190, 88));
    Etiquette(GroupBoxDisposition, QStringLiteral("Nombre par lignes :"), 8, 18, 132);
    EditEtiquettesParLigne = Edit(GroupBoxDisposition, "EditEtiquettesParLigne", 142, 18, 2, 40);
    Etiquette(GroupBoxDisposition, QStringLiteral("Nombre par colonnes :"), 8, 42, 132);
    EditEtiquettesParColonne = Edit(GroupBoxDisposition, "EditEtiquettesParColonne", 142, 42, 2, 40);
    LabelTotalEtiquettes = Controle<QLabel>(GroupBoxDisposition, "LabelTotalEtiquettes", QRect(8, 64, 176, 20));

    // A horizontal gutter lies between two lines of labels and a vertical one between two columns,
    // which is why the field names and the captions differ.
    GroupBoxGouttieres = Groupe(planche, "GroupBoxGouttieres", EntreBlancs(QStringLiteral("Gouttières (mm)")), QRect(198, 52, 204, 66));
    Etiquette(GroupBoxGouttieres, QStringLiteral("Horizontale :"), 8, 18);
    EditInterLignes = Edit(GroupBoxGouttieres, "EditInterLignes", 122, 18, 3);
    Etiquette(GroupBoxGouttieres, QStringLiteral("Verticale :"), 8, 42);
    EditInterColonnes = Edit(GroupBoxGouttieres, "EditInterColonnes", 122, 42, 3);

    GroupBoxMarges = Groupe(planche, "GroupBoxMarges", EntreBlancs(QStringLiteral("Marges (mm)")), QRect(4, 144, 398, 44));
    Etiquette(GroupBoxMarges, QStringLiteral("Haut :"), 8, 18, 40);
    EditMargeHaut = Edit(GroupBoxMarges, "EditMargeHaut", 48, 18, 5, 40);
    Etiquette(GroupBoxMarges, QStringLiteral("Bas :"), 100, 18, 32);
    EditMargeBas = Edit(GroupBoxMarges, "EditMargeBas", 134, 18, 5, 40);
    Etiquette(GroupBoxMarges, QStringLiteral("Gauche :"), 186, 18, 54);
    EditMargeGauche = Edit(GroupBoxMarges, "EditMargeGauche", 242, 18, 5, 40);
    Etiquette(GroupBoxMarges, QStringLiteral("Droite :"), 294, 18, 50);
    EditMargeDroite = Edit(GroupBoxMarges, "EditMargeDroite", 346, 18, 5, 40);

    GroupBoxlTailleEtiquette = Groupe(etiquette, "GroupBoxlTailleEtiquette", EntreBlancs(QStringLiteral("Taille (mm)")), QRect(4, 4, 190, 66));
    Etiquette(GroupBoxlTailleEtiquette, QStringLiteral("Largeur :"), 8, 18);
    EditTailleEtiquetteX = Edit(GroupBoxlTailleEtiquette, "EditTailleEtiquetteX", 122, 18, 5);
    Etiquette(GroupBoxlTailleEtiquette, QStringLiteral("Hauteur :"), 8, 42);
    EditTailleEtiquetteY = Edit(GroupBoxlTailleEtiquette, "EditTailleEtiquetteY", 122, 42, 5);

    GroupBoxPoliceEtiquette = Groupe(etiquette, "GroupBoxPoliceEtiquette", EntreBlancs(QStringLiteral("Police")), QRect(198, 4, 204, 96));
    Etiquette(GroupBoxPoliceEtiquette, QStringLiteral("Nom :"), 8, 18, 40);
    ComboBoxNomPolice = Controle<TSXbsSkinComboBox>(GroupBoxPoliceEtiquette, "ComboBoxNomPolice", QRect(50, 18, 146, 22));
    Etiquette(GroupBoxPoliceEtiquette, QStringLiteral("Taille souhaitée :"), 8, 44, 100);
    ComboBoxTaillePolice = Controle<TSXbsSkinComboBox>(GroupBoxPoliceEtiquette, "ComboBoxTaillePolice", QRect(120, 44, 76, 22));
    // The entries run from 1 to 20 without a gap, so a size is its index plus one; the handler
    // below and ControlesDepuisOptions both count on that.
    for (int t = 1; t <= 20; ++t)
        ComboBoxTaillePolice->addItem(QStringLiteral("%1").arg(t, 2));
    CheckBoxPoliceGras = Controle<TSXSkinCheckBox>(GroupBoxPoliceEtiquette, "CheckBoxPoliceGras", QRect(8, 70, 120, 20));
    CheckBoxPoliceGras->SetCaption(QStringLiteral("En gras"));
    // An index below 0 means no font is selected, as when the saved one is not in the printer's
    // list; the option then keeps its name.
    ComboBoxNomPolice->OnChange = [this] {
        if (FImpEtiquettes && ComboBoxNomPolice->ItemIndex() >= 0)
            FImpEtiquettes->OptionsEtiquette().Police.Nom = ComboBoxNomPolice->currentText();
    };
    ComboBoxTaillePolice->OnChange = [this] {
        if (FImpEtiquettes && ComboBoxTaillePolice->ItemIndex() >= 0)
            FImpEtiquettes->OptionsEtiquette().Police.TailleSouhaitee = ComboBoxTaillePolice->ItemIndex() + 1;
    };
    CheckBoxPoliceGras->OnClick = [this](TSXCustomCBRB& C) {
        if (FImpEtiquettes)
            FImpEtiquettes->OptionsEtiquette().RenduEtiquette().AvecStyleBold = C.Checked();
    };

    // editingFinished comes on Enter or when the field loses the focus, so half-typed numbers are
    // not checked. The direction is captured by value because the loop variable is gone when the
    // handler runs.
    for (S sens : {S::Horizontal, S::Vertical}) {
        QObject::connect(EditNombre(sens), &QLineEdit::editingFinished, this, [this, sens] { EditEtiquettesExit(sens); });
        QObject::connect(EditGouttiere(sens), &QLineEdit::editingFinished, this, [this, sens] { EditGouttiereExit(sens); });
        QObject::connect(EditTaille(sens), &QLineEdit::editingFinished, this, [this, sens] { EditTailleEtiquetteExit(sens); });
    }
    for (int slot = 0; slot < 4; ++slot)
        QObject::connect(EditMarge(slot), &QLineEdit::editingFinished, this, [this, slot] { EditMargeExit(slot); });

    PanelApercuPlanche = Controle<TSXSkinPanelArrondi>(client, "PanelApercuPlanche", QRect(8, 234, LargeurFiche - 16, 190));
    VisualisationPlanche = Controle<TSXSkinImpressionPrevi>(PanelApercuPlanche, "VisualisationPlanche", QRect(4, 4, LargeurFiche - 24, 182));
    VisualisationPlanche->SetTypeDessin(TSXSkinImpressionPrevi::TTypeDessin::PlancheEtiquettes);

    // Valider and Aperçu share one handler and differ by its argument. The places given here are
    // provisional: Preparer lines up again the buttons that remain shown.
    const int yBoutons = HauteurFiche - 36;
    ButtonFormatImp = Controle<TSXbsSkinButton>(client, "ButtonFormatImp", QRect(8, yBoutons, 300, 26));
    ButtonFormatImp->SetCaption(TxtOuDefaut(u"SupConstFormatImpression", QStringLiteral("Gestion des paramètres d'impression")));
    ButtonFormatImp->OnClick = [this] { ButtonFormatImpClick(); };
    // Shown by Preparer only if the user has access to the print formats.
    ButtonFormatImp->hide();
    ButtonValider = Controle<TSXbsSkinButton>(client, "ButtonValider", QRect(LargeurFiche - 282, yBoutons, 88, 26));
    ButtonValider->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    ButtonValider->OnClick = [this] { ButtonValiderClick(false); };
    ButtonApercu = Controle<TSXbsSkinButton>(client, "ButtonApercu", QRect(LargeurFiche - 190, yBoutons, 88, 26));
    ButtonApercu->SetCaption(TxtOuDefaut(u"SupConstAperçu2", QStringLiteral("Aperçu")));
    ButtonApercu->OnClick = [this] { ButtonValiderClick(true); };
    ButtonAnnuler = Controle<TSXbsSkinButton>(client, "ButtonAnnuler", QRect(LargeurFiche - 98, yBoutons, 88, 26));
    ButtonAnnuler->SetCaption(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    ButtonAnnuler->SetCancel(true);
    ButtonAnnuler->OnClick = [this] { ButtonAnnulerClick(); };
}

// Slots go left, top, right, bottom, in the numbering that TMarges is called with. Even slots
// therefore act on the width and odd ones on the height, which EditMargeExit uses to choose the
// direction to check.
TSXbsSkinEdit* TFicheImpressionEtiquette::EditMarge(int ASlot) const
{
    switch (ASlot) {
    case 0:
        return EditMargeGauche;
    case 1:
        return EditMargeHaut;
    case 2:
        return EditMargeDroite;
    default:
        return EditMargeBas;
    }
}

// Horizontal means along a line of labels: the number per line, and below it the label's width.
TSXbsSkinEdit* TFicheImpressionEtiquette::EditNombre(TSensEtiquettes ASens) const
{
    return ASens == S::Horizontal ? EditEtiquettesParLigne : EditEtiquettesParColonne;
}

TSXbsSkinEdit* TFicheImpressionEtiquette::EditTaille(TSensEtiquettes ASens) const
{
    return ASens == S::Horizontal ? EditTailleEtiquetteX : EditTailleEtiquetteY;
}

TSXbsSkinEdit* TFicheImpressionEtiquette::EditGouttiere(TSensEtiquettes ASens) const
{
    // Across, the gutter between columns; down, between lines.
    return ASens == S::Horizontal ? EditInterColonnes : EditInterLignes;
}

// The room for the caption is measured at show time from the place ButtonValider then has, as
// Preparer moves that button.
void TFicheImpressionEtiquette::showEvent(QShowEvent* AEvenement)
{
    TFicheImpressionPreparee::showEvent(AEvenement);
    // In the skin's font, clear of Valider.
    PlacerBoutonAGauche(*ButtonFormatImp, TxtOuDefaut(u"SupConstFormatImpression", QStringLiteral("Gestion des paramètres d'impression")),
                        8, ButtonValider->x() - 8);
}

// A cancelled edit leaves the saved settings alone. In direct printing FEstAnnulation stays false,
// so the options are written even when the user merely closes the dialog.
void TFicheImpressionEtiquette::EcrireReglages()
{
    if (!FEstAnnulation && OptionsFiche())
        FImpEtiquettes->EcrireOptions(*OptionsFiche());
}

// Order matters here: the engine is created, the settings are read, the target is configured from
// them, and only then are the controls filled. The layout comes last, because it depends on the
// mode and on the recipients' frame.
void TFicheImpressionEtiquette::Preparer()
{
    FPrepare = true;
    SetCaption(QStringLiteral("Impression des étiquettes"));
    ImageOrdreGD->setPixmap(QPixmap::fromImage(ImageProgrammeSkinnee(QStringLiteral("GaucheDroite"))));
    ImageOrdreHB->setPixmap(QPixmap::fromImage(ImageProgrammeSkinnee(QStringLiteral("BasHaut"))));
    FEstAnnulation = false;
    // The generic object decides the mode by its presence alone; whether it can also list
    // recipients is a separate question, and FDestinataires is null when it cannot.
    FDestinataires = dynamic_cast<IDestinatairesEtiquettes*>(ObjetGenerique());
    FAvecImpressionDirecte = ObjetGenerique() != nullptr;
    FImpEtiquettes = std::make_unique<TImpressionEtiquettes>(FMonde.IdentiteRapport(), FMonde.Imprimante(), FMonde.BaseEtiquettes());
    FImpEtiquettes->AfficherApercu = [](TRapport& ARapport) { return AfficherApercuRapport(ARapport, nullptr); };
    FImpEtiquettes->Alerte = [this](const QString& ATitre, const QString& ATexte) { FMonde.Alerte(ATitre, ATexte); };
    // Set before the reading, so portrait remains when the settings give no orientation.
    FImpEtiquettes->GetRapport().Options().Orientation = TPrinterOrientation::poPortrait;
    if (const TProprietes* reglages = OptionsFiche()) {
        // A property missing or of another kind ends the reading quietly: what was read stays.
        try {
            FImpEtiquettes->LireOptions(*reglages);
        } catch (const std::exception&) {
        }
    }
    // Must follow the reading, which may have changed the orientation, and precede the controls,
    // whose filling checks the labels against the paper.
    FImpEtiquettes->GetRapport().ConfigurerCible();
    ButtonFormatImp->setVisible(AccesFormatImpression());
    ControlesDepuisOptions();
    // The settings mode keeps no print buttons; the direct mode prints and closes.
    int hauteur = HauteurFiche;
    if (FAvecImpressionDirecte) {
        // The choice of recipients, when the run offers one, then the printer, above the pages;
        // the rest moves down by them.
        QWidget* choix = FDestinataires ? FDestinataires->CreerChoixDestinataires(PanelContainer) : nullptr;
        // A negative height counts as 0. With a choice 60 high the printer's group starts at 66,
        // the container is 66 + 110 = 176 high and everything under it moves down by 176; without
        // a choice the move is 110.
        const int hautChoix = choix ? std::max(0, FDestinataires->HauteurChoixDestinataires()) : 0;
        if (choix) {
            PanelDestinataires = choix;
            PanelDestinataires->setObjectName(QStringLiteral("PanelDestinataires"));
            PanelDestinataires->setGeometry(0, 0, LargeurFiche - 16, hautChoix);
            PanelDestinataires->show();
        }
        const int hautImprimante = choix ? hautChoix + 6 : 0;
        const int hautContainer = hautImprimante + HauteurContainer;
        PanelContainer->setGeometry(8, 4, LargeurFiche - 16, hautContainer);
        PanelContainer->show();
        GroupBoxImprimante = Groupe(PanelContainer, "GroupBoxImprimante", EntreBlancs(QStringLiteral("Imprimante :")),
                                    QRect(0, hautImprimante, LargeurFiche - 16, HauteurContainer - 4));
        GroupBoxImprimante->show();
        FrameImprimante = FairePossede<TFrameImpGrilleCible>(GroupBoxImprimante).release(); // owned by its group
        FrameImprimante->setGeometry(4, 16, LargeurFiche - 24, HauteurContainer - 24);
        // The frame works from the dialog's own rights object, in which printing is switched on
        // before Init receives it.
        FDroits->ActivationImpressions = true;
        // The callback reads the paper again, as another printer or format may change the page
        // drawn in the preview.
        FrameImprimante->Init(FImpEtiquettes->GetListeCibles(), *FDroits, FMonde.Imprimante(), {},
                              [this] { ActualiserPageVisualisation(); });
        if (FrameImprimante->PanelTypeSortie)
            FrameImprimante->PanelTypeSortie->hide();
        // Follows Init, which gives the frame its targets and its printer.
        FrameImprimante->ActualiserAffichageAvecOptions();
        FrameImprimante->show();
        // Everything built under the container moves by the same amount, and the dialog's height
        // grows with it, so the spacing set in Construire is kept.
        for (QWidget* w : std::initializer_list<QWidget*>{PageControl, PanelApercuPlanche, ButtonFormatImp, ButtonValider,
                                                          ButtonApercu, ButtonAnnuler})
            w->move(w->x(), w->y() + hautContainer);
        hauteur += hautContainer;
    }
    if (!FAvecImpressionDirecte) {
        ButtonApercu->hide();
        ButtonValider->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    } else {
        ButtonValider->SetCaption(TxtOuDefaut(u"SupConstImprimer1", QStringLiteral("Imprimer")));
        ButtonAnnuler->SetCaption(TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")));
    }
    // The buttons shown, from the right.
    int x = LargeurFiche - 8;
    // From x = 592 with buttons 88 wide, Annuler lands at 504, Aperçu at 412 and Valider at 320;
    // with Aperçu hidden, Valider takes 412. isHidden is used because isVisible is false for each
    // child as long as the dialog itself is not shown.
    for (TSXbsSkinButton* b : {ButtonAnnuler, ButtonApercu, ButtonValider})
        if (!b->isHidden()) {
            x -= b->width();
            b->move(x, b->y());
            x -= 4;
        }
    // The client area is what must measure LargeurFiche by hauteur, so the borders and the height
    // taken by the rest of the window are added.
    resize(LargeurFiche + 2 * BorderWidth(), hauteur + height() - Client()->height());
}

// Fills every control from the options without passing for input by the user. It serves both the
// first display and a change of print format, so it must leave no control showing an earlier
// value.
void TFicheImpressionEtiquette::ControlesDepuisOptions()
{
    TOptionsImprimableEtiquette& o = FImpEtiquettes->OptionsEtiquette();
    // clear and addItems change the current index by themselves; with signals blocked, Qt does not
    // announce those changes as a choice of font.
    ComboBoxNomPolice->blockSignals(true);
    ComboBoxNomPolice->clear();
    QStringList polices = FMonde.PolicesImprimante();
    polices.sort(Qt::CaseInsensitive);
    ComboBoxNomPolice->addItems(polices);
    // indexOf gives -1 for a font the printer does not have; the name in the options is not
    // touched.
    ComboBoxNomPolice->SetItemIndex(int(polices.indexOf(o.Police.Nom)));
    ComboBoxNomPolice->blockSignals(false);
    ComboBoxTaillePolice->blockSignals(true);
    // Only the display is limited: a saved size of 12 selects index 11, and 30 selects the last
    // entry, index 19, while the option keeps 30 until the user chooses another.
    ComboBoxTaillePolice->SetItemIndex(std::clamp(int(o.Police.TailleSouhaitee), 1, 20) - 1);
    ComboBoxTaillePolice->blockSignals(false);
    AfficherNombres();
    const TRenduPlanche& p = o.RenduPlanche();
    // Gutters are kept in centimetres and typed in whole millimetres: 0.5 shows as 5.
    EditInterLignes->setText(QString::number(int(std::trunc(p.Gouttieres.Horizontal() * 10.0L))));
    EditInterColonnes->setText(QString::number(int(std::trunc(p.Gouttieres.Vertical() * 10.0L))));
    for (int slot = 0; slot < 4; ++slot)
        EditMarge(slot)->setText(Nombre(p.Marges.GetMargeEnMillimetres(slot)));
    const bool paysage = FImpEtiquettes->GetRapport().Options().Orientation == TPrinterOrientation::poLandscape;
    // Ticked without a click, because a click would run OrientationClick, which configures the
    // target and may resize the labels.
    CocherRadioSansClic(*RadioButtonPaysage, paysage);
    CocherRadioSansClic(*RadioButtonPortrait, !paysage);
    CocherRadioSansClic(*RadioButtonOrdreHB, o.OrdreParcours == TypeOrdreParcoursEtiquette::opHautEnBas);
    CocherRadioSansClic(*RadioButtonOrdreGD, o.OrdreParcours == TypeOrdreParcoursEtiquette::opGaucheADroite);
    // Saved sizes may not fit the present paper, so each direction is checked and adjusted before
    // its size is shown; this can alert the user while the dialog is being filled.
    for (S sens : {S::Horizontal, S::Vertical}) {
        if (!FImpEtiquettes->EstPlancheEtiquetteEnAdequation(sens))
            AjusterTaille(sens);
        AfficherTaille(sens);
    }
    CocherCaseSansClic(*CheckBoxPoliceGras, o.RenduEtiquette().AvecStyleBold);
    ActualiserPageVisualisation();
}

// Reads the counts back from the options, so a field shows the number retained, which may differ
// from the one typed.
void TFicheImpressionEtiquette::AfficherNombres()
{
    const TRenduPlanche& p = FImpEtiquettes->OptionsEtiquette().RenduPlanche();
    EditEtiquettesParLigne->setText(QString::number(p.EtiquettesParLigne()));
    EditEtiquettesParColonne->setText(QString::number(p.EtiquettesParColonne()));
    LabelTotalEtiquettes->setText(FImpEtiquettes->Geometrie().TexteTotal());
}

void TFicheImpressionEtiquette::AfficherTaille(TSensEtiquettes ASens)
{
    EditTaille(ASens)->setText(Millimetres(FImpEtiquettes->Geometrie().Taille(ASens)));
}

// Keeps the number of labels and makes their size follow. When no acceptable size exists, the user
// is told the minimum of 10 mm, and both the size and the counts are displayed again, since either
// field may show something else than the options hold.
void TFicheImpressionEtiquette::AjusterTaille(TSensEtiquettes ASens)
{
    TGeometrieEtiquettes g = FImpEtiquettes->Geometrie();
    if (g.AjusterTaille(ASens)) {
        AfficherTaille(ASens);
        ActualiserVisualisation();
        return;
    }
    FMonde.Alerte(QStringLiteral("Valeur limite atteinte !"),
                  (ASens == S::Horizontal ? QStringLiteral("La largeur minimale d'une étiquette ne peut être inférieure à %1 mm.")
                                          : QStringLiteral("La hauteur minimale d'une étiquette ne peut être inférieure à %1 mm."))
                      .arg(QStringLiteral("10")));
    AfficherTaille(ASens);
    AfficherNombres();
    ActualiserVisualisation();
}

// The reverse of AjusterTaille: the size is kept and the number of labels follows. It is used
// after a size was typed, so the user's last entry is the one respected.
void TFicheImpressionEtiquette::RecalculerNombre(TSensEtiquettes ASens)
{
    TGeometrieEtiquettes g = FImpEtiquettes->Geometrie();
    g.RecalculerNombre(ASens);
    AfficherNombres();
    ActualiserVisualisation();
}

// A typed number has priority over the label's size, which is adjusted only if the new number no
// longer fits.
void TFicheImpressionEtiquette::EditEtiquettesExit(TSensEtiquettes ASens)
{
    if (!FImpEtiquettes)
        return;
    TGeometrieEtiquettes g = FImpEtiquettes->Geometrie();
    // Text that is no number arrives here as 0, and decimals are cut. What SetNombre retains is
    // then shown by AfficherNombres.
    g.SetNombre(ASens, int32_t(std::trunc(Valeur(*EditNombre(ASens)))));
    AfficherNombres();
    if (g.EnAdequation(ASens))
        ActualiserVisualisation();
    else
        AjusterTaille(ASens);
}

// Unlike a count or a size, a gutter that does not fit changes nothing else: it is refused and the
// former value returns.
void TFicheImpressionEtiquette::EditGouttiereExit(TSensEtiquettes ASens)
{
    if (!FImpEtiquettes)
        return;
    TGouttieres& gouttieres = FImpEtiquettes->OptionsEtiquette().RenduPlanche().Gouttieres;
    // Kept for the refusal. The directions cross here: labels side by side are separated by the
    // vertical gutter, labels one above the other by the horizontal one.
    const long double avant = ASens == S::Horizontal ? gouttieres.Vertical() : gouttieres.Horizontal();
    // Whole millimetres to centimetres: 5 typed gives 0.5.
    const long double cm = std::trunc(Valeur(*EditGouttiere(ASens))) / 10.0L;
    const auto poser = [&](long double AValeur) {
        if (ASens == S::Horizontal)
            gouttieres.SetVertical(AValeur);
        else
            gouttieres.SetHorizontal(AValeur);
    };
    // Written before the check, because the check works on the options and not on a proposed
    // value.
    poser(cm);
    if (!FImpEtiquettes->EstPlancheEtiquetteEnAdequation(ASens)) {
        FMonde.Alerte(QStringLiteral("Modification impossible !"),
                      QStringLiteral("La gouttière saisie est incompatible avec le nombre d'étiquettes et/ou leur taille, vous "
                                     "devez : \r\n  - définir une gouttière plus petite,\r\n  - ou réduire le nombre d'étiquettes "
                                     "et/ou leur taille."));
        poser(avant);
        EditGouttiere(ASens)->setText(QString::number(int(std::trunc(avant * 10.0L))));
    }
    FImpEtiquettes->AdapterGouttieresAuxEtiquettes();
    ActualiserVisualisation();
}

// Works like the gutters, by writing, checking and taking back, but the typed value first goes
// through MargeAdmise, which answers in millimetres.
void TFicheImpressionEtiquette::EditMargeExit(int ASlot)
{
    if (!FImpEtiquettes)
        return;
    TMarges& marges = FImpEtiquettes->OptionsEtiquette().RenduPlanche().Marges;
    // In centimetres like the stored margin, so it can be put back as it is; the typed value is
    // divided by ten first, 15 mm being stored as 1.5.
    const long double avant = marges.Marge(ASlot);
    const long double mm = FImpEtiquettes->Geometrie().MargeAdmise(ASlot, Valeur(*EditMarge(ASlot)));
    marges.SetMarge(ASlot, mm / 10.0L);
    EditMarge(ASlot)->setText(QString::number(int(std::trunc(mm))));
    // Left and right margins take from the width, top and bottom ones from the height, so only
    // that direction needs checking.
    const S sens = ASlot % 2 == 0 ? S::Horizontal : S::Vertical;
    if (!FImpEtiquettes->EstPlancheEtiquetteEnAdequation(sens)) {
        FMonde.Alerte(QStringLiteral("Modification impossible !"),
                      QStringLiteral("La marge saisie est incompatible avec le nombre d'étiquettes et/ou leur taille, vous "
                                     "devez : \r\n  - définir une marge plus petite,\r\n  - ou réduire le nombre d'étiquettes "
                                     "et/ou leur taille."));
        marges.SetMarge(ASlot, avant);
        EditMarge(ASlot)->setText(Nombre(marges.GetMargeEnMillimetres(ASlot)));
    }
    FImpEtiquettes->AdapterMargesAuxEtiquettes();
    ActualiserVisualisation();
}

// A size outside the limits is brought back to the nearest one after an alert. An accepted size
// that no longer fits the current number of labels changes that number, not the size.
void TFicheImpressionEtiquette::EditTailleEtiquetteExit(TSensEtiquettes ASens)
{
    if (!FImpEtiquettes)
        return;
    TGeometrieEtiquettes g = FImpEtiquettes->Geometrie();
    // Sizes are whole tenths of a millimetre: 70,5 typed gives 705.
    const auto v = int32_t(std::trunc(Valeur(*EditTaille(ASens)) * 10.0L));
    int32_t maximum = 0;
    int32_t taille = v;
    if (!g.TailleAdmise(ASens, v, maximum)) {
        FMonde.Alerte(QStringLiteral("Valeur impossible !"),
                      (ASens == S::Horizontal
                           ? QStringLiteral("En tenant compte des marges et gouttières définies, la largeur d'une étiquette doit être "
                                            "comprise en %1 et %2 mm.")
                           : QStringLiteral("En tenant compte des marges et gouttières définies, la hauteur d'une étiquette doit être "
                                            "comprise en %1 et %2 mm."))
                          .arg(QStringLiteral("10"), Millimetres(maximum)));
        // When the margins and gutters leave a maximum below the minimum, the outer bound is
        // raised to the minimum and the result is the minimum; std::clamp would not allow bounds
        // in that order.
        taille = std::min(std::max(v, TailleMinimaleEtiquette10eMM), std::max(maximum, TailleMinimaleEtiquette10eMM));
    }
    g.SetTaille(ASens, taille);
    AfficherTaille(ASens);
    if (g.EnAdequation(ASens))
        ActualiserVisualisation();
    else
        RecalculerNombre(ASens);
}

// Turning the paper exchanges the room available across and down, so both directions are checked
// again, and a label that no longer fits is resized with the counts kept.
void TFicheImpressionEtiquette::OrientationClick(bool APaysage)
{
    if (!FImpEtiquettes)
        return;
    FImpEtiquettes->GetRapport().Options().Orientation = APaysage ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    // Comes before the checks, which must see the paper in its new orientation.
    FImpEtiquettes->GetRapport().ConfigurerCible();
    for (S sens : {S::Horizontal, S::Vertical})
        if (!FImpEtiquettes->EstPlancheEtiquetteEnAdequation(sens))
            AjusterTaille(sens);
    ActualiserPageVisualisation();
}

// For changes of paper, orientation or printer; changes of the labels alone go through
// ActualiserVisualisation.
void TFicheImpressionEtiquette::ActualiserPageVisualisation()
{
    // Divided by ten like the label's sizes further down: a width of 2100 gives 210 in the
    // preview.
    const QSize papier = FImpEtiquettes->Papier();
    VisualisationPlanche->SetLargeurPage(papier.width() / 10);
    VisualisationPlanche->SetHauteurPage(papier.height() / 10);
    ActualiserVisualisation();
}

// Copies the options into the preview in whole millimetres. The loss of precision stays in the
// drawing, as nothing is written back to the options.
void TFicheImpressionEtiquette::ActualiserVisualisation()
{
    const TOptionsImprimableEtiquette& o = FImpEtiquettes->OptionsEtiquette();
    const TRenduPlanche& p = o.RenduPlanche();
    TSXSkinImpressionPrevi& v = *VisualisationPlanche;
    v.SetNombreX(p.EtiquettesParLigne());
    v.SetNombreY(p.EtiquettesParColonne());
    // Margins are rounded to the nearest millimetre, while the gutters below are cut after
    // conversion from centimetres. Label sizes lose their tenths by integer division, 705 giving
    // 70.
    v.SetMargeHaut(int32_t(std::lround(double(p.Marges.HautEnMillimetres()))));
    v.SetMargeBas(int32_t(std::lround(double(p.Marges.BasEnMillimetres()))));
    v.SetMargeGauche(int32_t(std::lround(double(p.Marges.GaucheEnMillimetres()))));
    v.SetMargeDroite(int32_t(std::lround(double(p.Marges.DroiteEnMillimetres()))));
    v.SetGouttiereHorizontale(int32_t(std::trunc(p.Gouttieres.Horizontal() * 10.0L)));
    v.SetGouttiereVerticale(int32_t(std::trunc(p.Gouttieres.Vertical() * 10.0L)));
    v.SetGrilleLargeur(o.RenduEtiquette().Largeur10eMM / 10);
    v.SetGrilleHauteur(o.RenduEtiquette().Hauteur10eMM / 10);
    // One redraw after all the setters, when the numbers agree with each other.
    v.Rafraichir();
}

// Serves Valider, Imprimer and Aperçu. Sizes that do not fit stop it in both modes, with the
// dialog left open so that they can be corrected.
void TFicheImpressionEtiquette::ButtonValiderClick(bool AApercu)
{
    if (!FPrepare)
        Preparer();
    if (!FImpEtiquettes->SontTaillesEnAdequation()) {
        FMonde.Alerte(FAvecImpressionDirecte ? QStringLiteral("Impression impossible !") : QStringLiteral("Validation impossible !"),
                      QStringLiteral("Les tailles définies ne sont pas en adéquation. Il est impératif de les redéfinir pour "
                                     "imprimer vos planches d'étiquettes."));
        return;
    }
    // Nothing is saved here: FEstAnnulation is still false, and that is what lets EcrireReglages
    // write the settings.
    if (!FAvecImpressionDirecte) {
        close();
        return;
    }
    // A print that is refused, empty or unsuccessful leaves the dialog open; a successful one,
    // preview included, marks the run as done and closes.
    if (ImprimerEtiquettes(AApercu)) {
        SetDeroulementOK(true);
        close();
    }
}

// The list of recipients is built first, since the number it returns drives everything after it,
// and the engine receives a table made from that list.
bool TFicheImpressionEtiquette::ImprimerEtiquettes(bool AApercu)
{
    // The recipients the user chose in the frame; the display's list selection without one.
    const bool surSelection = PanelDestinataires && FDestinataires->ChoixSurSelection();
    // PanelDestinataires is set only when FDestinataires supplied a frame, so testing the panel is
    // enough before calling it.
    const auto filtre = PanelDestinataires ? FDestinataires->ChoixFiltre() : IDestinatairesEtiquettes::TFiltre::Selection;
    // A generic object that cannot list recipients counts as 0 and ends in the alert below.
    const int32_t nombre = FDestinataires ? FDestinataires->ConstruireListeDestinataires(surSelection, filtre) : 0;
    if (nombre < 1) {
        FMonde.Alerte(TxtOuDefaut(u"SupImpressionImpressionImpossible", QStringLiteral("Impression impossible !")),
                      TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
        return false;
    }
    // Asked only once there is something to print, and not for a preview, which uses no sheets.
    if (!AApercu && !FMonde.ConfirmerPlanches(QStringLiteral("Impression des étiquettes"),
                                      QStringLiteral("Veuillez engager les planches d'étiquettes dans votre imprimante.\r\n\r\n"
                                                     "Continuer l'impression ?")))
        return false;
    // A local table passed by address: it is gone once this method returns, so the engine may use
    // it only during the call.
    TTableRessourcesImp personnes(16);
    for (int32_t i = 0; i < nombre; ++i) {
        const TypeRessourceImp p = FDestinataires->Personne(i);
        personnes.AjouterElement(p.Numero, p.Genre);
    }
    return FImpEtiquettes->LancerImpression(&personnes, AApercu);
}

// Only the settings mode can cancel. In direct printing the button is labelled Fermer, and the
// options changed in the dialog remain to be written.
void TFicheImpressionEtiquette::ButtonAnnulerClick()
{
    FEstAnnulation = !FAvecImpressionDirecte;
    close();
}

void TFicheImpressionEtiquette::ButtonFormatImpClick()
{
    if (!FPrepare || !OptionsFiche())
        return;
    // Puts the dialog's current values into the settings before the format dialog opens, so
    // changes made since the last saving are included.
    FImpEtiquettes->EcrireOptions(*OptionsFiche());
    TProprietes* reglages = ChoisirFormatImpression(FMonde.ContexteFormatImpression(), CleProprietes(), this);
    // Null means no format was chosen, and the dialog keeps its settings and its controls.
    if (!reglages)
        return;
    SetOptionsFiche(reglages);
    // As in Preparer, a reading that stops midway keeps what it had read, and the controls are
    // then filled from the options as they stand.
    try {
        FImpEtiquettes->LireOptions(*OptionsFiche());
    } catch (const std::exception&) {
    }
    ControlesDepuisOptions();
}

} // namespace orv
