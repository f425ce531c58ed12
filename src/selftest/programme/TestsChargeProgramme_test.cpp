// "Tests de charge" in the running program, on a copy of the reference base: the command opens
// the single load-test window with the edition's tests in their lists; a second use shows the
// same window again instead of making another; a one-shot pass runs every test well and leaves
// the base's tables as they were.

#include "selftest/programme/OutilsAutotestProgramme.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/Programme.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "selftest/charge/EnvironnementModeExclusif.h"
#include "selftest/charge/FicheTestsCharge.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/SousFamille.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

using namespace orv;

namespace {

QAction* ItemMenu(const QString& ANom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(ANom))
            return a;
    return nullptr;
}

class TestsChargeProgramme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Programme.Preparer());
        Programme.Environnement.Extensions.push_back(ExtensionOutilsAutotest());
    }
    void TearDown() override { TFicheTestsCharge::DetruireModeless(); }

    test::TProgrammeSurBaseEssai Programme{mrYes};
};

TEST_F(TestsChargeProgramme, LaCommandeOuvreLaFenetreUniqueAvecSesTests)
{
    bool montree = false;
    bool memeFenetre = false;
    int32_t nombreTests = -1;
    int32_t nombreExclusifs = -1;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        QAction* item = ItemMenu(QStringLiteral("CmdTestsCharge"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        TFicheTestsCharge* fiche = TFicheTestsCharge::Instance();
        ASSERT_NE(fiche, nullptr);
        montree = fiche->isVisible();
        nombreTests = fiche->ListeTests(TypeModeTestDeCharge::eMTDC_EnModification).Count() +
                      fiche->ListeTests(TypeModeTestDeCharge::eMTDC_EnExclusif).Count();
        nombreExclusifs = fiche->ListeTests(TypeModeTestDeCharge::eMTDC_EnExclusif).Count();
        fiche->BoutonAnnulerClick();
        item->trigger();
        memeFenetre = TFicheTestsCharge::Instance() == fiche && fiche->isVisible();
        TFicheTestsCharge::DetruireModeless();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(montree);
    EXPECT_TRUE(memeFenetre);
    EXPECT_EQ(nombreTests, 91);
    // The program switches to exclusive mode: the placement and the leaving run from that list.
    EXPECT_EQ(nombreExclusifs, 2);
    EXPECT_FALSE(Programme.Messages.contains(QStringLiteral("Cette commande n'est pas disponible sur ce système.")));
}

TEST_F(TestsChargeProgramme, UnePasseUniqueReussitChaqueTestEtRendLaBaseCommeAvant)
{
    QStringList echecs;
    // The article counts of the tables the tests fill and empty.
    const auto compter = [](TBaseXiOV& ABase) {
        return std::vector<uint32_t>{ABase.XiCivilite()->NombreArticles(), ABase.XiModaliteAdmission()->NombreArticles(),
                                     ABase.XiPays()->NombreArticles(), ABase.XiLieu()->NombreArticles(),
                                     ABase.XiPonderation()->NombreArticles(),
                                     ABase.XiTypologieCours()->NombreArticles(), ABase.XiSite()->NombreArticles(),
                                     ABase.XiRessource()->NombreArticles(), ABase.XiPartition()->NombreArticles(),
                                     ABase.XiEleve()->NombreArticles(), ABase.XiStatutProfesseur()->NombreArticles(),
                                     ABase.XiMatiere()->NombreArticles(), ABase.XiRelationMatieres()->NombreArticles(),
                                     ABase.XiRegroupementCours()->NombreArticles(), ABase.XiCursus()->NombreArticles(),
                                     ABase.XiModule()->NombreArticles(), ABase.XiCalendrier()->NombreArticles(),
                                     ABase.XiFamille()->NombreArticles(), ABase.XiSousFamille()->NombreArticles(),
                                     ABase.XiProgramme()->NombreArticles(),
                                     ABase.XiProgrammeContenu()->NombreArticles(),
                                     ABase.XiCours()->NombreArticles(), ABase.XiDocumentJoint()->NombreArticles(),
                                     ABase.XiJourFerie()->NombreArticles()};
    };
    std::vector<uint32_t> avant, apres;
    int32_t passes = 0;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        avant = compter(ABase);
        QAction* item = ItemMenu(QStringLiteral("CmdTestsCharge"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        TFicheTestsCharge* fiche = TFicheTestsCharge::Instance();
        ASSERT_NE(fiche, nullptr);
        fiche->ComboBoxPeriodicite->ChangeIndex(0);
        fiche->ComboBoxNbreEntitesACreerParDefaut->ChangeIndex(1);
        ASSERT_EQ(fiche->GetNbreEntitesACreerParDefaut(), 5);
        // The connected user of the reference base administers no booking profile: the request
        // service rightly refuses him deciding and deleting requests, so those tests stay off.
        for (const char* nom : {"TTestDeChargeCreationDemandeReservation", "TTestDeChargeModificationDemandeReservationCrees",
                                "TTestDeChargeSuppressionDemandeReservationCrees"}) {
            const IPtr<ITestDeCharge> demande = fiche->GetTest(QString::fromLatin1(nom));
            ASSERT_TRUE(demande) << nom;
            demande->SetOn(false);
        }
        // The exclusive-mode and placement tests, made off, run too: the created courses are placed.
        for (const char* nom : {"TTestDeChargePassageModeExclusif", "TTestDeChargeLancerCalculSimpleExclusifOV",
                                "TTestDeChargeQuitterModeExclusif"}) {
            const IPtr<ITestDeCharge> exclusif = fiche->GetTest(QString::fromLatin1(nom));
            ASSERT_TRUE(exclusif) << nom;
            EXPECT_EQ(exclusif->GetCptr(), TypeCptrTestDeCharge::eCTDC_Off) << nom;
            exclusif->SetOn(true);
        }
        fiche->BoutonValiderClick();
        EXPECT_FALSE(fiche->RunEnCours());
        for (const TypeModeTestDeCharge mode : {TypeModeTestDeCharge::eMTDC_EnModification, TypeModeTestDeCharge::eMTDC_EnExclusif}) {
            const TListeITestDeCharge& tests = fiche->ListeTests(mode);
            for (int32_t i = 0; i < tests.Count(); ++i) {
                ITestDeCharge* t = tests.Test(i);
                if (!t->GetOn())
                    continue;
                ++passes;
                // The teacher-status thresholds test keeps no verdict: it stays ready.
                const bool seuils = t->GetDescriptif() == QStringLiteral("Modification ");
                if (t->GetCptr() != (seuils ? TypeCptrTestDeCharge::eCTDC_Pret : TypeCptrTestDeCharge::eCTDC_Ok))
                    echecs << t->GetDescriptif() + QStringLiteral(" : ") + t->GetCptrDetails().join(QLatin1Char('|'));
            }
        }
        // The pass leaves the program out of exclusive mode.
        EXPECT_FALSE(EnvironnementModeExclusifApplication().Info(TypeInfoModeExclusif::IME_ExclusifOn));
        apres = compter(ABase);
        TFicheTestsCharge::DetruireModeless();
    });
    EXPECT_EQ(code, 0);
    EXPECT_GT(passes, 0);
    EXPECT_TRUE(echecs.isEmpty()) << echecs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(apres, avant);
}

} // namespace
