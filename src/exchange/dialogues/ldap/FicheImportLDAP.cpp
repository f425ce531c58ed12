/*
 * Drives the dialog that connects to an LDAP directory, maps its attributes to the fields of a
 * data kind, previews rows and imports them. The constructor builds the controls; Initialiser must
 * follow, as it creates the views, the saved mapping and the mapping frame that the handlers use.
 * Connecter makes the source, ReprendreClassesEtFiltre restores class, filter and mapping from the
 * format, and ConstruireApercu fills the frame whose mapping Importer runs. The simulation view
 * borrows the source, so it is detached before the source is destroyed or replaced.
 */
#include "exchange/dialogues/ldap/FicheImportLDAP.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/automatique/PlacementFicheEchange.h"
#include "exchange/dialogues/automatique/ControlesFicheEchange.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/ldap/Messages.h"
#include "exchange/dialogues/ldap/MondeImportLDAP.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/ldap/SourceImportLDAP.h"
#include "exchange/ldap/ViewImportSimulationLDAP.h"
#include "exchange/ldap/ViewSourceImportLDAP.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/Import.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/rapport/ImportAvecRapport.h"
#include "runtime/application/Progression.h"
#include "exchange/vues/ViewImportBase.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace orv {

namespace {

// The designed sizes of the dialog, in pixels.
struct TDimensionsImportLDAP
{
    int LargeurClient = 900;
    int HauteurClient = 700;
    int Marge = 12;
    int HauteurLigne = 22;
    int LargeurBouton = 105;
    int HauteurBouton = 26;
    int HauteurBoutons = 40;
    // Top of the preview panel. The settings above it have fixed places, so a taller window gives
    // its extra height to the preview alone.
    int HautVisualisation = 230;
    // The rows a preview reads unless all are asked for.
    int LignesApercu = 10;
};

const TDimensionsImportLDAP& DimensionsLDAP()
{
    static const TDimensionsImportLDAP d;
    return d;
}

QString Texte(const TResourceString& AChaine) { return LoadResString(AChaine); }

} // namespace

TFicheImportLDAP::TFicheImportLDAP(IMondeImportLDAP& AMonde, QWidget* AParent)
    : TFicheEchange(AMonde, AParent, QStringLiteral("FicheImportLDAP"), Texte(FicheImportLDAP_RS_Titre)),
      FMonde(AMonde), FSauvegardeProps(FairePossede<TImportExportSauvegardeFormat>())
{
    const TDimensionsImportLDAP& d = DimensionsLDAP();
    QWidget* client = Client();

    const TControlesFicheEchange controles{d.HauteurLigne, d.LargeurBouton, d.HauteurBouton};
    // The box is released from its owning pointer because the client widget, its Qt parent,
    // deletes it. The members set from here are therefore plain pointers that must not be deleted.
    const auto liste = [&](const char* ANom, int AX, int AY, int ALargeur) {
        auto* c = FairePossede<TSXbsSkinComboBox>(client).release();
        c->setObjectName(QString::fromLatin1(ANom));
        c->setGeometry(AX, AY, ALargeur, d.HauteurLigne);
        return c;
    };

    int y = d.Marge;
    controles.Label(Texte(FicheImportLDAP_RS_TypeDonnees), client, d.Marge, y, 180);
    CBChoixDonnees = liste("CBChoixDonnees", d.Marge + 185, y, 220);
    controles.Label(Texte(FicheImportLDAP_RS_FormatImport), client, 425, y, 110);
    LabelNomFormat = controles.Label(QString(), client, 535, y, 125);
    LabelNomFormat->setObjectName(QStringLiteral("LabelNomFormat"));
    BtnLoadFormat = controles.Bouton("BtnLoadFormat", Texte(FicheImportLDAP_RS_Ouvrir), client, 665, y - 2);
    BtnSaveFormat = controles.Bouton("BtnSaveFormat", Texte(FicheImportLDAP_RS_Enregistrer), client, 665 + d.LargeurBouton + 6, y - 2);

    y += 34;
    controles.Label(Texte(FicheImportLDAP_RS_Connexion), client, d.Marge, y, 300);
    y += 26;
    controles.Label(Texte(FicheImportLDAP_RS_URL), client, d.Marge, y, 150);
    EditURL = controles.Saisie("EditURL", client, d.Marge + 155, y, 250);
    controles.Label(Texte(FicheImportLDAP_RS_Racine), client, 430, y, 80);
    EditRacine = controles.Saisie("EditRacine", client, 515, y, 250);
    y += 28;
    controles.Label(Texte(FicheImportLDAP_RS_Login), client, d.Marge, y, 150);
    EditLogin = controles.Saisie("EditLogin", client, d.Marge + 155, y, 250);
    controles.Label(Texte(FicheImportLDAP_RS_MotDePasse), client, 430, y, 80);
    EditPwd = controles.Saisie("EditPwd", client, 515, y, 150);
    EditPwd->setEchoMode(QLineEdit::Password);
    y += 28;
    CBAnonyme = controles.Case("CBAnonyme", Texte(FicheImportLDAP_RS_Anonyme), client, d.Marge + 155, y, 200);
    CBMemoriserMdp = controles.Case("CBMemoriserMdp", Texte(FicheImportLDAP_RS_Memoriser), client, 515, y, 220);
    BtnConnexion = controles.Bouton("BtnConnexion", Texte(FicheImportLDAP_RS_SeConnecter), client, 770, y - 2);

    y += 34;
    controles.Label(Texte(FicheImportLDAP_RS_Rubriques), client, d.Marge, y, 300);
    y += 26;
    controles.Label(Texte(FicheImportLDAP_RS_Objet), client, d.Marge, y, 60);
    CBObjectClass = liste("CBObjectClass", d.Marge + 65, y, 220);
    controles.Label(Texte(FicheImportLDAP_RS_Filtre), client, 310, y, 130);
    EditFiltre = controles.Saisie("EditFiltre", client, 445, y, 250);
    BtnApply = controles.Bouton("BtnApply", Texte(FicheImportLDAP_RS_Appliquer), client, 705, y - 2);
    CBToutVisualiser = controles.Case("CBToutVisualiser", Texte(FicheImportLDAP_RS_ToutVisualiser), client, d.Marge, d.HautVisualisation - 26, 260);
    PanelFondVisualisation = new QWidget(client);
    PanelFondVisualisation->setObjectName(QStringLiteral("PanelFondVisualisation"));

    // This box and the two buttons after it are created at provisional places. DisposerClient
    // moves them to the bottom edge, whose position depends on the window's height.
    CheckBoxFermerImport = controles.Case("CheckBoxFermerImport", Texte(FicheImportLDAP_RS_FermerApresImport), client, d.Marge, 0, 480);
    // Agrees with the SetFermerApresAction(true) that Initialiser gives the options;
    // RemplirControles later shows whatever the format says.
    CheckBoxFermerImport->InitialiserChecked(true);
    BtnImporter = controles.Bouton("BtnImporter", Texte(FicheImportLDAP_RS_Importer), client, 0, 0);
    BtnFermer = controles.Bouton("BtnFermer", Texte(FicheImportLDAP_RS_Fermer), client, 0, 0);
    BtnFermer->SetCancel(true);

    BtnLoadFormat->OnClick = [this] { ChargerFormat(); };
    BtnSaveFormat->OnClick = [this] { EnregistrerFormat(); };
    BtnConnexion->OnClick = [this] { Connecter(); };
    BtnApply->OnClick = [this] {
        FMonde.ExecuterAvecPatience(Texte(FicheImportLDAP_RS_LectureEnCours), [this] { AppliquerFiltre(); });
        SetParametresModifies(true);
    };
    BtnImporter->OnClick = [this] { Importer(); };
    BtnFermer->OnClick = [this] { Fermer(); };

    // Adds what the window has around its client area, so that it is the client area that measures
    // 900 by 700, whatever the frame takes.
    resize(d.LargeurClient + width() - client->width(), d.HauteurClient + height() - client->height());
}

TFicheImportLDAP::~TFicheImportLDAP()
{
    // The view lends the source: it goes first.
    if (FViewSimulation)
        FViewSimulation->ViewSource()->SetSource(nullptr);
}

// The name ends with its dot on purpose: the caller appends the bare extension, which gives
// Defaut_ImportLDAP.xml. Without a base folder the name stays relative.
QString TFicheImportLDAP::NomFichierFormatParDefaut() const
{
    const QString dossier = FMonde.DossierBase();
    const QString nom = QStringLiteral("Defaut_ImportLDAP.");
    return dossier.isEmpty() ? nom : QDir(dossier).filePath(nom);
}

QString TFicheImportLDAP::CleFormatSession() const { return QStringLiteral("Format Import LDAP"); }

// Fills the dialog once. The order matters: the views come first, then the table, then the format
// read for that table, then the controls that show it. The handlers below are attached last, so
// this filling cannot trigger them.
void TFicheImportLDAP::Initialiser()
{
    // While this is set, SetParametresModifies ignores its calls, so changes reported by the frame
    // during the filling do not count as the user's.
    FInitialisation = true;
    FViewBase = CreerViewBase();
    CBChoixDonnees->InitClear();
    // Entries are added in the order of the table positions, because ChoisirTable passes the index
    // of the box straight to SetTableActive.
    for (int32_t i = 0; i < FViewBase->GetNombreTables(); ++i)
        CBChoixDonnees->InitAddStrComboBox(FViewBase->GetLibelleTableParPosition(i));
    FViewSimulation = FairePossede<TViewImportSimulationLDAP>();
    FViewSimulation->OptionsFormat().SetFermerApresAction(true);
    FCorrespSauvee = FairePossede<TCorrespondanceImport>(true);
    // The panel is the frame's Qt parent and owns it. FCorrespSauvee, created just above, keeps
    // the mapping read from the format, apart from the one edited in the frame.
    FFrameChoixChamps = FairePossede<TFrameImportSelectionChamps>(FMonde, PanelFondVisualisation).release();
    FFrameChoixChamps->SetListeAvecSupression();
    FFrameChoixChamps->SetSurListeChange([this] { SetParametresModifies(true); });
    DesactiverApercu();
    if (FViewBase->GetNombreTables() > 0)
        FViewBase->SetTableActive(TableInitiale());
    CBChoixDonnees->InitIndex(FViewBase->PositionCourante());

    FNomFichierFormatImport = FMonde.FormatMemoriseSous(CleFormatSession());
    if (FNomFichierFormatImport.isEmpty())
        FNomFichierFormatImport = NomFichierFormatParDefaut() + QStringLiteral("xml");
    MontrerNomFormat();
    // A first use has no format file yet. The reading is then skipped, and the controls show the
    // defaults of the simulation view.
    if (QFileInfo::exists(FNomFichierFormatImport))
        FSauvegardeProps->LireLesParametresDImport(FNomFichierFormatImport, FViewBase.get(), true, FCorrespSauvee.get(),
                                                   FViewSimulation.get());
    RemplirControles();

    CBChoixDonnees->OnChange = [this] { ChoisirTable(CBChoixDonnees->ItemIndex()); };
    // On each pick of the user, that of the class the box shows before any choice included: that
    // class is not chosen until picked, and picking it changes no index.
    CBObjectClass->OnClick = [this] { ChoisirObjet(CBObjectClass->ItemIndex()); };
    // An anonymous connection takes no login, so the three fields tied to one are greyed.
    // RemplirControles applies the same rule when a format is shown; a change here belongs there
    // too.
    CBAnonyme->OnClick = [this](TSXCustomCBRB&) {
        const bool anonyme = CBAnonyme->Checked();
        EditLogin->setEnabled(!anonyme);
        EditPwd->setEnabled(!anonyme);
        CBMemoriserMdp->setEnabled(!anonyme);
        FViewSimulation->ViewSourceLDAP().CnxAnonyme = anonyme;
        SetParametresModifies(true);
    };
    // A password that cannot be stored brings a message, but the box and the view keep the user's
    // choice.
    CBMemoriserMdp->OnClick = [this](TSXCustomCBRB&) {
        FViewSimulation->ViewSourceLDAP().MemoPwd = CBMemoriserMdp->Checked();
        if (CBMemoriserMdp->Checked() && !TViewImportSimulationLDAP::MotDePasseMemorisable(EditPwd->text()))
            FMonde.Message(Texte(FicheImportLDAP_RS_MotDePasseTropLong), QString());
        SetParametresModifies(true);
    };
    CBToutVisualiser->OnClick = [this](TSXCustomCBRB&) {
        // -1 asks for all the rows, otherwise the preview stops at 10. ConstruireApercu gives the
        // source the same limit, read again from the box.
        FViewSimulation->ViewSource()->SetNombreLignesASimuler(CBToutVisualiser->Checked() ? -1
                                                                                           : DimensionsLDAP().LignesApercu);
        SetParametresModifies(true);
        ConstruireApercu();
    };
    CheckBoxFermerImport->OnClick = [this](TSXCustomCBRB&) {
        FViewSimulation->OptionsFormat().SetFermerApresAction(CheckBoxFermerImport->Checked());
        SetParametresModifies(true);
    };
    // Clearing the mark last makes the dialog open as unmodified, so closing it untouched asks
    // nothing about saving.
    FInitialisation = false;
    FParametresModifies = false;
    DisposerClient();
}

// Shows what the simulation view holds, so it has to run after a format has been read. It also
// drops the connection, which leaves preview and import disabled until the user connects again.
void TFicheImportLDAP::RemplirControles()
{
    const TViewSourceImportLDAP& vue = FViewSimulation->ViewSourceLDAP();
    for (auto [e, t] : {std::pair{EditURL, vue.URLServeur}, std::pair{EditRacine, vue.Racine},
                        std::pair{EditLogin, vue.Login}, std::pair{EditPwd, vue.Pwd}, std::pair{EditFiltre, vue.Filtre}}) {
        // Setting the text would emit the field's change signals as if the user had typed.
        const QSignalBlocker bloque(e);
        e->setText(t);
    }
    CBAnonyme->InitialiserChecked(vue.CnxAnonyme);
    CBMemoriserMdp->InitialiserChecked(vue.MemoPwd);
    CBToutVisualiser->InitialiserChecked(vue.NombreLignesASimuler() == -1);
    CheckBoxFermerImport->InitialiserChecked(FViewSimulation->OptionsFormat().FermerApresAction());
    EditLogin->setEnabled(!vue.CnxAnonyme);
    EditPwd->setEnabled(!vue.CnxAnonyme);
    CBMemoriserMdp->setEnabled(!vue.CnxAnonyme);
    // From here on the dialog works on its own copies of the classes and the filter. The view's
    // values stay those of the format until EnregistrerFormat writes the copies back.
    FSelectClasses = vue.ClasseObjet;
    FFiltre = vue.Filtre;
    // A new format asks for a new connection.
    FViewSimulation->ViewSource()->SetSource(nullptr);
    FSourceImport.reset();
    DesactiverApercu();
}

// Gives the address one form, with a prefix in capitals and a closing slash, and writes it back
// into the field so the user sees what is used. A bare server name gains the LDAP prefix; an LDAPS
// prefix typed in small letters comes back in capitals. An empty field gives an empty result.
QString TFicheImportLDAP::NormaliserURL()
{
    QString url = EditURL->text().trimmed();
    if (url.isEmpty())
        return url;
    // LDAPS stays: its TLS is asked for from the start.
    QString prefixe = QStringLiteral("LDAP://");
    // Must be tested before the prefix is stripped: an LDAPS address does not begin with the plain
    // prefix, so it would otherwise keep its own and get a second one in front.
    if (url.toUpper().startsWith(QLatin1String("LDAPS://")))
        prefixe = QStringLiteral("LDAPS://");
    if (url.toUpper().startsWith(prefixe))
        url = url.mid(prefixe.size());
    url = prefixe + url;
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    const QSignalBlocker bloque(EditURL);
    EditURL->setText(url);
    return url;
}

// The user's filter is typed without outer parentheses, as they are added here: uid=a* becomes
// (&(objectclass=*)(uid=a*)). With no filter, the condition that matches any entry stands alone.
QString TFicheImportLDAP::ConstruireFiltre() const
{
    const QString tous = QStringLiteral("(objectclass=*)");
    return FFiltre.isEmpty() ? tous : QStringLiteral("(&") + tous + QLatin1Char('(') + FFiltre + QStringLiteral("))");
}

// Sets the box from FSelectClasses without changing that list. Entry 0 is the multiple selection,
// so a class at position 2 of FObjectClasses is entry 3. Several classes show entry 0; with none
// chosen, the first class is displayed although the list stays empty.
void TFicheImportLDAP::SelectionnerObjet()
{
    if (CBObjectClass->count() == 0)
        return;
    int index = 0;
    if (FSelectClasses.size() == 1)
        index = std::max(0, int(FObjectClasses.indexOf(FSelectClasses.first())) + 1);
    else if (FSelectClasses.isEmpty() && CBObjectClass->count() >= 2)
        index = 1;
    CBObjectClass->InitIndex(index);
}

void TFicheImportLDAP::DesactiverApercu()
{
    if (FFrameChoixChamps)
        FFrameChoixChamps->SetListeInvisible();
    PanelFondVisualisation->setEnabled(false);
    BtnImporter->setEnabled(false);
}

void TFicheImportLDAP::ActiverApercu()
{
    PanelFondVisualisation->setEnabled(true);
    // The panel is enabled in any case, but importing needs a source, so callers create it before
    // they call this.
    BtnImporter->setEnabled(FSourceImport != nullptr);
}

// Rebuilds the mapping frame from the current source, table and options. It returns quietly when
// there is no source, when the table is no TImport or when it has no view, so callers need not
// check whether the user is connected.
void TFicheImportLDAP::ConstruireApercu()
{
    auto* import = dynamic_cast<TImport*>(FViewBase->GetTable());
    TViewImportExportTable* table = FViewBase->ViewTable();
    if (!FSourceImport || !import || !table)
        return;
    try {
        FSourceImport->SetNombreLignes(CBToutVisualiser->Checked() ? -1 : DimensionsLDAP().LignesApercu);
        // Each preview starts with a new mapping, with FCorrespSauvee handed to the frame beside
        // it. What the frame ends up with is what Importer later asks it for.
        FCorrespondance = FairePossede<TCorrespondanceImport>(true);
        // The field list depends on the chosen classes, so it is read again only after they
        // changed. The flag is cleared after the reading: if that raises, the next preview tries
        // again.
        if (FObjetChange) {
            FSourceImport->InitialiserListeChamps(FSelectClasses);
            FObjetChange = false;
        }
        import->PreparerImport(FViewSimulation->OptionsFormat());
        // The kind is prepared from the format's options first, then by the program with what it
        // takes from the user's work. Importer repeats both steps in this order.
        FMonde.PreparerImport(*import);
        FFrameChoixChamps->Init(*FViewSimulation, *table, FCorrespSauvee.get(), FCorrespondance, *import,
                                FSourceImport.get());
    } catch (const Exception& e) {
        FMonde.Message(e.Message(), QString());
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), QString());
    }
}

// Works in two steps, connecting with the class list and then reading the fields, each under its
// own waiting message. The code after each step counts on the work being finished when
// ExecuterAvecPatience returns.
void TFicheImportLDAP::Connecter()
{
    FMonde.ExecuterAvecPatience(Texte(FicheImportLDAP_RS_ConnexionEnCours), [this] {
        // The assignment below destroys the former source, so the view must let go of it first.
        FViewSimulation->ViewSource()->SetSource(nullptr);
        try {
            FSourceImport = FairePossede<TSourceImportLDAP>(EditLogin->text(), EditPwd->text(), NormaliserURL(),
                                                            EditRacine->text().trimmed(), ConstruireFiltre());
            FSourceImport->SetConnexionAnonyme(CBAnonyme->Checked());
            QStringList classes;
            FSourceImport->ListerObjectClasses(classes);
            // The box is filled from this sorted list, and SelectionnerObjet finds an entry by its
            // position in it. List and box must keep the same order, shifted by the one entry
            // added in front.
            classes.sort(Qt::CaseInsensitive);
            FObjectClasses = classes;
            CBObjectClass->InitClear();
            CBObjectClass->InitAddStrComboBox(Texte(FicheImportLDAP_RS_SelectionMultiple));
            for (const QString& c : FObjectClasses)
                CBObjectClass->InitAddStrComboBox(c);
            SelectionnerObjet();
            FSourceImport->SetFiltre(ConstruireFiltre());
            // Makes sure that the preview reads the field list even if ReprendreClassesEtFiltre
            // fails before doing so.
            FObjetChange = true;
            ActiverApercu();
            // The view receives the source last, once the steps above have succeeded. The handler
            // below can then destroy the source without leaving the view a dangling pointer.
            FViewSimulation->ViewSource()->SetSource(FSourceImport.get());
        } catch (const Exception& e) {
            FMonde.Message(e.Message(), QString());
            FSourceImport.reset();
            DesactiverApercu();
        }
    });
    // A failed connection has already been told to the user and has left no source, so there is
    // nothing to read or preview.
    if (!FSourceImport)
        return;
    FMonde.ExecuterAvecPatience(Texte(FicheImportLDAP_RS_LectureEnCours), [this] { ReprendreClassesEtFiltre(); });
    ConstruireApercu();
}

// Returns to the classes, filter and mapping of the format. They come from the view, so a class
// picked or a filter typed since the last save is replaced.
void TFicheImportLDAP::ReprendreClassesEtFiltre()
{
    if (!FSourceImport)
        return;
    try {
        const TViewSourceImportLDAP& vue = FViewSimulation->ViewSourceLDAP();
        FSelectClasses = vue.ClasseObjet;
        SelectionnerObjet();
        {
            const QSignalBlocker bloque(EditFiltre);
            EditFiltre->setText(vue.Filtre);
        }
        FFiltre = vue.Filtre;
        FSourceImport->SetFiltre(ConstruireFiltre());
        // The order counts: the filter and classes settle which fields the source offers, the
        // saved mapping is then set up from that source, and the format's choices are read into it
        // last.
        FSourceImport->InitialiserListeChamps(FSelectClasses);
        FSourceImport->InitialiserCorrespondance(FCorrespSauvee);
        if (FViewBase->ViewTable())
            FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FViewSimulation.get(), FCorrespSauvee.get());
        FObjetChange = false;
    } catch (const Exception& e) {
        FMonde.Message(e.Message(), QString());
    }
}

// A positive entry selects that one class. Entry 0 opens the chooser, where an empty answer, as
// after a cancel, keeps the former classes.
void TFicheImportLDAP::ChoisirObjet(int32_t APosition)
{
    FObjetChange = true;
    if (APosition > 0 && !CBObjectClass->itemText(APosition).isEmpty()) {
        FSelectClasses = {CBObjectClass->itemText(APosition)};
    } else if (APosition == 0) {
        const QStringList choix =
            FMonde.ChoisirClasses(Texte(FicheImportLDAP_RS_SelectionClasses), FObjectClasses, FSelectClasses);
        if (!choix.isEmpty())
            FSelectClasses = choix;
    }
    // Brings the box in line with the result: when the chooser answers a single class, the box
    // moves from entry 0 to that class.
    SelectionnerObjet();
    FMonde.ExecuterAvecPatience(Texte(FicheImportLDAP_RS_LectureEnCours), [this] { AppliquerFiltre(); });
    SetParametresModifies(true);
}

// The typed filter takes effect here and not while typing. Without a source it is merely kept,
// since ConstruireApercu then returns at once.
void TFicheImportLDAP::AppliquerFiltre()
{
    FFiltre = EditFiltre->text().trimmed();
    if (FSourceImport)
        FSourceImport->SetFiltre(ConstruireFiltre());
    ConstruireApercu();
}

// Changes the data kind. The table is activated before the format is read, because the reading
// fills the mapping through the view of the active table. A negative position, meaning no entry,
// is ignored.
void TFicheImportLDAP::ChoisirTable(int32_t APosition)
{
    if (APosition < 0)
        return;
    FViewBase->SetTableActive(APosition);
    CBChoixDonnees->InitIndex(FViewBase->PositionCourante());
    // Silent, since the user did not ask for a file: a missing one just leaves the saved mapping
    // empty.
    LireFormat(FNomFichierFormatImport, true);
    FMonde.ExecuterAvecPatience(Texte(FicheImportLDAP_RS_LectureEnCours), [this] { ReprendreClassesEtFiltre(); });
    SetParametresModifies(true);
    ConstruireApercu();
}

void TFicheImportLDAP::LireFormat(const QString& AChemin, bool ASilencieux)
{
    // Emptied before the test on the file, so that a missing format never leaves the mapping of
    // the previous table in place.
    FCorrespSauvee->Vider();
    if (ASilencieux && !QFileInfo::exists(AChemin))
        return;
    // The source the dialog connected stays through the reading (the view's columns follow the
    // saved correspondence).
    FSauvegardeProps->LireLesParametresDImport(AChemin, FViewBase.get(), ASilencieux, FCorrespSauvee.get(),
                                               FViewSimulation.get());
}

// Runs the real import with the mapping held by the frame. Without a source, an importable kind or
// a mapping it does nothing.
void TFicheImportLDAP::Importer()
{
    auto* import = dynamic_cast<TImport*>(FViewBase->GetTable());
    TCorrespondanceImport* correspondance = FFrameChoixChamps->GetCorrespondance();
    if (!FSourceImport || !import || !correspondance)
        return;
    const bool fermer = CheckBoxFermerImport->Checked();
    // The question about saving comes before the run when the dialog is to close after it. The
    // mark is then cleared even if the user declined, so AvantFermeture does not ask a second
    // time.
    if (fermer) {
        EnregistrerSiModifie();
        FParametresModifies = false;
    }
    try {
        FMonde.AvecProgression([&](IProgression* AProgression) {
            // Replaces the limit of 10 or -1 left by the preview. If the dialog stays open,
            // ConstruireApercu sets the preview's limit again.
            FSourceImport->SetNombreLignes(0);
            FSourceImport->SetProgression(IPtr<IProgression>(AProgression));
            correspondance->SetAutoCorrection(false);
            import->PreparerImport(FViewSimulation->OptionsFormat());
            FMonde.PreparerImport(*import);
            import->SetEnSimulation(false);
            (void)import->LancerImport(*FSourceImport, *correspondance, {});
            FSourceImport->SetProgression(IPtr<IProgression>());
            // Only the kinds that keep a report have a final text to show; the others end without
            // a message.
            if (auto* rapport = dynamic_cast<TImportAvecRapport*>(import))
                FMonde.Message(rapport->RecupererRapportFinal(), Texte(FicheImportLDAP_RS_RapportImport));
        });
    } catch (const EExceptionImportExport&) {
        // The import's own failures end it without a message.
    } catch (const Exception& e) {
        FMonde.Message(e.Message(), QString());
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), QString());
    }
    // An exception skips the reset made inside the work, so it is repeated here. The source
    // outlives the run and must not keep the progression of a box that is gone.
    FSourceImport->SetProgression(IPtr<IProgression>());
    // Runs after a failure too, as the handlers above let the method go on. The dialog then closes
    // or rebuilds its preview, just as after a success.
    ActualiserApresImport();
    if (fermer)
        Terminer(mrOk);
    else
        ConstruireApercu();
}

QString TFicheImportLDAP::FiltreFormat() const
{
    // Gives a description and a pattern parted by a bar, the description ending in (*.xml) and the
    // pattern being *.xml.
    return QStringLiteral("%1 (*.%2)|*.%3").arg(Texte(FicheImportLDAP_RS_FichiersFormat), QStringLiteral("xml"), QStringLiteral("xml"));
}

// Only the last extension is dropped: promo.2.xml is shown as promo.2.
void TFicheImportLDAP::MontrerNomFormat() { LabelNomFormat->setText(QFileInfo(FNomFichierFormatImport).completeBaseName()); }

// Saves the settings, then makes the chosen file the current format. A cancel, a refused
// replacement or a failed writing returns early, leaving the current format's name and the
// modified mark as they were.
void TFicheImportLDAP::EnregistrerFormat()
{
    QString chemin = QFileInfo(FNomFichierFormatImport).dir().filePath(LabelNomFormat->text());
    if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), true))
        return;
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".xml");
    // The name already displayed is taken as agreed, whatever its capitals; another existing file
    // needs a confirmation.
    const bool meme = QFileInfo(chemin).completeBaseName().toUpper() == LabelNomFormat->text().toUpper();
    if (!meme && QFileInfo::exists(chemin) && !FMonde.Confirmer(Texte(FicheImportLDAP_RS_Remplacer)))
        return;
    // These fields reach the view at this point, unlike the check boxes, whose handlers update it
    // on each click. They must be copied before the writing, which takes its values from the view.
    TViewSourceImportLDAP& vue = FViewSimulation->ViewSourceLDAP();
    vue.URLServeur = NormaliserURL();
    vue.Racine = EditRacine->text().trimmed();
    vue.Login = EditLogin->text();
    vue.Pwd = EditPwd->text();
    vue.ClasseObjet = FSelectClasses;
    vue.Filtre = EditFiltre->text().trimmed();
    if (!FSauvegardeProps->EcrireLesParametresDImport(chemin, FViewBase.get(), FFrameChoixChamps->GetCorrespondance(),
                                                      FViewSimulation.get()))
        return;
    // Reads back the mapping just written, so that the next preview starts from the saved choices
    // and not from those of the earlier format.
    FCorrespSauvee->Vider();
    FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FViewSimulation.get(), FCorrespSauvee.get());
    FNomFichierFormatImport = chemin;
    MontrerNomFormat();
    FMonde.MemoriserFormatSous(CleFormatSession(), chemin);
    FParametresModifies = false;
}

void TFicheImportLDAP::ChargerFormat()
{
    QString chemin = FNomFichierFormatImport;
    if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), false))
        return;
    FNomFichierFormatImport = chemin;
    MontrerNomFormat();
    // Ends the view's use of the source before the new format is read into that view.
    // RemplirControles then destroys the source, so loading a format means connecting again.
    FViewSimulation->ViewSource()->SetSource(nullptr);
    LireFormat(chemin, false);
    FMonde.MemoriserFormatSous(CleFormatSession(), chemin);
    RemplirControles();
    FParametresModifies = false;
}

void TFicheImportLDAP::SetParametresModifies(bool AValeur)
{
    if (!FInitialisation)
        FParametresModifies = AValeur;
}

void TFicheImportLDAP::EnregistrerSiModifie()
{
    if (FParametresModifies && ConfirmerSauvegardeFormat())
        EnregistrerFormat();
}

void TFicheImportLDAP::DisposerClient()
{
    // The layout can be asked for while the controls are still being built, hence the test. The
    // mapping frame comes later still and has its own test below.
    if (!BtnFermer || !PanelFondVisualisation)
        return;
    const TDimensionsImportLDAP& d = DimensionsLDAP();
    const int cw = Client()->width();
    const int ch = Client()->height();
    // Centres the buttons in the bottom strip: for a client height of 700 this is 700 - 40 + (40 -
    // 26) / 2 = 667. The preview then gets 700 - 40 - 8 - 230 = 422 pixels, and never less than
    // 100.
    const int yBoutons = ch - d.HauteurBoutons + (d.HauteurBoutons - d.HauteurBouton) / 2;
    PanelFondVisualisation->setGeometry(d.Marge, d.HautVisualisation, cw - 2 * d.Marge,
                                        std::max(100, ch - d.HauteurBoutons - 8 - d.HautVisualisation));
    if (FFrameChoixChamps)
        FFrameChoixChamps->setGeometry(PanelFondVisualisation->rect());
    CheckBoxFermerImport->move(d.Marge, yBoutons + 3);
    BtnFermer->move(cw - d.Marge - d.LargeurBouton, yBoutons);
    BtnImporter->move(cw - d.Marge - 2 * d.LargeurBouton - 8, yBoutons);
    // QRect::right() is one less than the true edge, hence the + 1 before the margin of 25. The
    // least height, 230 + 100 + 40 + 8 = 378, leaves the preview exactly its 100 pixels.
    Client()->setMinimumSize(BtnSaveFormat->geometry().right() + 1 + 25,
                             d.HautVisualisation + 100 + d.HauteurBoutons + 8);
}

void TFicheImportLDAP::AvantFermeture(int32_t AResultat)
{
    // Leaving by cancel drops the changes without a question; any other result offers to save them
    // if there are some.
    if (AResultat != mrCancel)
        EnregistrerSiModifie();
}

} // namespace orv
