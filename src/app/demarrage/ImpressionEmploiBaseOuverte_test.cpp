// The timetable print dialog in the program with the program's print catalogue, on a copy of the
// school-size base: "Imprimer" on the teachers' timetable display opens it, and its PDF target
// with one document per resource writes one file per teacher into the folder the user chooses,
// each read back with pdftotext.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/emplois/FicheImpressionEmploi.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

void InstallerCatalogueEmplois(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.Extensions.push_back({{IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, [] {
        return IPtr<IInterface>(CreerPartage<TDefinitionImpressionClientOV>().get());
    }});
}

void AfficherAdresseEmplois(const QString& AAdresse)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    ASSERT_TRUE(moteur);
    (void)moteur->PermuterSurAdresse(AAdresse, false);
    QCoreApplication::sendPostedEvents();
}

// The folder chosen in the folder dialog as the user does: the folder opened, no name typed.
void ChoisirDossierEmplois(QWidget& ABoite, const QString& ADossier)
{
    auto* dialogue = qobject_cast<QFileDialog*>(&ABoite);
    ASSERT_NE(dialogue, nullptr) << "no folder dialog";
    dialogue->setDirectory(ADossier);
    if (auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        nom->clear();
    static_cast<QDialog*>(dialogue)->accept();
}

} // namespace

TEST(ImpressionEmploiBaseOuverte, ImprimerLesEnseignantsEnPdfEcritUnFichierParEnseignant)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogueEmplois(programme);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString sortie = QDir(dossier.path()).filePath(QStringLiteral("emplois"));
    ASSERT_TRUE(QDir().mkpath(sortie));
    bool vue = false, fermee = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        AfficherAdresseEmplois(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(120000);
        QPointer<TFicheImpressionEmploi> fiche;
        pilote.Puis([&](QWidget& ABoite) {
            fiche = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
            vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            fiche->FrameCible()->RBCiblePDF->SetChecked(true);
            fiche->FrameCible()->CBUnDocParRessource->SetChecked(true);
            QTimer::singleShot(0, fiche, [fiche] { fiche->ButtonImprimer->ButtonClick(); });
        });
        pilote.Puis([&](QWidget& ABoite) { ChoisirDossierEmplois(ABoite, sortie); });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        fermee = fiche.isNull() || !fiche->isVisible();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(vue) << "\"Imprimer\" opens the timetable print dialog";
    EXPECT_TRUE(fermee) << "a printout that went through closes the dialog";
    const QStringList fichiers = QDir(sortie).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    EXPECT_GE(fichiers.size(), 2) << programme.Messages.join(u'|').toStdString();
    for (const QString& nom : fichiers)
        EXPECT_FALSE(test::TexteDuPdf(QDir(sortie).filePath(nom)).trimmed().isEmpty()) << nom.toStdString();
}
