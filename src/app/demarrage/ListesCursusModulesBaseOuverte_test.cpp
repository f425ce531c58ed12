// The curriculum list screen over each of its kinds (cursus, modules) on a base the program opened:
// the program started on a copy of the reference base with a guest connected, the frame the
// program registered under the kind's class name made and filled. One table of kinds, the same
// checks for each: the kind's columns and a row per listed record of the base, the creation row
// making a record of the base shown and selected, a name typed in a row's cell reaching the base
// through the world, the context menu holding the kind's general entries only, and the deletion
// of the selection asking once and taking the record out of the base and of the list.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/ListeMenuContextuelItem.h"
#include "controls/menus/MenuContextuel.h"
#include "data/acces/FonctionsModules.h"
#include "domain/cursus/Cursus.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/cursus/listes/InfoColonneOVListeCursus.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "screens/cursus/modules/InfoColonneOVListeModule.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace orv;

namespace {

// What the test reads of a kind in the base, and the menus' deletion of its selection.
struct TKindCursusEssai
{
    using F = TFicheListeCursus;
    using G = TGenreListeCursus;
    static std::vector<uint32_t> Numeros(TBaseXiOV& ABase) { return ABase.XiCursus()->NumerosArticles(); }
    static bool Existe(TBaseXiOV& ABase, uint32_t N) { return ABase.XiCursus()->Existe(N); }
    static QString Libelle(TBaseXiOV& ABase, uint32_t N) { return ABase.XiCursus()->Get(N).Libelle; }
    static uint32_t DeLibelle(TBaseXiOV& ABase, const QString& ANom)
    {
        return NumeroCursusDeLibelleEtCode(ABase, ANom, QString());
    }
    static void SupprimerSelection(TBaseXiOV& ABase, F& AFiche)
    {
        SupprimerCursusSelectionnes(ABase, [&] { AFiche.ActualiserListe(); });
    }
};

struct TKindModulesEssai
{
    using F = TFicheListeModules;
    using G = TGenreListeModules;
    static std::vector<uint32_t> Numeros(TBaseXiOV& ABase) { return ABase.XiModule()->NumerosArticles(); }
    static bool Existe(TBaseXiOV& ABase, uint32_t N) { return ABase.XiModule()->Existe(N); }
    static QString Libelle(TBaseXiOV& ABase, uint32_t N) { return ABase.XiModule()->Get(N).Libelle; }
    static uint32_t DeLibelle(TBaseXiOV& ABase, const QString& ANom)
    {
        return TrouverModuleParLibelleEtCode(ABase, ANom, QString());
    }
    static void SupprimerSelection(TBaseXiOV& ABase, F& AFiche) { (void)SupprimerModulesSelectionnes(ABase, [&] { AFiche.ActualiserListe(); }); }
};

template <class K>
class ListesCursusModulesBaseOuverte : public ::testing::Test
{
};

using Genres = ::testing::Types<TKindCursusEssai, TKindModulesEssai>;
TYPED_TEST_SUITE(ListesCursusModulesBaseOuverte, Genres);

TYPED_TEST(ListesCursusModulesBaseOuverte, ColonnesLignesCreationEditionMenuEtSuppression)
{
    using K = TypeParam;
    using F = typename K::F;
    using G = typename K::G;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        F* fiche = test::ListeProgrammeMontree<F>(ecran, cadre, fin, G::Genre);
        ASSERT_NE(fiche, nullptr) << "the registry made the placeholder";
        auto& table = *fiche->TableAffichage();
        TOzMStringList& grille = *fiche->Liste()->Liste();
        EXPECT_EQ(GenreListeCourante(), G::Genre);

        // The kind's columns, each once, and no other; a row per record, and no row without one.
        std::set<QString> attendues, faites;
        for (const auto& c : G::Colonnes())
            attendues.insert(QString::fromLatin1(G::NomColonne(c.Genre)));
        for (int32_t n = 1; grille.Colonne(n) != nullptr; ++n)
            faites.insert(grille.NomColonne(n));
        EXPECT_EQ(faites, attendues);
        uint32_t listes = 0;
        for (uint32_t n : K::Numeros(ABase))
            if (table.RangDuNumero(n) != 0)
                ++listes;
        EXPECT_EQ(listes, table.NombreArticlesVisibles());

        // The creation row makes the record, shown and selected.
        const int32_t colLibelle = test::ColonneAfficheeDe(*fiche, G::Colonnes()[1].Genre);
        ASSERT_GE(colLibelle, 0);
        ASSERT_EQ(grille.FixedRows(), 2);
        const size_t avant = K::Numeros(ABase).size();
        test::SaisirSurLigneDeCreation(*fiche, {{colLibelle, QStringLiteral("Essai commun")}});
        const uint32_t cree = K::DeLibelle(ABase, QStringLiteral("Essai commun"));
        ASSERT_NE(cree, 0u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(K::Numeros(ABase).size(), avant + 1);
        const uint32_t rang = table.RangDuNumero(cree);
        ASSERT_NE(rang, 0u);
        EXPECT_EQ(InfosListes()[size_t(G::Genre)].Selection.CopierVersTableau(), std::vector<uint32_t>{cree});

        // A name typed in its row's cell reaches the base.
        test::SaisirDansCellule(*fiche, colLibelle, rang, QStringLiteral("Essai renomme"));
        EXPECT_EQ(K::Libelle(ABase, cree), QStringLiteral("Essai renomme"))
            << programme.Messages.join(QStringLiteral(" | ")).toStdString();

        // The context menu: the program's general entries of the kind's groups, and no other.
        fiche->CreerDefautPopupListe();
        const QList<uint32_t> groupes = G::GroupesMenuGeneral();
        std::set<uint32_t> groupesAttendus, groupesMontres;
        ASSERT_NE(MenuContextuelGeneral(), nullptr);
        TListeMenuContextuelItem* generaux = MenuContextuelGeneral()->GetListeItemsMenuGeneral();
        ASSERT_NE(generaux, nullptr);
        for (int i = 0; i < generaux->Count(); ++i)
            if (groupes.contains(generaux->Item(i).FGroupe))
                groupesAttendus.insert(generaux->Item(i).FGroupe);
        TListeMenuContextuelItem& items = fiche->Liste()->MenuContextuel()->ItemListe();
        for (int i = 0; i < items.Count(); ++i)
            groupesMontres.insert(items.Item(i).FGroupe);
        EXPECT_EQ(groupesMontres, groupesAttendus);

        // The deletion of the selection: one question, then out of the base and of the list.
        programme.Messages.clear();
        K::SupprimerSelection(ABase, *fiche);
        EXPECT_EQ(programme.Messages.size(), 1) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(K::Existe(ABase, cree));
        EXPECT_EQ(table.RangDuNumero(cree), 0u);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

} // namespace
