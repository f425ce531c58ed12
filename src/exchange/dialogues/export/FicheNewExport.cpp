/*
 * Builds and runs the export dialog, and also copies the displayed list to the clipboard without
 * showing it. Two views hold the state: FViewBase has the kind of data, its table and the row
 * limit, FViewCible the file type, separator, encoding and options; previews and exports read
 * these views, not the controls. The constructor creates the controls, loads the format and only
 * then connects the handlers that write changes into the views. SetParametresModifies records
 * unsaved changes and also decides which controls are enabled, so it ends a change or a load.
 * After a load, AfficherOptions comes first, then AfficherOptionsTableCourante, then
 * SetParametresModifies.
 */
#include "exchange/dialogues/export/FicheNewExport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dialogues/automatique/PlacementFicheEchange.h"
#include "exchange/dialogues/automatique/ControlesFicheEchange.h"
#include "exchange/dialogues/automatique/PanneauEchangeAutomatique.h"
#include "exchange/dialogues/export/FicheApercuExport.h"
#include "exchange/dialogues/export/FrameExportDomaine.h"
#include "exchange/dialogues/export/FrameExportSelectionChamps.h"
#include "exchange/dialogues/export/LancementExport.h"
#include "exchange/dialogues/export/Messages.h"
#include "exchange/dialogues/export/MondeExport.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/Export.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/texte/FichierSortieExport.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"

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
struct TDimensionsExport
{
    int LargeurClient = 900;
    // The designed client size is applied once, at the constructor's end; from then on
    // DisposerClient lays out whatever size the user gives.
    int HauteurClient = 800;
    int Marge = 12;
    int HauteurLigne = 22;
    int HauteurCase = 20;
    int LargeurBouton = 105;
    int HauteurBouton = 26;
    // Height of the strip at the window's foot, not of a button: a 26 pixel button is centred in
    // it, (40 - 26) / 2 = 7 pixels from its top.
    int HauteurBoutons = 40;
    // Top of the grid of the first lines. The rows above it have fixed places and must end before
    // its caption, which sits 24 pixels higher.
    int HautVisualisation = 196;
    int HauteurSeparateurListe = 24;
    // Four rows of 22: the check box, then the three radios at 22, 44 and 66. A row added to the
    // panel needs this height raised, as the panels below are stacked by it.
    int HauteurFamilles = 88;
    int HauteurProf = 44;
    int HauteurDomaine = 96;
    // The least height left to the grid of the first lines, and the least room between the top
    // row's last control and the window's edge.
    int HauteurMinVisualisation = 125;
    int EcartMinDroite = 25;
};

// One constant instance, built at the first call and shared by the constructor and the layout
// methods, so that both work from the same sizes.
const TDimensionsExport& DimensionsFiche()
{
    static const TDimensionsExport d;
    return d;
}

// Used when the world remembers no format file; it is looked for in the base's folder.
constexpr const char* KNomFormatDefaut = "DefautExport.xml";

// The default text is decoded as UTF-8, since the literals passed here contain accented letters.
QString Cle(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut));
}

} // namespace

// Manual mode: the null automatic world is what the methods test through FAuto to tell the two
// modes apart.
TFicheNewExport::TFicheNewExport(IMondeExport& AMonde, QWidget* AParent) : TFicheNewExport(AMonde, nullptr, AParent) {}

// Automatic mode: taking a reference keeps the caller from passing null, which would silently
// select the manual mode.
TFicheNewExport::TFicheNewExport(IMondeExport& AMonde, IMondeExportAutomatique& AAuto, QWidget* AParent)
    : TFicheNewExport(AMonde, &AAuto, AParent)
{
}

// Both public constructors end here. The order matters: controls first, then the base view and the
// format, then the handlers, and last the size and the first preview. FInitialisation holds back
// the preview and the minimum size until then.
TFicheNewExport::TFicheNewExport(IMondeExport& AMonde, IMondeExportAutomatique* AAuto, QWidget* AParent)
    : TFicheEchange(AMonde, AParent, QStringLiteral("FicheNewExport"), Cle(u"EcrExpor", "Export des données")),
      FMonde(AMonde), FAuto(AAuto), FParametres(FairePossede<TParametresExportAutoASCII>()),
      FViewCible(FairePossede<TViewExportCibleOV>()), FSauvegardeProps(FairePossede<TImportExportSauvegardeFormat>())
{
    const TDimensionsExport& d = DimensionsFiche();
    QWidget* client = Client();

    const TControlesFicheEchange controles{d.HauteurCase, d.LargeurBouton, d.HauteurBouton};

    // The kind and the format file.
    int y = d.Marge;
    controles.Label(Cle(u"EcrExportTypeDonnees", "Type de données :"), client, d.Marge, y + 1, 120);
    // release() leaves the control to its Qt parent, which deletes it; the member is only a way to
    // reach it. The other controls made this way follow the same rule.
    CBTypeDonnees = FairePossede<TSXbsSkinComboBox>(client).release();
    CBTypeDonnees->setObjectName(QStringLiteral("CBTypeDonnees"));
    CBTypeDonnees->setGeometry(d.Marge + 125, y, 250, d.HauteurLigne);
    controles.Label(LoadResString(FicheNewExport_RS_FormatExport), client, 395, y + 1, 125);
    LabelNomFichierFormat = controles.Label(QString(), client, 520, y + 1, 140);
    LabelNomFichierFormat->setObjectName(QStringLiteral("LabelNomFichierFormat"));
    BtnSaveFormat = controles.Bouton("BtnSaveFormat", Cle(u"SupConstEnregistrer1", "Enregistrer"), client);
    BtnSaveFormat->move(665, y - 2);
    // In the automatic mode this button also stores the automatic settings, even if the user gives
    // up choosing a format file.
    BtnSaveFormat->OnClick = [this] { (void)EnregistrerFormat(); };
    BtnLoadFormat = controles.Bouton("BtnLoadFormat", Cle(u"SupConstCharger1", "Charger"), client);
    BtnLoadFormat->move(665 + d.LargeurBouton + 6, y - 2);
    BtnLoadFormat->OnClick = [this] { ChargerFormat(); };

    // The file format, the separator and the encoding.
    y += 34;
    controles.Label(LoadResString(FicheNewExport_RS_ChoixFormatFichier), client, d.Marge, y, 300);
    // From here y is 12 + 34 + 22 = 68, so the four formats stand at 68, 90, 112 and 134, clear of
    // the grid's caption at 172.
    y += 22;
    // The last argument is the same for the radios of one choice: 1 for the file formats, 2 for
    // the separators, 3 for the encodings, 4 for the families. The first three sets share one
    // parent, so a new radio needs the number of its own set.
    RBExportDBase = controles.Radio("RBExportDBase", LoadResString(FicheNewExport_RS_DBase), client, d.Marge, y, 300, 1);
    RBExportTexteFixe = controles.Radio("RBExportTexteFixe", LoadResString(FicheNewExport_RS_TexteFixe), client, d.Marge, y + 22, 300, 1);
    RBExportTexteAvecSeparateur = controles.Radio("RBExportTexteAvecSeparateur", LoadResString(FicheNewExport_RS_TexteSeparateur), client, d.Marge, y + 44, 300, 1);
    RBExportXml = controles.Radio("RBExportXml", LoadResString(FicheNewExport_RS_XML), client, d.Marge, y + 66, 300, 1);
    const int xs = 330;
    // Five separators stand beside four formats, so they are 20 pixels apart and start 10 higher:
    // 58, 78, 98, 118 and 138.
    RBSeparateurTabulation = controles.Radio("RBSeparateurTabulation", Cle(u"SupConstTabulation1", "Tabulation"), client, xs, y - 10, 150, 2);
    RBSeparateurPointVirgule = controles.Radio("RBSeparateurPointVirgule", Cle(u"EcrExporPointVirgule", "Point-virgule"), client, xs, y + 10, 150, 2);
    RBSeparateurEspace = controles.Radio("RBSeparateurEspace", Cle(u"SupConstEspace1", "Espace"), client, xs, y + 30, 150, 2);
    RBSeparateurVirgule = controles.Radio("RBSeparateurVirgule", Cle(u"SupConstVirgule1", "Virgule"), client, xs, y + 50, 150, 2);
    RBSeparateurAutre = controles.Radio("RBSeparateurAutre", Cle(u"SupConstAutre1", "Autre") + QStringLiteral(" :"), client, xs, y + 70, 80, 2);
    EditAutre = FairePossede<TSXbsSkinEdit>(client).release();
    EditAutre->setObjectName(QStringLiteral("EditAutre"));
    EditAutre->setGeometry(xs + 84, y + 69, 30, d.HauteurLigne);
    // A separator is a single QChar; ChoixSeparateur reads only the first character.
    EditAutre->setMaxLength(1);
    const int xe = 540;
    // Kept in a member because it is hidden along with the encodings for dBase, and because its
    // right edge counts in the window's minimum width.
    LblChoixEncodage = controles.Label(LoadResString(FicheNewExport_RS_ChoixEncodage), client, xe, y - 22, 250);
    RBUTF8 = controles.Radio("RBUTF8", QStringLiteral("UTF-8"), client, xe, y, 150, 3);
    RBUnicode = controles.Radio("RBUnicode", QStringLiteral("UTF-16"), client, xe, y + 22, 150, 3);
    RBAscii = controles.Radio("RBAscii", QStringLiteral("ANSI"), client, xe, y + 44, 150, 3);

    // The grid of the first lines.
    y = d.HautVisualisation - 24;
    controles.Label(Cle(u"EcrExporVisualisation", "Visualisation"), client, d.Marge, y, 200);
    CBToutVisualiser = controles.Case("CBToutVisualiser", Cle(u"EcrExportToutVisualiser", "Tout visualiser"), client, 250);
    CBToutVisualiser->move(220, y);
    PanelVisualisation = new QWidget(client);
    PanelVisualisation->setObjectName(QStringLiteral("PanelVisualisation"));
    // The frame gets the two views only in Init, further down, because FViewBase does not exist
    // yet. DisposerClient gives it its size.
    FFrameChoixChamps = FairePossede<TFrameExportSelectionChamps>(FMonde, PanelVisualisation).release();

    // The period, for the kinds that have one.
    GBDomaine = FairePossede<TSXSkinGroupBox>(client).release();
    GBDomaine->setObjectName(QStringLiteral("GBDomaine"));
    GBDomaine->SetCaption(u' ' + LoadResString(FicheNewExport_RS_Periode) + u' ');
    // Stays hidden until AfficherOptionsTableCourante finds a kind with a period; the layout
    // reserves room for it only when it is shown.
    GBDomaine->hide();

    // The options of the kind: the left column's panels, the right column's boxes.
    GBOptions = FairePossede<TSXSkinGroupBox>(client).release();
    GBOptions->setObjectName(QStringLiteral("GBOptions"));
    GBOptions->SetCaption(u' ' + Cle(u"SupConstOptions1", "Options") + u' ');
    CBChampsPremiereLigne = controles.Case("CBChampsPremiereLigne", Cle(u"EcrExportNomChampsLigneUn", "Noms des champs en première ligne"), GBOptions, 380);
    PanelSeparateurListe = new QWidget(GBOptions);
    PanelSeparateurListe->setObjectName(QStringLiteral("PanelSeparateurListe"));
    // The height counts even before the panel is placed: AfficherOptionsTableCourante stacks the
    // left column by the panels' heights.
    PanelSeparateurListe->resize(400, d.HauteurSeparateurListe);
    QLabel* labelListe = controles.Label(LoadResString(FicheNewExport_RS_SeparateurListe), PanelSeparateurListe, 0, 2, 0);
    // At least 250 wide, more for a longer translation. A text needing 180 gives 250 and puts the
    // edit at 260; one needing 300 puts it at 310.
    labelListe->resize(std::max(labelListe->sizeHint().width(), 250), d.HauteurCase);
    EditSeparateurListe = FairePossede<TSXbsSkinEdit>(PanelSeparateurListe).release();
    EditSeparateurListe->setObjectName(QStringLiteral("EditSeparateurListe"));
    // 10 pixels right of the label's end.
    EditSeparateurListe->setGeometry(labelListe->width() + 10, 0, 30, d.HauteurLigne);
    EditSeparateurListe->setMaxLength(1);
    EditSeparateurListe->setAlignment(Qt::AlignCenter);
    PanelOptionsFamille = new QWidget(GBOptions);
    PanelOptionsFamille->setObjectName(QStringLiteral("PanelOptionsFamille"));
    PanelOptionsFamille->resize(400, d.HauteurFamilles);
    CBToutesLesFamilles = controles.Case("CBToutesLesFamilles", Cle(u"EcrExportExporterToutesLesFamilles", "Exporter toutes les familles"), PanelOptionsFamille, 380);
    RBFamilleEnLigne = controles.Radio("RBFamilleEnLigne", LoadResString(FicheNewExport_RS_FamilleEnLigne), PanelOptionsFamille, 20, 22, 360, 4);
    RBFamilleEnColonne = controles.Radio("RBFamilleEnColonne", LoadResString(FicheNewExport_RS_FamilleEnColonne), PanelOptionsFamille, 20, 44, 360, 4);
    RBFamilleEnListe = controles.Radio("RBFamilleEnListe", LoadResString(FicheNewExport_RS_FamilleEnListe), PanelOptionsFamille, 20, 66, 360, 4);
    PanelProfPersonnalise = new QWidget(GBOptions);
    PanelProfPersonnalise->setObjectName(QStringLiteral("PanelProfPersonnalise"));
    PanelProfPersonnalise->resize(400, d.HauteurProf);
    controles.Label(Cle(u"EcrExportEnseignantsPersonnalise", "Enseignants personnalisés :"), PanelProfPersonnalise, 0, 0, 380);
    CBProfAvecCivilite = controles.Case("CBProfAvecCivilite", Cle(u"EcrExportCivilite", "Civilité"), PanelProfPersonnalise, 110);
    CBProfAvecCivilite->move(20, 22);
    CBProfAvecNom = controles.Case("CBProfAvecNom", Cle(u"EcrExportNom", "Nom"), PanelProfPersonnalise, 110);
    CBProfAvecNom->move(135, 22);
    // The name is always part of a teacher: the box is checked, disabled and has no handler.
    // OptionsCliquees still reads it, so it has to be checked here.
    CBProfAvecNom->InitialiserChecked(true);
    CBProfAvecNom->setEnabled(false);
    CBProfAvecPrenom = controles.Case("CBProfAvecPrenom", Cle(u"EcrExportPrenom", "Prénom"), PanelProfPersonnalise, 110);
    CBProfAvecPrenom->move(250, 22);
    CBDureeEnDecimal = controles.Case("CBDureeEnDecimal", Cle(u"EcrExportDureeEnDecimales", "Durées en décimales"), GBOptions, 380);
    CBDeployerRessource = controles.Case("CBDeployerRessource", LoadResString(FicheNewExport_RS_DeployerRessource), GBOptions, 380);
    CBDetailParSeance = controles.Case("CBDetailParSeance", Cle(u"SupConstDétailler_les_cours_par_séance_denseign8",
                                        "Détailler les cours par séance d'enseignement"), GBOptions, 380);
    CBUniquementPromo = controles.Case("CBUniquementPromo", Cle(u"EcrExportExtraireUniquementDiplome", "Extraire uniquement les promotions"), GBOptions, 380);
    CBNomCompletTDOptions = controles.Case("CBNomCompletTDOptions", Cle(u"EcrExportNomCompletTDsEtOptions", "Nom complet des TD et options"), GBOptions, 380);
    CBAvecNomGroupeSalle = controles.Case("CBAvecNomGroupeSalle", LoadResString(FicheNewExport_RS_AvecNomGroupeSalle), GBOptions, 380);
    CBExportCapValley = controles.Case("CBExportCapValley", Cle(u"EcrExportExportCapValley", "Export Cap Valley"), GBOptions, 380);

    // The buttons.
    BtnAppercu = controles.Bouton("BtnAppercu", Cle(u"SupConstAperçu2", "Aperçu"), client);
    BtnAppercu->OnClick = [this] { OuvrirApercu(); };
    CheckBoxFermerExport = controles.Case("CheckBoxFermerExport", Cle(u"EcrExportFermerExport", "Fermer après l'export"), client, 260);
    BtnExporter = controles.Bouton("BtnExporter", Cle(u"EcrExporExport...", "Exporter..."), client);
    BtnExporter->OnClick = [this] { Exporter(); };
    ButtonFermer = controles.Bouton("ButtonFermer", Cle(u"SupConstFermer", "Fermer"), client);
    ButtonFermer->SetCancel(true);
    ButtonFermer->OnClick = [this] { Fermer(); };

    if (FAuto)
        CreerPanneauAutomatique();

    // The kinds of the base, the display's chosen, and the format file remembered (the default
    // one in the base's folder otherwise); in the automatic mode the courses' slot.
    FViewBase = Creer<TViewExportBaseOV>(FMonde.Contexte(), FAuto != nullptr);
    // The items are added in the order of the positions, without sorting, because ChoisirTable
    // hands the combo's index straight to ActiverTable as a position.
    for (int32_t i = 0; i < FViewBase->GetNombreTables(); ++i)
        CBTypeDonnees->InitAddStrComboBox(FViewBase->GetLibelleTableParPosition(i));
    if (FAuto) {
        OuvrirModeAutomatique();
    } else {
        // -1 when the base offers no kind; nothing is activated then, and the methods that need
        // the table test ViewTable for null.
        const int32_t position = FViewBase->GetNombreTables() > 0
                                     ? FViewBase->ChoisirTableSelonContexte(FMonde.IdOnglet(), FMonde.IdAffichage(), false)
                                     : -1;
        if (position >= 0)
            (void)FViewBase->ActiverTable(position);
        // Shows the position the view reports rather than the one asked for, so the combo agrees
        // with the view even if the activation failed.
        CBTypeDonnees->InitIndex(FViewBase->PositionCourante());
        // True asks for every row, false for the first lines only; the preview starts short and
        // CBToutVisualiser changes it.
        FViewBase->SetNombreDeLignes(false);
        // Three choices in order: the remembered file, the default one in the base's folder (for
        // /data, /data/DefautExport.xml), or the bare default name when there is no folder, which
        // Qt then resolves against the current directory.
        FNomFichierFormatExport = FMonde.FormatMemorise();
        if (FNomFichierFormatExport.isEmpty()) {
            const QString dossier = FMonde.DossierBase();
            FNomFichierFormatExport = dossier.isEmpty() ? QString::fromLatin1(KNomFormatDefaut)
                                                        : QDir(dossier).filePath(QString::fromLatin1(KNomFormatDefaut));
        }
        MontrerNomFormat();
        (void)LireFormat(true);
    }
    // Needs both views, so it comes after FViewBase is created and filled. The callback lets the
    // frame report a change of its own as a change of the format.
    FFrameChoixChamps->Init(*FViewBase, *FViewCible, [this] { SetParametresModifies(true); });

    // The handlers are connected only now, after the controls got their first values, so that
    // loading the format is not taken for a change by the user.
    CBTypeDonnees->OnChange = [this] { ChoisirTable(CBTypeDonnees->ItemIndex()); };
    for (TSXSkinRadioButton* r : {RBExportDBase, RBExportTexteFixe, RBExportTexteAvecSeparateur, RBExportXml})
        r->OnClick = [this](TSXCustomCBRB&) { ChoixFormat(); };
    // Each number is the character code ChoixSeparateur stores: 9 is the tab, 59 the semicolon, 32
    // the space, 44 the comma. 0 stands for the character typed in EditAutre.
    const std::pair<TSXSkinRadioButton*, int> separateurs[] = {
        {RBSeparateurTabulation, 9}, {RBSeparateurPointVirgule, 59}, {RBSeparateurEspace, 32},
        {RBSeparateurVirgule, 44},   {RBSeparateurAutre, 0}};
    for (const auto& [r, tag] : separateurs)
        r->OnClick = [this, tag = tag](TSXCustomCBRB& ARadio) {
            if (ARadio.Checked())
                ChoixSeparateur(tag);
        };
    // Typing changes the separator only while "Autre" is checked; otherwise the text waits in the
    // edit until that radio is clicked.
    QObject::connect(EditAutre, &QLineEdit::textChanged, this, [this] {
        if (RBSeparateurAutre->Checked())
            ChoixSeparateur(0);
    });
    for (TSXSkinRadioButton* r : {RBUTF8, RBUnicode, RBAscii})
        r->OnClick = [this](TSXCustomCBRB&) { ChoixEncodage(); };
    CBChampsPremiereLigne->OnClick = [this](TSXCustomCBRB&) {
        FViewCible->SetAvecEntete(CBChampsPremiereLigne->Checked());
        SetParametresModifies(true);
    };
    // The number of rows shown belongs to the preview, not to the format, so nothing is marked as
    // modified.
    CBToutVisualiser->OnClick = [this](TSXCustomCBRB&) {
        FViewBase->SetNombreDeLignes(CBToutVisualiser->Checked());
        ConstruireApercu();
    };
    // Unlike the row limit, this choice is one of the format's options and is therefore marked as
    // a change to save.
    CheckBoxFermerExport->OnClick = [this](TSXCustomCBRB&) {
        FViewCible->OptionsFormat().SetFermerApresAction(CheckBoxFermerExport->Checked());
        SetParametresModifies(true);
    };
    // CBProfAvecNom is absent because it can never change. Every box here runs the same handler,
    // which stores them all again.
    for (TSXSkinCheckBox* c : {CBDureeEnDecimal, CBDeployerRessource, CBDetailParSeance, CBUniquementPromo,
                               CBNomCompletTDOptions, CBAvecNomGroupeSalle, CBProfAvecCivilite, CBProfAvecPrenom})
        c->OnClick = [this](TSXCustomCBRB&) { OptionsCliquees(); };
    // The mark goes to both views and to the options, and all three must agree. The controls are
    // refreshed only afterwards, so that they show what the views then hold.
    CBExportCapValley->OnClick = [this](TSXCustomCBRB&) {
        FViewCible->InitialiserCapValley(CBExportCapValley->Checked());
        FViewBase->InitialiserCapValley(CBExportCapValley->Checked());
        FViewCible->OptionsFormat().SetAvecExportCapValley(CBExportCapValley->Checked());
        AfficherOptions();
        SetParametresModifies(true);
        ConstruireApercu();
    };
    CBToutesLesFamilles->OnClick = [this](TSXCustomCBRB&) { FamillesCliquees(); };
    for (TSXSkinRadioButton* r : {RBFamilleEnLigne, RBFamilleEnColonne, RBFamilleEnListe})
        r->OnClick = [this](TSXCustomCBRB&) { FamillesCliquees(); };
    QObject::connect(EditSeparateurListe, &QLineEdit::textChanged, this, [this](const QString& ATexte) {
        // An emptied edit stores a null QChar, which AfficherOptions shows again as an empty text.
        FViewCible->OptionsFormat().SetSeparateurListe(ATexte.isEmpty() ? QChar() : ATexte.at(0));
        SetParametresModifies(true);
        ConstruireApercu();
    });

    // Values first, then visibility and layout: the second call computes FHauteurOptions, which
    // the minimum size below depends on. The previews it asks for are skipped, as FInitialisation
    // is still set.
    AfficherOptions();
    AfficherOptionsTableCourante();
    if (FAuto)
        AfficherParametresAutomatiques();
    // width() - client->width() is what the form's frame takes. If the form is 650 wide around a
    // client of 630, it is resized to 920, which leaves the client its 900.
    resize(d.LargeurClient + width() - client->width(), d.HauteurClient + height() - client->height());
    // Lifts the hold on the minimum size and the preview, hence the explicit calls that follow.
    // SetParametresModifies(false) comes after the set-up because copying the period into the
    // options marked the format as modified.
    FInitialisation = false;
    AppliquerTailleMinimum();
    SetParametresModifies(false);
    ConstruireApercu();
}

TFicheNewExport::~TFicheNewExport() = default;

// Builds a "label|pattern" filter; with the default text it reads "Format d'export (*.xml)|*.xml".
QString TFicheNewExport::FiltreFormat() const
{
    return QStringLiteral("%1 (*.%2)|*.%3").arg(Cle(u"EcrExportLabelFormatExport", "Format d'export"), QStringLiteral("xml"), QStringLiteral("xml"));
}

void TFicheNewExport::MontrerNomFormat()
{
    // Drops the folder and the last suffix only: /data/Paie.2.xml is shown as "Paie.2".
    LabelNomFichierFormat->setText(QFileInfo(FNomFichierFormatExport).completeBaseName());
}

// Reads the format file into both views and returns true when the current table got no format from
// it, or when there is no table or no file. ChoisirTable and ChargerFormat pass this result to
// SetParametresModifies, so a kind without a stored format counts as unsaved. The controls are not
// touched: the caller refreshes them.
bool TFicheNewExport::LireFormat(bool ASilencieux)
{
    TViewImportExportTable* table = FViewBase->ViewTable();
    if (!table)
        return true;
    if (!QFileInfo::exists(FNomFichierFormatExport)) {
        // Without a file every field is chosen, so that a first export writes the whole kind
        // instead of nothing.
        table->SetChoixTous(true);
        return true;
    }
    // Fills the base view and the target view together; ASilencieux is true for the reads the
    // dialog starts itself and false for a file the user has just picked.
    FSauvegardeProps->LireLesParametresDExport(FNomFichierFormatExport, FViewBase.get(), ASilencieux, FViewCible.get());
    return FViewBase->FormatTableVide();
}

// Copies the views into the controls, never the other way. It sets the marks with
// InitialiserChecked and blocks the edits' signals, so that showing a value does not store it
// again or mark the format as modified.
void TFicheNewExport::AfficherOptions()
{
    const TViewExportCibleOV& c = *FViewCible;
    const TOptionsFormatExportOV& o = c.OptionsFormat();
    RBExportTexteFixe->InitialiserChecked(c.TypeCible() == TypeCibleExport::tceTexteLongueurFixe);
    RBExportTexteAvecSeparateur->InitialiserChecked(c.TypeCible() == TypeCibleExport::tceTexteAvecSeparateur);
    RBExportDBase->InitialiserChecked(c.TypeCible() == TypeCibleExport::tceDBASE);
    RBExportXml->InitialiserChecked(c.TypeCible() == TypeCibleExport::tceXML);
    const QChar sep = c.Separateur();
    RBSeparateurTabulation->InitialiserChecked(sep == u'\t');
    RBSeparateurPointVirgule->InitialiserChecked(sep == u';');
    RBSeparateurEspace->InitialiserChecked(sep == u' ');
    RBSeparateurVirgule->InitialiserChecked(sep == u',');
    // '|' checks "Autre" and appears in its edit; a null separator checks no radio at all and
    // leaves the edit empty.
    const bool autre = !sep.isNull() && sep != u';' && sep != u'\t' && sep != u',' && sep != u' ';
    RBSeparateurAutre->InitialiserChecked(autre);
    {
        // setText emits textChanged, whose handler would store the separator again and mark the
        // format as modified.
        const QSignalBlocker bloque(EditAutre);
        EditAutre->setText(autre ? QString(sep) : QString());
    }
    RBUTF8->InitialiserChecked(c.Encodage() == TypeEncodageExport::teeUtf8);
    RBUnicode->InitialiserChecked(c.Encodage() == TypeEncodageExport::teeUnicode);
    RBAscii->InitialiserChecked(c.Encodage() == TypeEncodageExport::teeANSI);
    {
        // Here the handler would also rebuild the preview in the middle of the refresh.
        const QSignalBlocker bloque(EditSeparateurListe);
        EditSeparateurListe->setText(o.SeparateurListe().isNull() ? QString() : QString(o.SeparateurListe()));
    }
    CBChampsPremiereLigne->InitialiserChecked(c.AvecEntete());
    CBDureeEnDecimal->InitialiserChecked(o.DureeEnDecimal());
    CBDeployerRessource->InitialiserChecked(o.DeployerLesRessources());
    CBNomCompletTDOptions->InitialiserChecked(o.AvecNomCompletTDOptions());
    CBAvecNomGroupeSalle->InitialiserChecked(o.AvecNomGroupeSalle());
    CBUniquementPromo->InitialiserChecked(o.AvecUniquementPromotion());
    CBDetailParSeance->InitialiserChecked(o.AvecDetailParSeance());
    CBProfAvecCivilite->InitialiserChecked(o.ProfPersoAvecCivilite());
    CBProfAvecPrenom->InitialiserChecked(o.ProfPersoAvecPrenom());
    // One stored value feeds four controls: tfelValeurUnique unchecks the families box, the three
    // others check it along with their own radio.
    const TypeFormatExportListe liste = o.OptionListe();
    CBToutesLesFamilles->InitialiserChecked(liste != TypeFormatExportListe::tfelValeurUnique);
    RBFamilleEnColonne->InitialiserChecked(liste == TypeFormatExportListe::tfelUneParColonne);
    RBFamilleEnLigne->InitialiserChecked(liste == TypeFormatExportListe::tfelUneParLigne);
    // The list radio is also marked for tfelValeurUnique, though disabled then, so that one way is
    // already picked when the user checks the families box.
    RBFamilleEnListe->InitialiserChecked(liste == TypeFormatExportListe::tfelValeurUnique ||
                                         liste == TypeFormatExportListe::tfelEnListe);
    for (TSXSkinRadioButton* r : {RBFamilleEnLigne, RBFamilleEnColonne, RBFamilleEnListe})
        r->setEnabled(CBToutesLesFamilles->Checked());
    CheckBoxFermerExport->InitialiserChecked(o.FermerApresAction());
    CBExportCapValley->InitialiserChecked(o.AvecExportCapValley());
    // No encoding for dBase; a separator only for separated text; durations in decimals cannot
    // go with the comma.
    const bool separe = c.TypeCible() == TypeCibleExport::tceTexteAvecSeparateur;
    for (QWidget* w : std::initializer_list<QWidget*>{LblChoixEncodage, RBUTF8, RBUnicode, RBAscii})
        w->setVisible(c.TypeCible() != TypeCibleExport::tceDBASE);
    // The comma's radio is left out: it also depends on the decimals, and SetParametresModifies,
    // which the callers run afterwards, settles it.
    for (QWidget* w : std::initializer_list<QWidget*>{RBSeparateurTabulation, RBSeparateurPointVirgule,
                                                      RBSeparateurEspace, RBSeparateurAutre, EditAutre})
        w->setEnabled(separe);
    // With a comma between the values, a duration such as 1,5 would be split in two. The comma
    // matters only for separated text: if it is still stored while the target is dBase, the box
    // stays enabled.
    CBDureeEnDecimal->setEnabled(sep != u',' || !separe);
}

// Shows the options the current kind has, stacks them in two columns and lays the window out
// again. Visibility comes first because the columns skip what is hidden, then the height of the
// options, then the minimum size and the layout, which both use that height. It ends with a new
// preview.
void TFicheNewExport::AfficherOptionsTableCourante()
{
    const TSetOptionsExport options = FViewBase->GetOptionsActivesTableCourante();
    using O = TypeOptionsExport;
    PanelSeparateurListe->setVisible(options.Contient(O::toeAvecListe));
    PanelOptionsFamille->setVisible(options.Contient(O::toeFamilles));
    PanelProfPersonnalise->setVisible(options.Contient(O::toePersonnaliserEnseignant));
    // The order of the pairs is the order of the boxes from top to bottom; each one shown moves up
    // into the place of those hidden.
    const std::pair<TSXSkinCheckBox*, O> droite[] = {
        {CBDureeEnDecimal, O::toeDureeEnDecimal},       {CBDeployerRessource, O::toeDeployerRessource},
        {CBDetailParSeance, O::toeDetailParSeance},     {CBUniquementPromo, O::toeUniquementPromotion},
        {CBNomCompletTDOptions, O::toeNomCompletTDOptions}, {CBAvecNomGroupeSalle, O::toeAvecNomGroupeSalle},
        {CBExportCapValley, O::toeChampsCapValey}};
    const TDimensionsExport& d = DimensionsFiche();
    const int haut = 20;
    // The left column from the top: the header line, the list separator, the families, the
    // teacher's name.
    int yGauche = haut;
    CBChampsPremiereLigne->move(10, yGauche);
    yGauche += d.HauteurCase + 4;
    for (QWidget* w : {PanelSeparateurListe, PanelOptionsFamille, PanelProfPersonnalise}) {
        // isVisibleTo asks whether the panel would show if its group did. isVisible would be false
        // for all of them while the constructor runs, since the window is not shown yet.
        if (!w->isVisibleTo(GBOptions))
            continue;
        w->move(10, yGauche);
        yGauche += w->height() + 4;
    }
    // The right column: the visible boxes one under the other.
    int yDroite = haut;
    for (const auto& [c, option] : droite) {
        c->setVisible(options.Contient(option));
        if (!c->isVisibleTo(GBOptions))
            continue;
        c->move(440, yDroite);
        yDroite += d.HauteurCase + 2;
    }
    // With all the panels the left column ends at 20 + 24 + 28 + 92 + 48 = 212 and seven boxes on
    // the right at 20 + 7 * 22 = 174, so the height is 212 - 20 + 30 = 222.
    FHauteurOptions = std::max(yGauche, yDroite) - haut + 30;
    // The period: a frame in its group box, set up once with the weeks the user displays; its
    // set-up tells the period once, which copies it into the options.
    const TBaseXiOV* base = FMonde.Contexte().Base;
    // The kind must have a period and the base its time parameters, as the frame is built on them
    // by reference.
    const bool periode = options.Contient(O::toeDomaine) && base && base->ParametresTemps();
    GBDomaine->setVisible(periode);
    AppliquerTailleMinimum();
    DisposerClient();
    // The frame is created for the first kind with a period, then kept: going to a kind without
    // one only hides the group, and coming back finds the period the user had set.
    if (periode && !FFrameDomaine) {
        FFrameDomaine = FairePossede<TFrameExportDomaine>(FMonde, *base->ParametresTemps(), GBDomaine).release();
        FFrameDomaine->setGeometry(8, 18, GBDomaine->width() - 16, GBDomaine->height() - 24);
        // FFrameDomaine must be assigned before Init, whose callback reaches
        // PostModificationDomaine, which does nothing while the pointer is null.
        FFrameDomaine->Init(FMonde.SemainesAffichees(), FMonde.AvecSemainesCalendaires(), [this] { PostModificationDomaine(); });
    } else if (periode) {
        PostModificationDomaine();
    }
    ConstruireApercu();
}

// Copies the frame's weeks and its first and last days into the options. It marks the format as
// modified even when it runs during a load, which is why loads call SetParametresModifies last.
void TFicheNewExport::PostModificationDomaine()
{
    if (!FFrameDomaine)
        return;
    TOptionsFormatExportOV& o = FViewCible->OptionsFormat();
    o.SetDomaine(FFrameDomaine->Domaine());
    o.SetJourDebut(FFrameDomaine->JourDebut());
    o.SetJourFin(FFrameDomaine->JourFin());
    SetParametresModifies(true);
    ConstruireApercu();
}

// The window never narrows under its top rows (the kind, the format file and its buttons, the
// format and encoding choices) nor shortens the grid of the first lines under its least height
// above the period and options of the kind shown.
void TFicheNewExport::AppliquerTailleMinimum()
{
    // Set once the form has its size: a client bounded before would skew the form's frame.
    if (FInitialisation)
        return;
    const TDimensionsExport& d = DimensionsFiche();
    int droite = 0;
    // right() is the last pixel inside the control, hence the + 1. A BtnLoadFormat at 776 and 105
    // wide gives 881, so a client at least 881 + 25 = 906 wide unless an encoding control reaches
    // further.
    for (const QWidget* w : std::initializer_list<const QWidget*>{BtnLoadFormat, LblChoixEncodage, RBAscii})
        droite = std::max(droite, w->geometry().right() + 1);
    // What lies below the grid, matching DisposerClient's layout. For options of 222 it is 40 +
    // 222 + 8 = 270, and the least height 196 + 125 + 270 = 591; a period adds 96 + 6. A block or
    // gap added there must be added here too.
    int bas = d.HauteurBoutons + FHauteurOptions + 8;
    if (PanelAuto)
        bas += PanelAuto->height() + 6;
    if (GBDomaine->isVisibleTo(this))
        bas += d.HauteurDomaine + 6;
    Client()->setMinimumSize(droite + d.EcartMinDroite, d.HautVisualisation + d.HauteurMinVisualisation + bas);
}

// Places everything from the bottom up: the buttons, the automatic panel if there is one, the
// options, the period if shown. The grid takes what is left, so it alone grows and shrinks with
// the window.
void TFicheNewExport::DisposerClient()
{
    // A layout asked for before the constructor has made the options group is ignored, as the
    // blocks above are placed from it.
    if (!GBOptions)
        return;
    const TDimensionsExport& d = DimensionsFiche();
    const int cw = Client()->width();
    const int ch = Client()->height();
    const int yBoutons = ch - d.HauteurBoutons + (d.HauteurBoutons - d.HauteurBouton) / 2;
    // The automatic panel between the options and the buttons.
    int basOptions = ch - d.HauteurBoutons;
    if (PanelAuto) {
        PanelAuto->setGeometry(d.Marge, basOptions - PanelAuto->height(), cw - 2 * d.Marge, PanelAuto->height());
        basOptions = PanelAuto->y() - 6;
    }
    GBOptions->setGeometry(d.Marge, basOptions - FHauteurOptions, cw - 2 * d.Marge, FHauteurOptions);
    int basVisualisation = GBOptions->y();
    if (GBDomaine->isVisibleTo(this)) {
        GBDomaine->setGeometry(d.Marge, GBOptions->y() - 6 - d.HauteurDomaine, cw - 2 * d.Marge, d.HauteurDomaine);
        if (FFrameDomaine)
            FFrameDomaine->setGeometry(8, 18, GBDomaine->width() - 16, GBDomaine->height() - 24);
        basVisualisation = GBDomaine->y();
    }
    // For a client 800 high with options of 222, the options start at 538 and the grid gets 538 -
    // 8 - 196 = 334 pixels; with a period, which starts at 436, it gets 232. The floor of 60 keeps
    // the height from turning negative in a small window.
    PanelVisualisation->setGeometry(d.Marge, d.HautVisualisation, cw - 2 * d.Marge,
                                    std::max(60, basVisualisation - 8 - d.HautVisualisation));
    FFrameChoixChamps->setGeometry(PanelVisualisation->rect());
    BtnAppercu->move(d.Marge, yBoutons);
    CheckBoxFermerExport->move(d.Marge + d.LargeurBouton + 20, yBoutons + 3);
    ButtonFermer->move(cw - d.Marge - d.LargeurBouton, yBoutons);
    BtnExporter->move(cw - d.Marge - 2 * d.LargeurBouton - 8, yBoutons);
}

// More than a setter: whatever the value, it enables the separators and the two export buttons
// again from the views. It must therefore run after a change is stored in the views, not before.
void TFicheNewExport::SetParametresModifies(bool AValeur)
{
    FParametresModifies = AValeur;
    const bool separe = FViewCible->TypeCible() == TypeCibleExport::tceTexteAvecSeparateur;
    // The other half of the rule that keeps the comma and decimal durations apart: decimals
    // disable the comma here, and the comma disables the decimals' box elsewhere.
    RBSeparateurVirgule->setEnabled(separe && !FViewCible->OptionsFormat().DureeEnDecimal());
    for (QWidget* w : std::initializer_list<QWidget*>{RBSeparateurTabulation, RBSeparateurPointVirgule,
                                                      RBSeparateurEspace, RBSeparateurAutre, EditAutre})
        w->setEnabled(separe);
    // Without a separator typed in "Autre" nothing is written: values would be run together.
    const bool separateurValide = !separe || !FViewCible->Separateur().isNull();
    const bool table = FViewBase->ViewTable() != nullptr;
    BtnExporter->setEnabled(table && separateurValide);
    BtnAppercu->setEnabled(table && separateurValide);
}

// Runs when the user picks another kind. The format file is read again for it, since the chosen
// fields belong to each table; the automatic mode follows a path of its own.
void TFicheNewExport::ChoisirTable(int32_t APosition)
{
    if (FAuto) {
        ChoisirTableAutomatique(APosition);
        return;
    }
    if (const TStatut s = FViewBase->ActiverTable(APosition); !s) {
        FMonde.Informer(s.Message());
        // The combo already shows the refused kind, so it is put back on the one the view still
        // holds.
        CBTypeDonnees->InitIndex(FViewBase->PositionCourante());
        return;
    }
    FViewBase->SetNombreDeLignes(CBToutVisualiser->Checked());
    const bool vide = LireFormat(true);
    AfficherOptions();
    AfficherOptionsTableCourante();
    // Must stay last: the call before it may copy the period and mark the format as modified,
    // which this replaces with the true answer for the kind.
    SetParametresModifies(vide);
}

// Separated text is the result when none of the three other radios is checked. The closing
// SetParametresModifies then enables or disables the separators for the new type.
void TFicheNewExport::ChoixFormat()
{
    TypeCibleExport type = TypeCibleExport::tceTexteAvecSeparateur;
    if (RBExportDBase->Checked())
        type = TypeCibleExport::tceDBASE;
    else if (RBExportXml->Checked())
        type = TypeCibleExport::tceXML;
    else if (RBExportTexteFixe->Checked())
        type = TypeCibleExport::tceTexteLongueurFixe;
    FViewCible->SetTypeCible(type);
    // dBase files have their own encoding.
    for (QWidget* w : std::initializer_list<QWidget*>{LblChoixEncodage, RBUTF8, RBUnicode, RBAscii})
        w->setVisible(type != TypeCibleExport::tceDBASE);
    SetParametresModifies(true);
}

void TFicheNewExport::ChoixSeparateur(int ATag)
{
    // The tag is the character itself, so 59 becomes ';'. 0 is not kept as a separator: it is
    // replaced by the typed character, or by a null one when the edit is empty, which disables the
    // export buttons.
    QChar sep(ATag);
    if (ATag == 0)
        sep = EditAutre->text().isEmpty() ? QChar() : EditAutre->text().at(0);
    FViewCible->SetSeparateur(sep);
    CBDureeEnDecimal->setEnabled(sep != u',');
    SetParametresModifies(true);
}

void TFicheNewExport::ChoixEncodage()
{
    // UTF-16 is the result when neither of the other two is checked.
    FViewCible->SetEncodage(RBUTF8->Checked()    ? TypeEncodageExport::teeUtf8
                            : RBAscii->Checked() ? TypeEncodageExport::teeANSI
                                                 : TypeEncodageExport::teeUnicode);
    SetParametresModifies(true);
}

// Stores all the boxes at each click, not only the one clicked. An option that was on for another
// kind is therefore switched off at the first click made while its box is hidden.
void TFicheNewExport::OptionsCliquees()
{
    // A hidden option is stored false.
    const auto coche = [this](const TSXSkinCheckBox* AC) { return AC->Checked() && AC->isVisibleTo(GBOptions); };
    TOptionsFormatExportOV& o = FViewCible->OptionsFormat();
    o.SetDureeEnDecimal(coche(CBDureeEnDecimal));
    o.SetDeployerLesRessources(coche(CBDeployerRessource));
    o.SetAvecDetailParSeance(coche(CBDetailParSeance));
    o.SetAvecUniquementPromotion(coche(CBUniquementPromo));
    o.SetAvecNomCompletTDOptions(coche(CBNomCompletTDOptions));
    o.SetAvecNomGroupeSalle(coche(CBAvecNomGroupeSalle));
    // The teacher's parts are the exception: while their panel is hidden they keep their stored
    // values.
    if (PanelProfPersonnalise->isVisibleTo(GBOptions)) {
        o.SetProfPersoAvecCivilite(CBProfAvecCivilite->Checked());
        o.SetProfPersoAvecNom(CBProfAvecNom->Checked());
        o.SetProfPersoAvecPrenom(CBProfAvecPrenom->Checked());
    }
    SetParametresModifies(true);
    ConstruireApercu();
}

// Turns the box and the three radios into one value, the reverse of AfficherOptions. Unchecked
// gives tfelValeurUnique whichever radio is marked; checked gives the marked radio's value, or
// tfelEnListe when none is.
void TFicheNewExport::FamillesCliquees()
{
    const bool toutes = CBToutesLesFamilles->Checked();
    for (TSXSkinRadioButton* r : {RBFamilleEnLigne, RBFamilleEnColonne, RBFamilleEnListe})
        r->setEnabled(toutes);
    TypeFormatExportListe liste = TypeFormatExportListe::tfelValeurUnique;
    if (toutes) {
        liste = RBFamilleEnLigne->Checked()     ? TypeFormatExportListe::tfelUneParLigne
                : RBFamilleEnColonne->Checked() ? TypeFormatExportListe::tfelUneParColonne
                                                : TypeFormatExportListe::tfelEnListe;
        // Marks the radio in case the list was reached only by default, so that the screen shows
        // the value stored.
        if (liste == TypeFormatExportListe::tfelEnListe)
            RBFamilleEnListe->InitialiserChecked(true);
    }
    FViewCible->OptionsFormat().SetOptionListe(liste);
    SetParametresModifies(true);
    ConstruireApercu();
}

// The single way to refresh the grid. Calls made while the constructor runs are dropped, and it
// makes one itself once everything is in place.
void TFicheNewExport::ConstruireApercu()
{
    if (!FInitialisation)
        FFrameChoixChamps->InitialiserListe();
}

// Gives the preview's lines as one text. An error becomes the text itself instead of leaving the
// method, so a caller always has something to show.
QString TFicheNewExport::TexteApercu() const
{
    try {
        return LignesApercuExport(FMonde, *FViewBase, *FViewCible).join(u'\n');
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

void TFicheNewExport::OuvrirApercu()
{
    // The preview lives only during Executer, so the callback's pointer to this dialog stays valid
    // for as long as it can be called.
    TFicheApercuExport apercu(FMonde, this);
    apercu.Init(*FViewBase, *FViewCible, [this] { Exporter(); });
    (void)apercu.Executer();
}

// Asks for the file and settles its final name; true only when the user has agreed to it. The name
// is kept in the table as well, where the next export finds it to propose.
bool TFicheNewExport::SpecifierDestination()
{
    TViewImportExportTable* table = FViewBase->ViewTable();
    if (!table)
        return false;
    // The table's last file name is proposed first, the kind's default one if there is none.
    FNomDestination = table->NomFichier();
    if (FNomDestination.isEmpty())
        FNomDestination = FViewBase->GetNomFichierTableCourante();
    QString chemin = FNomDestination;
    if (!FMonde.ChoisirFichierExport(chemin, FViewCible->GetFiltreCible(), FViewCible->GetExtensionCible(),
                                     Cle(u"EcrExportExporterDans", "Exporter dans")))
        return false;
    // The target's extension replaces another one, or is added to a name without one.
    const QString extension = FViewCible->GetExtensionCible();
    if (!extension.isEmpty()) {
        const QFileInfo info(chemin);
        // For the extension txt, "cours.csv" loses 3 + 1 characters and becomes "cours.txt", and
        // "cours" becomes "cours.txt" too. Only the last suffix goes: "a.b.csv" gives "a.b.txt".
        const QString base = info.suffix().isEmpty() ? chemin : chemin.left(chemin.size() - info.suffix().size() - 1);
        chemin = base + u'.' + extension;
    }
    // Checked after the extension is settled, because the final name may be that of a file the
    // user did not pick in the chooser.
    if (QFileInfo::exists(chemin) &&
        !FMonde.Confirmer(Cle(u"EcrExporFormatUnFichierPresentSurDisque", "Le fichier %1 existe déjà.")
                              .arg(QDir::toNativeSeparators(chemin)) +
                          u' ' + Cle(u"EcrExporConfirmationRemplacementFichier", "Voulez-vous le remplacer ?")))
        return false;
    // The file name is stored in the table, so a new one counts as a change of the format.
    if (chemin != FNomDestination)
        SetParametresModifies(true);
    FNomDestination = chemin;
    table->SetNomFichier(chemin);
    return true;
}

void TFicheNewExport::Exporter()
{
    if (!SpecifierDestination())
        return;
    // When the dialog closes after the export, the format's question comes before the writing. The
    // mark is then cleared, even if the user declined, because Terminer(mrOk) leads to
    // AvantFermeture, which would ask again.
    if (CheckBoxFermerExport->Checked()) {
        ConfirmerEnregistrementFormat();
        SetParametresModifies(false);
    }
    EcrireFichier();
    if (CheckBoxFermerExport->Checked())
        Terminer(mrOk);
}

// Writes the current table to FNomDestination, which SpecifierDestination must have set. Errors
// are told to the user here and do not reach the caller.
void TFicheNewExport::EcrireFichier()
{
    TViewImportExportTable* table = FViewBase->ViewTable();
    if (!table)
        return;
    // The file gets every row even when the preview is limited to the first lines; the user's
    // limit is put back at the end.
    FViewBase->SetNombreDeLignes(true);
    try {
        TFichierSortieExport fichier(FNomDestination);
        {
            // The inner block destroys the target, which writes to the file's stream, before the
            // file is validated.
            Possede<TCibleExport> cible = FViewCible->InitCibleExport(&fichier.Flux(), *table, false);
            if (cible)
                (void)LancerExportActif(FMonde, *FViewBase, *FViewCible, *cible, FViewBase->CreerCorrespondanceExport());
        }
        // Reached only if nothing was thrown; after an error the file is left without being
        // validated.
        fichier.Valider();
    } catch (const Exception& e) {
        FMonde.Informer(e.Message());
    } catch (const std::exception& e) {
        FMonde.Informer(QString::fromUtf8(e.what()));
    }
    // Placed after the handlers so that it also runs when the export failed.
    FViewBase->SetNombreDeLignes(CBToutVisualiser->Checked());
}

// Exports the list on screen without showing the dialog. It replaces the target's type, encoding
// and options with fixed ones, so it is meant for a dialog made for this alone, as
// OuvrirFicheExport does.
bool TFicheNewExport::ExporterVersClipboard()
{
    const int32_t position = FViewBase->ChoisirTableSelonContexte(FMonde.IdOnglet(), FMonde.IdAffichage(), true);
    if (const TStatut s = FViewBase->ActiverTable(position); !s) {
        FMonde.Informer(s.Message());
        return false;
    }
    // No value means that the display shows no list, which is different from a list without
    // titles.
    const std::optional<QStringList> titres = FMonde.TitresListeEcran();
    if (!FViewBase->ViewTable() || !titres) {
        FMonde.Informer(Cle(u"EcrExporSansListe", "L'affichage courant ne montre aucune liste à copier."));
        return false;
    }
    FViewCible->SetTypeCible(TypeCibleExport::tceClipboard);
    FViewCible->SetEncodage(TypeEncodageExport::teeUnicode);
    // The list as the user reads it: several values in one cell, full names, every teacher part.
    TOptionsFormatExportOV& o = FViewCible->OptionsFormat();
    o.SetOptionListe(TypeFormatExportListe::tfelEnListe);
    o.SetSeparateurListe(u',');
    // Only the groups list may show its groups' components, as the user set it for that list.
    o.SetDeployerLesRessources(FMonde.ComposantesDeLaListeEcran());
    o.SetAvecNomCompletTDOptions(true);
    o.SetAvecUniquementPromotion(false);
    o.SetAvecDetailParSeance(false);
    o.SetAvecExportCapValley(false);
    o.SetProfPersoAvecCivilite(true);
    o.SetProfPersoAvecNom(true);
    o.SetProfPersoAvecPrenom(true);
    // The weeks the user displays, from the grid's first working day of the first to its last
    // working day of the last.
    const TypeDomaine semaines = FMonde.SemainesAffichees();
    o.SetDomaine(semaines);
    // Default dates stay in place when there is no base, no time parameters or no displayed week.
    o.SetJourDebut(TDateTime());
    o.SetJourFin(TDateTime());
    if (const TBaseXiOV* base = FMonde.Contexte().Base; base && base->ParametresTemps() && !semaines.EstVide()) {
        const TParametresTemps& temps = *base->ParametresTemps();
        // With weeks 5 to 8 displayed and work from Monday to Friday, the period runs from the
        // Monday of week 5 to the Friday of week 8.
        o.SetJourDebut(TJourOV::DateDuJourOVEtDeLaSemaineNumero(temps.JoursOuvres().RecupererLePremierJourOuvre(),
                                                                int32_t(semaines.PremiereSemaine()), temps.PremiereDate()));
        o.SetJourFin(TJourOV::DateDuJourOVEtDeLaSemaineNumero(temps.JoursOuvres().RecupererLeDernierJourOuvre(),
                                                              int32_t(semaines.DerniereSemaine()), temps.PremiereDate()));
    }
    try {
        // No stream is given, since the clipboard target does not write to a file.
        Possede<TCibleExport> cible = FViewCible->InitCibleExport(nullptr, *FViewBase->ViewTable(), false);
        if (!cible)
            return false;
        // The kinds of what a display shows know its columns only once the world hands them it.
        if (auto* exp = dynamic_cast<TExport*>(FViewBase->GetTable()))
            FMonde.PreparerExport(*exp, o);
        // Built from the titles on screen, where the file export uses the table's own fields. It
        // has to follow PreparerExport, which gives some kinds their columns.
        Possede<TCorrespondanceExport> correspondance = FViewBase->CreerCorrespondanceExportDepuisEcran(*titres);
        return LancerExportActif(FMonde, *FViewBase, *FViewCible, *cible, std::move(correspondance));
    } catch (const Exception& e) {
        FMonde.Informer(e.Message());
    } catch (const std::exception& e) {
        FMonde.Informer(QString::fromUtf8(e.what()));
    }
    return false;
}

bool TFicheNewExport::EnregistrerFormat()
{
    // A lambda, so that each of its early returns still reaches the automatic settings below.
    const auto ecrire = [this] {
        QString chemin = FNomFichierFormatExport;
        if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), true))
            return false;
        if (QFileInfo(chemin).suffix().isEmpty())
            chemin += QStringLiteral(".xml");
        const bool meme = QFileInfo(chemin).completeBaseName().toUpper() ==
                          QFileInfo(FNomFichierFormatExport).completeBaseName().toUpper();
        if (!meme && QFileInfo::exists(chemin) &&
            !FMonde.Confirmer(Cle(u"SupConstVoulez-vous_vraiment_remplacer_ce_fichie6",
                                  "Voulez-vous vraiment remplacer ce fichier ?")))
            return false;
        // A file that could not be written was told by the store: the format stays the one before.
        if (!FSauvegardeProps->EcrireLesParametresDExport(chemin, FViewBase.get(), FViewCible.get()))
            return false;
        // The current format changes only once the file is written; a cancelled choice or a failed
        // write leaves the name, the remembered file and the modified mark as they were.
        FNomFichierFormatExport = chemin;
        MontrerNomFormat();
        FMonde.MemoriserFormat(chemin);
        SetParametresModifies(false);
        return true;
    };
    const bool ecrit = ecrire();
    // The automatic settings are stored whether or not a format file was written.
    return FAuto ? EnregistrerParametresAutomatiques() : ecrit;
}

// Loads a format the user picks and applies it to the current kind. Giving up in the chooser
// changes nothing; afterwards the refresh follows the same order as in ChoisirTable.
void TFicheNewExport::ChargerFormat()
{
    QString chemin = FNomFichierFormatExport;
    if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), false))
        return;
    FNomFichierFormatExport = chemin;
    MontrerNomFormat();
    const bool vide = LireFormat(false);
    FMonde.MemoriserFormat(chemin);
    AfficherOptions();
    AfficherOptionsTableCourante();
    SetParametresModifies(vide);
}

// Asks only when something is unsaved and the user wants such questions. Declining, or failing to
// save, does not stop the caller.
void TFicheNewExport::ConfirmerEnregistrementFormat()
{
    if (FParametresModifies && FMonde.ConfirmerMessages() &&
        FMonde.Confirmer(Cle(u"EcrExporConfirmerEnregistrementFormatExport",
                             "Le format d'export a été modifié. Voulez-vous l'enregistrer ?")))
        (void)EnregistrerFormat();
}

// Only a closing with mrOk offers to save the format; any other way out leaves without asking.
void TFicheNewExport::AvantFermeture(int32_t AResultat)
{
    if (AResultat == mrOk)
        ConfirmerEnregistrementFormat();
}

// Both uses build the whole dialog, because the constructor is what prepares the views; for the
// clipboard it is simply never shown. The dialog is destroyed on return.
void OuvrirFicheExport(IMondeExport& AMonde, bool AVersClipboard)
{
    TFicheNewExport fiche(AMonde);
    if (AVersClipboard)
        (void)fiche.ExporterVersClipboard();
    else
        (void)fiche.Executer();
}

} // namespace orv
