// The student list on a base the program opened: the program started on a copy of the reference
// base, the frame the program registered as "TFicheListeEtudiants" is made and filled with the
// base's students; a student typed on the creation row (name, first name, birth date, sex) is a
// student of the base that the list shows; a selected student is published and brings his
// classes into the course creation form; the deletion from the list removes him from the base.
// The students tab's list display shows it; the main menu's extraction of the selection leaves
// only the selected student and empties the choice above the list until a kind is chosen again;
// its password generation gives the selected student a new password of the length chosen.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/mondes/fiche/PreRemplissageCreationProgramme.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

uint32_t EleveNomme(TBaseXiOV& ABase, const QString& ANom)
{
    for (uint32_t e : ABase.XiEleve()->NumerosArticles())
        if (ABase.XiEleve()->Get(e).Nom == ANom)
            return e;
    return 0;
}

uint32_t RangDeLEleve(TAffichageListeEtudiant& ATable, uint32_t AEleve)
{
    for (uint32_t rang = 1; rang <= ATable.NombreArticlesVisibles(); ++rang)
        if (ATable.NumeroDuRang(rang) == AEleve)
            return rang;
    return 0;
}

} // namespace

TEST(ListeEtudiantsBaseOuverte, LaListeMontreCreeEtSupprimeLesEtudiantsDeLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1200, 600);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = test::ListeProgrammeMontree<TFicheListeEtudiants>(ecran, cadre, fin, TypeGenreListe::GL_Eleve);
        ASSERT_NE(fiche, nullptr) << "l'onglet des étudiants montre encore le cadre provisoire";
        TAffichageListeEtudiant& table = *fiche->TableAffichage();
        TOzMStringList& grille = *fiche->Liste()->Liste();

        // Every student of the base is listed (the choice starts on every student).
        std::vector<uint32_t> dansLaBase;
        for (uint32_t e : ABase.XiEleve()->NumerosArticles())
            if (ABase.XiEleve()->Get(e).EstVisualisable && !ABase.XiEleve()->Get(e).Nom.isEmpty())
                dansLaBase.push_back(e);
        ASSERT_FALSE(dansLaBase.empty());
        for (uint32_t e : dansLaBase)
            EXPECT_NE(RangDeLEleve(table, e), 0u) << ABase.XiEleve()->Get(e).Nom.toStdString();

        // A selected student of the base is published and brings his classes into the creation form.
        const uint32_t existant = dansLaBase.front();
        test::CliquerLigne(*fiche->Liste(), RangDeLEleve(table, existant));
        const std::vector<uint32_t> publie =
            SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
        EXPECT_EQ(publie, std::vector<uint32_t>{existant});
        const std::vector<uint32_t> ressources = ABase.XiRelationRessourceEleve()->NumerosRessourcesDEleveNumero(existant);
        const TypePreRemplissageCreation pre = PreRemplissageSelonListe(ABase, TypeGenreListe::GL_Eleve, publie, nullptr);
        EXPECT_EQ(pre.Ressources.empty(), ressources.empty());
        for (uint32_t res : pre.Ressources)
            EXPECT_NE(std::find(ressources.begin(), ressources.end(), res), ressources.end());

        // A student typed on the creation row: name, first name, birth date (today: none), sex.
        ASSERT_EQ(grille.FixedRows(), 2);
        const std::pair<TypeColonneEleve, QString> etapes[] = {{TypeColonneEleve::ColEleveNom, QStringLiteral("Etudiant Essai")},
                                                               {TypeColonneEleve::ColElevePrenom, QStringLiteral("Jeanne")},
                                                               {TypeColonneEleve::ColEleveNaissance, QString()},
                                                               {TypeColonneEleve::ColEleveSexe, QStringLiteral("F")}};
        for (const auto& [genre, texte] : etapes) {
            const int32_t colonne = test::ColonneAfficheeDe(*fiche, genre);
            ASSERT_GE(colonne, 0);
            test::SaisirSurLigneDeCreation(*fiche, {{colonne, texte}}, test::TSuiteSaisiesListe::Annuler);
        }
        const uint32_t cree = EleveNomme(ABase, QStringLiteral("Etudiant Essai"));
        ASSERT_NE(cree, 0u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        const TypeEleve lu = ABase.XiEleve()->Get(cree);
        EXPECT_EQ(lu.Prenom, QStringLiteral("Jeanne"));
        EXPECT_TRUE(lu.InfoNaissance.Sexe);
        EXPECT_EQ(lu.InfoNaissance.Date.Valeur(), 0.0);
        EXPECT_TRUE(lu.EstExtrait);
        const uint32_t rang = RangDeLEleve(table, cree);
        ASSERT_NE(rang, 0u);

        // Deleted from the list, he leaves the base.
        test::CliquerLigne(*fiche->Liste(), rang);
        fiche->SupprimerSelection();
        EXPECT_FALSE(ABase.XiEleve()->Existe(cree)) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(RangDeLEleve(table, cree), 0u);

        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

TEST(ListeEtudiantsBaseOuverte, LExtractionDuMenuVideLeChoixAuDessusDeLaListe)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        auto* fiche = test::AfficherListeProgrammeEssai<TFicheListeEtudiants>(QStringLiteral("PLANNINGS.ETUDIANTS.LISTE"));
        ASSERT_NE(fiche, nullptr) << "the students tab's list display shows no student list";
        fiche->ActualiserListe();
        TAffichageListeEtudiant& table = *fiche->TableAffichage();
        ASSERT_GE(table.NombreArticlesVisibles(), 1u);
        EXPECT_TRUE(fiche->ComboRessources()->isEnabled());
        EXPECT_GE(fiche->ComboRessources()->currentIndex(), 0);

        const uint32_t eleve = table.NumeroDuRang(1);
        test::CliquerLigne(*fiche->Liste(), 1);
        QAction item;
        item.setProperty(ProprieteTagItem, 1);
        menus->Executer(TypeCommandeMenu::CmdExtraireClick, &item);
        fiche->ActualiserListe();

        EXPECT_EQ(fiche->ComboRessources()->currentIndex(), -1) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(fiche->ComboRessources()->isEnabled());
        EXPECT_TRUE(ABase.XiEleve()->Get(eleve).EstExtrait);
        for (uint32_t e : ABase.XiEleve()->NumerosArticles()) {
            if (e != eleve) {
                EXPECT_FALSE(ABase.XiEleve()->Get(e).EstExtrait) << ABase.XiEleve()->Get(e).Nom.toStdString();
            }
        }
        EXPECT_EQ(RangDeLEleve(table, eleve), 1u);
        EXPECT_EQ(table.NombreArticlesVisibles(), 1u);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

TEST(ListeEtudiantsBaseOuverte, LaGenerationDesMotsDePasseDuMenuAtteintLEtudiantSelectionne)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        auto* fiche = test::AfficherListeProgrammeEssai<TFicheListeEtudiants>(QStringLiteral("PLANNINGS.ETUDIANTS.LISTE"));
        ASSERT_NE(fiche, nullptr);
        fiche->ActualiserListe();
        TAffichageListeEtudiant& table = *fiche->TableAffichage();
        ASSERT_GE(table.NombreArticlesVisibles(), 1u);
        const uint32_t eleve = table.NumeroDuRang(1);
        const QString avant = ABase.XiEleve()->Get(eleve).MotDePasse;
        test::CliquerLigne(*fiche->Liste(), 1);
        // The length window is validated as it opens.
        QTimer sonde;
        sonde.setInterval(5);
        QObject::connect(&sonde, &QTimer::timeout, [] {
            if (auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                boite->accept();
        });
        sonde.start();
        QAction item;
        menus->Executer(TypeCommandeMenu::CmdGenererMotPasseClick, &item);
        sonde.stop();
        const QString apres = ABase.XiEleve()->Get(eleve).MotDePasse;
        EXPECT_FALSE(apres.isEmpty()) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_NE(apres, avant);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
