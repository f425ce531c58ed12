/*
 * Checks that curriculum records in the layouts of old bases are read into temporary tables, then
 * converted into subjects of cursus, contributions and personalisations. A fixture first fills the
 * reference tables, because the binary records name subjects, cursus, modules and types by ident
 * or position and these must resolve while reading. Each conversion test then builds raw records,
 * has the base read them, calls ConvertirApportsAnciens and compares the resulting tables and
 * texts. An error answered here may be a mere warning, so the tests look at both its text and what
 * was created in spite of it.
 */
#include "storage/testing/BaseReferentielEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A 7.0 base's curriculum: a subject, two cursus sharing a module, a course type of classes and
// another, classes and a group following the cursus.
struct TCursus70Essai
{
    // The order matters: the relations need the numbers of both cursus and of the module, and the
    // links need those of the resources. Each number member holds 0 until its own line runs, which
    // Suivre depends on for Groupe.
    explicit TCursus70Essai(TBaseReferentielEssai& B) : b(B)
    {
        TBaseXiReferentielEssai& x = *b.BaseXi;
        TypeMatiere m;
        x.Matieres->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Maths");
        Matiere = x.Matieres->CreerCS(m);
        TypeCursus c;
        x.Cursus->InitialiserArticle(c);
        c.Libelle = QStringLiteral("BTS 1");
        Cursus1 = x.Cursus->CreerCS(c);
        c.Libelle = QStringLiteral("BTS 2");
        Cursus2 = x.Cursus->CreerCS(c);
        TypeModule mo;
        x.Modules->InitialiserArticle(mo);
        mo.Libelle = QStringLiteral("Tronc");
        Module = x.Modules->CreerCS(mo);
        // Both cursus hold the one module, so a contribution of the module must reach 1A and 1B
        // through the first cursus and 2A through the second.
        for (uint32_t cursus : {Cursus1, Cursus2}) {
            TypeRelationCursusModule r;
            x.CursusModules->InitialiserArticle(r);
            r.NumeroCursus = cursus;
            r.NumeroModule = Module;
            x.CursusModules->CreerCS(r);
        }
        TypeTypologieCours t;
        x.Types->InitialiserArticle(t);
        t.Nom = QStringLiteral("Cours");
        TypeClasse = x.Types->CreerCS(t);
        // Only this type is entered among the types of classes. That entry sets it apart from
        // TypeTD: a contribution with it is expected to personalise whole classes without any
        // ticked period.
        x.Types->FTypesDeGenreClasse.Ajouter(TypeClasse);
        t.Nom = QStringLiteral("TD");
        TypeTD = x.Types->CreerCS(t);
        Classe1 = Suivre(b.Ressource(TypeGenreRessource::Classe, QStringLiteral("1A")), Cursus1);
        Classe2 = Suivre(b.Ressource(TypeGenreRessource::Classe, QStringLiteral("1B")), Cursus1);
        Classe3 = Suivre(b.Ressource(TypeGenreRessource::Classe, QStringLiteral("2A")), Cursus2);
        // Groupe is set before Suivre receives it, since Suivre compares its argument with this
        // member to choose its answer.
        Groupe = b.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G1"));
        GroupeCursus = Suivre(Groupe, Cursus1);
        Prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("DUPONT"));
        // Two links leave the teacher without a single cursus, the case where a ticked period must
        // give no personalisation. The answers are dropped because they would only be Prof again.
        Suivre(Prof, Cursus1);
        Suivre(Prof, Cursus2);
    }
    // Links a resource to a cursus and answers the resource's own number, so that the constructor
    // can create and link in one expression. For the group alone it answers the number of the
    // link, kept in GroupeCursus. While the classes are made Groupe is still 0, so the comparison
    // fails and their own numbers come back.
    uint32_t Suivre(uint32_t ARessource, uint32_t ACursus)
    {
        TypeRessourceCursus r;
        b.BaseXi->RessourcesCursus->InitialiserArticle(r);
        r.NumeroRessource = ARessource;
        r.NumeroCursus = ACursus;
        const uint32_t n = b.BaseXi->RessourcesCursus->CreerCS(r);
        return ARessource == Groupe ? n : ARessource;
    }
    // Builds one record of the 21-byte layout. The element is looked up in the table that the
    // genre names, cursus or modules; for ApportClasse the element passed is ignored and 0 is
    // written. Records can be joined with + because the packed layout leaves no padding, but the
    // count given to LireArticles must then match the number joined.
    QByteArray Apport(uint32_t AIdent, int32_t AQuotite, TypeGenreApportAvant8_0_0 AGenre, uint32_t AElement,
                      uint32_t AType) const
    {
        TypeNetApportMatiereAvant8_0_0 n{};
        n.Ident = AIdent;
        n.Apport = AQuotite;
        n.IdentMatiere = b.Ident(b.BaseXi->Matieres, Matiere);
        n.GenreApport = uint8_t(AGenre);
        n.IdentElement = AGenre == TypeGenreApportAvant8_0_0::ApportCursus ? b.Ident(b.BaseXi->Cursus, AElement)
                         : AGenre == TypeGenreApportAvant8_0_0::ApportModule ? b.Ident(b.BaseXi->Modules, AElement)
                                                                             : 0;
        // A type of 0 is written as ident 0 without a lookup, since it names no article.
        n.IdentType = AType ? b.Ident(b.BaseXi->Types, AType) : 0;
        return Image(n);
    }
    // AIdentApport is written as it stands, while the resource number is looked up: it must be the
    // AIdent that was given to Apport, such as 4 for the contribution of the first cursus. The
    // calendar and the period index keep the 0 set by n{}.
    QByteArray Periode(uint32_t AIdent, uint32_t ARessource, uint32_t AIdentApport, bool ACoche) const
    {
        TypeNetRelationApportPeriodeAvant8_0_0 n{};
        n.Ident = AIdent;
        n.IdentRessource = b.Ident(b.BaseXi->Ressources, ARessource);
        n.IdentApportMatiere = AIdentApport;
        n.EstCoche = ACoche ? 1 : 0;
        return Image(n);
    }

    TBaseReferentielEssai& b;
    uint32_t Matiere = 0, Cursus1 = 0, Cursus2 = 0, Module = 0, TypeClasse = 0, TypeTD = 0;
    uint32_t Classe1 = 0, Classe2 = 0, Classe3 = 0, Groupe = 0, GroupeCursus = 0, Prof = 0;
};

// Goes from each personalisation of the contribution to its link, and from the link to the
// resource. Sorting frees the result from the table's order, so expected lists must be in rising
// order of number. Duplicates are kept: a resource personalised twice would appear twice and fail
// the comparison.
std::vector<uint32_t> RessourcesPersonnalisees(TBaseXiReferentielEssai& X, uint32_t AApport)
{
    std::vector<uint32_t> r;
    for (uint32_t p : X.Personnalisations->NumerosArticlesDApportCursusNumero(AApport))
        r.push_back(X.RessourcesCursus->Get(X.Personnalisations->Get(p).NoRessourceCursus).NumeroRessource);
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

// A base of the current layouts has no table of old contributions.
TEST(ApportsAnciens, SeulesLesBasesAnterieuresA7_0_99OntLesTablesTemporaires)
{
    TBaseReferentielEssai b(V(9, 0, 0));
    EXPECT_EQ(b.BaseXi->DonnerTable<TXiApportMatiere>(), nullptr);
    EXPECT_EQ(b.NetXi(QStringLiteral("APPORTMATIERE")), nullptr);
    // Without the temporary tables the conversion has nothing to do and must answer no error.
    EXPECT_FALSE(ConvertirApportsAnciens(b.BaseXi.get()));

    // 7.0.5 lies between the limits 6.0.99 and 7.0.99, so this base has the tables and reads them
    // with idents.
    TBaseReferentielEssai a(V(7, 0, 5));
    EXPECT_NE(a.BaseXi->DonnerTable<TXiApportMatiere>(), nullptr);
    EXPECT_NE(a.BaseXi->DonnerTable<TXiRelationApportPeriode>(), nullptr);
    EXPECT_NE(a.NetXi(QStringLiteral("RELATIONAPPORTPERIODE")), nullptr);
}

// The contributions of a 7.0 base become subjects of cursus, contributions and
// personalisations; a contribution of a class is left aside with a warning while the others
// are converted.
TEST(ApportsAnciens, LesApportsDUneBase7_0SontConvertis)
{
    TBaseReferentielEssai b(V(7, 0, 5));
    TCursus70Essai c(b);
    using G = TypeGenreApportAvant8_0_0;
    // One reading covers four cases: 30 with the class type gives a contribution and personalises
    // classes, 0 gives only a subject of cursus, 12 for a class is left aside, and 8 for the first
    // cursus gives the contribution that the periods below name by ident 4.
    const QByteArray apports = c.Apport(1, 30, G::ApportModule, c.Module, c.TypeClasse) +
                               c.Apport(2, 0, G::ApportModule, c.Module, c.TypeTD) +
                               c.Apport(3, 12, G::ApportClasse, 0, c.TypeTD) +
                               c.Apport(4, 8, G::ApportCursus, c.Cursus1, c.TypeTD);
    const IPtr<IErreur> lecture = b.LireArticles("APPORTMATIERE", apports, 4);
    ASSERT_TRUE(lecture);
    EXPECT_TRUE(TexteErreur(lecture).contains(QStringLiteral("Plus d'apport de classe"))) << TexteErreur(lecture).toStdString();
    // The error about the class contribution does not stop the reading: all four are stored, and
    // it is the conversion that leaves the third out.
    ASSERT_EQ(b.BaseXi->DonnerTable<TXiApportMatiere>()->NombreArticles(), 4u);

    // Only the first period may count: the group follows one cursus, the teacher follows two, and
    // the period of 2A is not ticked.
    const QByteArray periodes = c.Periode(1, c.Groupe, 4, true) + c.Periode(2, c.Prof, 4, true) +
                                c.Periode(3, c.Classe3, 4, false);
    EXPECT_FALSE(b.LireArticles("RELATIONAPPORTPERIODE", periodes, 3));

    const IPtr<IErreur> conversion = ConvertirApportsAnciens(b.BaseXi.get());
    ASSERT_TRUE(conversion);
    EXPECT_TRUE(TexteErreur(conversion).contains(QStringLiteral("1 apport(s) de classe"))) << TexteErreur(conversion).toStdString();

    TBaseXiReferentielEssai& x = *b.BaseXi;
    // One subject of cursus for the two contributions of the module, one for the cursus.
    EXPECT_EQ(x.MatieresCursus->NombreArticles(), 2u);
    const uint32_t mcModule =
        x.MatieresCursus->NumeroArticleDeGenreElementEtMatiere(TypeGenreApport::ApportModule, c.Module, c.Matiere);
    ASSERT_NE(mcModule, 0u);
    EXPECT_EQ(x.MatieresCursus->Get(mcModule).Nature, TypeNatureApport::NA_Obligatoire);
    // The amount 0 makes no contribution.
    EXPECT_EQ(x.Apports->NombreArticles(), 2u);
    const uint32_t apportModule = x.Apports->NumeroArticleDeMatiereCursusEtType(mcModule, c.TypeClasse);
    ASSERT_NE(apportModule, 0u);
    EXPECT_EQ(x.Apports->Get(apportModule).QuotiteMatiere, 30);
    EXPECT_EQ(x.Apports->NumeroArticleDeMatiereCursusEtType(mcModule, c.TypeTD), 0u);
    // A course type of classes: every class of both cursus of the module, not the teacher.
    EXPECT_EQ(RessourcesPersonnalisees(x, apportModule), (std::vector<uint32_t>{c.Classe1, c.Classe2, c.Classe3}));
    // The ticked period of the group that follows one cursus; the teacher follows two.
    const uint32_t mcCursus =
        x.MatieresCursus->NumeroArticleDeGenreElementEtMatiere(TypeGenreApport::ApportCursus, c.Cursus1, c.Matiere);
    const uint32_t apportCursus = x.Apports->NumeroArticleDeMatiereCursusEtType(mcCursus, c.TypeTD);
    ASSERT_NE(apportCursus, 0u);
    EXPECT_EQ(RessourcesPersonnalisees(x, apportCursus), (std::vector<uint32_t>{c.Groupe}));
    // Three classes and one group make 4, which also proves that no personalisation was made under
    // another contribution.
    EXPECT_EQ(x.Personnalisations->NombreArticles(), 4u);
}

// A contribution whose cursus contribution cannot be made (the same subject, element and type
// twice) is reported; the others are converted.
TEST(ApportsAnciens, UnApportInconvertibleNEmpechePasLesAutres)
{
    TBaseReferentielEssai b(V(7, 0, 5));
    TCursus70Essai c(b);
    using G = TypeGenreApportAvant8_0_0;
    // Contributions 1 and 2 differ only in ident and amount, 10 and 20. The reading accepts both,
    // so the clash appears only at the conversion.
    EXPECT_FALSE(b.LireArticles("APPORTMATIERE",
                                c.Apport(1, 10, G::ApportCursus, c.Cursus1, c.TypeTD) +
                                    c.Apport(2, 20, G::ApportCursus, c.Cursus1, c.TypeTD) +
                                    c.Apport(3, 5, G::ApportCursus, c.Cursus2, c.TypeTD),
                                3));
    const IPtr<IErreur> e = ConvertirApportsAnciens(b.BaseXi.get());
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e).contains(QStringLiteral("l'apport 2"))) << TexteErreur(e).toStdString();
    // Contributions 1 and 3 remain. The refused one shares its subject of cursus with the first,
    // hence two subjects as well, one for each cursus.
    EXPECT_EQ(b.BaseXi->Apports->NombreArticles(), 2u);
    EXPECT_EQ(b.BaseXi->MatieresCursus->NombreArticles(), 2u);
}

// A 5.0 base refers by position; a course type at position 0 is none, without error while
// reading; such a contribution cannot become a cursus contribution (they need a type): the
// conversion says so and keeps its subject of cursus.
TEST(ApportsAnciens, LesApportsDUneBase5_0SeLisentParPosition)
{
    TBaseReferentielEssai b(V(5, 0, 0));
    TCursus70Essai c(b);
    // Positions are given before the reading because the record holds nothing else to find its
    // articles by: 2 must lead to the subject and 1 to the second cursus.
    b.Position(b.BaseXi->Matieres, c.Matiere, 2);
    b.Position(b.BaseXi->Cursus, c.Cursus2, 1);
    TypeNetApportMatiereAvant7_0_0 n{};
    n.Apport = 15;
    n.PositionMatiere = 2;
    n.GenreApport = uint8_t(TypeGenreApportAvant8_0_0::ApportCursus);
    n.PositionElement = 1;
    n.PositionType = 0;
    EXPECT_FALSE(b.LireArticles("APPORTMATIERE", Image(n), 1, 0));
    auto* apports = b.BaseXi->DonnerTable<TXiApportMatiere>();
    ASSERT_EQ(apports->NombreArticles(), 1u);
    const TypeApportMatiereAvant8_0_0 a = apports->Get(apports->NumerosArticles().front());
    // The 20-byte record has no ident field, so the reading supplies this 1, and the conversion's
    // message below names the contribution by it.
    EXPECT_EQ(a.Ident, 1u);
    EXPECT_EQ(a.NumeroMatiere, c.Matiere);
    EXPECT_EQ(a.NumeroElement, c.Cursus2);
    EXPECT_EQ(a.NumeroType, 0u);
    EXPECT_EQ(a.QuotiteMatiere, 15);
    const IPtr<IErreur> e = ConvertirApportsAnciens(b.BaseXi.get());
    EXPECT_TRUE(TexteErreur(e).contains(QStringLiteral("l'apport 1"))) << TexteErreur(e).toStdString();
    EXPECT_EQ(b.BaseXi->Apports->NombreArticles(), 0u);
    EXPECT_NE(b.BaseXi->MatieresCursus->NumeroArticleDeGenreElementEtMatiere(TypeGenreApport::ApportCursus, c.Cursus2,
                                                                             c.Matiere),
              0u);
}
