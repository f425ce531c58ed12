/*
 * Checks the texts and the sorting of classes and their parts on a small set of records. A fixture
 * creates one class, one partition and one part; the tests add the records they need, then compare
 * whole strings or whole vectors of numbers. The numbers returned by the creation helpers link the
 * records: a class number goes into a partition and a partition number into a part, so creation
 * runs in that order.
 */
#include "timetable/visu/RequetesVisuClasse.h"

#include "timetable/testing/VisuEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using P = TypeParametreAffichage;

// The common start of the tests: class Terminale with code C1, its partition Langues, and in it
// the part Anglais with code ANG. Each test builds its own, so numbers and records are not shared
// between tests.
struct VisuClasseEssai : TTablesVisuEssai
{
    // Initialised after the base class, whose tables it points to. The last argument is null: the
    // texts and sorts tested here are obtained without a TRequetesRessources.
    TRequetesVisuClasse Visu{Ressources.get(), &Partitions, &Relations, &PartiesPartitions, &LibellesClasses, nullptr};
    uint32_t Terminale = 0;
    uint32_t Langues = 0;
    uint32_t Anglais = 0;

    VisuClasseEssai()
    {
        Terminale = Ressource(TypeGenreRessource::Classe, QStringLiteral("Terminale"), QStringLiteral("C1"));
        Langues = Partition(Terminale, QStringLiteral("Langues"));
        Anglais = Partie(Langues, QStringLiteral("Anglais"), QStringLiteral("ANG"));
    }
};

} // namespace

TEST(VisuClasse, TexteDUnePartie)
{
    VisuClasseEssai T;
    const uint32_t seule = T.Partie(0, QStringLiteral("Latin"));
    const uint32_t sansNom = T.Partie(T.Partition(T.Terminale, QString()), QStringLiteral("Grec"));
    struct Cas
    {
        uint32_t Partie;
        TypeParametresAffichage Parametres;
        const char* Attendu;
    };
    // With no class or partition asked for, the marker touches the part, as in "<>Anglais"; after
    // a filled bracket the separator comes in between, as in "<C1> Anglais". The part seule has
    // partition 0, hence no class to show, and gives "<>Latin" although class parameters are
    // passed. In the last case PAI_SansChevrons leaves the empty brackets of the nameless
    // partition in place, with the separator after them.
    const Cas cas[] = {
        {T.Anglais, {P::PAI_Diplome, P::PAI_CodeDiplome, P::PAI_NomDiplome, P::PAI_NomTDOpt}, "<C1 Terminale> Anglais"},
        {T.Anglais, {P::PAI_NomTDOpt}, "<>Anglais"},
        {T.Anglais, {P::PAI_NomTDOpt, P::PAI_SansChevrons}, "Anglais"},
        {T.Anglais, {P::PAI_CodeTDOpt, P::PAI_NomTDOpt}, "<>ANG Anglais"},
        {T.Anglais, {P::PAI_Diplome, P::PAI_CodeDiplome}, "<C1>"},
        {T.Anglais, {P::PAI_Diplome, P::PAI_CodeDiplome, P::PAI_NomTDOpt}, "<C1> Anglais"},
        {T.Anglais, {P::PAI_Diplome, P::PAI_NomDiplome, P::PAI_Partition, P::PAI_NomTDOpt},
         "<Terminale> <Langues> Anglais"},
        {seule, {P::PAI_Diplome, P::PAI_CodeDiplome, P::PAI_NomDiplome, P::PAI_NomTDOpt}, "<>Latin"},
        {sansNom, {P::PAI_Partition, P::PAI_SansChevrons, P::PAI_NomTDOpt}, "<> Grec"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(T.Visu.GetNomDiplomeTdOptSelonParams(c.Partie, c.Parametres, QStringLiteral(" ")),
                  QString::fromUtf8(c.Attendu));
}

TEST(VisuClasse, TexteDUneClasse)
{
    VisuClasseEssai T;
    const uint32_t sansNom = T.Ressource(TypeGenreRessource::Classe, QString(), QStringLiteral("C2"));
    T.LibelleClasse(T.Terminale, QStringLiteral("Terminale générale"));
    const uint32_t groupe = T.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G"), QStringLiteral("G"));
    const TypeParametresAffichage codeNom{P::PAI_CodeDiplome, P::PAI_NomDiplome};
    // The separator passed is " / ", yet code and name come out joined by " - ".
    EXPECT_EQ(T.Visu.GetNomDiplomeTdOptSelonParams(T.Terminale, codeNom, QStringLiteral(" / ")),
              QStringLiteral("C1 - Terminale"));
    // An empty name does not remove the dash after the code.
    EXPECT_EQ(T.Visu.GetNomDiplomeTdOptSelonParams(sansNom, codeNom, QStringLiteral(" / ")), QStringLiteral("C2 - "));
    // Between the name and the long label it is the separator passed that is used.
    EXPECT_EQ(T.Visu.GetNomDiplomeTdOptSelonParams(T.Terminale, {P::PAI_NomDiplome, P::PAI_LibelleLongDiplome},
                                                   QStringLiteral(" / ")),
              QStringLiteral("Terminale / Terminale générale"));
    // The group exists but is neither class nor part, and 999 is no record at all: both give an
    // empty text, without an exception.
    EXPECT_EQ(T.Visu.GetNomDiplomeTdOptSelonParams(groupe, codeNom, QStringLiteral(" ")), QString());
    EXPECT_EQ(T.Visu.GetNomDiplomeTdOptSelonParams(999, codeNom, QStringLiteral(" ")), QString());
    EXPECT_EQ(T.Visu.StrLibelleLongClasseNumero(T.Terminale), QStringLiteral("Terminale générale"));
}

TEST(VisuClasse, LesPartiesSuiventLeurClasse)
{
    VisuClasseEssai T;
    const uint32_t classeA = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("A"));
    const uint32_t classeB = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("B"));
    const uint32_t sansNom = T.Partition(classeB, QString());
    const uint32_t options = T.Partition(classeB, QStringLiteral("Options"));
    // The part names "a" and "z" run against the expected order, so a sort on part names that
    // ignored the partition would fail here.
    const uint32_t bSansNom = T.Partie(sansNom, QStringLiteral("a"));
    const uint32_t bOption = T.Partie(options, QStringLiteral("z"), QString(), TypeGenreRessource::Option);
    const uint32_t bSansPartition = T.Partie(0, QStringLiteral("m"));
    // "Options" sorts before the run of letters z that replaces a missing partition name, so
    // bOption comes before bSansNom. The empty value of a part without partition sorts before
    // both.
    EXPECT_EQ(T.Visu.ValeurTriPartitionDeTDOptNumero(bSansNom), ValeurTriPartitionSansNom);
    EXPECT_EQ(T.Visu.ValeurTriPartitionDeTDOptNumero(bSansPartition), QString());

    // Each part after its class; in a class, parts without partition first, named partitions,
    // then partitions without a name.
    EXPECT_EQ(T.Visu.GetTableauPromotionsTrieesSelonParams({bSansNom, classeB, bOption, classeA}, {}),
              (std::vector<uint32_t>{classeA, classeB, bOption, bSansNom}));
}

TEST(VisuClasse, LesNumerosAutresQueClassesEtPartiesSontIgnores)
{
    VisuClasseEssai T;
    const uint32_t classeA = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("A"));
    const uint32_t classeB = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("B"));
    const uint32_t classeC = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("C"));
    // Class B is not in the sorted list, yet its part lands between A and C: the class of a part
    // is found through its partition, not among the numbers passed.
    const uint32_t partieB = T.Partie(T.Partition(classeB, QStringLiteral("P")), QStringLiteral("x"));
    const uint32_t groupe = T.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G"));
    // A group or an unknown number in the middle of the list drops nothing after it.
    EXPECT_EQ(T.Visu.GetTableauPromotionsTrieesSelonParams({partieB, classeA, groupe, classeC, 999, classeA}, {}),
              (std::vector<uint32_t>{classeA, classeA, partieB, classeC}));
    // The group drops out, C and A change places, and the texts are joined with ", " rather than
    // with the separator passed.
    EXPECT_EQ(T.Visu.StrPromotionsTDOptsSelonParams({classeC, groupe, classeA}, {P::PAI_NomDiplome}, {},
                                                    TypeGenreAffichage::GA_Grille, QStringLiteral(" ")),
              QStringLiteral("A, C"));
}

TEST(VisuClasse, CriteresDeTri)
{
    VisuClasseEssai T;
    // Names and codes give opposite orders, Alpha before Beta but Z9 after A1, so using the wrong
    // criterion shows in the result.
    const uint32_t x = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("Alpha"), QStringLiteral("Z9"));
    const uint32_t y = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("Beta"), QStringLiteral("A1"));
    // Same class and partition as Anglais, so the part criterion decides: by name Anglais precedes
    // Zoulou, by code A precedes ANG.
    const uint32_t p1 = T.Partie(T.Langues, QStringLiteral("Zoulou"), QStringLiteral("A"));
    using C = TypeParamChampTri;
    EXPECT_EQ(T.Visu.GetTableauPromotionsTrieesSelonParams({x, y}, {C::CT_Nom}), (std::vector<uint32_t>{x, y}));
    EXPECT_EQ(T.Visu.GetTableauPromotionsTrieesSelonParams({x, y}, {C::CT_Code}), (std::vector<uint32_t>{y, x}));
    // The class criterion and the part criterion are chosen separately.
    EXPECT_EQ(T.Visu.GetTableauPromotionsTrieesSelonParams({T.Anglais, p1}, {C::CT_Code, C::CT_NomTDOpt}),
              (std::vector<uint32_t>{T.Anglais, p1}));
    EXPECT_EQ(T.Visu.GetTableauPromotionsTrieesSelonParams({T.Anglais, p1}, {C::CT_Nom, C::CT_CodeTDOpt}),
              (std::vector<uint32_t>{p1, T.Anglais}));
}
