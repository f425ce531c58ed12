// The automatic mode of the import dialog: the settings of the scheduled import of the active
// kind's slot, shown in the automatic panel, stored through the automatic world with the format,
// and the slot's scheduled import run at once.

#include "exchange/dialogues/import/FicheNewImport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Stream.h"
#include "exchange/auto/ImportsTexteAutomatiques.h"
#include "exchange/dialogues/automatique/Messages.h"
#include "exchange/dialogues/automatique/PanneauEchangeAutomatique.h"
#include "exchange/dialogues/import/MondeImport.h"
#include "exchange/dialogues/import/MondeImportAutomatique.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

// ADefaut is decoded as UTF-8, so an accented fallback such as "Répertoire inexistant" stays
// intact.
QString CleAuto(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut));
}

// Compares the text of the two paths once made absolute and cleaned, ignoring case: "D/./a.xml"
// and "D/A.XML" match. The files need not exist and links are not followed.
bool MemeFichier(const QString& A, const QString& B)
{
    return QDir::cleanPath(QFileInfo(A).absoluteFilePath()).compare(QDir::cleanPath(QFileInfo(B).absoluteFilePath()),
                                                                    Qt::CaseInsensitive) == 0;
}

} // namespace

// Read from the view at each call, so the slot changes as soon as SetTableActive does, while
// FParametres still holds the previous slot's settings until PreparerSlot runs.
TypeImportAsciiAutomatique TFicheNewImport::SlotCourant() const
{
    return FViewBase->GetTypeImportAutoTableCourante();
}

void TFicheNewImport::CreerPanneauAutomatique()
{
    // Released from its Possede: PanelAuto is a plain pointer that the code here never deletes.
    PanelAuto = FairePossede<TPanneauEchangeAutomatique>(false, Client()).release();
    PanelAuto->OnParametres = [this] { ParamsAutomatiqueClick(); };
    PanelAuto->OnParcourir = [this] { ParcourirCheminClick(); };
    PanelAuto->OnTester = [this] { (void)ButtonTesterClick(); };
    BtnImporter->SetCaption(CleAuto(u"SupConstValider", "Valider"));
    // Replaces the button's handler, so in this mode a click validates the settings and does not
    // start an import.
    BtnImporter->OnClick = [this] { (void)BtnValiderClick(); };
    BtnFermer->SetCaption(CleAuto(u"SupConstAnnuler", "Annuler"));
    BtnFermer->OnClick = [this] { FermerFenetre(); };
    CheckBoxFermerImport->hide();
}

// The slot of the active kind: its settings and the format file it reads (the one named, or
// the default one beside the file to import; in the base's folder while no file is set).
void TFicheNewImport::PreparerSlot()
{
    *FParametres = FAuto->ParametresImportAuto(SlotCourant());
    // Needs FParametres filled just above. With no format named and "D/cours.txt" as the file,
    // this gives "D/DefautImportAuto.xml".
    FNomFichierFormatImport = CheminFormatImportAutomatique(*FParametres);
    if (FParametres->NomFormat.isEmpty() && FParametres->Repertoire.isEmpty() && !FMonde.DossierBase().isEmpty())
        FNomFichierFormatImport = QDir(FMonde.DossierBase()).filePath(QString::fromLatin1(KNomFormatImportAuto));
    FNomFichierSource = FParametres->Repertoire;
    MontrerNomFormat();
}

// The active kind's slot and its format read silently; without a format every field is chosen.
void TFicheNewImport::LireFormatAutomatique()
{
    // Comes first because it sets FNomFichierFormatImport, which the existence test below reads.
    PreparerSlot();
    // Emptied even when no format file follows, otherwise the pairing of the previous kind would
    // remain.
    FCorrespSauvee->Vider();
    TViewImportExportTable* table = FViewBase->ViewTable();
    if (QFileInfo::exists(FNomFichierFormatImport))
        FSauvegardeProps->LireLesParametresDImport(FNomFichierFormatImport, FViewBase.get(), true, FCorrespSauvee.get(),
                                                   FViewSimul.get());
    else if (table)
        table->SetChoixTous(true);
}

void TFicheNewImport::ChoisirTableAutomatique(int32_t APosition)
{
    // Must precede SetTableActive: saving the format also stores the settings under SlotCourant(),
    // which would by then be the new kind's slot. The result is ignored, so a declined or failed
    // save does not hold back the change of kind, and the pending changes are dropped below.
    if (FParametresModifies && FMonde.Confirmer(LoadResString(EchangeAutomatique_RS_EnregistrerFormatImport)))
        (void)EnregistrerFormat();
    // A negative position keeps the active kind, whose slot and format are simply read again.
    if (APosition >= 0)
        FViewBase->SetTableActive(APosition);
    CBChoixDonnees->InitIndex(FViewBase->PositionCourante());
    LireFormatAutomatique();
    AfficherOptions();
    AfficherOptionsTableCourante();
    AfficherParametresAutomatiques();
    SetParametresModifies(false);
    RafraichirApercu(true);
}

// Also opens the slot's file, so a file that has gone is told from here.
void TFicheNewImport::AfficherParametresAutomatiques()
{
    const TParametresImportAutoASCII& p = *FParametres;
    PanelAuto->Afficher(p.Actif, p.Repertoire, p.Frequence);
    FNomFichierSource = p.Repertoire;
    OuvrirFichierSource();
}

void TFicheNewImport::ParamsAutomatiqueClick()
{
    PanelAuto->ActiverParametres();
    SetParametresModifies(true);
}

void TFicheNewImport::OuvrirFichierSource()
{
    if (FNomFichierSource.isEmpty()) {
        PanelAuto->ButtonTester->setEnabled(false);
        return;
    }
    try {
        // The new file is opened before the previous stream is let go; if opening throws, the
        // catch drops that previous stream, so no preview is read from a file other than the one
        // named.
        FStream = FairePossede<TFileStream>(FNomFichierSource, uint16_t(fmOpenRead));
        PanelAuto->ButtonTester->setEnabled(true);
    } catch (const Exception&) {
        FStream.reset();
        FMonde.Message(LoadResString(EchangeAutomatique_RS_FichierNonTrouve),
                       LoadResString(EchangeAutomatique_RS_FichierIntrouvable));
    }
    // The flag is handed its own value: it does not change, and the call serves only the setter's
    // other effects.
    SetParametresModifies(FParametresModifies);
}

void TFicheNewImport::ParcourirCheminClick()
{
    const QFileInfo courant(FNomFichierSource);
    const QString dossier = FNomFichierSource.isEmpty() ? FMonde.DossierBase() : courant.absolutePath();
    QString chemin = FNomFichierSource.isEmpty() ? QString() : courant.fileName();
    const QString extension = FViewSimul->GetExtensionSource();
    // chemin goes in as the proposed name and comes back as the chosen one; on cancel nothing has
    // been modified yet.
    if (!FAuto->ChoisirFichierImportAuto(chemin, FViewSimul->GetFiltreSource(), extension, dossier,
                                         CleAuto(u"EcrImportImporter", "Importer")))
        return;
    // The extension is added, never substituted: "cours" becomes "cours.txt", "COURS.TXT" is kept,
    // "cours.csv" would become "cours.csv.txt". suffix() has no dot, so the extension compared
    // must have none either.
    if (!extension.isEmpty() && QFileInfo(chemin).suffix().compare(extension, Qt::CaseInsensitive) != 0)
        chemin += u'.' + extension;
    // The panel, the settings, the source name and the view's table each hold the path and are
    // updated together, before the file is opened and previewed.
    PanelAuto->SetChemin(chemin);
    FParametres->Repertoire = chemin;
    FNomFichierSource = chemin;
    if (TViewImportExportTable* table = FViewBase->ViewTable())
        table->SetNomFichier(chemin);
    OuvrirFichierSource();
    RafraichirApercu(true);
    // Without this mark "Valider" would close without storing the new path.
    SetParametresModifies(true);
}

bool TFicheNewImport::VerifierFichier(const QString& AChemin)
{
    // isFile() also turns down a folder that exists.
    if (!AChemin.isEmpty() && QFileInfo(AChemin).isFile())
        return true;
    if (!PanelAuto->Actif() && !FTestModeAutomatique)
        return false;
    FMonde.Message(AChemin.isEmpty() ? LoadResString(EchangeAutomatique_RS_AucunFichier)
                                     : LoadResString(EchangeAutomatique_RS_FichierNonTrouve),
                   CleAuto(u"EcrExportationAutoLumerelTitreRepInexistant", "Répertoire inexistant"));
    return false;
}

bool TFicheNewImport::EnregistrerParametresAutomatiques()
{
    // Cleared first, so that a missing file is not taken for an earlier refusal by
    // BtnValiderClick.
    FRefusService = false;
    const QString chemin = PanelAuto->Chemin();
    if (!VerifierFichier(chemin))
        return false;
    // Works on a copy: after a refusal FParametres still holds what was last read or stored.
    TParametresImportAutoASCII p = *FParametres;
    p.Repertoire = chemin;
    p.Actif = PanelAuto->Actif();
    p.Frequence = PanelAuto->Frequence();
    // The format the dialog shows is the one the runs read: named unless it is the default one
    // beside the file, which then follows the file.
    if (QFileInfo::exists(FNomFichierFormatImport)) {
        // The name is cleared to obtain the default path for the new file. With "D/cours.txt", a
        // format at "D/DefautImportAuto.xml" is stored as an empty name, "D/enseignants.xml" by
        // its full path.
        TParametresImportAutoASCII defaut = p;
        defaut.NomFormat.clear();
        p.NomFormat = MemeFichier(FNomFichierFormatImport, CheminFormatImportAutomatique(defaut)) ? QString()
                                                                                                 : FNomFichierFormatImport;
    }
    if (const TStatut s = FAuto->EnregistrerParametresImportAuto(SlotCourant(), p); !s) {
        FRefusService = true;
        FMonde.Message(MessageOuSansRaison(s), LoadResString(EchangeAutomatique_RS_NonEnregistre));
        return false;
    }
    *FParametres = p;
    return true;
}

bool TFicheNewImport::BtnValiderClick()
{
    // FRefusService is tested after EnregistrerFormat, which may set it. A missing file keeps the
    // dialog open only with the automation on, a refusal in both cases; with nothing modified, the
    // dialog closes without storing.
    if (FParametresModifies && !EnregistrerFormat() && (PanelAuto->Actif() || FRefusService))
        return false;
    // Closed as it is: what was not stored was said, or the automation is off.
    FParametresModifies = false;
    Terminer(mrOk);
    return true;
}

bool TFicheNewImport::ButtonTesterClick()
{
    // Lowers the flag on every way out, early returns and exceptions included; left raised, it
    // would make a later "Valider" report a missing file with the automation off.
    struct TFinTest
    {
        bool& Drapeau;
        ~TFinTest() { Drapeau = false; }
    } fin{FTestModeAutomatique};
    FTestModeAutomatique = true;
    if (FParametresModifies) {
        // Storing the settings checks the file itself; the other branch has nothing to store, so
        // it makes that check directly.
        if (!EnregistrerFormat())
            return false;
    } else if (!VerifierFichier(PanelAuto->Chemin())) {
        return false;
    }
    // The run renames the file it imports: the dialog lets it go first.
    FStream.reset();
    const bool importe = FAuto->ImporterMaintenant(SlotCourant());
    // The stream is not reopened after the run, so Stream() stays null until a file is opened
    // again.
    RafraichirApercu(true);
    SetParametresModifies(FParametresModifies);
    return importe;
}

} // namespace orv
