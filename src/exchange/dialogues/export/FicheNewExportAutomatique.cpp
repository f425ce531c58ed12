// The automatic mode of the export dialog: the settings of the scheduled export of the active
// kind's slot, shown in the automatic panel, stored through the automatic world with the format,
// and the slot's scheduled export run at once.

#include "exchange/dialogues/export/FicheNewExport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/auto/ExportsTexteAutomatiques.h"
#include "exchange/dialogues/automatique/Messages.h"
#include "exchange/dialogues/automatique/PanneauEchangeAutomatique.h"
#include "exchange/dialogues/export/MondeExport.h"
#include "exchange/dialogues/export/MondeExportAutomatique.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

QString CleAuto(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf8(ADefaut));
}

bool MemeFichier(const QString& A, const QString& B)
{
    return QDir::cleanPath(QFileInfo(A).absoluteFilePath()).compare(QDir::cleanPath(QFileInfo(B).absoluteFilePath()),
                                                                    Qt::CaseInsensitive) == 0;
}

// The extension of the file a scheduled export writes in that format.
QString ExtensionAutomatique(TypeCibleExport AType)
{
    switch (AType) {
    case TypeCibleExport::tceDBASE:
        return QStringLiteral(".dbf");
    case TypeCibleExport::tceXML:
        return QStringLiteral(".xml");
    default:
        return QStringLiteral(".txt");
    }
}

} // namespace

TypeExportAsciiAutomatique TFicheNewExport::SlotCourant() const
{
    return FViewBase->GetTypeExportAutoTableCourante();
}

void TFicheNewExport::CreerPanneauAutomatique()
{
    PanelAuto = FairePossede<TPanneauEchangeAutomatique>(true, Client()).release();
    PanelAuto->OnParametres = [this] { ParamsAutomatiqueClick(); };
    PanelAuto->OnParcourir = [this] { ParcourirCheminClick(); };
    PanelAuto->OnNomFichier = [this] { EditNomFichierExportChange(); };
    PanelAuto->OnTester = [this] { (void)ButtonTesterClick(); };
    BtnExporter->SetCaption(CleAuto(u"SupConstValider", "Valider"));
    BtnExporter->OnClick = [this] { (void)BtnValiderClick(); };
    CheckBoxFermerExport->hide();
}

void TFicheNewExport::OuvrirModeAutomatique()
{
    (void)FViewBase->SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique::teaCours);
    CBTypeDonnees->InitIndex(FViewBase->PositionCourante());
    FViewBase->SetNombreDeLignes(false);
    PreparerSlot();
    (void)LireFormat(true);
}

// The slot of the active kind: its settings, the kind exporting as a scheduled run does, and the
// format file it reads (the one named, or the default one in its folder; in the base's folder
// while no folder is set).
void TFicheNewExport::PreparerSlot()
{
    *FParametres = FAuto->ParametresExportAuto(SlotCourant());
    if (auto* exp = dynamic_cast<TExportOV*>(FViewBase->GetTable()))
        exp->SetSurExportAutomatique(true);
    FNomFichierFormatExport = CheminFormatExportAutomatique(*FParametres);
    if (FParametres->NomFormat.isEmpty() && FParametres->Repertoire.isEmpty() && !FMonde.DossierBase().isEmpty())
        FNomFichierFormatExport = QDir(FMonde.DossierBase()).filePath(QString::fromLatin1(KNomFormatExportAuto));
    MontrerNomFormat();
}

void TFicheNewExport::ChoisirTableAutomatique(int32_t APosition)
{
    if (FParametresModifies && FMonde.Confirmer(LoadResString(EchangeAutomatique_RS_EnregistrerFormatExport)))
        (void)EnregistrerFormat();
    if (const TStatut s = FViewBase->ActiverTable(APosition); !s) {
        FMonde.Informer(s.Message());
        CBTypeDonnees->InitIndex(FViewBase->PositionCourante());
        return;
    }
    CBTypeDonnees->InitIndex(FViewBase->PositionCourante());
    FViewBase->SetNombreDeLignes(CBToutVisualiser->Checked());
    PreparerSlot();
    const bool vide = LireFormat(true);
    AfficherOptions();
    AfficherOptionsTableCourante();
    AfficherParametresAutomatiques();
    SetParametresModifies(vide);
}

void TFicheNewExport::AfficherParametresAutomatiques()
{
    TParametresExportAutoASCII& p = *FParametres;
    p.NomFichier = NomFichierExportAutomatique(p.NomFichier);
    PanelAuto->Afficher(p.Actif, p.Repertoire, p.Frequence);
    PanelAuto->AfficherNomFichier(p.NomFichier);
    PanelAuto->ButtonTester->setEnabled(!p.NomFichier.isEmpty());
}

void TFicheNewExport::ParamsAutomatiqueClick()
{
    PanelAuto->ActiverParametres();
    SetParametresModifies(true);
}

void TFicheNewExport::EditNomFichierExportChange()
{
    FParametres->NomFichier = PanelAuto->NomFichier();
    PanelAuto->ButtonTester->setEnabled(!FParametres->NomFichier.isEmpty());
    SetParametresModifies(true);
}

void TFicheNewExport::ParcourirCheminClick()
{
    QString dossier = PanelAuto->Chemin();
    if (!FAuto->ChoisirRepertoireExport(dossier, CleAuto(u"EcrExportationAutoLumerelChoisirRep", "Choisir le répertoire"),
                                        CleAuto(u"SupConstValider", "Valider")))
        return;
    if (!dossier.endsWith(u'/') && !dossier.endsWith(u'\\'))
        dossier += u'/';
    PanelAuto->SetChemin(dossier);
    SetParametresModifies(true);
}

bool TFicheNewExport::VerifierRepertoire(const QString& AChemin)
{
    if (!AChemin.isEmpty() && QFileInfo(AChemin).isDir())
        return true;
    if (!PanelAuto->Actif() && !FTestModeAutomatique)
        return false;
    QString texte = CleAuto(u"EcrExportationAutoLumerelRepInexistant", "Le répertoire %s n'existe pas.");
    texte.replace(QStringLiteral("%s"), QDir::toNativeSeparators(AChemin));
    FMonde.Message(texte, CleAuto(u"EcrExportationAutoLumerelTitreRepInexistant", "Répertoire inexistant"));
    return false;
}

bool TFicheNewExport::EnregistrerParametresAutomatiques()
{
    FRefusService = false;
    const QString chemin = PanelAuto->Chemin();
    if (!VerifierRepertoire(chemin))
        return false;
    TParametresExportAutoASCII p = *FParametres;
    p.Repertoire = chemin;
    p.NomFichier = PanelAuto->NomFichier();
    p.Extension = ExtensionAutomatique(FViewCible->TypeCible());
    p.Actif = PanelAuto->Actif();
    p.Frequence = PanelAuto->Frequence();
    // The format the dialog shows is the one the runs read: named unless it is the folder's
    // default one, which then follows the folder.
    if (QFileInfo::exists(FNomFichierFormatExport)) {
        TParametresExportAutoASCII defaut = p;
        defaut.NomFormat.clear();
        p.NomFormat = MemeFichier(FNomFichierFormatExport, CheminFormatExportAutomatique(defaut)) ? QString()
                                                                                                 : FNomFichierFormatExport;
    }
    if (const TStatut s = FAuto->EnregistrerParametresExportAuto(SlotCourant(), p); !s) {
        FRefusService = true;
        FMonde.Message(MessageOuSansRaison(s), LoadResString(EchangeAutomatique_RS_NonEnregistre));
        return false;
    }
    *FParametres = p;
    return true;
}

bool TFicheNewExport::BtnValiderClick()
{
    if (FParametresModifies && !EnregistrerFormat() && (PanelAuto->Actif() || FRefusService))
        return false;
    // Closed as it is: what was not stored was said, or the automation is off.
    FParametresModifies = false;
    Terminer(mrOk);
    return true;
}

bool TFicheNewExport::ButtonTesterClick()
{
    struct TFinTest
    {
        bool& Drapeau;
        ~TFinTest() { Drapeau = false; }
    } fin{FTestModeAutomatique};
    FTestModeAutomatique = true;
    if (FParametresModifies) {
        if (!EnregistrerFormat())
            return false;
    } else if (!VerifierRepertoire(PanelAuto->Chemin())) {
        // The stored folder is gone: said now rather than only in the journal.
        return false;
    }
    return FAuto->ExporterMaintenant(SlotCourant());
}

} // namespace orv
