#include "presentation/affichage/NomsEtCouleursRessources.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/TextesCours.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;

namespace {

using PA = TypeParametreAffichage;
using CR = TypeCategorieRessource;
using GA = TypeGenreAffichage;

// The users layer's sort: the numbers in descending order, so that a sort shows.
class TTriDecroissant : public TObjetInterfacable, public virtual ITextesCoursUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ITextesCoursUtilisateur)
    std::vector<uint32_t> TrierNumerosSelonChampsTri(TypeCategorieRessource, TypeGenreAffichage,
                                                     const std::vector<uint32_t>& ANumeros,
                                                     const TypeParamsChampTri&) override
    {
        std::vector<uint32_t> r = ANumeros;
        // Sorting through reverse iterators puts the largest number first: {3, 7} becomes {7, 3}.
        std::sort(r.rbegin(), r.rend());
        return r;
    }
    QString IntituleOperation(uint32_t) override { return {}; }
};

class NomsEtCouleurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture keeps its own reference in Tri, so the object lives at least as long as its
        // registration.
        Tri = CreerPartage<TTriDecroissant>();
        TSingletonDictionnaireExtensions::AjouterExtension(ITextesCoursUtilisateur::IID, Tri.get());
    }
    // The registry is shared by the whole process; an entry left there would change the order seen
    // by later tests.
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(ITextesCoursUtilisateur::IID); }

    QStringList Noms(const TListeNomEtCouleur& AListe)
    {
        QStringList n;
        AListe.ExtraireNoms(n);
        return n;
    }

    test::TBaseEssaiRelations F;
    IPtr<TTriDecroissant> Tri;
};

TEST_F(NomsEtCouleurs, MatieresEtVidesLaissees)
{
    const uint32_t maths = F.Matiere("Maths"), histoire = F.Matiere("Histoire");
    // The record is read whole, changed and written back, so that the subject's other fields keep
    // their values.
    TypeMatiere m = F.Base->XiMatiere()->Get(histoire);
    m.CouleurMatiere = 0x00FF00;
    F.Base->XiMatiere()->ModifierCS(histoire, m);
    const uint32_t vide = F.Base->XiMatiere()->FNumeroArticleVide;
    // If the blank subject were number 0, the test for 0 would drop it and the check on the empty
    // article would prove nothing.
    ASSERT_NE(vide, 0u);

    TListeNomEtCouleur l;
    NomsEtCouleursRessources(*F.Base, {PA::PAI_Nom}, CR::CR_Matieres, {maths, 0, vide, histoire}, l, GA::GA_Grille, {});
    ASSERT_EQ(l.Nombre(), 2) << "0 and the blank subject are left out";
    EXPECT_EQ(Noms(l), QStringList({"Maths", "Histoire"})) << "the grid keeps the order";
    EXPECT_EQ(l.GetElement(1).Couleur, 0x00FF00);

    // The list still holds the grid's result: two names afterwards also show that it was cleared.
    // Histoire comes first because its number is the higher one.
    NomsEtCouleursRessources(*F.Base, {PA::PAI_Nom}, CR::CR_Matieres, {maths, histoire}, l, GA::GA_Liste, {});
    EXPECT_EQ(Noms(l), QStringList({"Histoire", "Maths"})) << "lists follow the user's sort";
}

TEST_F(NomsEtCouleurs, RessourcesSansCouleur)
{
    TListeNomEtCouleur l;
    // Teachers have their own empty article in the resource table, found by the kind of resource.
    const uint32_t videProf = F.Base->XiRessource()->NumeroArticleVide(TypeGenreRessource::Professeur);
    NomsEtCouleursRessources(*F.Base, {PA::PAI_Nom}, CR::CR_Enseignants, {F.Durand, 0, videProf, F.Martin}, l,
                             GA::GA_Grille, {});
    EXPECT_EQ(Noms(l), QStringList({"Durand", "Martin"}));
    // Colours are read from subjects alone, so a teacher keeps 0.
    EXPECT_EQ(l.GetElement(0).Couleur, 0);
    NomsEtCouleursRessources(*F.Base, {PA::PAI_Nom}, CR::CR_Salles, {F.Salle101}, l, GA::GA_Grille, {});
    EXPECT_EQ(Noms(l), QStringList({"101"}));
}

} // namespace
