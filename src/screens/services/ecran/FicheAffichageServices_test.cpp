#include "screens/services/ecran/FicheAffichageServices.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "screens/services/calcul/ActionsService.h"
#include "screens/services/testing/BaseServicesEssai.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace orv {
namespace {

using namespace orv::test;

class FicheAffichageServicesEssai : public BaseServicesEssai
{
protected:
    void SetUp() override
    {
        BaseServicesEssai::SetUp();
        Modele.NiveauDeploiementServices.fill(0);
        Maths = F.Matiere(QStringLiteral("Maths"));
        Francais = F.Matiere(QStringLiteral("Français"));
        // Durand teaches Maths to 6A and 6B and French to 6A.
        Matiere(Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2)), Maths);
        Matiere(Cours(Durand, Classe6B, E::Pose, 20, 2, V::Semaines(1, 2)), Maths);
        Matiere(Cours(Durand, Classe6A, E::Pose, 40, 2, V::Semaines(1, 2)), Francais);
        Matiere(Cours(Martin, Classe6B, E::Pose, 60, 2, V::Semaines(1, 2)), Francais);
        // Made without a Qt owner: the test frees it.
        FicheDetenue.reset(TImplFrameAffichage::Construire<TFicheAffichageServices>(nullptr, Monde));
        Fiche = FicheDetenue.get();
        Fiche->resize(900, 500);
    }
    void TearDown() override { FicheDetenue.reset(); }

    void Matiere(uint32_t ACours, uint32_t AMatiere)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.NumeroMatiere = AMatiere;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    void Entrer()
    {
        Parent.resize(900, 500);
        static_cast<TImplFrameAffichage*>(Fiche)->AfficherDansParent(&Parent);
        Fiche->Actualiser();
    }
    // The rows of that level shown in the list.
    std::vector<TypeService> LignesMontrees(uint32_t ANiveau) const
    {
        std::vector<TypeService> lignes;
        for (int32_t r = 1;; ++r) {
            const uint32_t n = Fiche->LigneDeRang(r);
            if (n == 0)
                break;
            if (Modele.TableServices()->Get(n).NiveauAffichage == ANiveau)
                lignes.push_back(Modele.TableServices()->Get(n));
        }
        return lignes;
    }
    int32_t Lignes() const { return Fiche->ListeServices()->RowCount() - Fiche->ListeServices()->FixedRows(); }

    uint32_t Maths = 0, Francais = 0;
    int Etats = 0;
    bool Actif = false;
    TMondeServices Monde{*F.Base, *Parametres, Modele, Ordre, [] { return QStringLiteral("PROFESSEURS"); }, {}, {},
                         [this](bool AActif, bool) {
                             Actif = AActif;
                             ++Etats;
                         }};
    QWidget Parent;
    std::unique_ptr<TFicheAffichageServices> FicheDetenue;
    TFicheAffichageServices* Fiche = nullptr;
};

TEST_F(FicheAffichageServicesEssai, EntrerSansActionCalculeTousLesCours)
{
    ASSERT_TRUE(Modele.Actions().EstVide());
    Entrer();
    EXPECT_TRUE(Actif);
    EXPECT_EQ(TFicheAffichageServices::Instance(), Fiche);
    EXPECT_EQ(Modele.GenreServiceCourant, TypeGenreService::ServiceProf);
    ASSERT_EQ(Modele.Actions().Nombre(), 1u) << "a replace action with an empty selection";
    const TypeActionService& a = Modele.Actions().Get(Modele.Actions().Numeros().front());
    EXPECT_EQ(a.GenreOperation, TypeGenreOperationService::GOS1_Remplacer);
    EXPECT_TRUE(a.TableSelection.EstVide());
    EXPECT_EQ(Modele.TableServices()->LignesParNoCoursDecroissant().size(), 4u) << "the rows of every course";
    EXPECT_EQ(Lignes(), 1) << "level 1: the rubric row alone";
    EXPECT_EQ(Fiche->ListeTotaux()->isHidden(), false);
    EXPECT_FALSE(Fiche->ComboDateDebut()->currentText().isEmpty());

    static_cast<TImplFrameAffichage*>(Fiche)->Retirer();
    EXPECT_FALSE(Actif);
}

TEST_F(FicheAffichageServicesEssai, LeBoutonDeNiveauMontreLesRubriquesOuTousLesCours)
{
    Entrer();
    struct Cas
    {
        int Niveau;
        int32_t Lignes;
    };
    // 1 rubric row; 2 teachers; Durand: Maths and French, Martin: French; 4 courses.
    const Cas cas[] = {{4, 1 + 2 + 3 + 4}, {1, 1}, {2, 1 + 2}, {3, 1 + 2 + 3}};
    for (const Cas& c : cas) {
        Fiche->ClicNiveau(c.Niveau);
        EXPECT_EQ(Lignes(), c.Lignes) << c.Niveau;
    }
    Fiche->ClicNiveau(1);
    Fiche->DeplierOuReplier(1);
    EXPECT_EQ(Lignes(), 3) << "the rubric row unfolded: its two teachers";
    Fiche->DeplierOuReplier(1);
    EXPECT_EQ(Lignes(), 1) << "folded again";
}

TEST_F(FicheAffichageServicesEssai, PermuterMatiereEtDiplomeRegroupeLeNiveauDeux)
{
    Entrer();
    Fiche->ClicNiveau(3);
    std::set<uint32_t> matieres;
    for (const TypeService& l : LignesMontrees(2)) {
        EXPECT_TRUE(l.TableRessSecondaire.empty());
        matieres.insert(l.RangMatiere);
    }
    EXPECT_EQ(matieres.size(), 2u) << "grouped by subject";
    EXPECT_EQ(LignesMontrees(2).size(), 3u);

    Fiche->PermuterColonnes();
    EXPECT_EQ(Ordre.A(TypeGenreService::ServiceProf, 3), TypeColonneCleService::Diplome);
    const std::vector<TypeService> parClasse = LignesMontrees(2);
    ASSERT_EQ(parClasse.size(), 3u) << "Durand: 6A and 6B; Martin: 6B";
    for (const TypeService& l : parClasse) {
        EXPECT_EQ(l.RangMatiere, 0u);
        EXPECT_EQ(l.TableRessSecondaire.size(), 1u);
    }
}

TEST_F(FicheAffichageServicesEssai, LeModeDePonderationCourantNeChangeRien)
{
    Entrer();
    const int avant = Fiche->ListeServices()->ColCount();
    ASSERT_FALSE(Modele.AfficherLibellesPonderation);
    const TXiAffService* table = Modele.TableServices();
    Fiche->ChoisirModePonderation(1);
    EXPECT_FALSE(Modele.AfficherLibellesPonderation);
    EXPECT_EQ(Modele.TableServices(), table) << "not recomputed";
    Fiche->ChoisirModePonderation(2);
    EXPECT_TRUE(Modele.AfficherLibellesPonderation);
    EXPECT_EQ(Fiche->ListeServices()->ColCount(), avant);
}

TEST_F(FicheAffichageServicesEssai, LesCoursDesLignesSelectionnees)
{
    Entrer();
    Fiche->ClicNiveau(2);
    // Rank 2 is the first teacher (Durand).
    Fiche->ListeServices()->AjouterSelection(2);
    EXPECT_TRUE(Fiche->LignesSelectionnees());
    EXPECT_EQ(Fiche->CoursDesLignesSelectionnees().size(), 3u) << "Durand's three courses";
}

// The list as a user sees it: every level unfolded, the totals line under it.
TEST_F(FicheAffichageServicesEssai, LaListeDesServicesDesEnseignants)
{
    Quotite(Durand, 600);
    Entrer();
    Fiche->ClicNiveau(4);
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("liste_services_enseignants")));
}

} // namespace
} // namespace orv
