// The class, TD and option services over a small timetable base: the links according to
// students within a class and between classes, creation over several partitions, TD outside
// teaching, and a teacher's preferred classes removed through the class service.

#include "services/ressources/ServiceClasseOV.h"
#include "services/ressources/ServiceTDOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/ressources/ServicesPartitions.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace orv {
namespace essai_parties {

using G = TypeGenreRessource;
// With this option an array operation goes on after a failed element and returns a non-null
// result; a null result means that nothing failed.
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// Gives the services a user holding the complete set of rights, so that the refusals tested here
// come from the kind of resource or from duplicates, not from missing rights.
class TDroitsPartiesEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// Runs the call and turns a raised Exception into its message; an empty string stands for a call
// that raised nothing. Exceptions of other types are not caught and fail the test.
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

// Class 6A: partitions Groupes (G1, G2) and Langues (Anglais); class 6B: H1. A TD created with
// its links gets an optional one to every TD of its class in another partition.
class ServicesParties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        TypeCalendrier c;
        c.Libelle = QStringLiteral("Annuel");
        c.EstParDefaut = true;
        B.XiCalendrier()->CreerCS(c);
        // Set before the first class is created, so that links between classes start out not
        // following shared students, whatever a fresh base holds.
        B.ParametresConfiguration()->FLienSelonAutresClasses = false;
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsPartiesEssai>()));
        test::EnregistrerService<IServiceEleve>(Liste, CreerPartage<test::TServiceElevesRetraitEssai>(F.Base));
        test::EnregistrerService<IServiceRessourceCursus>(Liste, CreerPartage<test::TServiceRessourceCursusEssai>());
        Classes = DonnerServiceClasse(&Liste);
        TDs = DonnerServiceTD(&Liste);
        Options = DonnerServiceOption(&Liste);

        // Each creation writes the number the next ones need: classes, then their partitions, then
        // the TDs.
        Classes->Creer(QStringLiteral("6A"), QStringLiteral("6A"), 0, Classe);
        Classes->Creer(QStringLiteral("6B"), QStringLiteral("6B"), 0, Autre);
        DonnerServicePartition(&Liste)->Creer(QStringLiteral("Groupes"), Classe, Groupes);
        DonnerServicePartition(&Liste)->Creer(QStringLiteral("Langues"), Classe, Langues);
        // The same partition name is used in both classes, so a partition has to be identified by
        // its number and not by its name.
        DonnerServicePartition(&Liste)->Creer(QStringLiteral("Groupes"), Autre, GroupesAutre);
        TDs->Creer(QStringLiteral("G1"), QStringLiteral("G1"), Groupes, true, 0, G1);
        TDs->Creer(QStringLiteral("G2"), QStringLiteral("G2"), Groupes, true, 0, G2);
        // Created after G1 and G2 and in another partition, this TD gets a link to each of them.
        // G1 and G2 share a partition and get none between them, and H1 is alone in its class.
        TDs->Creer(QStringLiteral("Anglais"), QStringLiteral("Anglais"), Langues, true, 0, Anglais);
        TDs->Creer(QStringLiteral("H1"), QStringLiteral("H1"), GroupesAutre, true, 0, H1);
    }
    void TearDown() override
    {
        // Service references are dropped before the list is emptied, and the transactions are
        // detached from the base last.
        Classes = {};
        TDs = {};
        Options = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // A link is stored once, with its two parts in either order, so the reverse order is tried
    // when the first lookup gives 0. A result of 0 means that the parts are not linked.
    uint32_t Lien(uint32_t A, uint32_t B_) const
    {
        if (const uint32_t n = B.XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(A, B_))
            return n;
        return B.XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(B_, A);
    }
    // The pair must be linked: for an unlinked one the number passed to Get would be 0. The tests
    // therefore assert the link before reading this flag.
    bool Obligatoire(uint32_t A, uint32_t B_) const { return B.XiLiensPartie()->Get(Lien(A, B_)).Obligatoire; }
    // A student in both parts.
    void ElevesCommuns(uint32_t A, uint32_t B_)
    {
        // The counter gives each student a distinct name, E1, E2 and so on, within one test.
        const uint32_t e = F.Eleve(QStringLiteral("E%1").arg(++FEleves));
        F.Inscrire(e, A);
        F.Inscrire(e, B_);
    }

    test::TBaseEssaiVide F;
    // Bound to the base owned by F, which must therefore be declared first.
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceClasse> Classes;
    IPtr<IServiceTD> TDs;
    IPtr<IServiceOption> Options;
    uint32_t Classe = 0, Autre = 0, Groupes = 0, Langues = 0, GroupesAutre = 0;
    uint32_t G1 = 0, G2 = 0, Anglais = 0, H1 = 0;

private:
    int FEleves = 0;
};

TEST_F(ServicesParties, LiensSelonElevesDUneClasse)
{
    ASSERT_NE(Lien(Anglais, G1), 0u);
    ASSERT_NE(Lien(Anglais, G2), 0u);
    // One shared student inside 6A and one across the two classes, so each kind of link has a pair
    // that students would bind.
    ElevesCommuns(Anglais, G2);
    ElevesCommuns(G1, H1);
    uint32_t entreClasses = 0;
    // The link between classes is made mandatory from the start; if it were optional, the later
    // check that it is kept would prove nothing.
    DonnerServiceRessource(&Liste)->AjouterLien(G1, H1, true, entreClasses);
    ASSERT_NE(entreClasses, 0u);
    ASSERT_TRUE(Obligatoire(G1, H1));

    // A new class links its parts according to students. Off: every link inside the class turns
    // optional; the link with the other class is kept.
    ASSERT_TRUE(B.XiRessource()->Get(Classe).LiensSelonEleves);
    // G1 and Anglais share no student, so their link is forced to mandatory here. Without this
    // step it would already be optional and switching off would have nothing visible to change.
    DonnerServiceRessource(&Liste)->ModifierObligatoireLiensEntreLesRessources(Anglais, G1, true);
    EXPECT_FALSE(Classes->ModifierLiensSelonEleves(Classe, false));
    EXPECT_FALSE(B.XiRessource()->Get(Classe).LiensSelonEleves);
    EXPECT_FALSE(Obligatoire(Anglais, G1));
    EXPECT_TRUE(Obligatoire(G1, H1));

    // On again: the parts sharing students are bound, the others stay optional.
    EXPECT_FALSE(Classes->ModifierLiensSelonEleves(Classe, true));
    // Anglais and G2 have a student in common, Anglais and G1 have none: only the first link
    // becomes mandatory again.
    EXPECT_TRUE(Obligatoire(Anglais, G2));
    EXPECT_FALSE(Obligatoire(Anglais, G1));

    // A TD is refused by a returned result, nothing raised, nothing changed.
    IPtr<IResultat> r;
    // The empty string shows that no exception was raised, so the refusal can only be in r.
    // Callers of this method must look at the result, as a catch block would miss it.
    EXPECT_EQ(Refus([&] { r = Classes->ModifierLiensSelonEleves(G1, true); }), QString());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetStrMessage(), CreerPartage<TResultatBaseContexteIncorrect>()->GetStrMessage());
    EXPECT_FALSE(B.XiRessource()->Get(G1).LiensSelonEleves);
    // The array form records it against the TD and changes the class.
    EXPECT_TRUE(Classes->ModifierLiensSelonElevesDuTableau({G1, Classe}, false, Continuer));
    EXPECT_FALSE(B.XiRessource()->Get(Classe).LiensSelonEleves);
}

TEST_F(ServicesParties, LiensEntreClasses)
{
    ElevesCommuns(G1, H1);
    uint32_t n = 0;
    // Added as optional although the parts share a student, so that the mandatory state seen later
    // can come only from the call under test.
    DonnerServiceRessource(&Liste)->AjouterLien(G1, H1, false, n);
    ASSERT_NE(Lien(G1, H1), 0u);
    ASSERT_FALSE(Obligatoire(G1, H1));

    Classes->ModifierLiensAutresClasses(true);
    EXPECT_TRUE(Obligatoire(G1, H1));
    EXPECT_FALSE(Obligatoire(Anglais, G1)); // inside a class: untouched
    // Switching off makes the link optional again even though the student is still in both parts.
    Classes->ModifierLiensAutresClasses(false);
    EXPECT_FALSE(Obligatoire(G1, H1));
}

TEST_F(ServicesParties, CreationSurPlusieursPartitions)
{
    // The second partition already holds a part of that name and code: its creation fails.
    uint32_t dejaLa = 0;
    // Langues gets an option X and a TD Y, each blocking one of the two cases below. The variable
    // is reused because the numbers themselves are not needed.
    Options->Creer(QStringLiteral("X"), QStringLiteral("X"), Langues, 0, dejaLa);
    TDs->Creer(QStringLiteral("Y"), QStringLiteral("Y"), Langues, true, 0, dejaLa);
    // Both services are put through the same checks: the function hides the differing signatures,
    // and Genre is the kind expected of the new parts.
    struct Cas
    {
        const char* Nom;
        std::function<IPtr<IResultat>(TTableauNumeros&)> Creer;
        G Genre;
    };
    const Cas cas[] = {
        {"options",
         [&](TTableauNumeros& crees) {
             // The partition that fails is placed in the middle, so a success after it proves that
             // the operation went on.
             return Options->CreerPourTableauPartition(QStringLiteral("X"), QStringLiteral("X"),
                                                       {Groupes, Langues, GroupesAutre}, 0, Continuer, crees);
         },
         G::Option},
        {"TD",
         [&](TTableauNumeros& crees) {
             return TDs->CreerPourTableauPartition(QStringLiteral("Y"), QStringLiteral("Y"),
                                                   {Groupes, Langues, GroupesAutre}, true, 0, Continuer, crees);
         },
         G::TD},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The leftover 999 checks that the output is replaced: had the new numbers been appended,
        // the size would be 3 and not 2.
        TTableauNumeros crees{999};
        const IPtr<IResultat> r = c.Creer(crees);
        EXPECT_TRUE(r);
        ASSERT_EQ(crees.size(), 2u);
        // The second number belongs to the third partition requested, because the failed one
        // leaves no gap in the list.
        EXPECT_EQ(B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(crees[0]), Groupes);
        EXPECT_EQ(B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(crees[1]), GroupesAutre);
        for (uint32_t n : crees)
            EXPECT_EQ(B.XiRessource()->Get(n).Genre, c.Genre);
    }
}

TEST_F(ServicesParties, HorsEnseignementDUnTDSeulement)
{
    TDs->ModifierHorsEnseignement(G1, true);
    EXPECT_TRUE(B.XiRessource()->Get(G1).HorsEnseignement);
    // Called for one resource, the refusal of a class is raised; in the array call that follows it
    // is recorded in the result, and G2 is still changed.
    EXPECT_FALSE(Refus([&] { TDs->ModifierHorsEnseignement(Classe, true); }).isEmpty());
    EXPECT_TRUE(TDs->ModifierHorsEnseignementTableau({G2, Classe}, true, Continuer));
    EXPECT_TRUE(B.XiRessource()->Get(G2).HorsEnseignement);
    EXPECT_FALSE(B.XiRessource()->Get(Classe).HorsEnseignement);
}

TEST_F(ServicesParties, UnProfesseurPerdSesClassesPreferentielles)
{
    uint32_t prof = 0;
    DonnerServiceProfesseur(&Liste)->Creer(QStringLiteral("M"), QStringLiteral("Martin"), QString(), 0, prof);
    DonnerServiceProfesseur(&Liste)->AjouterDiplomePreferentielTableau({prof}, Classe, Continuer);
    // A TD is accepted as a preferred class as well as a whole class, which gives the teacher two
    // rows in the relation.
    DonnerServiceProfesseur(&Liste)->AjouterDiplomePreferentielTableau({prof}, G1, Continuer);
    ASSERT_EQ(B.XiRelationProfesseurDiplome()->NombreArticles(), 2u);
    // The number expected is the teacher's, despite the call being on the class service; a class
    // number is refused with an exception.
    EXPECT_FALSE(Refus([&] { Classes->SupprimerDiplomePreferentiel(Classe); }).isEmpty());
    // One call removes the teacher's rows for the class and for the TD together.
    Classes->SupprimerDiplomePreferentiel(prof);
    EXPECT_EQ(B.XiRelationProfesseurDiplome()->NombreArticles(), 0u);
}

} // namespace essai_parties
} // namespace orv
