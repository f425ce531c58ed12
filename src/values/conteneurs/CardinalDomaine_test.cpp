/*
 * Exercises the containers that hold article numbers with week sets: the pair itself in a sorted
 * set and a list, the association and the mapping from number to weeks, and the walk over the
 * course relations of a table of resources. The association drops a key once its week set becomes
 * empty, while the mapping keeps it. The walk runs against a local fake that must be installed
 * first and withdrawn before it goes out of scope.
 */
#include "platform/rtl/Possede.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/conteneurs/MappingCardinalDomaine.h"
#include "values/conteneurs/ParcoursCoursRessources.h"
#include "values/conteneurs/Type_CardinalDomaine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orv {
namespace {

TypeDomaine Semaines(std::initializer_list<uint32_t> s)
{
    TypeDomaine d;
    for (uint32_t n : s)
        d.Ajouter(n);
    return d;
}

TEST(CardinalDomaine, EgaliteSurLesSemainesDeLAnneeEtOrdre)
{
    const TypeCardinalDomaine a{7, Semaines({3, 53})}; // week 53 lies outside the school year
    const TypeCardinalDomaine b{7, Semaines({3})};
    EXPECT_TRUE(TypeCardinalDomaine::Egal(a, b));
    // The number decides first: 6 with the full week set still comes before 7 with a single week.
    EXPECT_TRUE(TypeCardinalDomaine::Inferieur(TypeCardinalDomaine{6, DomainePlein}, b));
    EXPECT_TRUE(TypeCardinalDomaine::Inferieur(b, TypeCardinalDomaine{7, Semaines({1, 4})}));

    EnsembleCardinalDomaine e;
    EXPECT_TRUE(e.Ajouter(a));
    // b compares equal to the stored a, since week 53 does not count, so the set refuses it as a
    // duplicate.
    EXPECT_FALSE(e.Ajouter(b));
    ListeCardinalDomaine l{TypeCardinalDomaine{9, {}}, b};
    // The list searches with the same equality, so looking for a finds b at index 1.
    EXPECT_EQ(l.IndiceDe(a), 1);
    l.Trier();
    EXPECT_EQ(l.GetElement(0).Numero, 7u);
}

TEST(AssociationCardinalDomaine, SemainesParCle)
{
    Possede<TAssociationCardinalDomaine> a(Creer<TAssociationCardinalDomaine>());
    EXPECT_TRUE(a->GetValeur(1).EstVide());
    EXPECT_EQ(a->Inclure(1, 5), Semaines({5}));
    EXPECT_TRUE(a->CleEstPresente(1));
    EXPECT_TRUE(a->Exclure(1, 5).EstVide());
    EXPECT_FALSE(a->CleEstPresente(1)); // its only week gone, the key goes
    a->Inclure(2, 53);                  // outside the school year: still the empty set
    EXPECT_FALSE(a->CleEstPresente(2));

    a->AjouterDomaine(3, Semaines({1, 2, 3}));
    EXPECT_EQ(a->EnleverDomaine(3, Semaines({2})), Semaines({1, 3}));
    a->AjouterDomaine(4, Semaines({3, 10}));
    a->AjouterDomaine(5, Semaines({20}));

    const TypeNumerosEtDomaines tout = a->GetListe();
    ASSERT_EQ(tout.size(), 3u);
    EXPECT_EQ(tout[0].Numero, 3u);
    EXPECT_EQ(tout[2].Domaine, Semaines({20}));
    // Each key answers its weeks cut down to the filter: 3 gives {3} out of {1, 3}, 4 gives {3}
    // out of {3, 10}, and 5 gives {20}. Week 53 adds nothing.
    const TypeNumerosEtDomaines filtre = a->GetListe(Semaines({3, 20, 53}));
    ASSERT_EQ(filtre.size(), 3u);
    EXPECT_EQ(filtre[1].Domaine, Semaines({3}));

    // Key 5 held only week 20 and goes, while keys 3 and 4 keep {1} and {10}, which leaves two
    // keys.
    a->EnleverDomainePartout(Semaines({3, 20}));
    EXPECT_EQ(a->NombreCles(), 2);
    EXPECT_EQ(a->GetValeur(3), Semaines({1}));
    EXPECT_EQ(a->GetValeur(4), Semaines({10}));
    a->EnleverDomainePartout(DomainePlein);
    EXPECT_EQ(a->NombreCles(), 0);
}

TEST(MappingCardinalDomaine, ValeurNulleEtCopie)
{
    MappingCardinalDomaine m;
    m.Initialiser(false);
    EXPECT_TRUE(m.GetValeur(4).EstVide());
    m.SetValeur(4, Semaines({1}));
    MappingCardinalDomaine copie = m;
    m.SetValeur(4, DomaineVide);
    // Storing the empty set does not remove the key here, and the copy taken before that write
    // still answers {1}.
    EXPECT_TRUE(m.CleEstPresente(4));
    EXPECT_EQ(copie.GetValeur(4), Semaines({1}));
}

// A stand-in for the timetable base: resources 1 to 5 exist, each with two course relations.
struct BaseFactice : IServicesParcoursCours
{
    // 42 is not a resource the fake accepts, so finding it again after a walk shows that the
    // position was put back.
    uint32_t Curseur = 42;
    std::vector<uint32_t> Vus;
    uint32_t LeverSur = 0;
    uint32_t PositionCurseurRessources() const override { return Curseur; }
    void RestaurerCurseurRessources(uint32_t APosition) override { Curseur = APosition; }
    bool PositionnerCurseurRessources(uint32_t AArticle) override
    {
        // A refused article leaves the cursor where it was.
        if (AArticle < 1 || AArticle > 5)
            return false;
        Curseur = AArticle;
        return true;
    }
    void ParcourirCoursDeRessourceCourante(TObject* AProprietaire, uint32_t, const TypeDomaine&,
                                           const TypeMethodeParcoursCours& ACallback) override
    {
        if (Curseur == LeverSur)
            throw std::runtime_error("échec");
        for (uint32_t r = 0; r < 2; ++r)
            if (ACallback(AProprietaire, Curseur * 10 + r))
                return;
    }
};

TEST(ParcoursCoursRessources, ChaqueRessourceExistanteEtLeCurseurRemisEnPlace)
{
    Possede<TTableauIndices> t(Creer<TTableauIndices>(16));
    t->AjouterIndices({2, 9, 4});
    EXPECT_FALSE(ParcourirCoursDesRessourcesDuTableau(*t, DomainePlein, nullptr, {}));

    BaseFactice base;
    FixerServicesParcoursCours(&base);
    EXPECT_TRUE(ParcourirCoursDesRessourcesDuTableau(*t, DomainePlein, nullptr, [&](TObject*, uint32_t r) {
        base.Vus.push_back(r);
        return r % 10 == 0; // stops each resource's walk at its first relation
    }));
    // Article 9 does not exist and is passed over. Returning true ends the walk of one resource
    // only, so 21 is never seen but 40 still is.
    EXPECT_EQ(base.Vus, (std::vector<uint32_t>{20, 40}));
    EXPECT_EQ(base.Curseur, 42u);

    // The failure comes in the middle of the table, with the cursor on 4; it must be restored on
    // that path too.
    base.LeverSur = 4;
    EXPECT_THROW(ParcourirCoursDesRessourcesDuTableau(*t, DomainePlein, nullptr,
                                                      [](TObject*, uint32_t) { return false; }),
                 std::runtime_error);
    EXPECT_EQ(base.Curseur, 42u);
    FixerServicesParcoursCours(nullptr);
}

} // namespace
} // namespace orv
