// The room-group screen on a base the program opened: a room group made for the test with the
// base's first single room in it (one made when the base has none), selected in the room list; the display's frame the registry makes is
// the screen over the program's world; a second room made for the test is offered as totally
// free, "<<" moves it into the group, and its membership is in the base at once.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/salles/generation/FicheGeneration.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "users/parametres/InfosListes.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The first single room of the base that belongs to no room group.
uint32_t PremiereSalleSimpleEssai(TBaseXiOV& ABase)
{
    for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        TypeRessource r;
        if (ABase.XiRessource()->TryGet(n, r) && r.Genre == TypeGenreRessource::Salle && r.NombreSalles <= 1 &&
            ABase.RequetesSalles()->NumeroGroupeDeSalles(n) == 0 && test::RelationDeRessourceEssai(ABase, n) != 0)
            return n;
    }
    return 0;
}

} // namespace

TEST(GroupeSallesBaseOuverte, UneSalleAjouteeAuGroupeEnDevientMembreDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, listesVisibles = false, offerte = false, ajoutActif = false;
    uint32_t groupeAvant = 1, groupeApres = 0, groupe = 0, premiere = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        premiere = PremiereSalleSimpleEssai(ABase);
        // A base without a free single room gets one.
        if (premiere == 0)
            premiere = CreerSalleViaService(ABase, QStringLiteral("PREM"), QStringLiteral("Premiere essai"), 0).Valeur();
        ASSERT_NE(premiere, 0u);
        groupe = CreerSalleViaService(ABase, QStringLiteral("GRPE"), QStringLiteral("Groupe essai"), 0).Valeur();
        ASSERT_NE(groupe, 0u);
        ASSERT_TRUE(ModifierNombreSallesViaService(ABase, groupe, 2));
        ASSERT_TRUE(ModifierGroupeDeSalleDuTableauViaService(ABase, {premiere}, groupe));
        const uint32_t seconde = CreerSalleViaService(ABase, QStringLiteral("SEC"), QStringLiteral("Seconde essai"), 0).Valeur();
        ASSERT_NE(seconde, 0u);
        groupeAvant = ABase.RequetesSalles()->NumeroGroupeDeSalles(seconde);

        // The group alone selected in the room list.
        DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
        TypeInfosListe& salles = InfosListes()[size_t(TypeGenreListe::GL_Salle)];
        salles.Selection.Vider();
        salles.Selection.AffecterValeurs({test::RelationDeRessourceEssai(ABase, groupe)});

        auto parent = FairePossede<QWidget>();
        parent->resize(700, 500);
        auto* fiche = dynamic_cast<TFicheGeneration*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheGeneration::NomClasse), parent.get()));
        ecran = fiche != nullptr;
        ASSERT_NE(fiche, nullptr);
        parent->show();
        fiche->AfficherDansParent(parent.get());
        fiche->setGeometry(0, 0, 700, 500);
        fiche->Actualiser();
        listesVisibles = fiche->PanelGenererSalle->isVisibleTo(fiche);
        int32_t ligne = 0;
        for (int32_t i = 1; i <= fiche->ListeSallesTotales->RowCount() - fiche->ListeSallesTotales->FixedRows(); ++i)
            if (fiche->SalleDeLigne(fiche->ListeSallesTotales, i) == seconde)
                ligne = i;
        offerte = ligne != 0;
        if (offerte) {
            test::CliquerLigne(*fiche->ListeSallesTotales, uint32_t(ligne));
            ajoutActif = fiche->BtnAjouterSalleTotale->isEnabled();
            test::CliquerBouton(*fiche->BtnAjouterSalleTotale);
        }
        groupeApres = ABase.RequetesSalles()->NumeroGroupeDeSalles(seconde);
        fiche->Retirer();
        parent.reset();
        salles.Selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(listesVisibles);
    EXPECT_TRUE(offerte);
    EXPECT_TRUE(ajoutActif);
    EXPECT_EQ(groupeAvant, 0u);
    EXPECT_EQ(groupeApres, groupe);
}
