// The room list on a base the program opened: the program started on a copy of the reference
// base, the frame the program registered as "TFicheListeSalle" is made and filled; a name typed
// on the creation row makes a room of the base that the list shows, and a capacity typed in its
// row's cell reaches the base; a name the service refuses is told once with its reason. Giving
// rooms a number of occurrences from the menus needs a room group or a room outside any group.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ItemSelonSelectionEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace orv;

TEST(ListeSallesBaseOuverte, LaListeMontreLesSallesEtEcritDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        Possede<QWidget> cadre;
        // The entry lets the frame go first (a deferred deletion the direct one removes), even when
        // an assertion ends the test early.
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = test::ListeProgrammeMontree<TFicheListeSalle>(ecran, cadre, fin, TypeGenreListe::GL_Salle);
        ASSERT_NE(fiche, nullptr) << "l'onglet des salles montre encore le cadre provisoire";
        TAffichageListeSalle& table = *fiche->TableAffichage();
        TOzMStringList& grille = *fiche->Liste()->Liste();

        // A room created on the creation row: in the base, extracted, and listed.
        const int32_t colNom = test::ColonneAfficheeDe(*fiche, TypeColonneSalle::ColSalleNom);
        ASSERT_GE(colNom, 0);
        ASSERT_EQ(grille.FixedRows(), 2);
        test::SaisirSurLigneDeCreation(*fiche, {{colNom, QStringLiteral("Salle Essai Liste")}});
        uint32_t creee = 0;
        for (uint32_t s : ABase.XiRessource()->NumerosArticles())
            if (ABase.XiRessource()->Get(s).Nom == QLatin1String("Salle Essai Liste"))
                creee = s;
        ASSERT_NE(creee, 0u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(ABase.XiRessource()->Get(creee).Genre, TypeGenreRessource::Salle);
        ASSERT_FALSE(table.ArticlesDeLaSalle(creee).empty());

        // Its capacity typed in the list reaches the base.
        uint32_t rang = 1;
        TypeAffichageListeSalle ligne;
        while (rang <= table.NombreArticlesAffiches() && table.GetElementDeRang(rang, false, ligne)
               && ligne.Numero != creee)
            ++rang;
        ASSERT_LE(rang, table.NombreArticlesAffiches());
        const int32_t colEff = test::ColonneAfficheeDe(*fiche, TypeColonneSalle::ColSalleEff);
        ASSERT_GE(colEff, 0);
        test::SaisirDansCellule(*fiche, colEff, rang, QStringLiteral("321"));
        EXPECT_EQ(ABase.XiRessource()->Get(creee).EffectifSaisi, 321u)
            << programme.Messages.join(QStringLiteral(" | ")).toStdString();

        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// A name the rooms service refuses (another room holds it) is told once, through the program's
// message box: the column's text alone (the refusal is a duplicate, whose own text would say it
// again); the base keeps the room as it was.
TEST(ListeSallesBaseOuverte, UnRenommageEnDoublonEstDitUneFois)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = test::ListeProgrammeMontree<TFicheListeSalle>(ecran, cadre, fin, TypeGenreListe::GL_Salle);
        ASSERT_NE(fiche, nullptr);
        TAffichageListeSalle& table = *fiche->TableAffichage();

        // Two rooms made on the creation row (the list shows them), without codes: the first
        // takes the second's name.
        const int32_t colNom = test::ColonneAfficheeDe(*fiche, TypeColonneSalle::ColSalleNom);
        ASSERT_GE(colNom, 0);
        for (const QString& nom : {QStringLiteral("Salle Essai A"), QStringLiteral("Salle Essai B")})
            test::SaisirSurLigneDeCreation(*fiche, {{colNom, nom}});
        std::vector<std::pair<uint32_t, uint32_t>> salles; // room, rank
        TypeAffichageListeSalle ligne;
        for (const QString& nom : {QStringLiteral("Salle Essai A"), QStringLiteral("Salle Essai B")})
            for (uint32_t rang = 1; rang <= table.NombreArticlesAffiches(); ++rang)
                if (table.GetElementDeRang(rang, false, ligne) && ligne.Numero != 0 &&
                    ABase.XiRessource()->Get(ligne.Numero).Nom == nom) {
                    salles.emplace_back(ligne.Numero, rang);
                    break;
                }
        ASSERT_EQ(salles.size(), 2u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        const TypeRessource premiere = ABase.XiRessource()->Get(salles[0].first);
        const TypeRessource seconde = ABase.XiRessource()->Get(salles[1].first);
        programme.Messages.clear();
        test::SaisirDansCellule(*fiche, colNom, salles[0].second, seconde.Nom);
        // The list's text alone: the service's duplicate text would tell it a second time.
        EXPECT_EQ(programme.Messages, QStringList{Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10")});
        EXPECT_EQ(ABase.XiRessource()->Get(salles[0].first).Nom, premiere.Nom);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// A room's name pasted on the creation row (the clipboard, then Ctrl+V in the row's visible
// editor): longer than the list's 30 characters, it is cut there as a typed one is, its trailing
// blank dropped, and the room is created; a line break the clipboard ends with is not kept.
TEST(ListeSallesBaseOuverte, UnNomColleTropLongEstCoupeCommeUnNomTape)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QStringList crees;
    QString colle;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = test::ListeProgrammeMontree<TFicheListeSalle>(ecran, cadre, fin, TypeGenreListe::GL_Salle);
        ASSERT_NE(fiche, nullptr);
        const int32_t colNom = test::ColonneAfficheeDe(*fiche, TypeColonneSalle::ColSalleNom);
        ASSERT_GE(colNom, 0);
        QString ignore;
        test::CollerSurLigneDeCreation(*fiche, colNom, QStringLiteral("Salle de travaux pratiques de chimie organique"), colle);
        test::CollerSurLigneDeCreation(*fiche, colNom, QStringLiteral("Salle copiée d'un tableur\r\n"), ignore);
        for (uint32_t s : ABase.XiRessource()->NumerosArticles())
            if (ABase.XiRessource()->Get(s).Nom.startsWith(QLatin1String("Salle ")))
                crees << ABase.XiRessource()->Get(s).Nom;
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(colle, QStringLiteral("Salle de travaux pratiques de "));
    EXPECT_TRUE(crees.contains(QStringLiteral("Salle de travaux pratiques de"))) << crees.join(u'|').toStdString();
    EXPECT_TRUE(crees.contains(QStringLiteral("Salle copiée d'un tableur"))) << crees.join(u'|').toStdString();
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
}

// "Nombre d'occurrences" on the rooms' list: enabled with a room outside any group or a room
// group selected, greyed with nothing selected.
TEST(ListeSallesBaseOuverte, LeNombreDOccurrencesVeutUnGroupeOuUneSalleLibre)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    std::vector<std::string> ecarts;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(menus->PasseEtatMenus, nullptr);
        const uint32_t libre = CreerSalleViaService(ABase, QStringLiteral("OCCLIBRE"), QStringLiteral("OCCLIBRE"), 0).ValeurOu(0);
        const uint32_t groupe = CreerSalleViaService(ABase, QStringLiteral("OCCGROUPE"), QStringLiteral("OCCGROUPE"), 0).ValeurOu(0);
        ASSERT_NE(libre, 0u);
        ASSERT_NE(groupe, 0u);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeRessource r = ABase.XiRessource()->Get(groupe);
            r.NombreSalles = 2;
            ABase.XiRessource()->ModifierCS(groupe, r);
            t->Commit();
        }
        const auto relationDe = [&](uint32_t ASalle) {
            for (auto it = ABase.XiRelationRessources()->Numeros(); it.Suivant();)
                if (TRelationRessources::NumeroRessourceDeRelation(ABase, it.Courant()) == ASalle)
                    return it.Courant();
            return 0u;
        };
        ecarts = test::EcartsItemSelonSelection(*menus, TypeGenreListe::GL_Salle, u"CmdAffecterNbSalles",
                                                {{"salle libre", {relationDe(libre)}, true}, {"groupe de salles", {relationDe(groupe)}, true}, {"aucune salle", {}, false}});
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(ecarts.empty()) << ::testing::PrintToString(ecarts);
}
