// The iCalendar export dialogs in the program with the program's print catalogue: on a copy of
// the school-size base, the export command of the teachers' tab opens the manual export, whose
// "Générer" writes one calendar per teacher into the folder the user chooses, each read back by
// libical without error; on a copy of the reference base, the teachers' automatic export set "A
// chaque enregistrement" in its dialog writes their calendars when the base is saved.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "business/ressources/RessourceRegles.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "data/base/NetBaseTrans.h"
#include "screens/impression/ical/FicheExportAutomatiqueICAL.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/ical/ValidationIcalEssai.h"
#include "screens/impression/ical/FicheExportICAL.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "controls/testing/ClicsEssai.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The program's catalogue, made at each start-up as main makes it.
void InstallerCatalogue(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.CreerCatalogue = [] {
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>().get());
    };
}

void Afficher(const QString& AAdresse)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    ASSERT_TRUE(moteur);
    (void)moteur->PermuterSurAdresse(AAdresse, false);
    QCoreApplication::sendPostedEvents();
}

// The folder chosen in the folder dialog as the user does: the folder opened, no name typed.
void ChoisirDossier(QWidget& ABoite, const QString& ADossier, QString& AVu)
{
    auto* dialogue = qobject_cast<QFileDialog*>(&ABoite);
    ASSERT_NE(dialogue, nullptr) << "no folder dialog";
    dialogue->setDirectory(ADossier);
    if (auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        nom->clear();
    // Through QDialog, where it is public: the file dialog's own checks run.
    static_cast<QDialog*>(dialogue)->accept();
    AVu = dialogue->selectedFiles().value(0);
}

} // namespace

TEST(ExportICALBaseOuverte, LaCommandeDesEnseignantsEcritUnCalendrierParEnseignant)
{
    // The school-size base: the teachers of the reference base's copy have no row of their own in
    // the teachers' list, so that its export has nobody to write.
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogue(programme);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString sortie = QDir(dossier.path()).filePath(QStringLiteral("calendriers"));
    ASSERT_TRUE(QDir().mkpath(sortie));
    bool vue = false, fermee = false;
    QString choisi;
    uint32_t enseignants = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        std::vector<uint32_t> numeros;
        ListerRessourcesDeGenre(ABase, TypeGenreRessource::Professeur, numeros);
        enseignants = uint32_t(numeros.size());
        Afficher(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        QPointer<TFicheExportICAL> fiche;
        pilote.Puis([&](QWidget& ABoite) {
            fiche = dynamic_cast<TFicheExportICAL*>(&ABoite);
            vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            // Out of the pilot's own turn: the folder dialog it opens is the pilot's next box.
            QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->BtnGenerer); });
        });
        pilote.Puis([&](QWidget& ABoite) { ChoisirDossier(ABoite, sortie, choisi); });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdExportICALClick);
        fermee = fiche.isNull() || !fiche->isVisible();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(vue);
    EXPECT_TRUE(fermee) << "a generation that went through closes the dialog";
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(QDir(choisi).canonicalPath(), QDir(sortie).canonicalPath());
    const QStringList fichiers = QDir(sortie).entryList({QStringLiteral("*.ics")}, QDir::Files);
    ASSERT_GT(enseignants, 0u);
    EXPECT_EQ(uint32_t(fichiers.size()), enseignants);
    for (const QString& nom : fichiers) {
        QFile f(QDir(sortie).filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(test::ErreursIcal(f.readAll()), QStringList()) << nom.toStdString();
    }
}

TEST(ExportICALBaseOuverte, LExportAutomatiqueAChaqueEnregistrementEcritALaSauvegarde)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogue(programme);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString sortie = QDir(dossier.path()).filePath(QStringLiteral("auto"));
    ASSERT_TRUE(QDir().mkpath(sortie));
    bool vue = false, valide = false, enregistree = false, actif = false;
    QString choisi;
    TypeFrequenceImportExport frequence = TypeFrequenceImportExport::FE_Fermeture;
    uint32_t enseignants = 0;
    QStringList avantSauvegarde;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        std::vector<uint32_t> numeros;
        ListerRessourcesDeGenre(ABase, TypeGenreRessource::Professeur, numeros);
        enseignants = uint32_t(numeros.size());
        Afficher(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        test::TPiloteBoites pilote;
        QPointer<TFicheExportAutomatiqueICAL> fiche;
        pilote.Puis([&](QWidget& ABoite) {
            fiche = dynamic_cast<TFicheExportAutomatiqueICAL*>(&ABoite);
            vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            test::CocherCase(*fiche->CBActiver, true);
            test::CocherCase(*fiche->RBEnregistrement, true);
            // Out of the pilot's own turn: the folder dialog it opens is the pilot's next box.
            QTimer::singleShot(0, fiche, [&fiche] { test::CliquerBouton(*fiche->BtnParcourir); });
        });
        pilote.Puis([&](QWidget& ABoite) { ChoisirDossier(ABoite, sortie, choisi); });
        // The dialog back on top once the folder is chosen.
        pilote.Puis([&](QWidget& ABoite) {
            if (!fiche || &ABoite != fiche.data()) {
                ADD_FAILURE() << "the automatic export dialog did not come back";
                ABoite.close();
                return;
            }
            EXPECT_EQ(fiche->EditChemin->text(), sortie + QLatin1Char('/'));
            test::CliquerBouton(*fiche->BtnValider);
            valide = !fiche->isVisible();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdExportAutomatiqueICALClick);
        const TParametresExportAutoICAL p = ABase.ParametresTaches()->GetExportAutoICAL(0);
        actif = p.Actif;
        frequence = p.Frequence;
        avantSauvegarde = QDir(sortie).entryList({QStringLiteral("*.ics")}, QDir::Files);
        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(vue);
    EXPECT_TRUE(valide);
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(actif);
    EXPECT_EQ(frequence, TypeFrequenceImportExport::FE_Enregistrement);
    EXPECT_TRUE(avantSauvegarde.isEmpty()) << "nothing written before the save";
    EXPECT_TRUE(enregistree);
    const QStringList fichiers = QDir(sortie).entryList({QStringLiteral("*.ics")}, QDir::Files);
    ASSERT_GT(enseignants, 0u);
    EXPECT_EQ(uint32_t(fichiers.size()), enseignants);
    for (const QString& nom : fichiers) {
        QFile f(QDir(sortie).filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(test::ErreursIcal(f.readAll()), QStringList()) << nom.toStdString();
    }
}
