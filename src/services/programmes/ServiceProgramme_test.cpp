// The programme and programme-content services over a small timetable base: a series of
// numbered contents (and its end when a creation is refused), orders and swaps, the renumbering
// after a deletion, association idents, and a programme's deletion taking its contents along.

#include "services/programmes/ServiceProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cursus/Programme.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/programmes/CreationServicesProgrammes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProgrammeRessource.h"

#include <gtest/gtest.h>

namespace orv {
namespace essai_programmes {

// Drives the programme service and the programme-content service through their interfaces, then
// checks the outcome by reading the base's tables directly. The fixture gives each case its own
// base with one teacher, one class, one subject and one deployed programme, which the contents and
// associations are then attached to. Refus runs a call and returns the message of the Exception it
// raises, or an empty string when it raises none, so the refusal checks only ask for a non-empty
// text. Exceptions of other types are not caught and fail the case.
template <class F>
QString Refus(F&& AAppel)
{
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// GoogleTest builds a new fixture object for each TEST_F, so numbers, orders and idents start
// afresh in every case and the cases do not depend on their order.
class ServiceProgramme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        // The transaction base is attached before the first service call, and TearDown detaches it
        // with nullptr.
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesProgrammes(&Liste, nullptr, F.Base);
        Programmes = DonnerServiceProgramme(&Liste);
        Contenus = DonnerServiceProgrammeContenu(&Liste);
        Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Matiere = F.Matiere(QStringLiteral("Histoire"));
        // The programme is created through the service under test, which writes its number into
        // Programme; if this creation raises, no case can run.
        Programmes->Creer(Prof, QStringLiteral("Histoire 6e"), Programme);
    }
    void TearDown() override
    {
        // The interface pointers are released before the list that supplied them is emptied, and
        // the base's transactions are detached last.
        Programmes = {};
        Contenus = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    TypeProgrammeContenu C(uint32_t n) const { return B.XiProgrammeContenu()->Get(n); }
    // The contents' names by order.
    QStringList ParOrdre() const
    {
        QStringList l;
        // Nothing is sorted here: the lists expected by the cases also check that the index yields
        // a programme's contents by ascending order.
        for (uint32_t n : B.XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(Programme))
            l << QStringLiteral("%1:%2").arg(C(n).NoOrdre).arg(C(n).Nom);
        return l;
    }
    // Creates C1 to C4 in turn and returns their numbers by position, so n[1] is C2, which holds
    // order 2.
    std::vector<uint32_t> QuatreContenus()
    {
        std::vector<uint32_t> n(4);
        for (int i = 0; i < 4; ++i)
            Contenus->Creer(Programme, QStringLiteral("C%1").arg(i + 1), n[size_t(i)]);
        return n;
    }

    // Declared first because B binds to its base during construction. Members are destroyed in
    // reverse order, so the base also outlives the list and the service pointers.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceProgramme> Programmes;
    IPtr<IServiceProgrammeContenu> Contenus;
    uint32_t Prof = 0, Classe = 0, Matiere = 0, Programme = 0;
};

TEST_F(ServiceProgramme, CreerUnProgrammeDeploye)
{
    const TypeProgramme p = B.XiProgramme()->Get(Programme);
    EXPECT_EQ(p.NoRessource, Prof);
    EXPECT_EQ(p.Nom, QStringLiteral("Histoire 6e"));
    EXPECT_TRUE(p.EstDeploye);
    // Starts at 7 so that the final check proves the refused creation reset the output number to
    // 0, rather than leaving it untouched.
    uint32_t n = 7;
    EXPECT_FALSE(Refus([&] { Programmes->Creer(0, QStringLiteral("X"), n); }).isEmpty());
    EXPECT_EQ(n, 0u);
}

TEST_F(ServiceProgramme, CreerXNouveauxNommeEtOrdonne)
{
    std::vector<uint32_t> crees;
    Contenus->CreerXNouveaux(Programme, 3, QStringLiteral("Séance"), crees);
    ASSERT_EQ(crees.size(), 3u);
    EXPECT_TRUE(std::is_sorted(crees.begin(), crees.end()));
    EXPECT_EQ(ParOrdre(), (QStringList{QStringLiteral("1:Séance (1)"), QStringLiteral("2:Séance (2)"),
                                       QStringLiteral("3:Séance (3)")}));
    EXPECT_EQ(C(crees[0]).NbSeance, 1);

    // Names in use are skipped: the next two are (4) and (5).
    Contenus->CreerXNouveaux(Programme, 2, QStringLiteral("Séance"), crees);
    // The vector is replaced, not extended: it holds the 2 new numbers, not 5.
    ASSERT_EQ(crees.size(), 2u);
    EXPECT_EQ(C(crees[0]).Nom, QStringLiteral("Séance (4)"));
    EXPECT_EQ(C(crees[1]).Nom, QStringLiteral("Séance (5)"));
}

// A programme that does not exist is refused at once instead of being tried without end.
TEST_F(ServiceProgramme, CreerXNouveauxSansProgrammeSArrete)
{
    // The stale 99 shows that a refused call empties the output vector.
    std::vector<uint32_t> crees{99};
    EXPECT_FALSE(Refus([&] { Contenus->CreerXNouveaux(Programme + 100, 3, QStringLiteral("S"), crees); }).isEmpty());
    EXPECT_TRUE(crees.empty());
    EXPECT_FALSE(Refus([&] { Contenus->CreerXNouveaux(0, 3, QStringLiteral("S"), crees); }).isEmpty());
}

TEST_F(ServiceProgramme, ModifierNoOrdre)
{
    // One move of C2, which starts at order 2: the order asked for, whether to exchange with the
    // content already there, and the full list expected afterwards.
    struct Cas
    {
        const char* Nom;
        int32_t Ordre;
        bool Inversion;
        QStringList Attendu;
    };
    // An exchange with order 4 sends C4 to 2. An exchange with order 5 finds no partner and
    // changes nothing. Without exchange C2 simply takes 5, and order 2 stays vacant: C3 and C4 are
    // not renumbered.
    const std::vector<Cas> cas{
        {"échange avec la position 4", 4, true, {"1:C1", "2:C4", "3:C3", "4:C2"}},
        {"échange sans contenu en 5: rien", 5, true, {"1:C1", "2:C2", "3:C3", "4:C4"}},
        {"sans échange, prend la position 5", 5, false, {"1:C1", "3:C3", "4:C4", "5:C2"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The contents are created again for each row and deleted at its end, so every row starts
        // from orders 1 to 4.
        const std::vector<uint32_t> n = QuatreContenus();
        Contenus->ModifierNoOrdre(n[1], c.Ordre, c.Inversion);
        EXPECT_EQ(ParOrdre(), c.Attendu);
        (void)Contenus->SupprimerTableau(n, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    }
}

TEST_F(ServiceProgramme, UneSuppressionRenumerote)
{
    const std::vector<uint32_t> n = QuatreContenus();
    // A null result means the deletion had nothing to report. C3 then moves from 3 to 2 and C4
    // from 4 to 3.
    EXPECT_FALSE(Contenus->SupprimerTableau({n[1]}, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
    EXPECT_EQ(ParOrdre(), (QStringList{"1:C1", "2:C3", "3:C4"}));
    // The next content follows the last order.
    uint32_t cinq = 0;
    Contenus->Creer(Programme, QStringLiteral("C5"), cinq);
    EXPECT_EQ(C(cinq).NoOrdre, 4);
}

TEST_F(ServiceProgramme, IdentsDAssociation)
{
    // Gives the ident of the last record in the ident index, or 0 when the table is empty.
    auto dernierIdent = [&] {
        uint32_t i = 0;
        for (uint32_t n : B.XiRelationProgrammeRessource()->IndexParIdent()->NumerosArticles())
            i = B.XiRelationProgrammeRessource()->Get(n).IdentRPR;
        return i;
    };
    // One association of a class and a teacher makes two records under a single ident.
    Programmes->AssocierUnService(Programme, {Classe}, {Prof}, Matiere);
    EXPECT_EQ(dernierIdent(), 1u);
    EXPECT_EQ(B.XiRelationProgrammeRessource()->NumerosArticlesDeProgrammeNumero(Programme).size(), 2u);
    // Three associations with the class alone add one record each, under idents 2 to 4. That makes
    // five records, and removing ident 3 leaves four.
    for (int i = 0; i < 3; ++i)
        Programmes->AssocierUnService(Programme, {Classe}, {}, Matiere);
    Programmes->EnleverLeServiceAssocieI(3);
    EXPECT_EQ(B.XiRelationProgrammeRessource()->NumerosArticlesDeProgrammeNumero(Programme).size(), 4u);
    // Idents 1, 2 and 4 remain: the next one is 3.
    EXPECT_EQ(dynamic_cast<TServiceProgramme*>(Programmes.get())->IdentAssociationLibre(), 3u);

    // This call takes the programme's number and removes all its associations, whereas
    // EnleverLeServiceAssocieI takes the ident of one.
    Programmes->EnleverLeServiceAssocie(Programme);
    EXPECT_TRUE(B.XiRelationProgrammeRessource()->NumerosArticlesDeProgrammeNumero(Programme).empty());
}

// The programme is the only one in the base, so both dependent tables must be entirely empty after
// its deletion.
TEST_F(ServiceProgramme, SupprimerUnProgrammeEtSesContenus)
{
    (void)QuatreContenus();
    Programmes->AssocierUnService(Programme, {Classe}, {Prof}, Matiere);
    EXPECT_FALSE(Programmes->SupprimerTableau({Programme}, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
    EXPECT_FALSE(B.XiProgramme()->Existe(Programme));
    EXPECT_TRUE(B.XiProgrammeContenu()->IndexParIdent()->NumerosArticles().empty());
    EXPECT_TRUE(B.XiRelationProgrammeRessource()->IndexParIdent()->NumerosArticles().empty());
}

} // namespace essai_programmes
} // namespace orv
