// The Placement menu's extraction by families on a base the program opened: the command opens
// the family choice over the base's families; "Annuler" changes nothing, and "Extraire" with the
// base's rubric ticked leaves extracted exactly the subjects that hold it.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/enums/Enumerations.h"
#include "screens/listes/dialogues/FicheSelectionFamille.h"
#include "timetable/tables/RelationFamille.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace orv;

namespace {

// Null when the running application is not of this class or has no menu form, so the caller checks
// it before sending a command.
TFicheMenus* FicheMenusFamilles()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// Put in a set so that comparisons ignore the order of the extraction and any duplicates. Without
// user parameters the result is empty.
std::set<uint32_t> MatieresExtraitesFamilles()
{
    TParametresUtilisateur* p = DonnerParametresUtilisateur();
    if (!p)
        return {};
    const std::vector<uint32_t> v = p->MatieresExtraites.CopierVersTableau();
    return {v.begin(), v.end()};
}

// The first rubric of the base that holds a subject, and the subjects holding it.
std::pair<uint32_t, std::set<uint32_t>> RubriqueDeMatieres(TBaseXiOV& ABase)
{
    uint32_t rubrique = 0;
    std::set<uint32_t> matieres;
    TXiRelationFamille* familles = ABase.XiRelationFamille();
    for (auto it = familles->Numeros(); it.Suivant();) {
        TypeRelationFamille rel;
        if (!familles->TryGet(it.Courant(), rel) || rel.GenreFamille != TypeGenreFamilles::GF_Matieres)
            continue;
        // The first subject relation fixes the rubric, with 0 meaning none yet; relations of other
        // rubrics are then left out. For example, (rubric 4, subject 10), (7, 11), (4, 12) give
        // rubric 4 with subjects 10 and 12.
        if (rubrique == 0)
            rubrique = rel.NumeroSousFamille;
        if (rel.NumeroSousFamille == rubrique)
            matieres.insert(rel.NumeroElement);
    }
    return {rubrique, matieres};
}

// The rubric is ticked before either button is clicked, so the "Annuler" case shows that a choice
// already made is dropped. The cast to a reference throws if the box is of another class.
void CocherEtCliquerFamilles(QWidget& ABoite, uint32_t ARubrique, bool AExtraire, bool* AOfferte = nullptr)
{
    auto& fiche = dynamic_cast<TFicheSelectionFamille&>(ABoite);
    // Read before the tick, so it tells whether the tree itself offered the rubric.
    if (AOfferte)
        *AOfferte = fiche.ChoixRubriquesTreeControl()->IdentsNoeudsCliquables().contains(int32_t(ARubrique));
    fiche.ChoixRubriquesTreeControl()->SetCheckParIdent(int32_t(ARubrique), true);
    QTest::mouseClick(AExtraire ? fiche.BtnExtraire() : fiche.BtnAnnuler(), Qt::LeftButton);
}

} // namespace

TEST(FamillesMenusBaseOuverte, LaRubriqueChoisieExtraitCeQuiLaPorte)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    std::pair<uint32_t, std::set<uint32_t>> rubrique;
    std::set<uint32_t> avant, apresAnnuler, apresExtraire;
    int boites = 0;
    bool offerte = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TFicheMenus* menus = FicheMenusFamilles();
        ASSERT_NE(menus, nullptr);
        rubrique = RubriqueDeMatieres(ABase);
        ASSERT_NE(rubrique.first, 0u);
        avant = MatieresExtraitesFamilles();

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // The answer is queued before the command, because the box has to be handled while
        // Executer is still running.
        pilote.Puis([&](QWidget& ABoite) { CocherEtCliquerFamilles(ABoite, rubrique.first, false); });
        menus->Executer(TypeCommandeMenu::CmdExtraireDonneesDeRubriqueClick);
        apresAnnuler = MatieresExtraitesFamilles();

        // The same pilot answers the second box, so its count covers both commands and must come
        // to 2.
        pilote.Puis([&](QWidget& ABoite) { CocherEtCliquerFamilles(ABoite, rubrique.first, true, &offerte); });
        menus->Executer(TypeCommandeMenu::CmdExtraireDonneesDeRubriqueClick);
        apresExtraire = MatieresExtraitesFamilles();
        boites = pilote.NombreBoitesVues();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(boites, 2);
    EXPECT_TRUE(offerte);
    EXPECT_FALSE(rubrique.second.empty());
    EXPECT_EQ(apresAnnuler, avant);
    EXPECT_EQ(apresExtraire, rubrique.second);
    // Guards the equality above: had the rubric's subjects already been the extracted ones,
    // finding them afterwards would prove nothing.
    EXPECT_NE(apresExtraire, avant);
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
