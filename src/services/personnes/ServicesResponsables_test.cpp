// The parents and their ties to students: whole records keep the stored ident, the levels 1 and
// 2 alone are accepted, the references are checked, and a parent leaves with his ties.

#include "services/testing/ServicesPersonnesEssai.h"

#include <gtest/gtest.h>

#include "data/base/ResultatsBase.h"
#include "data/services/ServicesBase.h"
#include "domain/referentiel/LienParente.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

namespace orv::test {
namespace essai_responsables {

class BasePersonnes : public ::testing::Test, public TMondePersonnesEssai
{
};

class ServicesResponsables : public BasePersonnes
{
protected:
    // Goes through the service rather than the table, so the parent made here has passed the same
    // reference checks as any other. InitialiserArticle leaves the references at values the
    // service accepts.
    uint32_t Parent(const QString& ANom)
    {
        TypeResponsable r;
        B.XiResponsable()->InitialiserArticle(r);
        r.Nom = ANom;
        uint32_t n = 0;
        Responsables->CreerSurModele(r, n);
        return n;
    }
    // Only fills a record; nothing is stored. The arguments are not checked, which lets the tests
    // pass a student 0 or a level 3 and see the service itself refuse them.
    TypeRelationEleveResponsable Relation(uint32_t AEleve, uint32_t AParent, uint32_t ANiveau)
    {
        TypeRelationEleveResponsable r;
        B.XiRelationEleveResponsable()->InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AParent;
        r.Niveau = ANiveau;
        return r;
    }
};

TEST_F(ServicesResponsables, ModifierGardeLIdentStockeEtLeRend)
{
    const uint32_t p = Parent(QStringLiteral("Martin"));
    const uint32_t ident = B.XiResponsable()->Get(p).Ident;
    TypeResponsable r = B.XiResponsable()->Get(p);
    // A wrong ident on purpose: the service must ignore it, and hand the stored one back in the
    // same record.
    r.Ident = ident + 1000;
    r.Nom = QStringLiteral("Durand");
    Responsables->Modifier(p, r);
    EXPECT_EQ(r.Ident, ident);
    EXPECT_EQ(B.XiResponsable()->Get(p).Ident, ident);
    EXPECT_EQ(B.XiResponsable()->Get(p).Nom, QStringLiteral("Durand"));

    // A reference that designates nothing is refused before anything is written.
    r.NumeroProfession = 999;
    // Refus gives the text of the refusal, empty when the call went through. The profession stays
    // at the 0 it had when the parent was created.
    EXPECT_FALSE(Refus([&] { Responsables->Modifier(p, r); }).isEmpty());
    EXPECT_EQ(B.XiResponsable()->Get(p).NumeroProfession, 0u);
}

TEST_F(ServicesResponsables, SeulsLesNiveauxUnEtDeuxSontAcceptes)
{
    const uint32_t p = Parent(QStringLiteral("Martin"));
    // The two accepted levels lie between two refused ones, so both bounds are tried. Levels 1 and
    // 2 each leave a tie and 0 and 3 leave none, hence the count of 2 after the loop.
    for (uint32_t niveau : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(niveau);
        // One student a level: a student and a parent are tied once.
        const uint32_t e = F.Eleve(QStringLiteral("E%1").arg(niveau));
        TypeRelationEleveResponsable r = Relation(e, p, niveau);
        uint32_t n = 0;
        const QString refus = Refus([&] { Liens->CreerSurModele(r, n); });
        if (niveau == 1 || niveau == 2) {
            EXPECT_TRUE(refus.isEmpty()) << refus.toStdString();
            EXPECT_NE(n, 0u);
        } else {
            // The message is compared with that of the expected result class, so a refusal for
            // another reason, such as a missing student, would fail the test.
            EXPECT_EQ(refus, CreerPartage<TResultatBaseContexteIncorrect>()->GetStrMessage());
        }
    }
    EXPECT_EQ(B.XiRelationEleveResponsable()->NombreArticles(), 2u);
    // Neither end may be 0.
    TypeRelationEleveResponsable sansEleve = Relation(0, p, 1);
    uint32_t n = 0;
    EXPECT_FALSE(Refus([&] { Liens->CreerSurModele(sansEleve, n); }).isEmpty());
}

TEST_F(ServicesResponsables, LeLienDeParenteSeChangeOuSEfface)
{
    const uint32_t e = F.Eleve(QStringLiteral("E"));
    const uint32_t p = Parent(QStringLiteral("Martin"));
    TypeLienParente l;
    B.XiLienParente()->InitialiserArticle(l);
    l.Libelle = QStringLiteral("Mère");
    const uint32_t mere = B.XiLienParente()->CreerCS(l);
    TypeRelationEleveResponsable r = Relation(e, p, 1);
    uint32_t n = 0;
    Liens->CreerSurModele(r, n);
    Liens->ModifierLienParente(n, mere);
    EXPECT_EQ(B.XiRelationEleveResponsable()->Get(n).NumeroLienParente, mere);
    // This number designates no family tie, the base holding only the one created above. The
    // earlier value must survive the refusal.
    EXPECT_FALSE(Refus([&] { Liens->ModifierLienParente(n, mere + 100); }).isEmpty());
    EXPECT_EQ(B.XiRelationEleveResponsable()->Get(n).NumeroLienParente, mere);
    // 0 is not a broken reference but the way to remove the kind of family tie; the tie between
    // student and parent stays.
    Liens->ModifierLienParente(n, 0);
    EXPECT_EQ(B.XiRelationEleveResponsable()->Get(n).NumeroLienParente, 0u);
}

TEST_F(ServicesResponsables, UnParentPartAvecSesDeuxLiensEnUneTransaction)
{
    const uint32_t a = F.Eleve(QStringLiteral("A"));
    const uint32_t b = F.Eleve(QStringLiteral("B"));
    const uint32_t p = Parent(QStringLiteral("Martin"));
    uint32_t n = 0;
    // Two different students, so that the deletion has more than one tie to take away. The ties'
    // own numbers are not needed, which is why n is used twice.
    TypeRelationEleveResponsable ra = Relation(a, p, 1);
    TypeRelationEleveResponsable rb = Relation(b, p, 2);
    Liens->CreerSurModele(ra, n);
    Liens->CreerSurModele(rb, n);

    // A refusal on the way leaves the parent and both ties.
    Messages->RefuserPour = p;
    // The message step comes after the ties have been deleted, so finding both of them again
    // proves that the transaction was undone, not merely that nothing had started.
    EXPECT_EQ(Refus([&] { Responsables->Supprimer(p); }), QStringLiteral("refus"));
    EXPECT_TRUE(B.XiResponsable()->Existe(p));
    EXPECT_EQ(B.XiRelationEleveResponsable()->NombreArticles(), 2u);

    Messages->RefuserPour = 0;
    // Emptied so that entries from the refused attempt do not count in the comparison below.
    Messages->Journal.clear();
    Responsables->Supprimer(p);
    EXPECT_FALSE(B.XiResponsable()->Existe(p));
    EXPECT_EQ(B.XiRelationEleveResponsable()->NombreArticles(), 0u);
    // The expected entry is the kind of person followed by the parent's number. It appears twice
    // because the deletion notifies the letters once and the SMS once.
    const QString parent = QStringLiteral("%1 %2").arg(int(TypeGenreIndividuMessage::GIM_Parent)).arg(p);
    EXPECT_EQ(Messages->Journal, QStringList({parent, parent}));
}

} // namespace essai_responsables
} // namespace orv::test
