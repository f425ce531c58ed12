/*
 * Checks the TPartition operations on a small base built by the fixture: one class with an options
 * partition, two named partitions that hold parts and a named one that holds none. Tests prepare
 * rows through the tables, call an operation and read the rows back by number, so the results are
 * judged on what the tables hold. The derived fixture links the remaining resources to the class,
 * which gives each part a relation row that can be shown or hidden. The store and the filter
 * swapped in by two of the tests are taken out again before those tests end.
 */
#include "business/partitions/PartitionRegles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/xi/XiClientServeur.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {

namespace {

using G = TypeGenreRessource;

// The members are initialised in declaration order, and that order builds the base: Base first,
// then the resources, then the relations and partitions that use their numbers. A member moved
// above one it names would read a number not yet set.
class PartitionsTest : public ::testing::Test
{
protected:
    TBaseXiOV& b() { return *Base.Base; }
    // Reads the row again at each call, so a colour written since the last call is seen.
    TColor Couleur(uint32_t APartition) { return b().XiPartition()->Get(APartition).CouleurParties; }

    test::TBaseEssaiVide Base;
    uint32_t Classe = Base.Ressource(G::Classe, QStringLiteral("6A"));
    uint32_t G1 = Base.Ressource(G::TD, QStringLiteral("G1"));
    uint32_t G2 = Base.Ressource(G::TD, QStringLiteral("G2"));
    uint32_t L1 = Base.Ressource(G::TD, QStringLiteral("L1"));
    uint32_t Latin = Base.Ressource(G::Option, QStringLiteral("Latin"));
    // Only G1 and G2 are linked to the class here; L1 and Latin have a partition but no relation
    // until DeploiementClasseTest adds theirs.
    uint32_t RelationG1 = Base.Relier(Classe, G1, false);
    uint32_t RelationG2 = Base.Relier(Classe, G2, false);
    // The table orders a class's partitions by name: the options partition, then the named ones
    // with a partition without parts in the middle.
    uint32_t Options = Base.Partition(Classe, QString(), {Latin});
    // The leading A, B and C make the table's name order the same as the declaration order, which
    // the expected lists further down rely on.
    uint32_t Groupes = Base.Partition(Classe, QStringLiteral("A Groupes"), {G1, G2});
    uint32_t SansParties = Base.Partition(Classe, QStringLiteral("B Vide"), {});
    uint32_t Langues = Base.Partition(Classe, QStringLiteral("C Langues"), {L1});
};

// With the state starting at yellow, "A Groupes" takes teal, "B Vide" is passed over and "C
// Langues" takes purple. Had the partition without parts used up a colour, "C Langues" would come
// out teal.
TEST_F(PartitionsTest, CouleursAlterneesEtJaunePourLesOptions)
{
    // 0x112233 is none of the three partition colours, so a colour that was kept can be told from
    // one that was assigned.
    TypePartition p = b().XiPartition()->Get(SansParties);
    p.CouleurParties = 0x112233;
    b().XiPartition()->ModifierArticle(SansParties, p);
    EXPECT_TRUE(TPartition::CouleursPartitionsDeClasse(b(), Classe).EstSucces());
    EXPECT_EQ(Couleur(Groupes), CouleurPartitionSarcelle);
    EXPECT_EQ(Couleur(SansParties), 0x112233); // no part: its colour is kept, the state does not move
    EXPECT_EQ(Couleur(Langues), CouleurPartitionPourpre);
    EXPECT_EQ(Couleur(Options), CouleurPartitionOptions);
    // The state is passed by reference and carries the alternation from one partition to the next,
    // so a failed call has to hand it back unchanged.
    TColor etat = CouleurPartitionOptions;
    EXPECT_EQ(TPartition::AttribuerCouleurPartition(b(), 9999, etat).Message(),
              QStringLiteral("La partition est introuvable."));
    EXPECT_EQ(etat, CouleurPartitionOptions);
}

// Counts what reaches the partition table's store.
class TStockageCompte : public TObjetInterfacable, public virtual IPersistanceXi
{
public:
    ORV_INTERFACES(TObjetInterfacable, IPersistanceXi)
    uint32_t Creer(void*) override { return 0; }
    // Recolouring changes rows that exist already, so modifications are the only calls counted.
    void Modifier(uint32_t, void*) override { ++Ecritures; }
    void Detruire(uint32_t) override {}
    QString NomDonnee() override { return {}; }
    int Ecritures = 0;
};

// A service's change of colours goes to the store (one write per partition); the colours set
// after a reading stay in memory, so the file just read is not written.
TEST_F(PartitionsTest, LesCouleursApresLectureNEcriventPasLeStockage)
{
    using E = TPartition::TypeEcritureCouleur;
    // Four is one write for each partition the fixture gives the class, the one without parts
    // included.
    const struct
    {
        const char* Nom;
        E Ecriture;
        int Ecritures;
    } cas[] = {{"through the store", E::Enregistree, 4}, {"in memory only", E::EnMemoire, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Wipes the colours left by the previous case; without this the in-memory case could pass
        // on the colours the store case had set. It runs before the counting store is put in, so
        // these writes are not counted.
        for (uint32_t p : {Groupes, Langues, Options}) {
            TypePartition partition = b().XiPartition()->Get(p);
            partition.CouleurParties = 0;
            b().XiPartition()->ModifierArticle(p, partition);
        }
        const IPtr<TStockageCompte> stockage = CreerPartage<TStockageCompte>();
        // The former store is kept and put back right after the call, so that the next case's
        // reset and the end of the fixture work with the table's own store.
        const IPtr<IPersistanceXi> avant = b().XiPartition()->GetPersistance();
        b().XiPartition()->SetPersistance(IPtr<IPersistanceXi>(stockage.get()));
        EXPECT_TRUE(TPartition::CouleursPartitionsDeClasse(b(), Classe, c.Ecriture).EstSucces());
        b().XiPartition()->SetPersistance(avant);
        EXPECT_EQ(stockage->Ecritures, c.Ecritures);
        if (c.Ecriture == E::EnMemoire) {
            // The store stands in for the stored table here: what it is given is not read back.
            EXPECT_EQ(Couleur(Groupes), CouleurPartitionSarcelle);
            EXPECT_EQ(Couleur(Langues), CouleurPartitionPourpre);
            EXPECT_EQ(Couleur(Options), CouleurPartitionOptions);
        }
    }
}

// Follows the partition cursor through the look-ups: one that succeeds moves it, while one that
// fails and a walk that has ended leave it where it was.
TEST_F(PartitionsTest, RecherchesSurLeNomExact)
{
    const TPartition::TPartitionTrouvee trouvee = TPartition::GetByClasseAndNom(b(), Classe, QStringLiteral("A Groupes"));
    EXPECT_EQ(trouvee.Partition.Nom, QStringLiteral("A Groupes"));
    EXPECT_EQ(trouvee.Numero, Groupes);
    // A difference of case is enough to miss: the number comes back as 0 and the partition blank.
    EXPECT_EQ(TPartition::NumeroPartitionDeClasseEtNom(b(), Classe, QStringLiteral("a groupes")), 0u);
    const TPartition::TPartitionTrouvee absente = TPartition::GetByClasseAndNom(b(), Classe, QStringLiteral("A GROUPES"));
    EXPECT_TRUE(absente.Partition.Nom.isEmpty());
    EXPECT_EQ(absente.Numero, 0u);
    EXPECT_EQ(TPartition::NumeroPartitionOptionsDeClasse(b(), Classe), Options);
    // L1 belongs to "C Langues", so the cursor lands there. The class is neither a TD part nor an
    // option, so the same call on it answers false.
    ASSERT_TRUE(TPartition::AccederPartitionDeRessource(b(), L1));
    EXPECT_EQ(b().XiPartition()->_Courant()->Numero(), Langues);
    EXPECT_FALSE(TPartition::AccederPartitionDeRessource(b(), Classe));
    EXPECT_FALSE(TPartition::AccederPartitionDeClasseEtNom(b(), Classe, QStringLiteral("c langues")));
    // Still on the partition of L1: the failed look-up by name did not move the cursor.
    EXPECT_EQ(b().XiPartition()->_Courant()->Numero(), Langues);

    EXPECT_EQ(TPartition::ListerPartitionsDeClasse(b(), Classe, G::TD),
              (std::vector<uint32_t>{Groupes, SansParties, Langues}));
    EXPECT_EQ(TPartition::ListerPartitionsDeClasse(b(), Classe, G::Option), std::vector<uint32_t>{Options});

    // The method answers true on its second call, which stops the walk before "C Langues" and
    // becomes the walk's own answer.
    std::vector<uint32_t> vus;
    EXPECT_TRUE(TPartition::ParcourirPartitionsNommeesDeClasse(
        b(), Classe,
        [&](void*) {
            vus.push_back(b().XiPartition()->_Courant()->Numero());
            return vus.size() == 2;
        },
        nullptr));
    EXPECT_EQ(vus, (std::vector<uint32_t>{Groupes, SansParties}));
    // The walk went over two other partitions, yet the cursor is back on the one it had before.
    EXPECT_EQ(b().XiPartition()->_Courant()->Numero(), Langues);
    EXPECT_FALSE(TPartition::PartitionAUneRessourceUtilisee(b(), SansParties));
}

TEST_F(PartitionsTest, DeploiementDUnePartition)
{
    // EstDeployee is the partition's own state, EstExtrait on the relation between class and part
    // is whether the part's row shows; one call has to change both.
    TPartition::DeployerPartition(b(), Groupes, true);
    EXPECT_TRUE(b().XiPartition()->Get(Groupes).EstDeployee);
    EXPECT_TRUE(b().XiRelationRessources()->Get(RelationG1).EstExtrait);
    EXPECT_TRUE(b().XiRelationRessources()->Get(RelationG2).EstExtrait);
    TPartition::DeployerPartition(b(), Groupes, false);
    EXPECT_FALSE(b().XiPartition()->Get(Groupes).EstDeployee);
    EXPECT_FALSE(b().XiRelationRessources()->Get(RelationG1).EstExtrait);
    TPartition::DeployerPartition(b(), 9999, true); // nothing to do
}

// Hides the resources whose numbers are in Caches and lets the others pass, so an empty set hides
// nothing. A test can change Caches while the filter is registered.
class TFiltrageEssai : public TObjetInterfacable, public virtual IFiltrageRessourcesUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFiltrageRessourcesUtilisateur)
    bool RessourceEstVisibleSelonFiltrage(uint32_t ANumeroRessource) override { return !Caches.count(ANumeroRessource); }
    std::set<uint32_t> Caches;
};

// Adds the two links the base fixture leaves out. Base class members are built first, so Classe,
// L1 and Latin already have their numbers here.
class DeploiementClasseTest : public PartitionsTest
{
protected:
    bool Montree(uint32_t ARelation) { return b().XiRelationRessources()->Get(ARelation).EstExtrait; }
    TypePartition Lue(uint32_t APartition) { return b().XiPartition()->Get(APartition); }
    // Reads the row, changes the one flag and writes the row back, which keeps its name, colour
    // and other fields.
    void Deployee(uint32_t APartition, bool AValeur)
    {
        TypePartition p = Lue(APartition);
        p.EstDeployee = AValeur;
        b().XiPartition()->ModifierArticle(APartition, p);
    }

    uint32_t RelationL1 = Base.Relier(Classe, L1, false);
    uint32_t RelationLatin = Base.Relier(Classe, Latin, false);
};

TEST_F(DeploiementClasseTest, AvecPartitionsSeulesLesPartiesDesPartitionsDeployeesSeMontrent)
{
    // Only "A Groupes" is unfolded beforehand, so among the four parts only G1 and G2 may appear.
    Deployee(Groupes, true);
    TPartition::BasculerDeploiementClasse(b(), Classe, true);
    for (uint32_t p : {Options, Groupes, SansParties, Langues})
        EXPECT_TRUE(Lue(p).EstExtrait) << p;
    EXPECT_TRUE(Montree(RelationG1));
    EXPECT_TRUE(Montree(RelationG2));
    EXPECT_FALSE(Montree(RelationL1)); // its partition is folded
    EXPECT_FALSE(Montree(RelationLatin));
    EXPECT_FALSE(Lue(Langues).EstDeployee);

    // Unfolded now: the same call folds it back.
    TPartition::BasculerDeploiementClasse(b(), Classe, true);
    for (uint32_t p : {Options, Groupes, SansParties, Langues})
        EXPECT_FALSE(Lue(p).EstExtrait) << p;
    EXPECT_FALSE(Montree(RelationG1));
    // Folding the class this way hides the rows but leaves the partition's own unfolded state, so
    // the user's choice is still there when the class is unfolded again.
    EXPECT_TRUE(Lue(Groupes).EstDeployee);
}

TEST_F(DeploiementClasseTest, SansPartitionsToutLaClasseSuit)
{
    // Puts the relation cursor on a known row; the toggle goes through the class's relations, and
    // the check below shows that the cursor came back.
    ASSERT_TRUE(b().XiRelationRessources()->_Courant()->Acceder(RelationLatin));
    TPartition::BasculerDeploiementClasse(b(), Classe, false);
    for (uint32_t p : {Options, Groupes, SansParties, Langues}) {
        EXPECT_TRUE(Lue(p).EstExtrait) << p;
        EXPECT_TRUE(Lue(p).EstDeployee) << p;
    }
    for (uint32_t r : {RelationG1, RelationG2, RelationL1, RelationLatin})
        EXPECT_TRUE(Montree(r)) << r;
    EXPECT_EQ(b().XiRelationRessources()->_Courant()->Numero(), RelationLatin);
    TPartition::BasculerDeploiementClasse(b(), Classe, false);
    for (uint32_t r : {RelationG1, RelationG2, RelationL1, RelationLatin})
        EXPECT_FALSE(Montree(r)) << r;
    // Without partitions the folded state follows the class, unlike the mode above where it is
    // kept.
    EXPECT_FALSE(Lue(Groupes).EstDeployee);
}

TEST_F(DeploiementClasseTest, SynchronisationSurLesClassesDeployees)
{
    // The second class has no part shown, while its partition is marked shown and unfolded; the
    // synchronisation has to bring that partition back in line with its folded class.
    const uint32_t autreClasse = Base.Ressource(G::Classe, QStringLiteral("6B"));
    const uint32_t autre = Base.Partition(autreClasse, QStringLiteral("Vide"), {});
    TypePartition p = Lue(autre);
    p.EstExtrait = true;
    p.EstDeployee = true;
    b().XiPartition()->ModifierArticle(autre, p);
    // One visible part row is enough for the first class to count as unfolded, and its four
    // partitions then follow, "C Langues" or not.
    TypeRelationRessources rel = b().XiRelationRessources()->Get(RelationL1);
    rel.EstExtrait = true;
    b().XiRelationRessources()->ModifierArticle(RelationL1, rel);

    TPartition::SynchroniserDeploiementPartitions(b());
    for (uint32_t n : {Options, Groupes, SansParties, Langues}) {
        EXPECT_TRUE(Lue(n).EstExtrait) << n;
        EXPECT_TRUE(Lue(n).EstDeployee) << n;
    }
    EXPECT_FALSE(Lue(autre).EstExtrait);
    EXPECT_FALSE(Lue(autre).EstDeployee);
}

TEST_F(DeploiementClasseTest, VisibiliteDeLaClasseDUnePartition)
{
    EXPECT_TRUE(TPartition::ClasseDePartitionVisible(b(), Groupes)); // no users layer: every class passes
    EXPECT_FALSE(TPartition::ClasseDePartitionVisible(b(), 9999));
    // The registry gets its own reference; the test keeps the typed pointer to change Caches
    // afterwards.
    const IPtr<TFiltrageEssai> filtrage = CreerPartage<TFiltrageEssai>();
    filtrage->Caches.insert(Classe);
    TSingletonDictionnaireExtensions::AjouterExtension(IFiltrageRessourcesUtilisateur::IID, filtrage);
    EXPECT_FALSE(TPartition::ClasseDePartitionVisible(b(), Groupes));
    filtrage->Caches.clear();
    EXPECT_TRUE(TPartition::ClasseDePartitionVisible(b(), Options));
    // The registry belongs to the process and not to the fixture: a filter left in it would still
    // answer in the tests that run next.
    TSingletonDictionnaireExtensions::SupprimerExtension(IFiltrageRessourcesUtilisateur::IID);
}

} // namespace

} // namespace orv
