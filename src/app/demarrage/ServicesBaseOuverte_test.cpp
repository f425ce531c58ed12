// The teaching services on a base the program opened: the program started on a copy of the
// reference base with the guest connected, the services display form the program registered is
// made and entered. The base's courses become service rows, each naming a course of the base; a
// selected course row loads its course into the program's course sheet; a selected teacher row
// gives its courses, each once, and the Extract menu's "resources of the selection" extracts
// exactly the resources of those courses in the base.

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/FicheCours.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/TableServices.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QWidget>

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

// The teachers of the courses in the display weeks.
std::set<uint32_t> EnseignantsDesCours(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, const TypeDomaine& ASemaines)
{
    std::set<uint32_t> profs;
    for (uint32_t c : ACours)
        for (uint32_t rc : ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(c)) {
            TypeRelationCours lien;
            TypeRessource r;
            if (ABase.XiRelationCours()->TryGet(rc, lien) && !(lien.DomaineRelation & ASemaines).EstVide()
                && ABase.XiRessource()->TryGet(lien.NumeroRessource, r) && r.Genre == TypeGenreRessource::Professeur)
                profs.insert(lien.NumeroRessource);
        }
    return profs;
}

} // namespace

TEST(ServicesBaseOuverte, LesServicesChargentLaFicheEtExtraientLesRessources)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 700);
        std::unique_ptr<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageServices::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageServices*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "the display still shows the placeholder frame";
        fiche->setGeometry(ecran.rect());
        static_cast<TImplFrameAffichage*>(fiche)->AfficherDansParent(&ecran);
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
        ASSERT_FALSE(comptes.empty()) << "the reference base's courses give service rows";

        // A course row selected: its course (or its parent) is in the program's course sheet.
        fiche->ClicNiveau(4);
        const int32_t rangCours = RangDuNiveau(*fiche, NiveauCours);
        ASSERT_GT(rangCours, 0);
        const uint32_t cours = table.Get(fiche->LigneDeRang(rangCours)).NoCours;
        fiche->ListeServices()->DeselectionnerLignes();
        fiche->ListeServices()->AjouterSelection(uint32_t(rangCours));
        fiche->ChargerFicheDeLaSelection();
        const TypeFicheCours* ficheCours = programme.Operations() ? programme.Operations()->FicheCours() : nullptr;
        ASSERT_NE(ficheCours, nullptr);
        EXPECT_FALSE(ficheCours->Cours.empty()) << "the course sheet holds the selected course";
        EXPECT_TRUE(ficheCours->Cours.contains(fiche->Monde().CoursDeFiche(cours)));
        EXPECT_FALSE(fiche->LignesDeLaFiche().empty());

        // A teacher row selected: its courses, each once, and the Extract menu extracts their
        // teachers, no other.
        fiche->ClicNiveau(2);
        const int32_t rangProf = RangDuNiveau(*fiche, 1);
        ASSERT_GT(rangProf, 0);
        fiche->ListeServices()->DeselectionnerLignes();
        fiche->ListeServices()->AjouterSelection(uint32_t(rangProf));
        const std::vector<uint32_t> selection = fiche->CoursDesLignesSelectionnees();
        ASSERT_FALSE(selection.empty());
        EXPECT_EQ(std::set<uint32_t>(selection.begin(), selection.end()).size(), selection.size());
        for (uint32_t c : selection)
            EXPECT_TRUE(comptes.count(c) == 1) << c;

        TFicheMenus* menus = FicheMenusProgramme();
        ASSERT_NE(menus, nullptr);
        menus->Executer(TypeCommandeMenu::CmdExtraireRessourcesDeSelectionClick);
        const std::set<uint32_t> profs =
            EnseignantsDesCours(ABase, selection, fiche->Monde().Parametres.DomaineAffichage());
        ASSERT_FALSE(profs.empty());
        for (uint32_t p : ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Professeur, false, false))
            EXPECT_EQ(TRelationRessources::LigneRessourceExtraiteEtVisible(p, true), profs.contains(p)) << p;

        static_cast<TImplFrameAffichage*>(fiche)->Retirer();
        cadre.reset();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
