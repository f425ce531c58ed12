// The iCalendar export dialogs in the program, on a copy of the reference base with the program's
// print catalogue: the export command of the teachers' tab opens the manual export, whose
// "Générer" writes one calendar per teacher into the folder the user chooses, each read back by
// libical without error.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/ressources/RessourceRegles.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/ical/ValidationIcalEssai.h"
#include "printing/ical/dialogues/FicheExportICAL.h"
#include "printing/listes/DefinitionImpressionClientOV.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The program's catalogue, made at each start-up as main makes it.
void InstallerCatalogue(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.Extensions.push_back({{IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, [] {
        return IPtr<IInterface>(CreerPartage<TDefinitionImpressionClientOV>().get());
    }});
}

void Afficher(const QString& AAdresse)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    ASSERT_TRUE(moteur);
    (void)moteur->PermuterSurAdresse(AAdresse, false);
    QCoreApplication::sendPostedEvents();
}

// The folder chosen in the folder dialog as the user does: its parent opened, its name typed.
void ChoisirDossier(QWidget& ABoite, const QString& ADossier)
{
    auto* dialogue = qobject_cast<QFileDialog*>(&ABoite);
    ASSERT_NE(dialogue, nullptr) << "no folder dialog";
    const QFileInfo choisi(ADossier);
    dialogue->setDirectory(choisi.absolutePath());
    auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nom, nullptr);
    nom->setText(choisi.fileName());
    dialogue->accept();
}

} // namespace

TEST(ExportICALBaseOuverte, LaCommandeDesEnseignantsEcritUnCalendrierParEnseignant)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogue(programme);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString sortie = QDir(dossier.path()).filePath(QStringLiteral("calendriers"));
    ASSERT_TRUE(QDir().mkpath(sortie));
    bool vue = false, fermee = false;
    uint32_t enseignants = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        std::vector<uint32_t> numeros;
        ListerRessourcesDeGenre(TypeGenreRessource::Professeur, numeros);
        enseignants = uint32_t(numeros.size());
        Afficher(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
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
            QTimer::singleShot(0, fiche, [fiche] { fiche->BtnGenerer->ButtonClick(); });
        });
        pilote.Puis([&](QWidget& ABoite) { ChoisirDossier(ABoite, sortie); });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdExportICALClick);
        fermee = fiche.isNull() || !fiche->isVisible();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(vue);
    EXPECT_TRUE(fermee) << "a generation that went through closes the dialog";
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
    const QStringList fichiers = QDir(sortie).entryList({QStringLiteral("*.ics")}, QDir::Files);
    ASSERT_GT(enseignants, 0u);
    EXPECT_EQ(uint32_t(fichiers.size()), enseignants);
    for (const QString& nom : fichiers) {
        QFile f(QDir(sortie).filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(test::ErreursIcal(f.readAll()), QStringList()) << nom.toStdString();
    }
}
