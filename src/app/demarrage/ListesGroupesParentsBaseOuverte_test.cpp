// The group list and the parents list on a base the program opened: the program started on a
// copy of the reference base, the frames the program registered as "TFicheListeGroupe" and
// "TFicheListeParents" are made and filled; a group typed on the creation row is in the base,
// listed and selected, and the groups tab's "COMPOSANTE" is shown (the reference base has no
// group of its own); the base's parent is listed and, deleted from the list, leaves the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/ServicesClient.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/listes/parents/EcrListeParents.h"
#include "screens/listes/personnes/AffichageListeParents.h"
#include "timetable/tables/RelationRessources.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

TEST(ListesGroupesParentsBaseOuverte, UnGroupeCreeDansLaListeVaDansLaBaseEtMontreSesComposantes)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = test::ListeProgrammeMontree<TFicheListeGroupe>(ecran, cadre, fin, TypeGenreListe::GL_Groupe);
        ASSERT_NE(fiche, nullptr) << "l'onglet des groupes montre encore le cadre provisoire";
        TAffichageListeRegroupement& table = *fiche->TableAffichage();
        TOzMStringList& grille = *fiche->Liste()->Liste();

        const int32_t colNom = test::ColonneAfficheeDe(*fiche, TypeColonneGroupe::ColGroupeNom);
        ASSERT_GE(colNom, 0);
        ASSERT_EQ(grille.FixedRows(), 2);

        // The reference base holds no group of its own: one is created on the creation row,
        // goes to the base, is listed and selected.
        test::SaisirSurLigneDeCreation(*fiche, {{colNom, QStringLiteral("Groupe Essai Liste")}});
        uint32_t cree = 0;
        for (uint32_t r : ABase.XiRessource()->NumerosArticles())
            if (ABase.XiRessource()->Get(r).Nom == QLatin1String("Groupe Essai Liste"))
                cree = r;
        ASSERT_NE(cree, 0u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(ABase.XiRessource()->Get(cree).Genre, TypeGenreRessource::Groupe);
        const uint32_t relation = ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(cree, cree);
        EXPECT_TRUE(SelectionsDesListes()[size_t(TypeGenreListe::GL_Groupe)].Selection.Contient(relation));
        const uint32_t rang = table.RangDuNumero(relation);
        ASSERT_NE(rang, 0u);
        EXPECT_EQ(table.NumeroDuRang(rang), cree);
        // The engine went to the groups tab's components display.
        const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
        ASSERT_TRUE(moteur);
        EXPECT_EQ(moteur->DonnerIDAffichageCourant(1), QStringLiteral("GROUPES"));
        EXPECT_EQ(moteur->DonnerIDAffichageCourant(2), QStringLiteral("COMPOSANTE"));

        // Without components its unfold button changes no row; a rebuild lists it again.
        const uint32_t lignes = table.NombreArticlesAffiches();
        const QRect nom = grille.CellRect(colNom, int32_t(rang) + grille.FixedRows() - 1);
        fiche->ListeMouseUp(Qt::LeftButton, nom.left() + 5, nom.center().y(), false);
        EXPECT_EQ(table.NombreArticlesAffiches(), lignes);
        fiche->ActualiserListe();
        EXPECT_NE(table.RangDuNumero(relation), 0u);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

TEST(ListesGroupesParentsBaseOuverte, LaListeDesParentsSupprimeDeLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const std::vector<uint32_t> parents = ABase.XiResponsable()->NumerosArticles();
        ASSERT_FALSE(parents.empty()) << "la base de référence n'a pas de parent";
        const uint32_t parent = parents.front();
        // The list shows the parents the user extracted.
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        (void)parametres->ParentsExtraits.Ajouter(parent);

        QWidget ecran;
        ecran.resize(1000, 600);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = test::ListeProgrammeMontree<TFicheListeParents>(ecran, cadre, fin, TypeGenreListe::GL_Parents);
        ASSERT_NE(fiche, nullptr) << "l'affichage des parents montre encore le cadre provisoire";
        TAffichageListeParents& table = *fiche->TableAffichage();
        const uint32_t rang = table.RangDuNumero(parent);
        ASSERT_NE(rang, 0u);

        test::CliquerLigne(*fiche->Liste(), rang);
        fiche->SupprimerSelection();
        EXPECT_FALSE(ABase.XiResponsable()->Existe(parent)) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(table.RangDuNumero(parent), 0u);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// "Supprimer la sélection" of the main menu on the absences work group's parents display: the
// parent selected in the list the display shows leaves the base and the list.
TEST(ListesGroupesParentsBaseOuverte, LaSuppressionDuMenuSupprimeLeParentSelectionne)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        const std::vector<uint32_t> parents = ABase.XiResponsable()->NumerosArticles();
        ASSERT_FALSE(parents.empty()) << "la base de référence n'a pas de parent";
        const uint32_t parent = parents.front();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        (void)parametres->ParentsExtraits.Ajouter(parent);
        auto* fiche = test::AfficherListeProgrammeEssai<TFicheListeParents>(QStringLiteral("ABSENCES.PARENTS"));
        ASSERT_NE(fiche, nullptr) << "the parents display shows no parents list";
        fiche->ActualiserListe();
        TAffichageListeParents& table = *fiche->TableAffichage();
        const uint32_t rang = table.RangDuNumero(parent);
        ASSERT_NE(rang, 0u);
        test::CliquerLigne(*fiche->Liste(), rang);
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdSupprimerSelectionClick, &item);
        EXPECT_FALSE(ABase.XiResponsable()->Existe(parent)) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(table.RangDuNumero(parent), 0u);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
