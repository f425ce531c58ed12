// The teaching services on a base the program opened: the program started on a copy of the
// reference base with the guest connected, the services display form the program registered is
// made and entered. The base's courses become service rows, each naming a course of the base; a
// selected course row loads its course into the program's course sheet; a selected teacher row
// gives its courses, each once, to the Extract menu's "resources of the selection".

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/testing/CoursProgrammeEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "timetable/tables/RelationRessources.h"
#include "data/base/NetBaseTrans.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/FicheCours.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/TableServices.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QCoreApplication>

#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace orv;

namespace {

TFicheMenus* FicheMenusProgramme()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// The list rank of the first shown row of that level, 0 when none.
int32_t RangDuNiveau(const TFicheAffichageServices& AFiche, uint32_t ANiveau)
{
    for (int32_t r = 1; AFiche.LigneDeRang(r) != 0; ++r)
        if (AFiche.Monde().Modele.TableServices()->Get(AFiche.LigneDeRang(r)).NiveauAffichage == ANiveau)
            return r;
    return 0;
}

} // namespace

TEST(ServicesBaseOuverte, LesServicesChargentLaFicheEtExtraientLesRessources)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // A teacher's course and a course without teacher of a new class, counted unplaced as they are made.
        ASSERT_NE(programme.Operations(), nullptr);
        uint32_t matiere = 0, classe = 0, durand = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            matiere = test::CreerMatiereEssai(ABase, QStringLiteral("Matière des services"));
            classe = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe des services"));
            // A teacher with its line in the resource relations the extraction marks.
            durand = test::CreerProfesseurEssai(ABase, QStringLiteral("Durand des services"));
            t->Commit();
        }
        const uint32_t relationDurand = test::RelationProfesseurEssai(ABase, durand);
        ASSERT_NE(relationDurand, 0u);
        const TypeDomaine semaines = programme.Operations()->Contexte().Parametres.DomaineTraitement();
        ASSERT_NE(CreerCoursExtrait(ABase, matiere, 2, {durand, classe}, semaines).ValeurOu(0), 0u);
        ASSERT_NE(CreerCoursExtrait(ABase, matiere, 1, {classe}, semaines).ValeurOu(0), 0u);

        // The teachers' services display as the user reaches it: the Extract menu reads the display
        // the user is on.
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        TEcranPrincipalRiredivod* principal = app->EcranPrincipal();
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(principal && moteur);
        principal->resize(1280, 1024);
        principal->show();
        (void)moteur->PermuterSurAdresse(QStringLiteral("ETATS.PROFESSEURS.SERVICE"), true);
        QCoreApplication::processEvents();
        TFicheAffichageServices* fiche = AffichageServicesCourant();
        ASSERT_NE(fiche, nullptr) << "the services display is the current display";
        fiche->Monde().Parametres.SetComptabiliserCoursNonPlaces(true);
        fiche->Actualiser();
        EXPECT_TRUE(fiche->AffichageMontre());

        // Every course row names a course of the base.
        const TXiAffService& table = *fiche->Monde().Modele.TableServices();
        std::set<uint32_t> comptes;
        for (uint32_t ligne : table.LignesParNoCoursDecroissant()) {
            const uint32_t cours = table.Get(ligne).NoCours;
            ASSERT_TRUE(ABase.XiCours()->Existe(cours)) << cours;
            comptes.insert(cours);
        }
        ASSERT_FALSE(comptes.empty()) << "the base's courses give service rows";

        // A course row selected: its course (or its parent) is in the program's course sheet.
        fiche->ClicNiveau(4);
        const int32_t rangCours = RangDuNiveau(*fiche, NiveauCours);
        ASSERT_GT(rangCours, 0);
        const uint32_t cours = table.Get(fiche->LigneDeRang(rangCours)).NoCours;
        test::CliquerLigne(*fiche->ListeServices(), uint32_t(rangCours));
        fiche->ChargerFicheDeLaSelection();
        const TypeFicheCours* ficheCours = programme.Operations() ? programme.Operations()->FicheCours() : nullptr;
        ASSERT_NE(ficheCours, nullptr);
        EXPECT_FALSE(ficheCours->Cours.empty()) << "the course sheet holds the selected course";
        EXPECT_TRUE(ficheCours->Cours.contains(fiche->Monde().CoursDeFiche(cours)));
        EXPECT_FALSE(fiche->LignesDeLaFiche().empty());

        // Durand's row selected: his courses, each once, as the Extract menu reads them.
        fiche->ClicNiveau(2);
        int32_t rangProf = 0;
        for (int32_t r = 1; fiche->LigneDeRang(r) != 0 && rangProf == 0; ++r) {
            const TypeService& l = fiche->Monde().Modele.TableServices()->Get(fiche->LigneDeRang(r));
            if (l.NiveauAffichage == 1 && fiche->Monde().Modele.RessourceDePosition(l.RangRelRessPrincipal) == durand)
                rangProf = r;
        }
        ASSERT_GT(rangProf, 0);
        test::CliquerLigne(*fiche->ListeServices(), uint32_t(rangProf));
        const std::vector<uint32_t> selection = fiche->CoursDesLignesSelectionnees();
        ASSERT_FALSE(selection.empty());
        EXPECT_EQ(std::set<uint32_t>(selection.begin(), selection.end()).size(), selection.size());
        for (uint32_t c : selection)
            EXPECT_TRUE(comptes.count(c) == 1) << c;

        TFicheMenus* menus = FicheMenusProgramme();
        ASSERT_NE(menus, nullptr);
        // What the Extract menu reads of the services display.
        ASSERT_TRUE(AffichageServicesMontre(fiche));
        ASSERT_EQ(CoursDesLignesServicesSelectionnees(fiche), selection);
        {
            // Made extracted with its course: taken out first, so that only the command puts it back.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeRelationRessources ligne = ABase.XiRelationRessources()->Get(relationDurand);
            ligne.EstExtrait = false;
            ABase.XiRelationRessources()->ModifierCS(relationDurand, ligne);
            t->Commit();
        }
        ASSERT_FALSE(ABase.XiRelationRessources()->Get(relationDurand).EstExtrait);
        menus->Executer(TypeCommandeMenu::CmdExtraireRessourcesDeSelectionClick);
        for (const QString& m : programme.Messages)
            EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
        EXPECT_TRUE(ABase.XiRelationRessources()->Get(relationDurand).EstExtrait)
            << "the teacher of the selected row is extracted in the base";

        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
