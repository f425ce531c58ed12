/*
 * Runs the selection dialog's data source against test bases, with no user settings or screens, so
 * its hooks stay unset. The first fixture creates subjects, rooms, families and partitions in one
 * base, reads them back through the source, then builds the dialog rows from them and compares
 * what each displayed row points at. Row builds write into a shared state object, so the order
 * matters: set the options, build, then read the rows. The last test sets two bases side by side
 * and checks that a source reads only the base it was given, or the one its callback returns at
 * that moment.
 */
#include "rules/selection/SourceSelectionBase.h"

#include "business/parcours/BaseCourante.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "rules/selection/ConstructionSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/RubriquesSelection.h"
#include "rules/selection/XiSelection.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {
namespace {

// The rows built from the open test base: subjects under their letters, rooms in their
// sub-families, the extracted filter read from the rooms' own relations.
class LignesSurLaBase : public ::testing::Test
{
protected:
    // Adds a sub-family to the family and returns its article number. The article is initialised
    // before its two fields are set, so the other fields hold the table's defaults.
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
    {
        TypeSousFamille s;
        F.Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return F.Base->XiSousFamille()->CreerCS(s);
    }
    // Puts a room in a sub-family; the genre is fixed to rooms, so other elements need another
    // helper. All three parameters are plain numbers, so the compiler accepts them in the wrong
    // order: family, element, sub-family.
    void Classer(uint32_t AFamille, uint32_t AElement, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = TypeGenreFamilles::GF_Salles;
        r.NumeroSousFamille = ASousFamille;
        r.NumeroFamille = AFamille;
        F.Base->XiRelationFamille()->CreerCS(r);
    }
    // Lists the article behind each displayed line, top to bottom, from rank 1. Titles are
    // included: a letter's title gives 0, a sub-family's title gives the sub-family's number.
    std::vector<uint32_t> Pointeurs()
    {
        std::vector<uint32_t> r;
        for (uint32_t i = 1; i <= Etat.Table().NombreLignesAffichees(); ++i)
            r.push_back(Etat.Table().LigneDeRang(i).NumeroPointeur);
        return r;
    }

    // Must stay declared before Source, whose initialiser dereferences F.Base; members are built
    // in declaration order and destroyed in reverse, so the base also outlives its reader.
    test::TBaseEssaiVide F;
    TSourceSelectionBase Source{*F.Base};
    TEtatSelection Etat;
};

TEST_F(LignesSurLaBase, MatieresEtSalles)
{
    const uint32_t anglais = F.Matiere(QStringLiteral("Anglais"));
    const uint32_t algebre = F.Matiere(QStringLiteral("algèbre"));
    const uint32_t biologie = F.Matiere(QStringLiteral("Biologie"));
    // The subject table's empty article comes first. The lower-case "algèbre" sorts before
    // "Anglais" because l precedes n; a plain character-code order would put it after "Biologie".
    EXPECT_EQ(Source.MatieresParNom(),
              (std::vector<uint32_t>{F.Base->XiMatiere()->FNumeroArticleVide, algebre, anglais, biologie}));
    EXPECT_EQ(Source.MatieresAPartirDe(QStringLiteral("b"), false).front(), biologie);

    TContexteSelection matieres(Source, nullptr, Etat, TypeGenreSelection::SelectionMatieres);
    ConstruireSelection(matieres, {}, false, ToutesProtections, ToutesProtections);
    // Needs the rows just built. It opens the first letter, so A shows its two subjects while B
    // shows only its title, hence the final 0.
    OuvrePremierCumul(matieres);
    EXPECT_EQ(Pointeurs(), (std::vector<uint32_t>{0, algebre, anglais, 0})) << "A opened, B closed";

    const uint32_t b101 = F.Salle(QStringLiteral("B101"));
    const uint32_t a12 = F.Salle(QStringLiteral("A12"));
    const uint32_t c3 = F.Salle(QStringLiteral("C3"));
    // A base relates every resource to itself, the genre's empty one first in their order.
    const uint32_t vide = F.Base->XiRessource()->NumeroArticleVide(TypeGenreRessource::Salle);
    // The third argument is the flag the extracted filter reads back: A12 and B101 get true, C3
    // gets false. The empty room is related first so that it comes first in the relations.
    F.Relier(vide, vide, true);
    F.Relier(b101, b101, true);
    F.Relier(a12, a12, true);
    F.Relier(c3, c3, false);
    // The text is a starting point in name order, not a prefix filter: from "B" the list runs on
    // to C3 and leaves out A12. C3's false flag doesn't remove it here, only from the built rows.
    EXPECT_EQ(Source.RessourcesAPartirDe(TypeGenreRessource::Salle, QStringLiteral("B")),
              (std::vector<uint32_t>{b101, c3}));
    EXPECT_TRUE(Source.RessourceExtraite(a12));
    EXPECT_FALSE(Source.RessourceExtraite(c3));

    TContexteSelection salles(Source, nullptr, Etat, TypeGenreSelection::SelectionSalles);
    ConstruireSelection(salles, {}, false, ToutesProtections, ToutesProtections);
    EXPECT_EQ(Pointeurs(), (std::vector<uint32_t>{a12, b101})) << "C3 is not extracted";
    EXPECT_EQ(ChercherRessourceSaisie(salles, QStringLiteral("b")), 2);

    // A family of rooms: B101 in both sub-families, A12 in none.
    TypeFamille famille;
    F.Base->XiFamille()->InitialiserArticle(famille);
    famille.Nom = QStringLiteral("Bâtiment");
    // The family is declared for rooms; this is the genre FamillesDuGenre is asked for below.
    famille.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Salles});
    const uint32_t f = F.Base->XiFamille()->CreerCS(famille);
    const uint32_t est = SousFamille(f, QStringLiteral("Est"));
    const uint32_t ouest = SousFamille(f, QStringLiteral("Ouest"));
    Classer(f, b101, est);
    Classer(f, b101, ouest);
    EXPECT_EQ(Source.FamillesDuGenre(TypeGenreFamilles::GF_Salles), std::vector<uint32_t>{f});
    EXPECT_EQ(Source.SousFamilles(f), (std::vector<uint32_t>{est, ouest}));
    // Families are ranked from 1, 0 meaning no grouping, so 1 groups the rooms under the only
    // family created here.
    Etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].RangDuTri = 1;
    // An open rubric is recorded as the number its title points at, plus 1. The value 1 therefore
    // opens the rubric pointing at 0, which holds the rooms without a sub-family.
    Etat.RubriquesOuvertes = {1, est + 1, ouest + 1};
    ConstruireSelection(salles, {}, false, ToutesProtections, ToutesProtections);
    // A12 falls under title 0 and B101 appears once per sub-family. The display order refuses rows
    // equal in displayed flag, sort key and pointer, so the two B101 rows can coexist only with
    // different sort keys.
    EXPECT_EQ(Pointeurs(), (std::vector<uint32_t>{0, a12, est, b101, ouest, b101}));
}

TEST_F(LignesSurLaBase, PartitionsEtRelations)
{
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t g1 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
    const uint32_t g2 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G2"));
    const uint32_t latin = F.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
    // The order of the list gives the parts their rank: G1 is 1 and G2 is 2, as checked below.
    const uint32_t groupes = F.Partition(classe, QStringLiteral("Groupes"), {g1, g2});
    const uint32_t options = F.Partition(classe, QStringLiteral("Options"), {latin});
    // Only G1 is related to the class. G2 belongs to the partition but has no relation, so
    // RessourcesLiees must return G1 alone and the relations must end at rank 1.
    F.Relier(classe, g1);
    EXPECT_EQ(Source.PartitionsDeClasse(classe, TypeGenreRessource::TD), std::vector<uint32_t>{groupes});
    EXPECT_EQ(Source.PartitionsDeClasse(classe, TypeGenreRessource::Option), std::vector<uint32_t>{options});
    EXPECT_EQ(Source.ClasseDePartie(g2), classe);
    EXPECT_EQ(Source.RangPartieDansPartition(g2), 2u);
    EXPECT_EQ(Source.RessourcesLiees(classe), std::vector<uint32_t>{g1});
    uint32_t r1 = 0, r2 = 0;
    // Ranks start at 1. The assertion stops the test on failure, since r1 and r2 would otherwise
    // still hold their initial zeros.
    ASSERT_TRUE(Source.RelationDeRang(1, r1, r2));
    EXPECT_EQ(r1, classe);
    EXPECT_EQ(r2, g1);
    EXPECT_FALSE(Source.RelationDeRang(2, r1, r2));
}

// A source built over a base, or following the base its holder answers at each read (the program's
// dialog, handed the open base), reads that base only: another base made current beside it is
// neither read nor moved, and a followed source over no base refuses the read.
TEST(SourceSelectionDeuxBases, ChaqueSourceLitSaBase)
{
    test::TBaseEssaiVide courante;
    test::TBaseEssaiSeconde seconde(courante);
    (void)courante.Matiere(QStringLiteral("Anglais"));
    (void)seconde.Matiere(QStringLiteral("Chimie"));
    (void)seconde.Matiere(QStringLiteral("Biologie"));
    // Taken after the subjects are created, as creating them may move the cursor; the later
    // comparison then covers the reads alone.
    const uint32_t curseurCourante = courante.Base->XiMatiere()->_Courant()->Numero();
    // Compares names, because article numbers have meaning only within their own base. Subjects
    // without a label are dropped, which removes the empty article from the expected lists.
    const auto matieres = [](ISourceSelection& ASource) {
        QStringList r;
        for (uint32_t m : ASource.MatieresParNom())
            if (!ASource.LibelleMatiere(m).isEmpty())
                r << ASource.LibelleMatiere(m);
        return r;
    };

    TBaseXiOV* suivie = nullptr;
    TSourceSelectionBase fixeCourante(*courante.Base);
    TSourceSelectionBase fixeSeconde(*seconde.Base);
    // Captures the variable by reference, so changing suivie redirects this source without
    // rebuilding it. It is built while suivie is null, which is allowed: the base is asked for
    // only at a read.
    TSourceSelectionBase suivante([&] { return suivie; });
    struct TCas
    {
        const char* Nom;
        TSourceSelectionBase* Source;
        TBaseXiOV* Suivie;
        QStringList Attendues;
    };
    const TCas cas[] = {
        {"over the current base", &fixeCourante, nullptr, {QStringLiteral("Anglais")}},
        {"over the second base", &fixeSeconde, nullptr, {QStringLiteral("Biologie"), QStringLiteral("Chimie")}},
        {"following the second base", &suivante, seconde.Base, {QStringLiteral("Biologie"), QStringLiteral("Chimie")}},
        {"following the current base", &suivante, courante.Base, {QStringLiteral("Anglais")}},
    };
    for (const TCas& c : cas) {
        // Set before the read, since the following source asks for its base then. For the two
        // fixed sources it is null, and they must still answer from their own base.
        suivie = c.Suivie;
        EXPECT_EQ(matieres(*c.Source), c.Attendues) << c.Nom;
    }
    EXPECT_EQ(courante.Base->XiMatiere()->_Courant()->Numero(), curseurCourante) << "the current base's cursor stays";

    suivie = nullptr;
    EXPECT_THROW((void)suivante.MatieresParNom(), EExceptionAucuneBaseOuverte) << "no base answered";
}

} // namespace
} // namespace orv
