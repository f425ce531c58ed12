/*
 * Lets the user pick a kind of data, a source (file or clipboard) and a format, shows the first
 * lines with their columns paired to fields, then runs the import. The constructor only builds the
 * controls; InitialiseSelonMode must follow, since it creates the views, the saved pairing and the
 * preview frame that the handlers use. Option handlers write to the views, mark the settings
 * modified and, where the reading of the source changes, rebuild the preview. Importer then
 * applies the frame's pairing to a source made anew. While FInitialisation is set, the modified
 * flag, the minimum size and the preview are left alone.
 */
#include "exchange/dialogues/import/FicheNewImport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Stream.h"
#include "exchange/dialogues/automatique/PlacementFicheEchange.h"
#include "exchange/dialogues/automatique/ControlesFicheEchange.h"
#include "exchange/dialogues/automatique/PanneauEchangeAutomatique.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/import/Messages.h"
#include "exchange/dialogues/import/MondeImport.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/moteur/SourceImport.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/rapport/ImportAvecRapport.h"
#include "exchange/texte/SourceImportTxt.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <exception>
#include <initializer_list>

namespace orv {

namespace {

// The designed sizes of the dialog, in pixels.
struct TDimensionsImport
{
    // The client sizes leave out the form's frame, which the constructor adds when it resizes the
    // window.
    int LargeurClient = 900;
    int HauteurClient = 720;
    int Marge = 12;
    int HauteurLigne = 22;
    int HauteurCase = 20;
    int LargeurBouton = 105;
    int HauteurBouton = 26;
    // The height of the strip at the bottom; DisposerClient centres the buttons in it, (40 - 26) /
    // 2 = 7 pixels below its top.
    int HauteurBoutons = 40;
    int HautVisualisation = 150;
    // The options group box below its tallest column of option panels.
    int MargeOptions = 30;
    // The least height left to the grid of the first lines, and the least room between the top
    // row's last control and the window's edge.
    int HauteurMinVisualisation = 160;
    // Counted from the right edge of the top rows' controls, so a control moved or widened there
    // also moves the minimum width.
    int EcartMinDroite = 25;
    // The lines the preview reads unless all are asked for.
    int LignesApercu = 10;
};

const TDimensionsImport& DimensionsFiche()
{
    static const TDimensionsImport d;
    return d;
}

// Used when no format path is remembered; the file need not exist, its name is then just the one
// shown and proposed for saving.
constexpr const char* KNomFormatDefaut = "DefautImport.xml";

// The default texts are UTF-8 literals with accents ("Méthode d'import :"), hence fromUtf8 rather
// than a Latin-1 conversion.
QString Cle(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut));
}

} // namespace

// The ordinary dialog: FAuto stays null, and each later test of FAuto takes the interactive
// branch.
TFicheNewImport::TFicheNewImport(IMondeImport& AMonde, bool ASourceClipboard, QWidget* AParent)
    : TFicheNewImport(AMonde, ASourceClipboard, nullptr, AParent)
{
}

// The automatic mode does not read the clipboard, so the flag is false. Only the address of AAuto
// is kept: it must outlive the form.
TFicheNewImport::TFicheNewImport(IMondeImport& AMonde, IMondeImportAutomatique& AAuto, QWidget* AParent)
    : TFicheNewImport(AMonde, false, &AAuto, AParent)
{
}

// Both public constructors end here. The controls belong to their Qt parent, so the fields are
// plain pointers that must not be deleted. Only the buttons get their handlers here; those of the
// options need the views and are set by InitialiseSelonMode.
TFicheNewImport::TFicheNewImport(IMondeImport& AMonde, bool ASourceClipboard, IMondeImportAutomatique* AAuto,
                                 QWidget* AParent)
    : TFicheEchange(AMonde, AParent, QStringLiteral("FicheNewImport"), Cle(u"EcrImportTitre", "Import des données")),
      FMonde(AMonde), FSourceClipboard(ASourceClipboard), FAuto(AAuto),
      FParametres(FairePossede<TParametresImportAutoASCII>()), FSauvegardeProps(FairePossede<TImportExportSauvegardeFormat>())
{
    const TDimensionsImport& d = DimensionsFiche();
    QWidget* client = Client();

    const TControlesFicheEchange controles{d.HauteurCase, d.LargeurBouton, d.HauteurBouton};

    // The kind and the format file.
    int y = d.Marge;
    controles.Label(Cle(u"EcrImportChoixDonnees", "Type de données à importer :"), client, d.Marge, y + 1, 180);
    CBChoixDonnees = FairePossede<TSXbsSkinComboBox>(client).release();
    CBChoixDonnees->setObjectName(QStringLiteral("CBChoixDonnees"));
    CBChoixDonnees->setGeometry(d.Marge + 185, y, 220, d.HauteurLigne);
    controles.Label(LoadResString(FicheNewImport_RS_FormatImport), client, 425, y + 1, 110);
    LabelNomFormat = controles.Label(QString(), client, 535, y + 1, 125);
    LabelNomFormat->setObjectName(QStringLiteral("LabelNomFormat"));
    BtnSaveFormat = controles.Bouton("BtnSaveFormat", Cle(u"SupConstEnregistrer1", "Enregistrer"), client);
    BtnSaveFormat->move(665, y - 2);
    BtnSaveFormat->OnClick = [this] { (void)EnregistrerFormat(); };
    BtnLoadFormat = controles.Bouton("BtnLoadFormat", Cle(u"SupConstCharger1", "Charger"), client);
    BtnLoadFormat->move(665 + d.LargeurBouton + 6, y - 2);
    BtnLoadFormat->OnClick = [this] { ChargerFormat(); };

    // The source file.
    y += 34;
    PanelChoixSource = new QWidget(client);
    PanelChoixSource->setObjectName(QStringLiteral("PanelChoixSource"));
    PanelChoixSource->setGeometry(d.Marge, y, 440, 60);
    controles.Label(Cle(u"EcrImportSource", "Fichier à importer :"), PanelChoixSource, 0, 2, 150);
    BtnChangerSource = controles.Bouton("BtnChangerSource", Cle(u"EcrImportParcourir", "Parcourir..."), PanelChoixSource);
    BtnChangerSource->move(155, 0);
    BtnChangerSource->OnClick = [this] {
        (void)ChoisirFichierSource();
        // Redone whatever the choice gave: after a cancelled or failed opening the preview is
        // simply rebuilt from the stream still held.
        RafraichirApercu(true);
    };
    LabelNomFichier = controles.Label(QString(), PanelChoixSource, 0, 30, 440);
    LabelNomFichier->setObjectName(QStringLiteral("LabelNomFichier"));
    // A long path wraps inside the 440 pixels of the panel instead of running under the
    // separators, which start at x = 470.
    LabelNomFichier->setWordWrap(true);

    // The field separator.
    const int xs = 470;
    controles.Label(LoadResString(FicheNewImport_RS_SeparateurChamps), client, xs, y, 200);
    SelTab = controles.Radio("SelTab", Cle(u"SupConstTabulation1", "Tabulation"), client, xs, y + 22, 120, 1);
    SelPointVirgule = controles.Radio("SelPointVirgule", Cle(u"EcrImportPointVirgule", "Point-virgule"), client, xs + 125, y + 22, 120, 1);
    SelEspace = controles.Radio("SelEspace", Cle(u"SupConstEspace1", "Espace"), client, xs + 250, y + 22, 100, 1);
    SelVirgule = controles.Radio("SelVirgule", Cle(u"SupConstVirgule1", "Virgule"), client, xs, y + 44, 120, 1);
    SelAutre = controles.Radio("SelAutre", Cle(u"SupConstAutre1", "Autre") + QStringLiteral(" :"), client, xs + 125, y + 44, 80, 1);
    EditAutre = FairePossede<TSXbsSkinEdit>(client).release();
    EditAutre->setObjectName(QStringLiteral("EditAutre"));
    EditAutre->setGeometry(xs + 210, y + 43, 30, d.HauteurLigne);
    // A separator is a single QChar: ChoixSeparateur reads only the first character of this field.
    EditAutre->setMaxLength(1);

    // The grid of the first lines.
    y = d.HautVisualisation - 24;
    controles.Label(Cle(u"EcrImportVisualisation", "Visualisation"), client, d.Marge, y, 200);
    CBToutVisualiser = controles.Case("CBToutVisualiser", Cle(u"EcrImportVoir", "Voir toutes les lignes"), client, 250);
    CBToutVisualiser->move(220, y);
    PanelFondVisualisation = new QWidget(client);
    PanelFondVisualisation->setObjectName(QStringLiteral("PanelFondVisualisation"));

    // The options of the import and of the kind.
    GroupBoxOptionsImport = FairePossede<TSXSkinGroupBox>(client).release();
    GroupBoxOptionsImport->setObjectName(QStringLiteral("GroupBoxOptionsImport"));
    GroupBoxOptionsImport->SetCaption(u' ' + Cle(u"SupConstOptions1", "Options") + u' ');
    CBChampsPremiereLigne = controles.Case("CBChampsPremiereLigne", LoadResString(FicheNewImport_RS_NePasImporter), GroupBoxOptionsImport, 150);
    CBChampsPremiereLigne->move(10, 22);
    ComboLignesIgnorees = FairePossede<TSXbsSkinComboBox>(GroupBoxOptionsImport).release();
    ComboLignesIgnorees->setObjectName(QStringLiteral("ComboLignesIgnorees"));
    // 5 pixels right of the check box, the end of the sentence 5 pixels right of the combo.
    ComboLignesIgnorees->setGeometry(CBChampsPremiereLigne->x() + CBChampsPremiereLigne->width() + 5, 21, 45, d.HauteurLigne);
    controles.Label(LoadResString(FicheNewImport_RS_PremieresLignes), GroupBoxOptionsImport, ComboLignesIgnorees->x() + ComboLignesIgnorees->width() + 5, 22, 130);
    PanelOptionsSeparateurListe = new QWidget(GroupBoxOptionsImport);
    PanelOptionsSeparateurListe->setObjectName(QStringLiteral("PanelOptionsSeparateurListe"));
    PanelOptionsSeparateurListe->setGeometry(10, 50, 380, 24);
    QLabel* labelListe = controles.Label(LoadResString(FicheNewImport_RS_SeparateurRessources), PanelOptionsSeparateurListe, 0, 2, 0);
    // The label was made with no width; it takes that of its translated text, but at least 250
    // pixels. The field after it follows this width: a text of 280 pixels puts the field at x =
    // 290, a short one at x = 260.
    labelListe->resize(std::max(labelListe->sizeHint().width(), 250), d.HauteurCase);
    EditSeparateurListe = FairePossede<TSXbsSkinEdit>(PanelOptionsSeparateurListe).release();
    EditSeparateurListe->setObjectName(QStringLiteral("EditSeparateurListe"));
    EditSeparateurListe->setGeometry(labelListe->width() + 10, 0, 30, d.HauteurLigne);
    EditSeparateurListe->setMaxLength(1);
    EditSeparateurListe->setAlignment(Qt::AlignCenter);
    CBAvecFichiersLog = controles.Case("CBAvecFichiersLog", LoadResString(FicheNewImport_RS_FichiersTrace), GroupBoxOptionsImport, 250);
    // Hidden, yet still filled from the view by AfficherOptions and wired like the other options.
    CBAvecFichiersLog->hide();
    PanelModeImportation = new QWidget(GroupBoxOptionsImport);
    PanelModeImportation->setObjectName(QStringLiteral("PanelModeImportation"));
    // The same place as PanelAffectationEtudiant below: the two must not be visible together,
    // which AfficherOptionsTableCourante sees to.
    PanelModeImportation->setGeometry(420, 18, 450, 90);
    controles.Label(Cle(u"EcrImportMethodeImport", "Méthode d'import :"), PanelModeImportation, 0, 0, 300);
    RBAjouterDonnees = controles.Radio("RBAjouterDonnees", Cle(u"SupConstAjouter_les_liens_importés_aux_liens_exi8", "Ajouter les liens importés aux liens existants"), PanelModeImportation, 10, 22, 440, 2);
    RBRemplacerPartiellementDonnees =
        controles.Radio("RBRemplacerPartiellementDonnees", Cle(u"SupConstRemplacer_les_liens_des_diplômes_rencont7", "Remplacer les liens des promotions rencontrées"), PanelModeImportation, 10, 44, 440, 2);
    RBRemplacerTotalementDonnees =
        controles.Radio("RBRemplacerTotalementDonnees", Cle(u"SupConstRemplacer_tous_les_liens_par_les_liens_i8", "Remplacer tous les liens par les liens importés"), PanelModeImportation, 10, 66, 440, 2);
    PanelAffectationEtudiant = new QWidget(GroupBoxOptionsImport);
    PanelAffectationEtudiant->setObjectName(QStringLiteral("PanelAffectationEtudiant"));
    PanelAffectationEtudiant->setGeometry(420, 18, 450, 68);
    controles.Label(LoadResString(FicheNewImport_RS_AffectationEtudiant), PanelAffectationEtudiant, 0, 0, 440);
    RBAjouterAffectation = controles.Radio("RBAjouterAffectation", LoadResString(FicheNewImport_RS_AjouterAffectation), PanelAffectationEtudiant, 10, 22, 440, 3);
    RBRemplacerAffectation = controles.Radio("RBRemplacerAffectation", LoadResString(FicheNewImport_RS_RemplacerAffectation), PanelAffectationEtudiant, 10, 44, 440, 3);

    // The buttons.
    CheckBoxFermerImport = controles.Case("CheckBoxFermerImport", Cle(u"EcrImportFermerImport", "Fermer après l'import"), client, 260);
    // Matches the default that InitialiseSelonMode gives the options, until a format that was read
    // decides.
    CheckBoxFermerImport->InitialiserChecked(true);
    BtnImporter = controles.Bouton("BtnImporter", Cle(u"EcrImportImporter", "Importer"), client);
    BtnImporter->OnClick = [this] { Importer(); };
    BtnFermer = controles.Bouton("BtnFermer", Cle(u"SupConstFermer", "Fermer"), client);
    BtnFermer->SetCancel(true);
    BtnFermer->OnClick = [this] { Fermer(); };
    if (FAuto)
        CreerPanneauAutomatique();

    // The sizes wanted are the client's, so the difference between the form and its client is
    // added: with a form 10 pixels wider than its client, the width asked for is 910.
    resize(d.LargeurClient + width() - client->width(), d.HauteurClient + height() - client->height());
}

// Defined here, where the includes above make the owned types complete.
TFicheNewImport::~TFicheNewImport() = default;

// To be called once, after construction and before the form is shown or a file chosen. The order
// matters: views first, then the kind, then the format file, then the handlers, and last the
// display of the options that were read.
void TFicheNewImport::InitialiseSelonMode()
{
    // From here to the end of the filling, SetParametresModifies keeps the flag as it is and
    // RafraichirApercu returns at once: filling the controls is not a change by the user and must
    // not read the source.
    FInitialisation = true;
    FViewBase = Creer<TViewImportBaseOV>(FMonde.Contexte(), FAuto != nullptr);
    CBChoixDonnees->InitClear();
    // Entries are added by position, so the combo's index is the position that ChoisirTable hands
    // to SetTableActive.
    for (int32_t i = 0; i < FViewBase->GetNombreTables(); ++i)
        CBChoixDonnees->InitAddStrComboBox(FViewBase->GetLibelleTableParPosition(i));
    FViewSimul = FairePossede<TViewImportSimulationOV>(FSourceClipboard ? TypeSourceImport::tsiClipboard
                                                                        : TypeSourceImport::tsiTexteAvecSeparateur);
    // "Fermer après l'import" is checked until a format says otherwise.
    FViewSimul->OptionsFormat().SetFermerApresAction(true);
    FCorrespSauvee = FairePossede<TCorrespondanceImport>(true);
    FParametresModifies = false;
    // The frame's parent is the background panel, which owns it; DisposerClient then keeps it at
    // the panel's full size.
    FFrameChoixChamps = FairePossede<TFrameImportSelectionChamps>(FMonde, PanelFondVisualisation).release();
    FFrameChoixChamps->SetSurListeChange([this] { SetParametresModifies(true); });
    if (FAuto) {
        // The teachers' slot, its format and its file; the first kind's without teachers.
        if (!FViewBase->SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique::tiaEnseignant) &&
            FViewBase->GetNombreTables() > 0)
            FViewBase->SetTableActive(0);
        CBChoixDonnees->InitIndex(FViewBase->PositionCourante());
        LireFormatAutomatique();
    } else {
        // The kind is chosen before the format file is read: ChoisirTable empties FCorrespSauvee,
        // which the reading below is then given. With no kind at all, -1 leaves the active table
        // alone.
        ChoisirTable(FViewBase->GetNombreTables() > 0
                         ? FViewBase->ChoisirTableSelonContexte(FMonde.IdOnglet(), FMonde.IdAffichage())
                         : -1);
        // The format path is the remembered one, else the default name in the base folder, else
        // the bare default name when there is no such folder.
        FNomFichierFormatImport = FMonde.FormatMemorise();
        if (FNomFichierFormatImport.isEmpty()) {
            const QString dossier = FMonde.DossierBase();
            FNomFichierFormatImport = dossier.isEmpty() ? QString::fromLatin1(KNomFormatDefaut)
                                                        : QDir(dossier).filePath(QString::fromLatin1(KNomFormatDefaut));
        }
        // A file that does not exist is not an error: the defaults stay, and the path still serves
        // as the first proposal when saving.
        if (QFileInfo::exists(FNomFichierFormatImport))
            FSauvegardeProps->LireLesParametresDImport(FNomFichierFormatImport, FViewBase.get(), true,
                                                       FCorrespSauvee.get(), FViewSimul.get());
        // The clipboard's text is copied from a list: its columns are separated by tabs.
        if (FSourceClipboard)
            FViewSimul->ViewSourceTxt()->SetSeparateur(u'\t');
        // The source path comes from the table of the kind, once the format has been read;
        // ChoisirFichierSource starts from it.
        if (TViewImportExportTable* table = FViewBase->ViewTable())
            FNomFichierSource = table->NomFichier();
    }

    // The handlers below act on the views and the frame, hence their place after the creation of
    // both.
    CBChoixDonnees->OnChange = [this] {
        if (FAuto) {
            ChoisirTableAutomatique(CBChoixDonnees->ItemIndex());
            return;
        }
        ChoisirTable(CBChoixDonnees->ItemIndex());
        // A change of kind counts as a change of format, and the columns must be paired again for
        // the fields of the new kind.
        SetParametresModifies(true);
        RafraichirApercu(true);
    };
    // The character code of each radio's separator; 0 stands for the character typed in EditAutre.
    const std::pair<TSXSkinRadioButton*, int> separateurs[] = {
        {SelTab, 9}, {SelPointVirgule, 59}, {SelEspace, 32}, {SelVirgule, 44}, {SelAutre, 0}};
    // The tag is copied into each handler by an init-capture, as the loop's binding ends with the
    // iteration. Clicking "Point-virgule" thus calls ChoixSeparateur(59), that is ';'.
    for (const auto& [r, tag] : separateurs)
        r->OnClick = [this, tag = tag](TSXCustomCBRB& ARadio) {
            // A radio that is being unchecked does nothing; otherwise one change of separator
            // could rebuild the preview twice, the first time with the old one.
            if (ARadio.Checked())
                ChoixSeparateur(tag);
        };
    // Typing in the field changes the separator only while "Autre" is chosen; with another radio
    // checked the text just waits there.
    QObject::connect(EditAutre, &QLineEdit::textChanged, this, [this] {
        if (SelAutre->Checked())
            ChoixSeparateur(0);
    });
    ComboLignesIgnorees->OnChange = [this] { ChoixLignesIgnorees(); };
    CBChampsPremiereLigne->OnClick = [this](TSXCustomCBRB&) {
        // The count of lines to skip means something only with this box checked, so the combo is
        // enabled and disabled along with it.
        FViewSimul->ViewSourceTxt()->SetAvecEntete(CBChampsPremiereLigne->Checked());
        ComboLignesIgnorees->setEnabled(CBChampsPremiereLigne->Checked());
        SetParametresModifies(true);
        RafraichirApercu(true);
    };
    CBToutVisualiser->OnClick = [this](TSXCustomCBRB&) {
        // -1 asks for all the lines, otherwise 10 are read; AfficherOptions tests for the same -1
        // to check the box again.
        FViewSimul->ViewSource()->SetNombreLignesASimuler(CBToutVisualiser->Checked() ? -1 : DimensionsFiche().LignesApercu);
        SetParametresModifies(true);
        RafraichirApercu(true);
    };
    // Changes nothing in the reading of the source, so the format is marked modified without a new
    // preview. The import mode, the assignment, the log files and the list separator below do the
    // same.
    CheckBoxFermerImport->OnClick = [this](TSXCustomCBRB&) {
        FViewSimul->OptionsFormat().SetFermerApresAction(CheckBoxFermerImport->Checked());
        SetParametresModifies(true);
    };
    const std::pair<TSXSkinRadioButton*, TypeModeCreationImport> modes[] = {
        {RBAjouterDonnees, TypeModeCreationImport::mciAjout},
        {RBRemplacerPartiellementDonnees, TypeModeCreationImport::mciRemplacementPartiel},
        {RBRemplacerTotalementDonnees, TypeModeCreationImport::mciRemplacementTotal}};
    for (const auto& [r, mode] : modes)
        r->OnClick = [this, mode = mode](TSXCustomCBRB& ARadio) {
            // Only the radio that becomes checked stores its mode; the one it replaces must not
            // write its own over it.
            if (!ARadio.Checked())
                return;
            FViewSimul->OptionsFormatOV().SetModeCreationImport(mode);
            SetParametresModifies(true);
        };
    for (TSXSkinRadioButton* r : {RBAjouterAffectation, RBRemplacerAffectation})
        r->OnClick = [this](TSXCustomCBRB&) {
            // Both radios read the state of the same one, so the stored value is right whichever
            // of them calls.
            FViewSimul->OptionsFormatOV().SetDetruireAffectationEtudiant(RBRemplacerAffectation->Checked());
            SetParametresModifies(true);
        };
    CBAvecFichiersLog->OnClick = [this](TSXCustomCBRB&) {
        FViewSimul->SetAvecFichiersLog(CBAvecFichiersLog->Checked());
        SetParametresModifies(true);
    };
    QObject::connect(EditSeparateurListe, &QLineEdit::textChanged, this, [this](const QString& ATexte) {
        // An emptied field stores a null character, which AfficherOptions turns back into an empty
        // field.
        FViewSimul->OptionsFormat().SetSeparateurListe(ATexte.isEmpty() ? QChar() : ATexte.at(0));
        SetParametresModifies(true);
    });

    MontrerNomFormat();
    AfficherOptions();
    AfficherOptionsTableCourante();
    // In the automatic mode the panel names and chooses the file.
    PanelChoixSource->setVisible(!FSourceClipboard && !FAuto);
    LabelNomFichier->setText(QDir::toNativeSeparators(FNomFichierSource));
    LabelNomFichier->setToolTip(LabelNomFichier->text());
    // After the common display, since it completes controls already filled for the kind.
    if (FAuto)
        AfficherParametresAutomatiques();
    // Cleared before the last three calls on purpose: SetParametresModifies would not touch the
    // flag and AppliquerTailleMinimum would return without setting a size.
    FInitialisation = false;
    SetParametresModifies(false);
    AppliquerTailleMinimum();
    DisposerClient();
}

// Gives "Format d'import (*.xml)|*.xml" with the default label: the text shown, a bar, then the
// pattern. The three arguments go in with one call, so a % in a translated label is not taken for
// another place to fill.
QString TFicheNewImport::FiltreFormat() const
{
    return QStringLiteral("%1 (*.%2)|*.%3").arg(Cle(u"EcrExportLabelFormatImport", "Format d'import"), QStringLiteral("xml"), QStringLiteral("xml"));
}

// Shows the name without folder or last suffix: "DefautImport.xml" gives "DefautImport".
void TFicheNewImport::MontrerNomFormat()
{
    LabelNomFormat->setText(QFileInfo(FNomFichierFormatImport).completeBaseName());
}

// Does two things: it stores the flag, except during the filling, and it always works out again
// whether the import button is enabled. Code that changes FStream or the active table must
// therefore call it, if need be with the current flag, as ChoisirFichierSource does.
void TFicheNewImport::SetParametresModifies(bool AValeur)
{
    if (!FInitialisation)
        FParametresModifies = AValeur;
    // "Valider" of the automatic mode stores settings: the file may come later.
    BtnImporter->setEnabled(FViewBase && FViewBase->ViewTable() && (FStream || FSourceClipboard || FAuto));
}

// Copies the views' settings into the controls, never the other way. Call it after anything that
// reads a format, otherwise the controls would show older values than those the import uses.
void TFicheNewImport::AfficherOptions()
{
    TViewSourceImportTxt* txt = FViewSimul->ViewSourceTxt();
    const TOptionsFormatImportOV& o = FViewSimul->OptionsFormatOV();
    const QChar sep = txt ? txt->Separateur() : QChar();
    SelTab->InitialiserChecked(sep == u'\t');
    SelPointVirgule->InitialiserChecked(sep == u';');
    SelEspace->InitialiserChecked(sep == u' ');
    SelVirgule->InitialiserChecked(sep == u',');
    // Any separator without a radio of its own: '|' checks "Autre" and puts "|" in the field. A
    // null separator checks no radio and leaves the field empty.
    const bool autre = !sep.isNull() && sep != u';' && sep != u'\t' && sep != u',' && sep != u' ';
    SelAutre->InitialiserChecked(autre);
    {
        // Without the blocker, setText would emit textChanged, whose handler stores a separator,
        // marks the format modified and rebuilds the preview. The same goes for the list
        // separator's field below.
        const QSignalBlocker bloque(EditAutre);
        EditAutre->setText(autre ? QString(sep) : QString());
    }
    {
        const QSignalBlocker bloque(EditSeparateurListe);
        EditSeparateurListe->setText(o.SeparateurListe().isNull() ? QString() : QString(o.SeparateurListe()));
    }
    CBAvecFichiersLog->InitialiserChecked(FViewSimul->AvecFichiersLog());
    const bool entete = txt && txt->AvecEntete();
    CBChampsPremiereLigne->InitialiserChecked(entete);
    // The combo shows the count the source skips: a stored count outside 1 to 5 gets its own
    // entry rather than showing another one than the one used.
    const int32_t lignes = txt ? txt->NePasImporterXPremieresLignes() : 1;
    ComboLignesIgnorees->InitClear();
    QList<int32_t> choix{1, 2, 3, 4, 5};
    // With 8 stored, the entries are 1, 2, 3, 4, 5, 8 and index 5 is selected; with 0 stored, 0
    // comes first and index 0 is selected.
    if (!choix.contains(lignes)) {
        choix << lignes;
        std::sort(choix.begin(), choix.end());
    }
    for (const int32_t n : choix)
        ComboLignesIgnorees->InitAddStrComboBox(QString::number(n));
    ComboLignesIgnorees->InitIndex(int(choix.indexOf(lignes)));
    ComboLignesIgnorees->setEnabled(entete);
    CBToutVisualiser->InitialiserChecked(FViewSimul->ViewSource()->NombreLignesASimuler() == -1);
    CheckBoxFermerImport->InitialiserChecked(o.FermerApresAction());
    RBAjouterDonnees->InitialiserChecked(o.ModeCreationImport() == TypeModeCreationImport::mciAjout);
    RBRemplacerPartiellementDonnees->InitialiserChecked(o.ModeCreationImport() == TypeModeCreationImport::mciRemplacementPartiel);
    RBRemplacerTotalementDonnees->InitialiserChecked(o.ModeCreationImport() == TypeModeCreationImport::mciRemplacementTotal);
    RBAjouterAffectation->InitialiserChecked(!o.DetruireAffectationEtudiant());
    RBRemplacerAffectation->InitialiserChecked(o.DetruireAffectationEtudiant());
}

// Shows the option panels the active kind allows, then measures the group box again. To be called
// after each change of kind, as the height decides the minimum size and the place of the preview.
void TFicheNewImport::AfficherOptionsTableCourante()
{
    const TSetOptionsImport options = FViewBase->GetOptionsActivesTableCourante();
    using O = TypeOptionsImport;
    PanelModeImportation->setVisible(options.Contient(O::toiModeCreation));
    PanelOptionsSeparateurListe->setVisible(options.Contient(O::toiAvecListe));
    // The student assignment takes the import mode's place.
    PanelAffectationEtudiant->setVisible(options.Contient(O::toiAffectationEtudiant));
    // When a kind has both options, the assignment wins: the panels lie at the same place and
    // would overlap.
    if (PanelAffectationEtudiant->isVisibleTo(GroupBoxOptionsImport))
        PanelModeImportation->hide();
    // The group box as high as its taller column: the first-lines row and the list separator on
    // the left, the import mode (or the student assignment in its place) on the right.
    const auto bas = [this](const QWidget* APanneau) {
        // isVisibleTo tells whether the panel would show with its group box, which holds even
        // before the window is on screen, where isVisible would be false. The + 1 is there because
        // bottom() is the last row inside the rectangle.
        return APanneau->isVisibleTo(GroupBoxOptionsImport) ? APanneau->geometry().bottom() + 1 : 0;
    };
    int gauche = CBChampsPremiereLigne->geometry().bottom() + 1;
    gauche = std::max(gauche, bas(PanelOptionsSeparateurListe));
    const int droite = std::max(bas(PanelModeImportation), bas(PanelAffectationEtudiant));
    // For a kind with the import mode, the right column ends at 18 + 90 = 108 and the list
    // separator at 50 + 24 = 74: the height is 108 + 30, less the top of the contents. With the
    // assignment, the right column ends at 18 + 68 = 86.
    FHauteurOptions = std::max(gauche, droite) + DimensionsFiche().MargeOptions - GroupBoxOptionsImport->contentsRect().top();
    AppliquerTailleMinimum();
    DisposerClient();
}

// The window never narrows under its top rows (the kind, the format file and its buttons, the
// separators) nor shortens the grid of the first lines under its least height above the
// options of the kind shown.
void TFicheNewImport::AppliquerTailleMinimum()
{
    // Set once the form has its size: a client bounded before would skew the form's frame.
    if (FInitialisation)
        return;
    const TDimensionsImport& d = DimensionsFiche();
    int droite = 0;
    for (const QWidget* w : std::initializer_list<const QWidget*>{BtnLoadFormat, SelEspace})
        droite = std::max(droite, w->geometry().right() + 1);
    // The automatic panel counts with the 6 pixels DisposerClient leaves between it and the
    // options.
    const int panneau = PanelAuto ? PanelAuto->height() + 6 : 0;
    // The counterpart of DisposerClient's sums, to be changed with them. At this least height,
    // without the automatic panel, the options begin at 150 + 160 + 8 = 318, and the preview gets
    // 318 - 8 - 150 = 160 pixels, its least height.
    Client()->setMinimumSize(droite + d.EcartMinDroite, d.HautVisualisation + d.HauteurMinVisualisation + FHauteurOptions +
                                                            d.HauteurBoutons + 8 + panneau);
}

// Places everything from the bottom up: buttons, automatic panel, options, and the preview takes
// the height left under the top rows.
void TFicheNewImport::DisposerClient()
{
    // A layout may be asked for while the constructor has not yet made the controls; the pointer
    // is then null and there is nothing to place.
    if (!GroupBoxOptionsImport)
        return;
    const TDimensionsImport& d = DimensionsFiche();
    const int cw = Client()->width();
    const int ch = Client()->height();
    // With a client 720 high: 720 - 40 + 7 = 687.
    const int yBoutons = ch - d.HauteurBoutons + (d.HauteurBoutons - d.HauteurBouton) / 2;
    // The automatic panel between the options and the buttons.
    int basOptions = ch - d.HauteurBoutons;
    if (PanelAuto) {
        // The panel keeps its own height; only its width follows the window.
        PanelAuto->setGeometry(d.Marge, basOptions - PanelAuto->height(), cw - 2 * d.Marge, PanelAuto->height());
        basOptions = PanelAuto->y() - 6;
    }
    GroupBoxOptionsImport->setGeometry(d.Marge, basOptions - FHauteurOptions, cw - 2 * d.Marge, FHauteurOptions);
    // The floor of 60 keeps a positive height when the client is still smaller than its minimum,
    // for instance before that minimum is set.
    PanelFondVisualisation->setGeometry(d.Marge, d.HautVisualisation, cw - 2 * d.Marge,
                                        std::max(60, GroupBoxOptionsImport->y() - 8 - d.HautVisualisation));
    // The frame exists only from InitialiseSelonMode on, while layouts may happen earlier. Its
    // parent is the panel, so the panel's own rect, which starts at 0, 0, is the right one.
    if (FFrameChoixChamps)
        FFrameChoixChamps->setGeometry(PanelFondVisualisation->rect());
    CheckBoxFermerImport->move(d.Marge, yBoutons + 3);
    BtnFermer->move(cw - d.Marge - d.LargeurBouton, yBoutons);
    BtnImporter->move(cw - d.Marge - 2 * d.LargeurBouton - 8, yBoutons);
}

// Makes a kind active; -1 keeps the current one and only brings the rest up to date. The caller
// rebuilds the preview if one is wanted, as the combo's handler does.
void TFicheNewImport::ChoisirTable(int32_t APosition)
{
    if (APosition != -1)
        FViewBase->SetTableActive(APosition);
    // Read back from the view rather than taken from the argument, which may be -1.
    CBChoixDonnees->InitIndex(FViewBase->PositionCourante());
    // The kind's own pairing from the format in memory: columns paired for another kind go.
    FCorrespSauvee->Vider();
    if (FViewBase->ViewTable())
        FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FViewSimul.get(), FCorrespSauvee.get());
    AfficherOptionsTableCourante();
}

// Asks for the source file and opens it. False means that nothing was chosen: clipboard mode or a
// cancelled choice. A file that cannot be opened gives a message and true, so that the caller
// still shows the form, where another file can be chosen. The preview is left to the caller.
bool TFicheNewImport::ChoisirFichierSource()
{
    if (FSourceClipboard)
        return false;
    TViewImportExportTable* table = FViewBase->ViewTable();
    if (table)
        FNomFichierSource = table->NomFichier();
    LabelNomFichier->setText(QDir::toNativeSeparators(FNomFichierSource));
    QString chemin = FNomFichierSource;
    if (!FMonde.ChoisirFichierSource(chemin, FViewSimul->GetFiltreSource(), FViewSimul->GetExtensionSource(),
                                     LoadResString(FicheNewImport_RS_ChoisirFichier)))
        return false;
    try {
        // Opened before the new path is stored: if this throws, FStream, the path and the table's
        // file name all keep their previous values.
        FStream = FairePossede<TFileStream>(chemin, uint16_t(fmOpenRead));
    } catch (const Exception& e) {
        FMonde.Message(e.Message(), QString());
        return true;
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), QString());
        return true;
    }
    // Compared before FNomFichierSource is replaced. Choosing the same file again opens it anew
    // without marking the settings modified.
    if (chemin != FNomFichierSource)
        SetParametresModifies(true);
    FNomFichierSource = chemin;
    if (table)
        table->SetNomFichier(chemin);
    LabelNomFichier->setText(QDir::toNativeSeparators(chemin));
    LabelNomFichier->setToolTip(LabelNomFichier->text());
    // Passes the flag its own value: only the button's state is wanted, now that FStream is set.
    SetParametresModifies(FParametresModifies);
    return true;
}

// Rebuilds the grid of the first lines from the current settings. Every option that changes how
// the source is read ends here. ARepairer is handed on to the frame with the saved pairing.
void TFicheNewImport::RafraichirApercu(bool ARepairer)
{
    if (FInitialisation || !FFrameChoixChamps)
        return;
    TViewImportExportTable* table = FViewBase->ViewTable();
    auto* import = dynamic_cast<TImport*>(FViewBase->GetTable());
    // Without a kind that can be imported or without data, the list is hidden rather than left
    // showing lines of an earlier source.
    if (!table || !import || (!FStream && !FSourceClipboard)) {
        FFrameChoixChamps->SetListeInvisible();
        return;
    }
    // Done at each refresh because ChoisirFichierSource may have replaced the stream since: the
    // view is handed a plain pointer, and FStream remains owned by the form.
    if (!FSourceClipboard)
        FViewSimul->SetFichier(FStream.get(), FNomFichierSource);
    // A source that cannot be read with the current settings gives a message and leaves the form
    // open, so that the settings can be changed.
    try {
        import->PreparerImport(FViewSimul->OptionsFormat());
        FMonde.PreparerImport(*import);
        FFrameChoixChamps->Init(*FViewSimul, *table, ARepairer, FCorrespSauvee.get(), *import);
    } catch (const Exception& e) {
        FMonde.Message(e.Message(), QString());
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), QString());
    }
}

// Receives the code of a separator, or 0 for the character in EditAutre: 44 gives ',', while 0
// with "|" typed gives '|'. With 0 and an empty field, the null separator is stored.
void TFicheNewImport::ChoixSeparateur(int ATag)
{
    QChar sep(ATag);
    if (ATag == 0)
        sep = EditAutre->text().isEmpty() ? QChar() : EditAutre->text().at(0);
    FViewSimul->ViewSourceTxt()->SetSeparateur(sep);
    SetParametresModifies(true);
    RafraichirApercu(true);
}

void TFicheNewImport::ChoixLignesIgnorees()
{
    bool ok = false;
    const int32_t n = ComboLignesIgnorees->currentText().toInt(&ok);
    // With no entry selected the text is empty and the conversion fails; the count stays as it is
    // instead of becoming 0.
    if (!ok)
        return;
    FViewSimul->ViewSourceTxt()->SetNePasImporterXPremieresLignes(n);
    SetParametresModifies(true);
    RafraichirApercu(true);
}

// Runs the import with the pairing shown in the preview. Nothing happens without an importable
// kind, a pairing and data.
void TFicheNewImport::Importer()
{
    TCorrespondanceImport* associations = FFrameChoixChamps->GetCorrespondance();
    auto* import = dynamic_cast<TImport*>(FViewBase->GetTable());
    if (!import || !associations || (!FStream && !FSourceClipboard))
        return;
    // Read once, so that the question asked before the import and the closing after it follow the
    // same answer.
    const bool fermer = CheckBoxFermerImport->Checked();
    if (fermer) {
        ConfirmerEnregistrementFormat();
        // Saved or declined, the question has been put: with the flag cleared, AvantFermeture does
        // not ask it a second time when the form closes with mrOk.
        SetParametresModifies(false);
    }
    try {
        // A return inside this function ends only the run: the refresh of the display and the
        // closing further down still take place, as they do after a caught exception.
        FMonde.AvecProgression([&](IProgression*) {
            // The full path: the log files are written beside the source file.
            if (!FSourceClipboard)
                FViewSimul->SetFichier(FStream.get(), FNomFichierSource);
            import->PreparerImport(FViewSimul->OptionsFormat());
        FMonde.PreparerImport(*import);
            // The import reads a source of its own, not the one behind the preview, hence the
            // pairing copied over below.
            Possede<TSourceImport> source = FViewSimul->InitSourceImport(false);
            if (!source)
                return;
            Possede<TCorrespondanceImport> correspondance;
            source->InitialiserCorrespondance(correspondance);
            if (!correspondance)
                return;
            // Copies the user's pairs one source column at a time. If only columns 0 and 2 of
            // three are paired, GetAssocie(1) is null and column 1 is skipped.
            for (int32_t i = 0; i < associations->NbChampsSources(); ++i)
                if (TChampImportExport* champ = associations->GetAssocie(i))
                    correspondance->Associer(associations->GetChampSource(i), champ);
            // Null for an import that keeps no report: it runs all the same, without remarks or
            // final message.
            auto* rapport = dynamic_cast<TImportAvecRapport*>(import);
            FViewSimul->SetImport(rapport);
            // Takes the import back from the view on every way out, an exception from LancerImport
            // included, because the view outlives this run. Declared after the source and the
            // pairing, it is destroyed before them.
            struct TOublier
            {
                TViewImportSimulationOV& Vue;
                ~TOublier() { Vue.SetImport(nullptr); }
            } oublier{*FViewSimul};
            (void)import->LancerImport(*source, *correspondance, FViewSimul->HandlerLog());
            if (rapport) {
                // The lines with values beyond the columns, the encoding the file was read with.
                if (const auto* texte = dynamic_cast<const TSourceImportTxt*>(source.get()))
                    rapport->AjouterRemarques(texte->Remarques());
                FMonde.Message(rapport->RecupererRapportFinal(), Cle(u"EcrImportRapportDImport", "Rapport d'import"));
            }
            FViewSimul->CloreFichiersLog();
        });
    } catch (const Exception& e) {
        FMonde.Message(e.Message(), QString());
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), QString());
    }
    // The import may have changed the data on display, whichever way it ended.
    FMonde.RafraichirAffichageCourant(true);
    if (fermer)
        Terminer(mrOk);
    else
        RafraichirApercu(true);
}

// Asks for a path, writes the format and makes it the current one. In the automatic mode the
// result is that of storing the automatic settings, not that of the file.
bool TFicheNewImport::EnregistrerFormat()
{
    // A function of its own so that its early returns give up only the file, not the automatic
    // settings stored after it.
    const auto ecrire = [this] {
        QString chemin = FNomFichierFormatImport;
        if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), true))
            return false;
        // "MonFormat" becomes "MonFormat.xml"; a name that already has a suffix is kept. Done
        // before the test of existence, which must look at the final name.
        if (QFileInfo(chemin).suffix().isEmpty())
            chemin += QStringLiteral(".xml");
        const bool meme = QFileInfo(chemin).completeBaseName().toUpper() ==
                          QFileInfo(FNomFichierFormatImport).completeBaseName().toUpper();
        if (!meme && QFileInfo::exists(chemin) &&
            !FMonde.Confirmer(Cle(u"SupConstVoulez-vous_vraiment_remplacer_ce_fichie6",
                                  "Voulez-vous vraiment remplacer ce fichier ?")))
            return false;
        // A failed writing leaves the current path, its label and the modified flag untouched, so
        // closing can still offer to save.
        if (!FSauvegardeProps->EcrireLesParametresDImport(chemin, FViewBase.get(), FFrameChoixChamps->GetCorrespondance(),
                                                          FViewSimul.get()))
            return false;
        // The saved pairing is read again from what was just written: later previews then start
        // from the new format and not from the one loaded before.
        FCorrespSauvee->Vider();
        FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FViewSimul.get(), FCorrespSauvee.get());
        FNomFichierFormatImport = chemin;
        MontrerNomFormat();
        FMonde.MemoriserFormat(chemin);
        SetParametresModifies(false);
        return true;
    };
    const bool ecrit = ecrire();
    // The automatic settings are stored whether or not a format file was written.
    return FAuto ? EnregistrerParametresAutomatiques() : ecrit;
}

// Replaces the current settings with those of a chosen file, without offering to save the changes
// made so far. A cancelled choice changes nothing.
void TFicheNewImport::ChargerFormat()
{
    QString chemin = FNomFichierFormatImport;
    if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), false))
        return;
    FNomFichierFormatImport = chemin;
    MontrerNomFormat();
    FSauvegardeProps->LireLesParametresDImport(chemin, FViewBase.get(), false, FCorrespSauvee.get(), FViewSimul.get());
    // As when the form opens: the format's separator does not apply to the clipboard. Done before
    // AfficherOptions, so that "Tabulation" is the radio shown.
    if (FSourceClipboard)
        FViewSimul->ViewSourceTxt()->SetSeparateur(u'\t');
    FMonde.MemoriserFormat(chemin);
    AfficherOptions();
    AfficherOptionsTableCourante();
    // The settings now come straight from the file, so there is nothing to save.
    SetParametresModifies(false);
    RafraichirApercu(true);
}

// Asks only if something changed and the user's settings let such questions appear. The result of
// the saving is ignored: a cancelled choice of file does not hold back the import or the closing.
void TFicheNewImport::ConfirmerEnregistrementFormat()
{
    if (FParametresModifies && FMonde.ConfirmerMessages() &&
        FMonde.Confirmer(Cle(u"EcrImportConfirmerEnregistrementFormatImport",
                             "Le format d'import a été modifié. Voulez-vous l'enregistrer ?")))
        (void)EnregistrerFormat();
}

// The first preview is made here, as RafraichirApercu does nothing during the filling and
// ChoisirFichierSource leaves it to its caller. The flag is cleared because choosing the first
// file may have set it, and that is not a change to offer for saving.
void TFicheNewImport::AvantAffichage()
{
    SetParametresModifies(false);
    RafraichirApercu(true);
}

// Closing with any other result drops the changes without a question.
void TFicheNewImport::AvantFermeture(int32_t AResultat)
{
    if (AResultat == mrOk)
        ConfirmerEnregistrementFormat();
}

// Opens the ordinary dialog and returns once it is closed. The views must exist before the file is
// chosen, since they give the filter and the extension.
void OuvrirFicheImport(IMondeImport& AMonde, bool ASourceClipboard)
{
    TFicheNewImport fiche(AMonde, ASourceClipboard);
    fiche.InitialiseSelonMode();
    // The clipboard is tested first because ChoisirFichierSource returns false for it, which would
    // end the function. For a file, cancelling the choice means that the form is not shown at all.
    if (!ASourceClipboard && !fiche.ChoisirFichierSource())
        return;
    (void)fiche.Executer();
}

} // namespace orv
