/*
 * Shows a modal dialog that edits the automatic SQL export settings: on or off, dialect, moment of
 * writing and script path. EditerExportAutoSQL makes the form, gives it the base's folder, then
 * the settings, runs it and answers the new settings only after a validation. The form keeps the
 * settings it received in FParametres and shows them in its controls; Valider reads the controls
 * back over a copy and replaces FParametres once the path is accepted. The ways out shown here go
 * through Fermer, whose result Executer returns.
 */
#include "exchange/scriptsql/FicheExportAutoSQL.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/DialogueFichiers.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/scriptsql/Messages.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace orv {

namespace {

// The designed sizes of the dialog, in pixels.
struct TDimensionsExportAutoSQL
{
    // Size of the client area alone; the constructor adds the borders and the title to it.
    int LargeurClient = 440;
    int HauteurClient = 236;
    int Marge = 16;
    int Retrait = 32;
    int HauteurLigne = 22;
    int LargeurLabelFormat = 80;
    int LargeurFormat = 160;
    int LargeurBouton = 88;
    int HauteurBouton = 26;
};

const TDimensionsExportAutoSQL& Dimensions()
{
    static const TDimensionsExportAutoSQL d;
    return d;
}

QString NomFichierParDefaut()
{
    return QStringLiteral("_OV_SQL.sql");
}

// The entries of the dialect list are the dialects in their order.
int IndexDeFormat(TypeFormatSpecifiqueSQL AFormat)
{
    return int(AFormat);
}

// Inverse of IndexDeFormat for the three entries of the list. An index of -1, no entry selected,
// falls in the default case and reads as the generic dialect.
TypeFormatSpecifiqueSQL FormatDIndex(int AIndex)
{
    switch (AIndex) {
    case 1:
        return TypeFormatSpecifiqueSQL::FSSQL_MySQL;
    case 2:
        return TypeFormatSpecifiqueSQL::FSSQL_Oracle;
    default:
        return TypeFormatSpecifiqueSQL::FSSQL_Aucun;
    }
}

} // namespace

TFicheExportAutoSQL::TFicheExportAutoSQL(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("FicheExportAutoSQL"));
    SetCaption(TxtOuDefaut(u"EcrExportAutoSQLTitre", QStringLiteral("Export automatique vers SQL")));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    // The title's closing button takes the same path as the cancel button, so the result is
    // mrCancel and the settings stay as received.
    OnBoutonFermerTitreClick = [this] { Annuler(); };
    const TDimensionsExportAutoSQL& d = Dimensions();
    QWidget* client = Client();
    // Width between the two margins: 440 - 2 * 16 = 408 pixels.
    const int largeur = d.LargeurClient - 2 * d.Marge;

    // Each control is made with the client area as its Qt parent, which deletes it; release()
    // gives up the first owner, or the control would be deleted twice.
    CheckBoxActiver = FairePossede<TSXSkinCheckBox>(client).release();
    CheckBoxActiver->setObjectName(QStringLiteral("CheckBoxActiver"));
    CheckBoxActiver->setGeometry(d.Marge, 12, largeur, 20);
    CheckBoxActiver->SetCaption(
        TxtOuDefaut(u"EcrExportAutoSQLActiver", QStringLiteral("Activer l'export automatique vers SQL")));
    CheckBoxActiver->OnClick = [this](TSXCustomCBRB&) { ActualiserEtats(); };

    LabelFormat = new QLabel(client);
    LabelFormat->setObjectName(QStringLiteral("LabelFormat"));
    LabelFormat->setGeometry(d.Retrait, 44, d.LargeurLabelFormat, d.HauteurLigne);
    LabelFormat->setText(TxtOuDefaut(u"EcrExportAutoSQLFormat", QStringLiteral("Format :")));
    CBFormat = FairePossede<TSXbsSkinComboBox>(client).release();
    CBFormat->setObjectName(QStringLiteral("CBFormat"));
    CBFormat->setGeometry(d.Retrait + d.LargeurLabelFormat, 44, d.LargeurFormat, d.HauteurLigne);
    // The order of these three additions is a contract with IndexDeFormat and FormatDIndex:
    // generic at 0, MySQL at 1, Oracle at 2. A dialect inserted elsewhere than at the end would
    // shift the saved choices.
    CBFormat->InitAddStrComboBox(LoadResString(ScriptSQL_RS_Generique));
    CBFormat->InitAddStrComboBox(TxtOuDefaut(u"SupConstMySQL", QStringLiteral("MySQL")));
    CBFormat->InitAddStrComboBox(TxtOuDefaut(u"SupConstOracle", QStringLiteral("Oracle")));
    CBFormat->SetItemIndex(-1);

    RadioFermeture = FairePossede<TSXSkinRadioButton>(client).release();
    RadioFermeture->setObjectName(QStringLiteral("RadioFermeture"));
    // The indent is taken off the width and one margin given back, so the line ends at the right
    // margin: 32 + (408 - 32 + 16) = 424, which is 440 - 16.
    RadioFermeture->setGeometry(d.Retrait, 78, largeur - d.Retrait + d.Marge, 20);
    RadioFermeture->SetCaption(
        TxtOuDefaut(u"EcrExportAutoSQLFermeture", QStringLiteral("À chaque fermeture de la base")));
    RadioSave = FairePossede<TSXSkinRadioButton>(client).release();
    RadioSave->setObjectName(QStringLiteral("RadioSave"));
    RadioSave->setGeometry(d.Retrait, 102, largeur - d.Retrait + d.Marge, 20);
    RadioSave->SetCaption(TxtOuDefaut(u"EcrExportAutoSQLSave", QStringLiteral("À chaque enregistrement de la base")));
    for (TSXSkinRadioButton* radio : {RadioFermeture, RadioSave})
        radio->SetGroupeIndex(1);

    LabelCheminPrincipal = new QLabel(client);
    LabelCheminPrincipal->setObjectName(QStringLiteral("LabelCheminPrincipal"));
    LabelCheminPrincipal->setGeometry(d.Marge, 136, largeur, 20);
    LabelCheminPrincipal->setText(
        TxtOuDefaut(u"EcrExportAutoSQLLabelChemin", QStringLiteral("Fichier du script SQL :")));
    EditChemin1Etab = FairePossede<TSXbsSkinEdit>(client).release();
    EditChemin1Etab->setObjectName(QStringLiteral("EditChemin1Etab"));
    EditChemin1Etab->setGeometry(d.Marge, 158, largeur - d.HauteurLigne - 4, d.HauteurLigne);
    // Read-only, so the path changes only through SetParametres and Parcourir, and Valider never
    // meets a half-typed one.
    EditChemin1Etab->setReadOnly(true);
    ParcourirOne = FairePossede<TSXFlatBoutonImage>(client).release();
    ParcourirOne->setObjectName(QStringLiteral("ParcourirOne"));
    // Its size fixed first: the picture is a single cell, not a strip to take the size from.
    ParcourirOne->move(d.Marge + largeur - d.HauteurLigne + 2, 160);
    ParcourirOne->setFixedSize(d.HauteurLigne - 2, d.HauteurLigne - 2);
    // Without a skin manager or this picture the button merely stays without its image; its click
    // is set all the same.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1))
            ParcourirOne->SetGraphic(*image);
    ParcourirOne->OnClick = [this] { Parcourir(); };

    const int yBoutons = d.HauteurClient - d.HauteurBouton - 10;
    BtnFermer = FairePossede<TSXbsSkinButton>(client).release();
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    // Placed from the right edge: x = 440 - 16 - 2 * 88 - 8 = 240, which ends 8 pixels before the
    // validation button at 336.
    BtnFermer->setGeometry(d.LargeurClient - d.Marge - 2 * d.LargeurBouton - 8, yBoutons, d.LargeurBouton,
                           d.HauteurBouton);
    BtnFermer->SetCaption(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    BtnFermer->SetCancel(true);
    BtnFermer->SetModalResult(mrCancel);
    BtnFermer->OnClick = [this] { Annuler(); };
    BtnValider = FairePossede<TSXbsSkinButton>(client).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->setGeometry(d.LargeurClient - d.Marge - d.LargeurBouton, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnValider->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    BtnValider->SetModalResult(mrOk);
    BtnValider->OnClick = [this] { Valider(); };

    // The file choice goes through a replaceable function, the real dialog being its default;
    // Parcourir checks that it is set before calling it.
    ChoisirFichier = [this](QString& AChemin) { return ChoisirFichierParDialogue(AChemin); };
    // height() - client->height() is the part of the form outside its client area, so adding it
    // leaves the client its designed 236 pixels.
    resize(d.LargeurClient + 2 * BorderWidth(), d.HauteurClient + height() - client->height());
    ActualiserEtats();
}

TFicheExportAutoSQL::~TFicheExportAutoSQL() = default;

// Fills the controls from the settings. FDossierBase must be set before, since it replaces a
// folder that is empty or no longer exists.
void TFicheExportAutoSQL::SetParametres(const TParametresExportAutoSQL& AParametres)
{
    // Kept whole because Valider starts from it: whatever the controls don't cover comes back
    // unchanged.
    FParametres = AParametres;
    CheckBoxActiver->InitialiserChecked(AParametres.Actif);
    ActualiserEtats();
    QString dossier = AParametres.Repertoire;
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        dossier = FDossierBase;
    const QString nom = AParametres.NomFichier.isEmpty() ? NomFichierParDefaut() : AParametres.NomFichier;
    EditChemin1Etab->setText(QDir::toNativeSeparators(QDir(dossier).filePath(nom)));
    RadioFermeture->InitialiserChecked(AParametres.Frequence == TypeFrequenceImportExport::FE_Fermeture);
    RadioSave->InitialiserChecked(AParametres.Frequence == TypeFrequenceImportExport::FE_Enregistrement);
    CBFormat->SetItemIndex(IndexDeFormat(AParametres.Format));
    FParametresInitialises = true;
    // An inactive export whose moment is neither of the two offered gets the closing preselected,
    // and Valider will then store it. An active one keeps both buttons unchecked, which lets
    // Valider preserve its moment.
    if (!AParametres.Actif && !RadioFermeture->Checked() && !RadioSave->Checked())
        RadioFermeture->InitialiserChecked(true);
}

// The path and its browse button are left out: they stay usable with the box unchecked, and
// Valider still records a valid path then.
void TFicheExportAutoSQL::ActualiserEtats()
{
    const bool actif = CheckBoxActiver->Checked();
    for (QWidget* controle : std::initializer_list<QWidget*>{LabelFormat, CBFormat, RadioFermeture, RadioSave})
        controle->setEnabled(actif);
}

// The field shows native separators while the code works with '/', hence the conversion both ways.
// A cancelled choice or an empty answer leaves the field as it was.
void TFicheExportAutoSQL::Parcourir()
{
    QString chemin = QDir::fromNativeSeparators(EditChemin1Etab->text());
    if (ChoisirFichier && ChoisirFichier(chemin) && !chemin.isEmpty())
        EditChemin1Etab->setText(QDir::toNativeSeparators(chemin));
}

bool TFicheExportAutoSQL::ChoisirFichierParDialogue(QString& AChemin)
{
    // The dialog opens in the folder of the current path, on its file name; it answers the
    // chosen file's path.
    const QFileInfo courant(AChemin);
    QString choisi = courant.fileName();
    if (!TSXDialogueFichiers::ChoisirFichierPourSauvegarde(
            choisi, LoadResString(ScriptSQL_RS_FiltreFichiers), QStringLiteral("sql"), courant.path(),
            TxtOuDefaut(u"EcrExportAutoSQLChoisir", QStringLiteral("Choisir le fichier du script SQL")), QString(),
            ofOverwritePrompt, this))
        return false;
    // A bare name is taken in the current folder: from "/partage/_OV_SQL.sql", the answer
    // "essai.sql" gives "/partage/essai.sql". On a cancel AChemin is left untouched.
    AChemin = QFileInfo(choisi).isAbsolute() ? choisi : QDir(courant.path()).filePath(choisi);
    return true;
}

// Works on a copy, so a refused path leaves FParametres intact and returns before Fermer. The
// folder must exist only for an active export.
void TFicheExportAutoSQL::Valider()
{
    const QFileInfo chemin(QDir::fromNativeSeparators(EditChemin1Etab->text()));
    const QString dossier = chemin.path();
    TParametresExportAutoSQL p = FParametres;
    p.Actif = CheckBoxActiver->Checked();
    p.Format = FormatDIndex(CBFormat->ItemIndex());
    // A timed moment stays as it was: this dialog offers only the two others.
    if (RadioFermeture->Checked())
        p.Frequence = TypeFrequenceImportExport::FE_Fermeture;
    else if (RadioSave->Checked())
        p.Frequence = TypeFrequenceImportExport::FE_Enregistrement;
    if (!chemin.fileName().isEmpty() && QFileInfo(dossier).isDir()) {
        // The folder is stored with its final slash: "/partage/_OV_SQL.sql" gives "/partage/" and
        // "_OV_SQL.sql". The root "/" already ends with one and isn't doubled.
        p.Repertoire = dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/');
        p.NomFichier = chemin.fileName();
    } else if (p.Actif) {
        OzmMessage(true, LoadResString(ScriptSQL_RS_RepertoireInexistant).arg(QDir::toNativeSeparators(dossier)),
                   LoadResString(ScriptSQL_RS_ConfigurationIncomplete), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return;
    }
    // Without a folder an inactive export keeps the one it had: it is off, as the box says.
    FParametres = p;
    Fermer(mrOk);
}

void TFicheExportAutoSQL::Annuler()
{
    Fermer(mrCancel);
}

int32_t TFicheExportAutoSQL::Executer()
{
    // Set before showing, so that a form hidden otherwise than through Fermer counts as cancelled,
    // and a former mrOk can't be answered again.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

// The result is set before hiding, as Executer reads it once Afficher returns. The form is hidden,
// not deleted: the caller still reads its settings.
void TFicheExportAutoSQL::Fermer(int32_t AResultat)
{
    FModalResult = AResultat;
    hide();
}

// Answers nullopt on a cancel, so the caller can tell it from a validation that changed nothing.
std::optional<TParametresExportAutoSQL> EditerExportAutoSQL(const TParametresExportAutoSQL& AParametres,
                                                            const QString& ADossierBase, QWidget* AParent)
{
    Possede<TFicheExportAutoSQL> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(ClasseFiche<TFicheExportAutoSQL>(), forme);
        // A form of another class than asked is freed here.
        Possede<QWidget> possede(forme);
        // Ownership moves only when the class is the expected one, and possede lets go before
        // fiche takes the form, so it never has two owners. A null form fails the cast too and
        // leads to the direct creation below.
        if (auto* sql = dynamic_cast<TFicheExportAutoSQL*>(possede.get())) {
            (void)possede.release();
            fiche.reset(sql);
        }
    }
    if (!fiche)
        fiche = FairePossede<TFicheExportAutoSQL>(AParent);
    // This order matters: SetParametres already uses the base's folder when the saved one can't
    // serve.
    fiche->SetDossierBase(ADossierBase);
    fiche->SetParametres(AParametres);
    if (fiche->Executer() != mrOk)
        return std::nullopt;
    return fiche->Parametres();
}

} // namespace orv
