// The Extract menu's commands on a base the program opened, through the menu form's handlers:
// - choosing every family ("Choisir une famille" 0) marks again a course taken out of the
//   extraction, and says nothing of a missing command;
// - the Placement menu's "Extraire les cours sans ressource" keeps only the course without
//   resource.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/relations/RelationParenteCoursRegles.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "operations/cours/CommandesCoursFiche.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace orv;

namespace {

TFicheMenus* FicheMenusProgramme()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

void ExecuterAvecTag(TFicheMenus& AMenus, TypeCommandeMenu ACommande, int32_t ATag)
{
    QAction item;
    item.setProperty(ProprieteTagItem, ATag);
    AMenus.Executer(ACommande, &item);
}

// A subject and two rooms of the test's own, made in a committed transaction.
struct TDonneesExtractionEssai
{
    uint32_t Matiere = 0;
    std::vector<uint32_t> Salles;

    explicit TDonneesExtractionEssai(TNetBaseTrans& ANet, TBaseXiOV& ABase)
    {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        TypeMatiere m;
        ABase.XiMatiere()->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Matière des extractions");
        Matiere = ABase.XiMatiere()->CreerCS(m);
        for (const char* nom : {"Salle extraite 1", "Salle extraite 2"}) {
            TypeRessource r;
            ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
            r.Nom = QString::fromUtf8(nom);
            r.NombreSalles = 1;
            Salles.push_back(ABase.XiRessource()->CreerCS(r));
        }
        t->Commit();
    }
};

bool Extrait(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    return ABase.XiCours()->TryGet(ACours, c) && c.EstExtrait;
}

} // namespace

TEST(ExtractionMenusBaseOuverte, ChoisirToutesLesFamillesRemarqueLesCours)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t retire = 0, garde = 0;
    bool tousExtraits = false, retireRetire = false, retireRevient = false, gardeReste = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = FicheMenusProgramme();
        ASSERT_NE(menus, nullptr);
        // Two courses of their own, one room each, on the processing weeks as the menu makes them.
        const TDonneesExtractionEssai donnees(ANet, ABase);
        ASSERT_NE(programme.Operations(), nullptr);
        const TypeDomaine semaines = programme.Operations()->Contexte().Parametres.DomaineTraitement();
        retire = CreerCoursExtrait(ABase, donnees.Matiere, 1, {donnees.Salles[0]}, semaines).ValeurOu(0);
        garde = CreerCoursExtrait(ABase, donnees.Matiere, 1, {donnees.Salles[1]}, semaines).ValeurOu(0);
        ASSERT_NE(retire, 0u);
        ASSERT_NE(garde, 0u);

        ExecuterAvecTag(*menus, TypeCommandeMenu::CmdChoisirFamilleClick, 0);
        tousExtraits = Extrait(ABase, retire) && Extrait(ABase, garde);
        TRelationParenteCours::ModifierEstExtraitFamilleCours(ABase, retire, false, true);
        retireRetire = !Extrait(ABase, retire);
        ExecuterAvecTag(*menus, TypeCommandeMenu::CmdChoisirFamilleClick, 0);
        retireRevient = Extrait(ABase, retire);
        gardeReste = Extrait(ABase, garde);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(tousExtraits);
    EXPECT_TRUE(retireRetire);
    EXPECT_TRUE(retireRevient);
    EXPECT_TRUE(gardeReste);
    // Nothing said the command was missing.
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}

TEST(ExtractionMenusBaseOuverte, LesCoursSansRessourceSeulsSontExtraits)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool avecExtrait = true;
    QStringList ecarts;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = FicheMenusProgramme();
        ASSERT_NE(menus, nullptr);
        const TDonneesExtractionEssai donnees(ANet, ABase);
        ASSERT_NE(programme.Operations(), nullptr);
        const TypeDomaine semaines = programme.Operations()->Contexte().Parametres.DomaineTraitement();
        // Extracted when made: the command must take it out.
        const uint32_t avec = CreerCoursExtrait(ABase, donnees.Matiere, 1, {donnees.Salles[0]}, semaines).ValeurOu(0);
        ASSERT_NE(avec, 0u);
        menus->Executer(TypeCommandeMenu::CmdExtraireCoursSansRessourceClick);
        avecExtrait = Extrait(ABase, avec);
        // Every other course of the base: extracted exactly when it has no resource.
        for (auto it = ABase.XiCours()->Numeros(); it.Suivant();) {
            TypeCours c;
            if (!ABase.XiCours()->TryGet(it.Courant(), c) || c.ParenteCours == TypeParenteCours::CoursPere)
                continue;
            const bool sansRessource = ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(it.Courant()).empty();
            if (c.EstExtrait != sansRessource)
                ecarts << QString::number(it.Courant());
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_FALSE(avecExtrait);
    EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join(QLatin1Char(' ')).toStdString();
}
