/*
 * Drives a modal import dialog in which the controls edit settings held by FViewSimul and the
 * mapping frame shows the resulting first lines of the file. The constructor only builds the
 * controls; InitialiseSelonMode then creates the views, reads the format and connects the settings
 * handlers, so it must run before a file is chosen. ChoisirFichierSource opens FStream, which both
 * the preview and the import read. A change of separator, skipped lines or line count goes into
 * the view, marks the format as modified and rebuilds the preview. Importer pairs the file's
 * columns using the frame's mapping, runs the import, then refreshes the caller's list.
 */
#include "exchange/dialogues/utilisateurs/FicheImportAsciiUtilisateurOV.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Stream.h"
#include "exchange/dialogues/automatique/ControlesFicheEchange.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/import/Messages.h"
#include "exchange/dialogues/import/MondeImport.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/genres/utilisateurs/ViewImportBaseUtilisateurs.h"
#include "exchange/genres/utilisateurs/ViewImportSimulationUtilisateurs.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/moteur/SourceImport.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/rapport/ImportAvecRapport.h"
#include "exchange/texte/SourceImportTxt.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

// The designed sizes of the dialog, in pixels.
struct TDimensionsImportUtilisateurs
{
    // The client area, not the whole window: the constructor adds the borders when it resizes.
    int LargeurClient = 860;
    int HauteurClient = 600;
    int Marge = 12;
    int HauteurLigne = 22;
    int HauteurCase = 20;
    int LargeurBouton = 105;
    int HauteurBouton = 26;
    int HauteurBoutons = 40;
    int HautVisualisation = 150;
    int HauteurOptions = 58;
    // The least height left to the grid of the first lines.
    int HauteurMinVisualisation = 160;
    // The lines the preview reads unless all are asked for.
    int LignesApercu = 10;
};

const TDimensionsImportUtilisateurs& Dimensions()
{
    // Built once, on the first call, and shared by the constructor and DisposerClient, so the two
    // agree on the same sizes.
    static const TDimensionsImportUtilisateurs d;
    return d;
}

constexpr const char* KNomFormatDefaut = "DefautImport.xml";

// Gives the text stored under a key, with the French wording written in the call as the default;
// the default is decoded as UTF-8, so this source must stay in that encoding for the accents to
// survive.
QString Cle(const char16_t* ACle, const char* ADefaut) { return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut)); }

} // namespace

// Leaves FViewBase, FViewSimul and the mapping frame null. The load, save, browse and import
// handlers set here use them when clicked, so the dialog must not be shown before
// InitialiseSelonMode has run.
TFicheImportAsciiUtilisateurOV::TFicheImportAsciiUtilisateurOV(IMondeImport& AMonde, TBaseXiUtilisateursOV* ABase,
                                                               std::function<void()> AActualiser, QWidget* AParent)
    : TFicheEchange(AMonde, AParent, QStringLiteral("FicheImportAsciiUtilisateurOV"), Cle(u"EcrImportTitre", "Import des données")),
      FMonde(AMonde), FBase(ABase), FActualiser(std::move(AActualiser)),
      FSauvegardeProps(FairePossede<TImportExportSauvegardeFormat>())
{
    const TDimensionsImportUtilisateurs& d = Dimensions();
    QWidget* client = Client();

    const TControlesFicheEchange controles{d.HauteurCase, d.LargeurBouton, d.HauteurBouton};

    // The kind and the format file.
    int y = d.Marge;
    controles.Label(Cle(u"EcrImportChoixDonnees", "Type de données à importer :"), client, d.Marge, y + 1, 180);
    // release() hands the control over to its Qt parent, which deletes it; the member is a plain
    // pointer that must not be deleted here. The other controls created this way follow the same
    // rule.
    CBChoixDonnees = FairePossede<TSXbsSkinComboBox>(client).release();
    CBChoixDonnees->setObjectName(QStringLiteral("CBChoixDonnees"));
    CBChoixDonnees->setGeometry(d.Marge + 185, y, 200, d.HauteurLigne);
    controles.Label(LoadResString(FicheNewImport_RS_FormatImport), client, 405, y + 1, 110);
    LabelNomFormat = controles.Label(QString(), client, 515, y + 1, 110);
    LabelNomFormat->setObjectName(QStringLiteral("LabelNomFormat"));
    BtnLoadFormat = controles.Bouton("BtnLoadFormat", Cle(u"SupConstCharger1", "Charger"), client);
    BtnLoadFormat->move(630, y - 2);
    BtnLoadFormat->OnClick = [this] { ChargerFormat(); };
    BtnSaveFormat = controles.Bouton("BtnSaveFormat", Cle(u"SupConstEnregistrer1", "Enregistrer"), client);
    BtnSaveFormat->move(630 + d.LargeurBouton + 6, y - 2);
    BtnSaveFormat->OnClick = [this] { EnregistrerFormat(); };

    // The source file.
    y += 34;
    PanelChoixSource = new QWidget(client);
    PanelChoixSource->setObjectName(QStringLiteral("PanelChoixSource"));
    PanelChoixSource->setGeometry(d.Marge, y, 430, 60);
    controles.Label(Cle(u"EcrImportSource", "Fichier à importer :"), PanelChoixSource, 0, 2, 150);
    BtnChangerSource = controles.Bouton("BtnChangerSource", Cle(u"EcrImportParcourir", "Parcourir..."), PanelChoixSource);
    BtnChangerSource->move(155, 0);
    BtnChangerSource->OnClick = [this] {
        // A file that fails to open also answers true, and the preview is then read again from the
        // earlier stream, if there is one.
        if (ChoisirFichierSource())
            RafraichirApercu();
    };
    LabelNomFichier = controles.Label(QString(), PanelChoixSource, 0, 30, 430);
    LabelNomFichier->setObjectName(QStringLiteral("LabelNomFichier"));
    LabelNomFichier->setWordWrap(true);

    // The field separator; each radio's tag is its character, 0 the one of "Autre".
    const int xs = 460;
    controles.Label(LoadResString(FicheNewImport_RS_SeparateurChamps), client, xs, y, 200);
    SelTab = controles.Radio("SelTab", Cle(u"SupConstTabulation1", "Tabulation"), client, xs, y + 22, 120, 1);
    SelPointVirgule = controles.Radio("SelPointVirgule", Cle(u"EcrImportPointVirgule", "Point-virgule"), client, xs + 125, y + 22, 120, 1);
    SelEspace = controles.Radio("SelEspace", Cle(u"SupConstEspace1", "Espace"), client, xs + 250, y + 22, 100, 1);
    SelVirgule = controles.Radio("SelVirgule", Cle(u"SupConstVirgule1", "Virgule"), client, xs, y + 44, 120, 1);
    SelAutre = controles.Radio("SelAutre", Cle(u"SupConstAutre1", "Autre") + QStringLiteral(" :"), client, xs + 125, y + 44, 80, 1);
    EditAutre = FairePossede<TSXbsSkinEdit>(client).release();
    EditAutre->setObjectName(QStringLiteral("EditAutre"));
    EditAutre->setGeometry(xs + 210, y + 43, 30, d.HauteurLigne);
    // The separator is stored as a single QChar, so one character is all the box can hold.
    EditAutre->setMaxLength(1);

    // The grid of the first lines.
    y = d.HautVisualisation - 24;
    controles.Label(Cle(u"EcrImportVisualisation", "Visualisation"), client, d.Marge, y, 200);
    CBToutVisualiser = controles.Case("CBToutVisualiser", Cle(u"EcrImportVoir", "Voir toutes les lignes"), client, 250);
    CBToutVisualiser->move(220, y);
    PanelFondVisualisation = new QWidget(client);
    PanelFondVisualisation->setObjectName(QStringLiteral("PanelFondVisualisation"));

    // The first lines skipped.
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

    // The buttons.
    CheckBoxFermerImport = controles.Case("CheckBoxFermerImport", Cle(u"EcrImportFermerImport", "Fermer après l'import"), client, 260);
    CheckBoxFermerImport->InitialiserChecked(true);
    BtnImporter = controles.Bouton("BtnImporter", Cle(u"EcrImportImporter", "Importer"), client);
    BtnImporter->OnClick = [this] { Importer(); };
    BtnFermer = controles.Bouton("BtnFermer", Cle(u"SupConstFermer", "Fermer"), client);
    BtnFermer->SetCancel(true);
    BtnFermer->OnClick = [this] { Fermer(); };

    // Adds the difference between the window and its client area, so that the client area itself
    // gets the designed 860 by 600: with borders adding 10 pixels in width, the window is set to
    // 870.
    resize(d.LargeurClient + width() - client->width(), d.HauteurClient + height() - client->height());
}

// Defined here because the header only forward declares the types held by the Possede members, and
// deleting them needs their full definitions.
TFicheImportAsciiUtilisateurOV::~TFicheImportAsciiUtilisateurOV() = default;

// Order matters throughout: the views must exist before the format is read into them, and the
// controls are filled from the views before the flag is lowered. ChoisirFichierSource uses
// FViewBase without testing it, so it can only be called afterwards.
void TFicheImportAsciiUtilisateurOV::InitialiseSelonMode()
{
    // While this is true, SetParametresModifies leaves the modified flag alone and
    // RafraichirApercu returns at once, so filling the dialog neither counts as a user's change
    // nor reads the file.
    FInitialisation = true;
    FViewBase = Creer<TViewImportBaseUtilisateurs>(FBase);
    CBChoixDonnees->InitClear();
    for (int32_t i = 0; i < FViewBase->GetNombreTables(); ++i)
        CBChoixDonnees->InitAddStrComboBox(FViewBase->GetLibelleTableParPosition(i));
    FViewSimul = FairePossede<TViewImportSimulationUtilisateurs>();
    // "Fermer après l'import" is checked until a format says otherwise.
    FViewSimul->OptionsFormat().SetFermerApresAction(true);
    // Holds the pairings that come from a format, apart from those the user is editing in the
    // frame; RafraichirApercu passes it to the frame each time it builds the preview.
    FCorrespSauvee = FairePossede<TCorrespondanceImport>(true);
    FFrameChoixChamps = FairePossede<TFrameImportSelectionChamps>(FMonde, PanelFondVisualisation).release();
    FFrameChoixChamps->SetSurListeChange([this] { SetParametresModifies(true); });
    // A table is made active before the list's index is set, because PositionCourante supplies
    // that index.
    if (FViewBase->GetNombreTables() > 0)
        FViewBase->SetTableActive(0);
    CBChoixDonnees->InitIndex(FViewBase->PositionCourante());

    // With no remembered format, the default name is looked for in the base's folder: a folder
    // "/data/base" gives "/data/base/DefautImport.xml". Without a folder the bare name is used,
    // which is relative to the current directory.
    FNomFichierFormatImport = FMonde.FormatMemorise();
    if (FNomFichierFormatImport.isEmpty()) {
        const QString dossier = FMonde.DossierBase();
        FNomFichierFormatImport = dossier.isEmpty() ? QString::fromLatin1(KNomFormatDefaut)
                                                    : QDir(dossier).filePath(QString::fromLatin1(KNomFormatDefaut));
    }
    // Silent, because a first use may have no format file yet; the views then keep their initial
    // settings.
    LireFormat(FNomFichierFormatImport, true);
    // Taken after the format is read, so the name the table holds at that point is the one the
    // file chooser proposes first.
    if (TViewImportExportTable* table = FViewBase->ViewTable())
        FNomFichierSource = table->NomFichier();

    // The pairings belong to one table, so they are emptied and read again for the new one before
    // the preview uses them.
    CBChoixDonnees->OnChange = [this] {
        FViewBase->SetTableActive(CBChoixDonnees->ItemIndex());
        FCorrespSauvee->Vider();
        if (FViewBase->ViewTable())
            FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FViewSimul.get(), FCorrespSauvee.get());
        RafraichirApercu();
    };
    // Each number is the separator's character code: 9 tab, 59 semicolon, 32 space, 44 comma. 0
    // tells ChoixSeparateur to take the character typed in EditAutre.
    const std::pair<TSXSkinRadioButton*, int> separateurs[] = {
        {SelTab, 9}, {SelPointVirgule, 59}, {SelEspace, 32}, {SelVirgule, 44}, {SelAutre, 0}};
    // The tag is copied into each handler because the loop variable is gone by the time a radio is
    // clicked.
    for (const auto& [r, tag] : separateurs)
        r->OnClick = [this, tag = tag](TSXCustomCBRB& ARadio) {
            // A radio that has just been unchecked must not apply its own separator over the new
            // one.
            if (ARadio.Checked())
                ChoixSeparateur(tag);
        };
    // Typing here changes the separator only while "Autre" is selected; otherwise the text waits
    // until that radio is checked.
    QObject::connect(EditAutre, &QLineEdit::textChanged, this, [this] {
        if (SelAutre->Checked())
            ChoixSeparateur(0);
    });
    ComboLignesIgnorees->OnChange = [this] { ChoixLignesIgnorees(); };
    CBChampsPremiereLigne->OnClick = [this](TSXCustomCBRB&) {
        FViewSimul->ViewSourceTxt()->SetAvecEntete(CBChampsPremiereLigne->Checked());
        ComboLignesIgnorees->setEnabled(CBChampsPremiereLigne->Checked());
        SetParametresModifies(true);
        RafraichirApercu();
    };
    CBToutVisualiser->OnClick = [this](TSXCustomCBRB&) {
        // -1 stands for the whole file, and AfficherOptions tests the same value to check the box
        // again; unchecked, the preview goes back to 10 lines.
        FViewSimul->ViewSource()->SetNombreLignesASimuler(CBToutVisualiser->Checked() ? -1 : Dimensions().LignesApercu);
        SetParametresModifies(true);
        RafraichirApercu();
    };
    // Saved with the format, hence the modified mark, but it has no effect on the lines shown, so
    // the preview is not rebuilt.
    CheckBoxFermerImport->OnClick = [this](TSXCustomCBRB&) {
        FViewSimul->OptionsFormat().SetFermerApresAction(CheckBoxFermerImport->Checked());
        SetParametresModifies(true);
    };

    MontrerNomFormat();
    AfficherOptions();
    LabelNomFichier->setText(QDir::toNativeSeparators(FNomFichierSource));
    FInitialisation = false;
    // Must follow the lowering of FInitialisation, or the flag would not be written. It also sets
    // the import button's state, which stays disabled until a file is open.
    SetParametresModifies(false);
    // The height adds up to 150 + 160 + 58 + 40 + 8 = 416, the last 8 being the gap DisposerClient
    // leaves above the options, so the grid keeps its 160 pixels. right() is the last pixel inside
    // the button, hence the + 1.
    Client()->setMinimumSize(BtnSaveFormat->geometry().right() + 1 + 25,
                             Dimensions().HautVisualisation + Dimensions().HauteurMinVisualisation + Dimensions().HauteurOptions + Dimensions().HauteurBoutons + 8);
    // The frame was created after the constructor's resize, so it has no place until this call.
    DisposerClient();
}

void TFicheImportAsciiUtilisateurOV::LireFormat(const QString& AChemin, bool ASilencieux)
{
    // Emptied even when the file turns out to be missing, so that pairings from an earlier format
    // never mix with this one.
    FCorrespSauvee->Vider();
    if (ASilencieux && !QFileInfo::exists(AChemin))
        return;
    FSauvegardeProps->LireLesParametresDImport(AChemin, FViewBase.get(), ASilencieux, FCorrespSauvee.get(), FViewSimul.get());
}

// Copies the view's settings into the controls and never the other way. It is needed after each
// format read, since the controls do not follow the views by themselves.
void TFicheImportAsciiUtilisateurOV::AfficherOptions()
{
    TViewSourceImportTxt* txt = FViewSimul->ViewSourceTxt();
    const QChar sep = txt ? txt->Separateur() : QChar();
    SelTab->InitialiserChecked(sep == u'\t');
    SelPointVirgule->InitialiserChecked(sep == u';');
    SelEspace->InitialiserChecked(sep == u' ');
    SelVirgule->InitialiserChecked(sep == u',');
    // A separator without a radio of its own, such as '|', selects "Autre" and is shown in its
    // box. A null separator matches no test, so no radio is checked.
    const bool autre = !sep.isNull() && sep != u';' && sep != u'\t' && sep != u',' && sep != u' ';
    SelAutre->InitialiserChecked(autre);
    {
        // Without the blocker, setText would emit textChanged and could reach ChoixSeparateur,
        // marking a format just loaded as modified.
        const QSignalBlocker bloque(EditAutre);
        EditAutre->setText(autre ? QString(sep) : QString());
    }
    const bool entete = txt && txt->AvecEntete();
    CBChampsPremiereLigne->InitialiserChecked(entete);
    // The list shows the count the source skips: a stored count outside 1 to 5 gets an entry of
    // its own rather than another count being shown than the one used.
    const int32_t lignes = txt ? txt->NePasImporterXPremieresLignes() : 1;
    QList<int32_t> choix{1, 2, 3, 4, 5};
    if (!choix.contains(lignes)) {
        choix << lignes;
        // A stored 8 gives 1, 2, 3, 4, 5, 8 and selects index 5; a stored 0 gives 0 to 5 and
        // selects index 0.
        std::sort(choix.begin(), choix.end());
    }
    ComboLignesIgnorees->InitClear();
    for (const int32_t n : choix)
        ComboLignesIgnorees->InitAddStrComboBox(QString::number(n));
    ComboLignesIgnorees->InitIndex(int(choix.indexOf(lignes)));
    ComboLignesIgnorees->setEnabled(entete);
    CBToutVisualiser->InitialiserChecked(FViewSimul->ViewSource()->NombreLignesASimuler() == -1);
    CheckBoxFermerImport->InitialiserChecked(FViewSimul->OptionsFormat().FermerApresAction());
}

QString TFicheImportAsciiUtilisateurOV::FiltreFormat() const
{
    // Gives "Format d'import (*.xml)|*.xml": the label shown, a bar, then the pattern.
    return QStringLiteral("%1 (*.%2)|*.%3").arg(Cle(u"EcrExportLabelFormatImport", "Format d'import"), QStringLiteral("xml"), QStringLiteral("xml"));
}

void TFicheImportAsciiUtilisateurOV::MontrerNomFormat()
{
    // Only the last extension is dropped: "clients.v2.xml" shows as "clients.v2".
    // EnregistrerFormat reads this label back to propose a name, so it must stay a plain file
    // name.
    LabelNomFormat->setText(QFileInfo(FNomFichierFormatImport).completeBaseName());
}

// Does two jobs: it records the flag, except during initialisation, and it always recomputes
// whether the import button is available. Importing needs an active table and an open file.
void TFicheImportAsciiUtilisateurOV::SetParametresModifies(bool AValeur)
{
    if (!FInitialisation)
        FParametresModifies = AValeur;
    BtnImporter->setEnabled(FViewBase && FViewBase->ViewTable() && FStream);
}

bool TFicheImportAsciiUtilisateurOV::ChoisirFichierSource()
{
    TViewImportExportTable* table = FViewBase->ViewTable();
    // Works on a copy, so that FNomFichierSource keeps naming the open stream until the new file
    // has really been opened.
    QString chemin = FNomFichierSource;
    if (!FMonde.ChoisirFichierSource(chemin, FViewSimul->GetFiltreSource(), FViewSimul->GetExtensionSource(),
                                     LoadResString(FicheNewImport_RS_ChoisirFichier)))
        return false;
    // A file that cannot be opened changes nothing: the one read before stays, with its name.
    try {
        // If the constructor throws, the assignment does not take place and the previous stream
        // stays open. On success the previous stream is destroyed, so the view must be given the
        // new one through SetFichier before it reads again.
        FStream = FairePossede<TFileStream>(chemin, uint16_t(fmOpenRead));
    } catch (const Exception& e) {
        FMonde.Message(e.Message(), QString());
        // True means "not cancelled" rather than "opened": at the first opening the dialog still
        // appears, with its import button disabled, and another file can be picked.
        return true;
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), QString());
        return true;
    }
    // Picking the same path again reopens the file without marking the format as modified.
    if (chemin != FNomFichierSource)
        SetParametresModifies(true);
    FNomFichierSource = chemin;
    if (table)
        table->SetNomFichier(chemin);
    LabelNomFichier->setText(QDir::toNativeSeparators(chemin));
    LabelNomFichier->setToolTip(LabelNomFichier->text());
    // Passes the flag's own value back, to leave it unchanged while the import button is
    // re-evaluated now that a stream exists.
    SetParametresModifies(FParametresModifies);
    return true;
}

void TFicheImportAsciiUtilisateurOV::RafraichirApercu()
{
    if (FInitialisation || !FFrameChoixChamps)
        return;
    TViewImportExportTable* table = FViewBase->ViewTable();
    auto* import = dynamic_cast<TImport*>(FViewBase->GetTable());
    // The cast also gives null when there is no table, so one test covers a missing table, a table
    // that cannot import and a file not yet opened.
    if (!table || !import || !FStream) {
        FFrameChoixChamps->SetListeInvisible();
        return;
    }
    // Given again on each refresh, because FStream may have been replaced since the last one.
    FViewSimul->SetFichier(FStream.get(), QString());
    try {
        import->PreparerImport(FViewSimul->OptionsFormat());
        FFrameChoixChamps->Init(*FViewSimul, *table, true, FCorrespSauvee.get(), *import);
    } catch (const Exception& e) {
        // Errors end in a message box here: an exception must not escape from a handler into Qt's
        // event loop.
        FMonde.Message(e.Message(), QString());
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), QString());
    }
}

void TFicheImportAsciiUtilisateurOV::ChoixSeparateur(int ATag)
{
    QChar sep(ATag);
    // For 0 the character comes from the box: ';' typed there gives the same separator as the
    // radio of that name, and an empty box gives a null one.
    if (ATag == 0)
        sep = EditAutre->text().isEmpty() ? QChar() : EditAutre->text().at(0);
    FViewSimul->ViewSourceTxt()->SetSeparateur(sep);
    SetParametresModifies(true);
    RafraichirApercu();
}

void TFicheImportAsciiUtilisateurOV::ChoixLignesIgnorees()
{
    bool ok = false;
    // Reads the text, not the index, because the list may hold an extra entry: with a stored 8,
    // index 5 means 8 and not 6.
    const int32_t n = ComboLignesIgnorees->currentText().toInt(&ok);
    if (!ok)
        return;
    FViewSimul->ViewSourceTxt()->SetNePasImporterXPremieresLignes(n);
    SetParametresModifies(true);
    RafraichirApercu();
}

void TFicheImportAsciiUtilisateurOV::Importer()
{
    // These are the pairings currently shown in the frame, including changes not saved to a
    // format.
    TCorrespondanceImport* associations = FFrameChoixChamps->GetCorrespondance();
    auto* import = dynamic_cast<TImport*>(FViewBase->GetTable());
    if (!import || !associations || !FStream)
        return;
    try {
        // The body captures by reference and leaves early with plain returns; those only leave the
        // body, and the refresh of the caller's list below still takes place.
        FMonde.AvecProgression([&](IProgression* AProgression) {
            FViewSimul->SetFichier(FStream.get(), QFileInfo(FNomFichierSource).fileName());
            import->PreparerImport(FViewSimul->OptionsFormat());
            Possede<TSourceImport> source = FViewSimul->InitSourceImport(false);
            if (!source)
                return;
            Possede<TCorrespondanceImport> correspondance;
            source->InitialiserCorrespondance(correspondance);
            if (!correspondance)
                return;
            // Each column of the file takes the field the frame pairs with its name.
            for (int32_t i = 0; i < correspondance->NbChampsSources(); ++i) {
                // Matching goes by column name, not by position, so a file with its columns in
                // another order is still paired correctly. A column without a field in the frame
                // keeps what InitialiserCorrespondance gave it.
                const QString colonne = correspondance->GetChampSource(i);
                if (TChampImportExport* champ = associations->GetAssocie(colonne))
                    correspondance->Associer(colonne, champ);
            }
            source->SetProgression(IPtr<IProgression>(AProgression));
            (void)import->LancerImport(*source, *correspondance, {});
            // Detached as soon as the run ends, before the report is shown. If the run throws,
            // this line is skipped, but the source is local and is destroyed with the body.
            source->SetProgression(IPtr<IProgression>());
            if (auto* rapport = dynamic_cast<TImportAvecRapport*>(import)) {
                // The lines with values beyond the columns, the encoding the file was read with.
                if (const auto* texte = dynamic_cast<const TSourceImportTxt*>(source.get()))
                    rapport->AjouterRemarques(texte->Remarques());
                FMonde.Message(rapport->RecupererRapportFinal(), Cle(u"EcrImportRapportDImport", "Rapport d'import"));
            }
        });
    } catch (const Exception& e) {
        FMonde.Message(e.Message(), QString());
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), QString());
    }
    // Also reached after an error, since an import stopped partway may already have changed some
    // users.
    if (FActualiser)
        FActualiser();
    if (CheckBoxFermerImport->Checked())
        Terminer(mrOk);
    else
        RafraichirApercu();
}

void TFicheImportAsciiUtilisateurOV::EnregistrerFormat()
{
    // Proposes the current format's folder with its name, without extension:
    // "/data/DefautImport.xml" becomes "/data/DefautImport".
    QString chemin = QFileInfo(FNomFichierFormatImport).dir().filePath(LabelNomFormat->text());
    if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), true))
        return;
    // "clients" becomes "clients.xml", while a name that already has a suffix is left as typed.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".xml");
    const bool meme = QFileInfo(chemin).completeBaseName().toUpper() == LabelNomFormat->text().toUpper();
    if (!meme && QFileInfo::exists(chemin) &&
        !FMonde.Confirmer(Cle(u"SupConstVoulez-vous_vraiment_remplacer_ce_fichie6", "Voulez-vous vraiment remplacer ce fichier ?")))
        return;
    // When writing fails, the method stops before the name, the remembered format and the modified
    // flag change, so the settings still count as unsaved.
    if (!FSauvegardeProps->EcrireLesParametresDImport(chemin, FViewBase.get(), FFrameChoixChamps->GetCorrespondance(),
                                                      FViewSimul.get()))
        return;
    FCorrespSauvee->Vider();
    // The frame's pairings are now the saved ones; without this reading, the next preview would
    // start from those of the previous format.
    FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FViewSimul.get(), FCorrespSauvee.get());
    FNomFichierFormatImport = chemin;
    MontrerNomFormat();
    FMonde.MemoriserFormat(chemin);
    SetParametresModifies(false);
}

void TFicheImportAsciiUtilisateurOV::ChargerFormat()
{
    QString chemin = FNomFichierFormatImport;
    if (!FMonde.ChoisirFichierFormat(chemin, FiltreFormat(), false))
        return;
    FNomFichierFormatImport = chemin;
    MontrerNomFormat();
    // Not silent this time, since the user picked the file. The views must be filled before
    // AfficherOptions copies them to the controls, and the preview comes last because it uses both
    // the settings and the pairings. The source file already open is kept.
    LireFormat(chemin, false);
    FMonde.MemoriserFormat(chemin);
    AfficherOptions();
    SetParametresModifies(false);
    RafraichirApercu();
}

void TFicheImportAsciiUtilisateurOV::DisposerClient()
{
    // A call that comes before the controls are built has nothing to place.
    if (!GroupBoxOptionsImport)
        return;
    const TDimensionsImportUtilisateurs& d = Dimensions();
    const int cw = Client()->width();
    const int ch = Client()->height();
    // Centres the buttons in their band: (40 - 26) / 2 = 7, so a client height of 600 puts them at
    // 567.
    const int yBoutons = ch - d.HauteurBoutons + (d.HauteurBoutons - d.HauteurBouton) / 2;
    GroupBoxOptionsImport->setGeometry(d.Marge, ch - d.HauteurBoutons - d.HauteurOptions, cw - 2 * d.Marge, d.HauteurOptions);
    // The grid takes the height left over: at 600 the options start at 502, which leaves 502 - 8 -
    // 150 = 344. It never goes under 60, even in a very low window.
    PanelFondVisualisation->setGeometry(d.Marge, d.HautVisualisation, cw - 2 * d.Marge,
                                        std::max(60, GroupBoxOptionsImport->y() - 8 - d.HautVisualisation));
    // Null until InitialiseSelonMode, while the constructor's resize may already lead here.
    if (FFrameChoixChamps)
        FFrameChoixChamps->setGeometry(PanelFondVisualisation->rect());
    CheckBoxFermerImport->move(d.Marge, yBoutons + 3);
    BtnFermer->move(cw - d.Marge - d.LargeurBouton, yBoutons);
    // Placed from the right edge: at a width of 860, BtnFermer is at 743 and BtnImporter at 630,
    // with 8 pixels between them.
    BtnImporter->move(cw - d.Marge - 2 * d.LargeurBouton - 8, yBoutons);
}

void TFicheImportAsciiUtilisateurOV::AvantAffichage()
{
    // AfficherModale chooses the file before showing the dialog, which may have set the flag;
    // clearing it keeps that first choice from counting as a change to the format.
    SetParametresModifies(false);
    RafraichirApercu();
}

void TFicheImportAsciiUtilisateurOV::AvantFermeture(int32_t AResultat)
{
    // mrCancel closes without asking. Backing out of the file box inside EnregistrerFormat does
    // not hold the dialog open, since nothing is returned from here.
    if (AResultat != mrCancel && FParametresModifies &&
        FMonde.Confirmer(Cle(u"EcrImportConfirmerEnregistrementFormatImport",
                             "Le format d'import a été modifié. Voulez-vous l'enregistrer ?")))
        EnregistrerFormat();
}

void TFicheImportAsciiUtilisateurOV::AfficherModale(IMondeImport& AMonde, TBaseXiUtilisateursOV* ABase,
                                                    std::function<void()> AActualiser)
{
    TFicheImportAsciiUtilisateurOV fiche(AMonde, ABase, std::move(AActualiser));
    // The views are needed to ask for the file, so they come first. On a cancel, the dialog is
    // destroyed without having been shown and the caller's list is not refreshed.
    fiche.InitialiseSelonMode();
    if (!fiche.ChoisirFichierSource())
        return;
    (void)fiche.Executer();
}

} // namespace orv
