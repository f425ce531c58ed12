// The lines of the cursus detail on a base built in the test: merged lines of several cursus,
// the line of a module without subject, label groups in both subject sorts, the refresh of the
// selection after a deletion, and entries or labels the sort finds equal each keeping a line.

#include "screens/cursus/detail/AffichageDetailCursus.h"

#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/testing/BaseDetailCursusEssai.h"
#include "timetable/requetes/RequetesCursus.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class AffichageDetailCursus : public ::testing::Test, public test::TBaseDetailCursusEssai
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstAucune1", "Aucune"},
                                         {"SupConstAuChoix", "Au choix"},
                                         {"SupConstObligatoire", "Obligatoire"}}));
    }
    // The shown names of the lines, label lines as "[label]" and subjects of a label as "  name".
    QStringList Lignes(const TAffichageDetailCursus& T) const
    {
        QStringList r;
        for (int32_t l = 1; l <= T.NombreLignes(); ++l) {
            const TypeAffichageDetailCursus* L = T.GetElementDeLigne(l);
            r << (L->EstLigneLibelleAuChoix ? QLatin1Char('[') + L->NomEtCouleurMatiere.Nom + QLatin1Char(']')
                  : L->EstMatiereAuChoix    ? QStringLiteral("  ") + L->NomEtCouleurMatiere.Nom
                                            : L->NomEtCouleurMatiere.Nom);
        }
        return r;
    }

    test::TTraductionsEssai Traductions;
    TContexteCursus C{*F.Base, P, {}};
};

TEST_F(AffichageDetailCursus, UnModuleCommunADeuxCursusMontreSesMatieresUneFois)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
    const uint32_t master = Cursus(QStringLiteral("Master"), QStringLiteral("M"));
    const uint32_t algebre = Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"), {licence, master});
    const uint32_t vide = Module(QStringLiteral("Vide"), QStringLiteral("V"), {licence});
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    const uint32_t physique = Matiere(QStringLiteral("Physique"));
    Entree(maths, TypeGenreApport::ApportModule, algebre);
    Entree(physique, TypeGenreApport::ApportModule, algebre);

    TAffichageDetailCursus T(C);
    T.Initialiser({master, licence});
    EXPECT_TRUE(T.SurMultiSelection());
    // Modules by name: "Algèbre" holds the two subjects, "Vide" its own line.
    EXPECT_EQ(Lignes(T), (QStringList{QStringLiteral("Maths"), QStringLiteral("Physique"), QStringLiteral("Aucune")}));
    for (int32_t l = 1; l <= 2; ++l) {
        const TypeAffichageDetailCursus* L = T.GetElementDeLigne(l);
        EXPECT_EQ(L->Cursus, (std::vector<uint32_t>{licence, master}));
        EXPECT_TRUE(L->EstCommunATsCursus);
        EXPECT_EQ(T.GetHint(l), L->NomDesCursus);
        EXPECT_TRUE(L->NomDesCursus.contains(QStringLiteral("Licence")) && L->NomDesCursus.contains(QStringLiteral("Master")))
            << L->NomDesCursus.toStdString();
    }
    const TypeAffichageDetailCursus* sansMatiere = T.GetElementDeLigne(3);
    EXPECT_EQ(sansMatiere->NumeroModule, vide);
    EXPECT_EQ(sansMatiere->NumeroMatiere, 0u);
    EXPECT_TRUE(sansMatiere->NumerosMatiereCursus.empty());
    // Only the licence holds it: drawn in grey.
    EXPECT_FALSE(sansMatiere->EstCommunATsCursus);

    // One cursus alone: no hint.
    T.Initialiser({licence});
    EXPECT_FALSE(T.SurMultiSelection());
    EXPECT_TRUE(T.GetHint(1).isEmpty());
}

// The label group in both kinds of subject sort: by name the label sits among the subjects by
// its text; by colour (or code) plain subjects come first, then label groups.
TEST_F(AffichageDetailCursus, LesMatieresDUnLibelleSuiventLeurLibelle)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
    const uint32_t langues = Libelle(QStringLiteral("Langues"), 3);
    Entree(Matiere(QStringLiteral("Zoologie"), QStringLiteral("Z"), 10), TypeGenreApport::ApportCursus, licence);
    Entree(Matiere(QStringLiteral("Allemand"), QStringLiteral("D"), 30), TypeGenreApport::ApportCursus, licence, langues);
    Entree(Matiere(QStringLiteral("Anglais"), QStringLiteral("B"), 20), TypeGenreApport::ApportCursus, licence, langues);
    Entree(Matiere(QStringLiteral("Biologie"), QStringLiteral("Y"), 5), TypeGenreApport::ApportCursus, licence);

    const struct
    {
        TypeParamChampTri champ;
        QStringList ordre;
    } cas[] = {
        {TypeParamChampTri::CT_Nom,
         {QStringLiteral("Biologie"), QStringLiteral("[Langues]"), QStringLiteral("  Allemand"), QStringLiteral("  Anglais"),
          QStringLiteral("Zoologie")}},
        {TypeParamChampTri::CT_Couleur,
         {QStringLiteral("Biologie"), QStringLiteral("Zoologie"), QStringLiteral("[Langues]"), QStringLiteral("  Anglais"),
          QStringLiteral("  Allemand")}},
        {TypeParamChampTri::CT_Code,
         {QStringLiteral("Biologie"), QStringLiteral("Zoologie"), QStringLiteral("[Langues]"), QStringLiteral("  Anglais"),
          QStringLiteral("  Allemand")}},
    };
    for (const auto& c : cas) {
        P.Tri.FPreferences[size_t(TypeCategorieRessource::CR_Matieres)][size_t(TypeGenreAffichage::GA_Liste)] =
            TypeParamsChampTri{c.champ};
        TAffichageDetailCursus T(C);
        T.Initialiser({licence});
        EXPECT_EQ(Lignes(T), c.ordre) << int(c.champ);
    }
    TAffichageDetailCursus T(C);
    T.Initialiser({licence});
    const TypeAffichageDetailCursus* libelle = T.GetElementDeLigne(3);
    ASSERT_TRUE(libelle->EstLigneLibelleAuChoix);
    EXPECT_EQ(libelle->NumerosLibelles, (std::vector<uint32_t>{langues}));
    EXPECT_EQ(libelle->ECTS, QStringLiteral("3"));
    EXPECT_TRUE(T.GetElementDeLigne(4)->Nature == QStringLiteral("Au choix"));
}

TEST_F(AffichageDetailCursus, UneEntreeSupprimeePerdSaLigneEtSaSelection)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus, licence);
    const uint32_t physique = Entree(Matiere(QStringLiteral("Physique")), TypeGenreApport::ApportCursus, licence);
    TAffichageDetailCursus T(C);
    T.Initialiser({licence});
    // The row table's own selection: no list is on show in this test.
    T.SetSelection({1, 2});
    EXPECT_EQ(T.GetMatiereCursusSelectionnes(), (std::vector<uint32_t>{maths, physique}));

    F.Base->XiMatiereCursus()->DetruireCS(maths);
    T.MettreAJourAffichageSelection();
    EXPECT_EQ(Lignes(T), QStringList{QStringLiteral("Physique")});
    EXPECT_EQ(T.GetSelection(), (std::vector<int32_t>{1}));
    EXPECT_EQ(T.GetMatiereCursusSelectionnes(), (std::vector<uint32_t>{physique}));
}

// Lines the sort finds equal (same module, subject, nature and credits, only the hours differ;
// two labels of one text with other credits) each keep their line and their hours.
TEST_F(AffichageDetailCursus, DesEntreesEgalesPourLeTriGardentChacuneLeurLigne)
{
    // Two cursus shown alike (names only): their subject differs by its hours alone.
    const uint32_t licence1 = Cursus(QStringLiteral("Licence"), QStringLiteral("L1"));
    const uint32_t licence2 = Cursus(QStringLiteral("Licence"), QStringLiteral("L2"));
    const uint32_t cm = Typologie(QStringLiteral("CM"));
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    const uint32_t e1 = Entree(maths, TypeGenreApport::ApportCursus, licence1);
    const uint32_t e2 = Entree(maths, TypeGenreApport::ApportCursus, licence2);
    Apport(e1, cm, 150);
    Apport(e2, cm, 300);
    TAffichageDetailCursus T(C);
    T.Initialiser({licence1, licence2});
    ASSERT_EQ(T.NombreLignes(), 2);
    std::vector<int32_t> heures;
    for (int32_t l = 1; l <= 2; ++l) {
        ASSERT_EQ(T.GetElementDeLigne(l)->Apports.size(), 1u);
        heures.push_back(T.GetElementDeLigne(l)->Apports.front().ValeurApport);
    }
    std::sort(heures.begin(), heures.end());
    EXPECT_EQ(heures, (std::vector<int32_t>{150, 300}));
    // One subject, module and nature: drawn as one merged cell.
    EXPECT_TRUE(T.LaLigneSuivanteALaMemeMatiere(1));
    EXPECT_TRUE(T.LaLignePrecedenteALaMemeMatiere(2));
    EXPECT_FALSE(T.LaLignePrecedenteALaMemeMatiere(1));
    EXPECT_FALSE(T.LaLigneSuivanteALaMemeMatiere(2));
    EXPECT_TRUE(T.ContientDesElementsDeType(cm));
    EXPECT_FALSE(T.ContientDesElementsDeType(cm + 1));

    // Two labels "Langues" of one cursus with other credits: two label lines.
    const uint32_t master = Cursus(QStringLiteral("Master"), QStringLiteral("M"));
    const uint32_t l3 = Libelle(QStringLiteral("Langues"), 3);
    const uint32_t l6 = Libelle(QStringLiteral("langues"), 6);
    Entree(Matiere(QStringLiteral("Anglais")), TypeGenreApport::ApportCursus, master, l3);
    Entree(Matiere(QStringLiteral("Russe")), TypeGenreApport::ApportCursus, master, l6);
    T.Initialiser({master});
    QStringList ects;
    for (int32_t l = 1; l <= T.NombreLignes(); ++l)
        if (T.GetElementDeLigne(l)->EstLigneLibelleAuChoix)
            ects << T.GetElementDeLigne(l)->ECTS;
    EXPECT_EQ(ects, (QStringList{QStringLiteral("3"), QStringLiteral("6")}));
    // Both label lines read the first spelling met.
    T.SetSelectionSelonMatiereCursus({}, {l6});
    ASSERT_EQ(T.GetSelection().size(), 1u);
    EXPECT_EQ(T.GetElementDeLigne(T.GetSelection().front())->LibelleMatiereCursus, QStringLiteral("Langues"));
    EXPECT_EQ(T.GetLibellesMatiereCursusSelectionnes(), (std::vector<uint32_t>{l6}));
}

// Lines that several cursus share: each tells the names of all its cursus and whether every
// selected cursus holds it, as the queries answer for that line alone, and sorts by those names
// (a line of Zoé and Alpha before a line of Milieu, though Zoé is its first cursus made).
TEST_F(AffichageDetailCursus, LesLignesPartageesNommentTousLeursCursus)
{
    const uint32_t zoe = Cursus(QStringLiteral("Zoé"), QStringLiteral("Z"));
    const uint32_t milieu = Cursus(QStringLiteral("Milieu"), QStringLiteral("MI"));
    const uint32_t alpha = Cursus(QStringLiteral("Alpha"), QStringLiteral("A"));
    const uint32_t cm = Typologie(QStringLiteral("CM"));
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    const uint32_t physique = Matiere(QStringLiteral("Physique"));
    const uint32_t algebre = Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"), {zoe, milieu, alpha});
    const uint32_t optique = Module(QStringLiteral("Optique"), QStringLiteral("OPT"), {zoe, alpha});
    Entree(Matiere(QStringLiteral("Groupes")), TypeGenreApport::ApportModule, algebre);
    Entree(physique, TypeGenreApport::ApportModule, optique);
    for (const uint32_t c : {zoe, alpha})
        Apport(Entree(maths, TypeGenreApport::ApportCursus, c), cm, 150);
    Apport(Entree(maths, TypeGenreApport::ApportCursus, milieu), cm, 300);
    Entree(physique, TypeGenreApport::ApportCursus, milieu);

    TAffichageDetailCursus T(C);
    T.Initialiser({zoe, milieu, alpha});
    const std::vector<uint32_t> tous{zoe, milieu, alpha};
    QStringList cursusDesMaths;
    for (int32_t l = 1; l <= T.NombreLignes(); ++l) {
        const TypeAffichageDetailCursus* L = T.GetElementDeLigne(l);
        EXPECT_EQ(L->NomDesCursus, TStrCursus(C).StrNomTableauCursusSelonConfig(L->Cursus, TypeGenreAffichage::GA_Liste));
        const bool commun = L->NumeroModule != 0 ? F.Base->RequetesCursus()->LeModuleEstDansTousLesCursus(L->NumeroModule, tous)
                                                 : F.Base->RequetesCursus()->LaMatiereEstDansTousLesElementsDuGenre(
                                                       L->NumeroMatiere, TypeGenreApport::ApportCursus, L->NatureApport,
                                                       L->LibelleMatiereCursus, tous, true);
        EXPECT_EQ(L->EstCommunATsCursus, commun) << L->NomEtCouleurMatiere.Nom.toStdString();
        if (L->NumeroMatiere == maths)
            cursusDesMaths << L->NomDesCursus;
    }
    EXPECT_EQ(Lignes(T), (QStringList{QStringLiteral("Groupes"), QStringLiteral("Physique"), QStringLiteral("Maths"),
                                      QStringLiteral("Maths"), QStringLiteral("Physique")}));
    ASSERT_EQ(cursusDesMaths.size(), 2);
    EXPECT_TRUE(cursusDesMaths[0].contains(QStringLiteral("Alpha")) && cursusDesMaths[0].contains(QStringLiteral("Zoé")))
        << cursusDesMaths[0].toStdString();
    EXPECT_EQ(cursusDesMaths[1], QStringLiteral("Milieu"));
}

} // namespace
} // namespace orv
