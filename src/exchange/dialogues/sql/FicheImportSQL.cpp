/*
 * Imports rows read by an SQL query: the user gives a connection string and a query, checks the
 * field mapping on a preview, then launches the import. The constructor only lays out the
 * controls; Initialiser must follow, for it makes the views and the mapping frame and reads the
 * remembered format. ActualiserApercu then serves each change of query, kind or format, and has
 * CreerSource open a new source when asked. The simulation view holds the settings that formats
 * read and write, and borrows the source: its pointer is cleared before the source is destroyed.
 */
#include "exchange/dialogues/sql/FicheImportSQL.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/automatique/PlacementFicheEchange.h"
#include "exchange/dialogues/automatique/ControlesFicheEchange.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/sql/FicheConnexionSQL.h"
#include "exchange/dialogues/sql/FicheEditerSQL.h"
#include "exchange/dialogues/sql/Messages.h"
#include "exchange/dialogues/sql/MondeImportSQL.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/Import.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/rapport/ImportAvecRapport.h"
#include "exchange/sql/ChaineConnexionSQL.h"
#include "exchange/sql/SourceImportSQL.h"
#include "exchange/sql/ViewImportSimulationSQL.h"
#include "exchange/sql/ViewSourceImportSQL.h"
#include "exchange/vues/ViewImportBase.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/Progression.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <exception>

namespace orv {

namespace {

// The designed sizes of the dialog, in pixels.
struct TDimensionsImportSQL
{
    int LargeurClient = 900;
    int HauteurClient = 700;
    int Marge = 12;
    int HauteurLigne = 22;
    int HauteurRequete = 90;
    int LargeurBouton = 130;
    int LargeurBoutonFormat = 100;
    int HauteurBouton = 26;
    int HauteurBoutons = 40;
    // Fixed, not computed from the rows above it: the constructor puts its last row at y = 260,
    // which ends at 282 and leaves 8 pixels. A row added there must push this value down too.
    int HautVisualisation = 290;
    // The rows a preview reads unless all are asked for.
    int LignesApercu = 10;
};

const TDimensionsImportSQL& DimensionsSQL()
{
    static const TDimensionsImportSQL d;
    return d;
}

QString Texte(const TResourceString& AChaine) { return LoadResString(AChaine); }

} // namespace

// Connects the buttons but not the controls that mark the format as modified: Initialiser does
// that once they are filled. The button actions use views that do not exist before Initialiser has
// run.
TFicheImportSQL::TFicheImportSQL(IMondeImportSQL& AMonde, QWidget* AParent)
    : TFicheEchange(AMonde, AParent, QStringLiteral("FicheImportSQL"), Texte(FicheImportSQL_RS_Titre)),
      FMonde(AMonde), FSauvegardeProps(FairePossede<TImportExportSauvegardeFormat>())
{
    const TDimensionsImportSQL& d = DimensionsSQL();
    QWidget* client = Client();

    const TControlesFicheEchange controles{d.HauteurLigne, d.LargeurBouton, d.HauteurBouton};

    int y = d.Marge;
    controles.Label(Texte(FicheImportSQL_RS_TypeDonnees), client, d.Marge, y, 180);
    CBChoixDonnees = FairePossede<TSXbsSkinComboBox>(client).release();
    CBChoixDonnees->setObjectName(QStringLiteral("CBChoixDonnees"));
    CBChoixDonnees->setGeometry(d.Marge + 185, y, 220, d.HauteurLigne);
    controles.Label(Texte(FicheImportSQL_RS_FormatImport), client, 425, y, 110);
    LabelNomFormat = controles.Label(QString(), client, 535, y, 150);
    LabelNomFormat->setObjectName(QStringLiteral("LabelNomFormat"));
    BtnLoadFormat = controles.Bouton("BtnLoadFormat", Texte(FicheImportSQL_RS_Ouvrir), client, 690, y - 2, d.LargeurBoutonFormat);
    BtnSaveFormat = controles.Bouton("BtnSaveFormat", Texte(FicheImportSQL_RS_Enregistrer), client, 690 + d.LargeurBoutonFormat + 6, y - 2, d.LargeurBoutonFormat);

    y += 34;
    controles.Label(Texte(FicheImportSQL_RS_Connexion), client, d.Marge, y, 300);
    y += 26;
    controles.Label(Texte(FicheImportSQL_RS_ChaineConnexion), client, d.Marge, y, 150);
    EditConnectionString = controles.Saisie("EditConnectionString", client, d.Marge + 155, y, 560);
    btnAssistant = controles.Bouton("btnAssistant", Texte(FicheImportSQL_RS_Assistant), client, d.Marge + 725, y - 2);
    y += 28;
    controles.Label(Texte(FicheImportSQL_RS_Requete), client, d.Marge, y, 150);
    EditRequeteSQL = FairePossede<TSXSkinMemo>(client).release();
    EditRequeteSQL->setObjectName(QStringLiteral("EditRequeteSQL"));
    EditRequeteSQL->setGeometry(d.Marge + 155, y, 560, d.HauteurRequete);
    BtnConnexion = controles.Bouton("BtnConnexion", Texte(FicheImportSQL_RS_Executer), client, d.Marge + 725, y);
    BtnEditer = controles.Bouton("BtnEditer", Texte(FicheImportSQL_RS_Editer), client, d.Marge + 725, y + d.HauteurBouton + 6);
    y += d.HauteurRequete + 10;
    controles.Label(QLatin1Char(' ') + Texte(FicheImportSQL_RS_Options) + QLatin1Char(' '), client, d.Marge, y, 150);
    y += 26;
    controles.Label(Texte(FicheImportSQL_RS_SeparateurListe), client, d.Marge, y, 260);
    EditSeparateurListe = controles.Saisie("EditSeparateurListe", client, d.Marge + 265, y, 30);
    // The format holds the list separator as a single QChar, so one character is all the field may
    // take.
    EditSeparateurListe->setMaxLength(1);
    y += 34;
    controles.Label(Texte(FicheImportSQL_RS_Rubriques), client, d.Marge, y, 300);
    CBToutVisualiser = controles.Case("CBToutVisualiser", Texte(FicheImportSQL_RS_ToutVisualiser), client, d.Marge + 320, y, 260);
    PanelFondVisualisation = new QWidget(client);
    PanelFondVisualisation->setObjectName(QStringLiteral("PanelFondVisualisation"));

    // The zero coordinates of this box and of the two buttons are provisional: DisposerClient sets
    // them from the client's size.
    CheckBoxFermerImport = controles.Case("CheckBoxFermerImport", Texte(FicheImportSQL_RS_FermerApresImport), client, d.Marge, 0, 480);
    CheckBoxFermerImport->InitialiserChecked(true);
    BtnImporter = controles.Bouton("BtnImporter", Texte(FicheImportSQL_RS_Importer), client, 0, 0);
    BtnFermer = controles.Bouton("BtnFermer", Texte(FicheImportSQL_RS_Fermer), client, 0, 0);
    BtnFermer->SetCancel(true);

    BtnLoadFormat->OnClick = [this] { ChargerFormat(); };
    BtnSaveFormat->OnClick = [this] { EnregistrerFormat(); };
    BtnConnexion->OnClick = [this] { ExecuterRequete(); };
    BtnEditer->OnClick = [this] { EditerRequete(); };
    btnAssistant->OnClick = [this] { OuvrirAssistant(); };
    BtnImporter->OnClick = [this] { Importer(); };
    BtnFermer->OnClick = [this] { Fermer(); };

    resize(d.LargeurClient + width() - client->width(), d.HauteurClient + height() - client->height());
}

TFicheImportSQL::~TFicheImportSQL()
{
    // The view lends the source: it goes first.
    if (FViewSimulation)
        FViewSimulation->ViewSource()->SetSource(nullptr);
}

// The order matters: the kinds first, then the simulation view and the saved mapping that
// LireFormat fills, then the controls filled from what was read, and only then the handlers, so
// that filling does not fire them. The preview comes last, since it may ask for a password and
// connect.
void TFicheImportSQL::Initialiser()
{
    FInitialisation = true;
    FViewBase = CreerViewBase();
    CBChoixDonnees->InitClear();
    for (int32_t i = 0; i < FViewBase->GetNombreTables(); ++i)
        CBChoixDonnees->InitAddStrComboBox(FViewBase->GetLibelleTableParPosition(i));
    FViewSimulation = FairePossede<TViewImportSimulationSQL>();
    // A default for when no format file is found; a format that is read may replace it.
    FViewSimulation->OptionsFormat().SetFermerApresAction(true);
    FCorrespSauvee = FairePossede<TCorrespondanceImport>(true);
    FFrameChoixChamps = FairePossede<TFrameImportSelectionChamps>(FMonde, PanelFondVisualisation).release();
    FFrameChoixChamps->SetListeAvecSupression();
    FFrameChoixChamps->SetSurListeChange([this] { SetParametresModifies(true); });
    if (FViewBase->GetNombreTables() > 0)
        FViewBase->SetTableActive(TableInitiale());
    // The position is read back from the view instead of reusing TableInitiale, so the list shows
    // the kind that is really active.
    CBChoixDonnees->InitIndex(FViewBase->PositionCourante());

    // Without a remembered format the default file is looked for in the base's folder; when that
    // folder is empty the bare file name stands, relative to the current directory.
    FNomFichierFormatImport = FMonde.FormatMemoriseSous(QStringLiteral("Format Import SQL"));
    if (FNomFichierFormatImport.isEmpty()) {
        const QString dossier = FMonde.DossierBase();
        const QString nom = QStringLiteral("Defaut_ImportSQL.xml");
        FNomFichierFormatImport = dossier.isEmpty() ? nom : QDir(dossier).filePath(nom);
    }
    MontrerNomFormat();
    LireFormat(FNomFichierFormatImport, true);
    RemplirControles();
    DesactiverApercu();

    CBChoixDonnees->OnChange = [this] { ChoisirTable(CBChoixDonnees->ItemIndex()); };
    CBToutVisualiser->OnClick = [this](TSXCustomCBRB&) {
        SetParametresModifies(true);
        // -1 stands for all the rows, otherwise 10 are read. The preview is then redone with
        // false: the same source is read again, without a new connection or password.
        FViewSimulation->ViewSource()->SetNombreLignesASimuler(CBToutVisualiser->Checked() ? -1
                                                                                           : DimensionsSQL().LignesApercu);
        ActualiserApercu(false);
    };
    CheckBoxFermerImport->OnClick = [this](TSXCustomCBRB&) {
        FViewSimulation->OptionsFormat().SetFermerApresAction(CheckBoxFermerImport->Checked());
        SetParametresModifies(true);
    };
    connect(EditSeparateurListe, &QLineEdit::textChanged, this, [this](const QString& ATexte) {
        // An empty field is stored as a null QChar, which RemplirControles turns back into an
        // empty field.
        FViewSimulation->OptionsFormat().SetSeparateurListe(ATexte.isEmpty() ? QChar() : ATexte.front());
        SetParametresModifies(true);
    });
    // From here on a change counts as the user's. The modified flag is cleared as well, so that
    // opening the dialog and closing it at once offers nothing to save.
    FInitialisation = false;
    FParametresModifies = false;
    DisposerClient();
    ActualiserApercu(true);
}

void TFicheImportSQL::RemplirControles()
{
    const TViewSourceImportSQL& vue = FViewSimulation->ViewSourceSQL();
    CBToutVisualiser->InitialiserChecked(vue.NombreLignesASimuler() == -1);
    {
        const QSignalBlocker bloque(EditConnectionString);
        EditConnectionString->setText(vue.ConnectionString);
    }
    {
        const QSignalBlocker bloque(EditRequeteSQL);
        EditRequeteSQL->setPlainText(vue.RequeteSQL);
    }
    {
        const QChar separateur = FViewSimulation->OptionsFormat().SeparateurListe();
        // Without the blocker, showing the separator would fire the textChanged handler and mark
        // as modified a format that has only been read.
        const QSignalBlocker bloque(EditSeparateurListe);
        EditSeparateurListe->setText(separateur.isNull() ? QString() : QString(separateur));
    }
    CheckBoxFermerImport->InitialiserChecked(FViewSimulation->OptionsFormat().FermerApresAction());
}

// AConnexion is the string used to connect, possibly with the password added, while the view
// receives the string as shown in the control: a password typed at the prompt therefore does not
// enter the settings that a format saves. An empty connection or query leaves the dialog without a
// source, the previous one being already released.
void TFicheImportSQL::CreerSource(const QString& AConnexion)
{
    TViewSourceImportSQL& vue = FViewSimulation->ViewSourceSQL();
    vue.SetSource(nullptr);
    FSourceImport.reset();
    const QString chaine = EditConnectionString->text().trimmed();
    const QString requete = EditRequeteSQL->toPlainText().trimmed();
    if (AConnexion.isEmpty() || requete.isEmpty())
        return;
    vue.ConnectionString = chaine;
    vue.RequeteSQL = requete;
    // Tells a failed connection from a later failure. If the source's constructor raises, this is
    // still false and the handler forgets the password; if reading the fields fails after it, the
    // password was accepted and is kept.
    bool connecte = false;
    try {
        FSourceImport = FairePossede<TSourceImportSQL>(AConnexion, requete, &FViewSimulation->OptionsFormat());
        connecte = true;
        vue.SetSource(FSourceImport.get());
        // The fields must be known before the mapping is prepared from them, and the mapping kept
        // in the format is applied last, over the prepared one.
        FSourceImport->InitialiserListeChamps();
        FSourceImport->InitialiserCorrespondance(FCorrespSauvee);
        if (FViewBase->ViewTable())
            FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FViewSimulation.get(), FCorrespSauvee.get());
    } catch (const EErreurRechercheSQL& e) {
        // The source is dropped even if it had connected, so a query that fails leaves no
        // half-prepared source for Importer to use.
        DesactiverApercu();
        vue.SetSource(nullptr);
        FSourceImport.reset();
        // A refused login may be a mistyped password: the next try asks again.
        if (!connecte) {
            FMotDePasse.clear();
            FChaineDuMotDePasse.clear();
        }
        FMonde.Message(e.Message(), Texte(FicheImportSQL_RS_TitreConnexion));
    }
}

// With ACreerSource the connection is opened anew; without it the present source is read again,
// which is enough after a change of row count or after an import. Without a source, an importing
// table or a table view, the preview is turned off and the import button with it.
void TFicheImportSQL::ActualiserApercu(bool ACreerSource)
{
    // The password is asked before the progress box shows.
    QString connexion;
    const QString chaine = EditConnectionString->text().trimmed();
    // With an empty string or query there is nothing to connect to, so no password is asked;
    // connexion stays empty and CreerSource makes no source.
    if (ACreerSource && !chaine.isEmpty() && !EditRequeteSQL->toPlainText().trimmed().isEmpty() &&
        !ChaineAvecMotDePasse(chaine, connexion)) {
        // The user declined to give the password: the old source goes too, so that the preview
        // does not show rows of a connection other than the one typed.
        FViewSimulation->ViewSourceSQL().SetSource(nullptr);
        FSourceImport.reset();
        FCorrespondance.reset();
        DesactiverApercu();
        return;
    }
    try {
        FMonde.AvecProgression([&](IProgression* AProgression) {
            if (ACreerSource)
                CreerSource(connexion);
            FCorrespondance.reset();
            auto* import = dynamic_cast<TImport*>(FViewBase->GetTable());
            TViewImportExportTable* table = FViewBase->ViewTable();
            if (!FSourceImport || !import || !table) {
                DesactiverApercu();
                return;
            }
            ActiverApercu();
            // The source outlives the progress box, so the progress is lent for this reading only
            // and taken back at the end, or in the handler below when an exception skips that
            // line.
            FSourceImport->SetProgression(IPtr<IProgression>(AProgression));
            FSourceImport->SetNombreLignes(CBToutVisualiser->Checked() ? -1 : DimensionsSQL().LignesApercu);
            FCorrespondance = FairePossede<TCorrespondanceImport>(true);
            import->PreparerImport(FViewSimulation->OptionsFormat());
            FMonde.PreparerImport(*import);
            // The frame receives FCorrespondance newly made and FCorrespSauvee filled from the
            // format: the working mapping is renewed at each refresh, the saved one remains as the
            // reference.
            FFrameChoixChamps->Init(*FViewSimulation, *table, FCorrespSauvee.get(), FCorrespondance, *import,
                                    FSourceImport.get());
            FSourceImport->SetProgression(IPtr<IProgression>());
        });
    } catch (const Exception& e) {
        if (FSourceImport)
            FSourceImport->SetProgression(IPtr<IProgression>());
        // Reached after the progress box's action has been left by the exception; errors of the
        // search itself were already reported in CreerSource.
        FMonde.Message(e.Message(), QString());
    }
}

void TFicheImportSQL::ActiverApercu()
{
    PanelFondVisualisation->setEnabled(true);
    CBToutVisualiser->setEnabled(true);
    BtnImporter->setEnabled(true);
    FVisuActive = true;
}

void TFicheImportSQL::DesactiverApercu()
{
    // The frame does not exist before Initialiser has made it, hence the test.
    if (FFrameChoixChamps)
        FFrameChoixChamps->SetListeInvisible();
    PanelFondVisualisation->setEnabled(false);
    CBToutVisualiser->setEnabled(false);
    BtnImporter->setEnabled(false);
    FVisuActive = false;
}

void TFicheImportSQL::ExecuterRequete() { ActualiserApercu(true); }

void TFicheImportSQL::EditerRequete()
{
    TFicheEditerSQL editeur(FMonde, this);
    editeur.SetRequeteSql(EditRequeteSQL->toPlainText());
    if (editeur.Executer() == mrOk)
        EditRequeteSQL->setPlainText(editeur.RequeteSql());
}

// Only the string is replaced; nothing is connected until the query is run. Cancelling leaves the
// string and the modified flag untouched.
void TFicheImportSQL::OuvrirAssistant()
{
    TFicheConnexionSQL connexion(TFicheConnexionSQL::PilotesInstalles(), this);
    connexion.SetChaineConnexion(EditConnectionString->text());
    if (connexion.Executer() != mrOk)
        return;
    EditConnectionString->setText(connexion.ChaineConnexion());
    SetParametresModifies(true);
}

// Returns false only when the user declines the password prompt. A string that already holds a
// password, or that names no user, is passed on as it is, without a prompt.
bool TFicheImportSQL::ChaineAvecMotDePasse(const QString& AChaine, QString& AConnexion)
{
    AConnexion = AChaine;
    if (AMotDePasse(AChaine) || AnalyserChaineConnexionSQL(AChaine).Utilisateur.isEmpty())
        return true;
    const QString sans = SansMotDePasse(AChaine);
    // The password is remembered together with the string it was given for, taken without
    // password. Running another query on the same string asks nothing; changing the server or the
    // user in it makes the two differ and asks again. The empty test covers the first use and the
    // state after a refused login.
    if (FChaineDuMotDePasse != sans || FChaineDuMotDePasse.isEmpty()) {
        QString motDePasse;
        if (!FMonde.DemanderMotDePasse(AnalyserChaineConnexionSQL(AChaine).Utilisateur, motDePasse))
            return false;
        FMotDePasse = motDePasse;
        FChaineDuMotDePasse = sans;
    }
    AConnexion = AvecMotDePasse(AChaine, FMotDePasse);
    return true;
}

void TFicheImportSQL::ChoisirTable(int32_t APosition)
{
    // A list without a selection gives -1, which names no kind.
    if (APosition < 0)
        return;
    FViewBase->SetTableActive(APosition);
    CBChoixDonnees->InitIndex(FViewBase->PositionCourante());
    // The kind's own query: none when the format keeps none for it. The string is the format's
    // for every kind: the one shown stays, typed or not yet saved.
    const QString chaine = EditConnectionString->text();
    FViewSimulation->ViewSourceSQL().RequeteSQL.clear();
    LireFormat(FNomFichierFormatImport, true);
    SetParametresModifies(true);
    RemplirControles();
    // RemplirControles has just shown the string from the format, so the one that was on screen is
    // put back; CreerSource then copies it into the view if it makes a source.
    EditConnectionString->setText(chaine);
    ActualiserApercu(true);
}

void TFicheImportSQL::LireFormat(const QString& AChemin, bool ASilencieux)
{
    // Emptied even when no file is read, so that the mapping of the previous kind or format does
    // not stay behind.
    FCorrespSauvee->Vider();
    // A missing file is normal for the default format and leaves the current options as they are.
    // A file chosen by the user is passed on to the reader even if it has since disappeared.
    if (ASilencieux && !QFileInfo::exists(AChemin))
        return;
    FSauvegardeProps->LireLesParametresDImport(AChemin, FViewBase.get(), ASilencieux, FCorrespSauvee.get(),
                                               FViewSimulation.get());
}

// Runs the real import on the source and the mapping that the preview left. It does nothing when
// one of them is missing.
void TFicheImportSQL::Importer()
{
    auto* import = dynamic_cast<TImport*>(FViewBase->GetTable());
    TCorrespondanceImport* correspondance = FFrameChoixChamps->GetCorrespondance();
    if (!FSourceImport || !import || !correspondance)
        return;
    const bool fermer = CheckBoxFermerImport->Checked();
    if (fermer) {
        // Offered before the import, then the flag is cleared whatever the answer: otherwise
        // AvantFermeture would put the same question again when the dialog closes with mrOk.
        EnregistrerSiModifie();
        FParametresModifies = false;
    }
    try {
        FMonde.AvecProgression([&](IProgression* AProgression) {
            // The preview may have limited this same source to 10 rows; the import needs them all.
            FSourceImport->SetNombreLignes(-1);
            FSourceImport->SetProgression(IPtr<IProgression>(AProgression));
            correspondance->SetAutoCorrection(true);
            import->PreparerImport(FViewSimulation->OptionsFormat());
            FMonde.PreparerImport(*import);
            import->SetEnSimulation(false);
            (void)import->LancerImport(*FSourceImport, *correspondance, {});
            FSourceImport->SetProgression(IPtr<IProgression>());
            if (auto* rapport = dynamic_cast<TImportAvecRapport*>(import))
                FMonde.Message(rapport->RecupererRapportFinal(), Texte(FicheImportSQL_RS_RapportImport));
        });
    } catch (const EExceptionImportExport&) {
        // The import's own failures end it without a message.
    } catch (const Exception& e) {
        // Handlers are tried in order, so the silent one has to stay ahead of this one to keep its
        // exceptions from being shown here.
        FMonde.Message(e.Message(), QString());
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), QString());
    }
    // Does again what the end of the action does, for the case where an exception skipped it.
    if (FSourceImport)
        FSourceImport->SetProgression(IPtr<IProgression>());
    // Called after a failure too, as rows may have been imported before it.
    ActualiserApresImport();
    // When the dialog stays open, the refresh puts back the row limit that the import lifted and
    // rebuilds the preview.
    if (fermer)
        Terminer(mrOk);
    else
        ActualiserApercu(false);
}

QString TFicheImportSQL::FiltreFormat() const
{
    // Gives the label followed by (*.xml)|*.xml. The three values are substituted in one pass, so
    // a percent sign in the translated label is not taken for a place marker.
    return QStringLiteral("%1 (*.%2)|*.%3").arg(Texte(FicheImportSQL_RS_FichiersFormat), QStringLiteral("xml"), QStringLiteral("xml"));
}

void TFicheImportSQL::MontrerNomFormat() { LabelNomFormat->setText(QFileInfo(FNomFichierFormatImport).completeBaseName()); }

void TFicheImportSQL::EnregistrerFormat()
{
    // Proposes the current format's folder and its name without extension; a name that comes back
    // without one, such as Eleves, becomes Eleves.xml below.
    QString chemin = QFileInfo(FNomFichierFormatImport).dir().filePath(LabelNomFormat->text());
    if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), true))
        return;
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".xml");
    const bool meme = QFileInfo(chemin).completeBaseName().toUpper() == LabelNomFormat->text().toUpper();
    if (!meme && QFileInfo::exists(chemin) && !FMonde.Confirmer(Texte(FicheImportSQL_RS_Remplacer)))
        return;
    TViewSourceImportSQL& vue = FViewSimulation->ViewSourceSQL();
    // The texts are taken from the controls because they may have been edited since the query was
    // last run, and the view holds only those of the last run.
    vue.ConnectionString = EditConnectionString->text().trimmed();
    vue.RequeteSQL = EditRequeteSQL->toPlainText().trimmed();
    vue.SetSource(FSourceImport.get());
    // When writing fails the format's name and the modified flag stay as they were, so the changes
    // can still be saved later.
    if (!FSauvegardeProps->EcrireLesParametresDImport(chemin, FViewBase.get(), FFrameChoixChamps->GetCorrespondance(),
                                                      FViewSimulation.get()))
        return;
    FCorrespSauvee->Vider();
    // The saved mapping is refreshed from what has just been written; without this the next
    // preview would start from the mapping of the earlier format.
    FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FViewSimulation.get(), FCorrespSauvee.get());
    FNomFichierFormatImport = chemin;
    MontrerNomFormat();
    FMonde.MemoriserFormatSous(QStringLiteral("Format Import SQL"), chemin);
    FParametresModifies = false;
}

void TFicheImportSQL::ChargerFormat()
{
    QString chemin = FNomFichierFormatImport;
    if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), false))
        return;
    FNomFichierFormatImport = chemin;
    MontrerNomFormat();
    // The source belongs to the settings about to be replaced, so it is detached and destroyed
    // before the new format is read; the refresh at the end makes another.
    FViewSimulation->ViewSource()->SetSource(nullptr);
    FSourceImport.reset();
    LireFormat(chemin, false);
    FMonde.MemoriserFormatSous(QStringLiteral("Format Import SQL"), chemin);
    RemplirControles();
    FParametresModifies = false;
    ActualiserApercu(true);
}

// Calls made while Initialiser is running are ignored, so filling the dialog does not count as a
// change.
void TFicheImportSQL::SetParametresModifies(bool AValeur)
{
    if (!FInitialisation)
        FParametresModifies = AValeur;
}

void TFicheImportSQL::EnregistrerSiModifie()
{
    // The confirmation is asked only for a modified format, the left operand being tested first.
    if (FParametresModifies && ConfirmerSauvegardeFormat())
        EnregistrerFormat();
}

void TFicheImportSQL::DisposerClient()
{
    // Guards a layout requested before the constructor has made these controls.
    if (!BtnFermer || !PanelFondVisualisation)
        return;
    const TDimensionsImportSQL& d = DimensionsSQL();
    const int cw = Client()->width();
    const int ch = Client()->height();
    const int yBoutons = ch - d.HauteurBoutons + (d.HauteurBoutons - d.HauteurBouton) / 2;
    // In a client 700 pixels high the panel gets 700 - 40 - 8 - 290 = 362 pixels, and the buttons
    // stand at 660 + 7 = 667. The height never goes below 100, even in a smaller window.
    PanelFondVisualisation->setGeometry(d.Marge, d.HautVisualisation, cw - 2 * d.Marge,
                                        std::max(100, ch - d.HauteurBoutons - 8 - d.HautVisualisation));
    if (FFrameChoixChamps)
        FFrameChoixChamps->setGeometry(PanelFondVisualisation->rect());
    CheckBoxFermerImport->move(d.Marge, yBoutons + 3);
    BtnFermer->move(cw - d.Marge - d.LargeurBouton, yBoutons);
    BtnImporter->move(cw - d.Marge - 2 * d.LargeurBouton - 8, yBoutons);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 before the margin of
    // 25. The least height, 290 + 100 + 40 + 8 = 438, is the one at which the panel has exactly
    // its 100 pixels.
    Client()->setMinimumSize(BtnSaveFormat->geometry().right() + 1 + 25,
                             d.HautVisualisation + 100 + d.HauteurBoutons + 8);
}

void TFicheImportSQL::AvantFermeture(int32_t AResultat)
{
    // Cancelling drops the changes without a question; another result offers to save them if there
    // are some.
    if (AResultat != mrCancel)
        EnregistrerSiModifie();
}

} // namespace orv
