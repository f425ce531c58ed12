// A course's export to Lumerel week by week on a base the program opened.
// - On a copy of the base of school size, in the course list the main window shows: a placed
//   course with its teacher and students is made exportable through the program's status
//   operation, the status column shown through the list's own column settings (its key button),
//   and a long click on the course's status icon shows the box with the detail frame whole, one
//   row a week of the course; the release takes the box away and the base keeps its courses.
// - The hook the frame's simulation runs around its rows: the course sheet's courses noted
//   before, loaded back after, the course list's selection left as the user made it.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/DetailExportListeCoursEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/SallesLibresProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/listecours/CadreDetailExportProgramme.h"
#include "business/testing/BaseEcoleEssai.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace orv;

namespace {

// The course list of the main window at 1280 x 1024, on the courses tab as a click shows it.
TFicheListeCours2* AfficherListeCours(test::TProgrammeSurBaseEssai& AProgramme)
{
    TEcranPrincipalRiredivod* principal = AProgramme.Application ? AProgramme.Application->EcranPrincipal() : nullptr;
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!principal || !moteur)
        return nullptr;
    principal->resize(1280, 1024);
    principal->show();
    (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.COURS.LISTE"), true);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    TSXCompositionAffichage* composition = moteur->GetCompositionAffichage();
    return composition ? dynamic_cast<TFicheListeCours2*>(composition->ListePrimaire()) : nullptr;
}

} // namespace

TEST(DetailExportLumerelBaseOuverte, UnClicLongSurLIconeDuStatutMontreLesSemainesDuCours)
{
    const QString source = test::CheminBaseEcole();
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    ASSERT_TRUE(QFile::exists(source)) << source.toStdString();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));

    uint32_t cours = 0;
    TypeStatusExportationLumerel statut{};
    bool colonne = false;
    test::TClicLongStatutExport clic;
    std::vector<uint32_t> semaines;
    std::vector<uint32_t> coursAvant, coursApres;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TFicheListeCours2* liste = AfficherListeCours(programme);
        ASSERT_NE(liste, nullptr);
        ASSERT_NE(liste->TableAffichage(), nullptr);
        TAffichageListeCours& table = *liste->TableAffichage();
        cours = test::CoursExportableDeTete(ABase, table);
        ASSERT_NE(cours, 0u) << "no placed course with teacher and students at the head of the list";
        semaines = ABase.XiCours()->Get(cours).DomaineCours.EnTableau();

        // The user selects the course and gives it the status "exported to OZM".
        test::CliquerLigne(*liste->Liste(), table.RangDuNumero(cours));
        test::RendreExportableOZM(programme.Operations()->Contexte(), cours);
        statut = ABase.XiCours()->Get(cours).StatusExportationLumerel;
        colonne = test::AfficherColonneStatutExport(*liste);
        ASSERT_TRUE(colonne) << "the column settings did not show the export status column";

        coursAvant = ABase.XiCours()->NumerosArticles();
        clic = test::ClicLongSurStatutExport(*liste, cours);
        coursApres = ABase.XiCours()->NumerosArticles();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(statut, TypeStatusExportationLumerel::SLM_ExporterOZM);
    ASSERT_TRUE(clic.CelluleEnVue) << "the status cell is out of view";
    EXPECT_TRUE(clic.Armee) << "the press on the icon did not arm the box";
    ASSERT_TRUE(clic.Montree) << "no box after the long click";
    ASSERT_FALSE(semaines.empty());
    EXPECT_EQ(clic.Semaines, semaines) << "one row a week of the course, by date";
    EXPECT_TRUE(clic.CadreEntier) << "the box cuts the frame's list";
    EXPECT_TRUE(clic.Fermee) << "the release leaves the box open";
    EXPECT_EQ(coursApres, coursAvant) << "the rows' simulation left courses behind";
}

// The user selected one course in the course list; the sheet holds it with another course and
// the base's parent course (added from another screen). The simulation loads other courses into
// the sheet; the hook loads the sheet's courses back without selecting them in the list.
TEST(DetailExportLumerelBaseOuverte, LaFicheCoursRetrouveSesCoursEtLaSelectionDeLaListeReste)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    std::set<uint32_t> noteeSurFiche, pendant, rechargee;
    std::vector<uint32_t> selectionAvant, selectionApres;
    bool sansFiche = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        std::vector<uint32_t> crees;
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        for (const uint32_t place : {2u, 4u, 6u}) {
            const uint32_t c = test::CreerCoursDixSemainesEssai(ABase, place);
            TypeCours cours = ABase.XiCours()->Get(c);
            cours.EstExtrait = true;
            (void)ABase.XiCours()->ModifierArticle(c, cours);
            crees.push_back(c);
        }
        t->Commit();
        uint32_t pere = 0;
        for (const uint32_t c : ABase.XiCours()->NumerosArticles())
            if (ABase.RequetesCours()->NombreFils(c) != 0)
                pere = c;
        ASSERT_NE(pere, 0u) << "the reference base holds a parent course";

        TFicheListeCours2* liste = AfficherListeCours(programme);
        ASSERT_NE(liste, nullptr);
        liste->ActualiserListe();
        TAffichageListeCours& table = *liste->TableAffichage();
        ASSERT_NE(table.RangDuNumero(crees[0]), 0u);
        test::CliquerLigne(*liste->Liste(), table.RangDuNumero(crees[0]));
        TContexteOperationsCoursProgramme& operations = *programme.Operations();
        TContexteOperationsCours contexte = operations.Contexte();
        SelectionnerCoursDansFicheCours(contexte, {crees[0], crees[1], pere}, true, false);
        ASSERT_NE(operations.FicheCours(), nullptr);
        noteeSurFiche = operations.FicheCours()->Cours;
        selectionAvant = table.GetCoursSelectionnesSansCoursFils();

        const std::function<std::function<void()>()> garder = GarderFicheCoursProgramme(operations);
        const std::function<void()> recharger = garder();
        ASSERT_TRUE(recharger);
        // What the simulation does to the sheet: other courses loaded into it.
        SelectionnerCoursDansFicheCours(contexte, {crees[2]}, true, false);
        pendant = operations.FicheCours()->Cours;
        recharger();
        QCoreApplication::processEvents();
        rechargee = operations.FicheCours()->Cours;
        selectionApres = liste->TableAffichage()->GetCoursSelectionnesSansCoursFils();

        // Without a sheet there is nothing to note and nothing to load back.
        TContexteOperationsCoursProgramme sansFicheCours(
            {.DomaineTraitement = [] { return TypeDomaine(); }, .FicheCours = [] { return nullptr; }, .Base = {}});
        sansFiche = !GarderFicheCoursProgramme(sansFicheCours)();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_EQ(noteeSurFiche.size(), 3u) << "two courses and the parent";
    EXPECT_NE(pendant, noteeSurFiche);
    EXPECT_EQ(rechargee, noteeSurFiche) << "the sheet shows again what it showed";
    EXPECT_EQ(selectionApres, selectionAvant) << "the course list's selection is the user's";
    EXPECT_EQ(selectionAvant.size(), 1u);
    EXPECT_TRUE(sansFiche);
}
