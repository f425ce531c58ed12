// The access-rights state over a source held in memory: which articles are shown, the marks of
// the lines, their toggling and what validation sends.

#include "operations/protection/EtatProtection.h"
#include "operations/protection/TextesModelesCours.h"
#include "operations/testing/SourceProtectionEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using GO = TypeGenreOperation;
using Case = TypeEtatCaseProtection;
// Parties of an authorisation are named by their copy in the base, not by their number in the
// users file: the group Profs is 100 there and 1000 here. A test that passed 100 would name no
// group of this fixture.
const TypeAdministre GroupeProfs{TypeGenreAdministre::Grp, 1000};
const TypeAdministre CopieBruno{TypeGenreAdministre::User, 12};

// Users Anne (copy 11), Bruno (12) of the group Profs (copy 1000), Chloé (13) of Vie scolaire
// (copy 2000), and the administrator Zoé (14) who has no line.
class EtatProtectionEssai : public ::testing::Test
{
protected:
    // Utilisateur takes the users-file number, the name, the copy, the group and, when given, the
    // administrator flag. The numbers 1 to 4, 11 to 14, 100 and 200, 1000 and 2000 do not overlap,
    // so an expected call that shows a number also shows which numbering was used. Zoé's group 0
    // means that she has none.
    EtatProtectionEssai()
    {
        Source.Utilisateur(1, QStringLiteral("Anne"), 11, 100);
        Source.Utilisateur(2, QStringLiteral("Bruno"), 12, 100);
        Source.Utilisateur(3, QStringLiteral("Chloé"), 13, 200);
        Source.Utilisateur(4, QStringLiteral("Zoé"), 14, 0, true);
        Source.Groupe(100, QStringLiteral("Profs"), 1000);
        Source.Groupe(200, QStringLiteral("Vie scolaire"), 2000);
    }
    // Lines are numbered from 1, so 0 can stand for "no such name". Callers hand the result
    // straight to the table or to BasculerLigne, so the name must be one the list shows.
    uint32_t LigneDe(const TEtatProtection& AEtat, const QString& ANom)
    {
        for (uint32_t n = 1; n <= AEtat.Table.Nombre(); ++n)
            if (AEtat.NomLigne(n) == ANom)
                return n;
        return 0;
    }
    // Follows OrdreListe, the order on screen, and not the line numbers from 1 to Nombre.
    QStringList OrdreDesNoms(const TEtatProtection& AEtat)
    {
        QStringList noms;
        for (uint32_t n : AEtat.Table.OrdreListe())
            noms << AEtat.NomLigne(n);
        return noms;
    }

    // Each state under test keeps a reference to Source, which as a fixture member outlives the
    // states local to a test. GoogleTest builds a new fixture per test, so articles and recorded
    // calls do not carry over from one test to the next.
    test::TSourceProtectionEssai Source;
    test::TModificationsProtectionEssai Modifications;
};

TEST_F(EtatProtectionEssai, TheListShowsEachGroupThenItsUsersAndLeavesAdministratorsOut)
{
    Source.Article(7, true, 11);
    TEtatProtection e(Source);
    e.ArticlesTraites = {7};
    e.Initialiser();
    EXPECT_EQ(OrdreDesNoms(e), (QStringList{QStringLiteral("Profs"), QStringLiteral("Anne"), QStringLiteral("Bruno"),
                                            QStringLiteral("Vie scolaire"), QStringLiteral("Chloé")}));
    // The owner box offers every user who may modify, administrator included.
    EXPECT_EQ(e.ProprietairesPossibles.size(), 4u);
    // The article names its owner by copy 11, which leads back to user 1, Anne. She comes first in
    // identifier order, hence rank 1 on the next check.
    EXPECT_EQ(e.TexteProprietaire, QStringLiteral("Anne"));
    EXPECT_EQ(e.RangProprietaire, 1u);
    const Possede<TXiPointeurAffichageUtilisateurOuGroupe> copie = e.Table.DupliquerTable();
    ASSERT_EQ(copie->Nombre(), e.Table.Nombre());
    EXPECT_EQ(copie->Ligne(1).RangUtilisateur, e.Table.Ligne(1).RangUtilisateur);
}

TEST_F(EtatProtectionEssai, WhichArticlesTheConnectedUserSees)
{
    Source.Article(1, false, 11);
    Source.Article(2, false, 11);
    Source.Article(3, false, 12);
    Source.Article(4, false, 11);
    // The course has to be declared first: the flag is set on the entry already held for number 4.
    Source.Articles[4].Fils = true;
    // The connected user is a users-file number while owners are copies: Anne is 1 here and 11 as
    // the owner of courses 1, 2 and 4.
    Source.Connecte = 1;
    struct Cas
    {
        const char* nom;
        bool administrateur;
        std::vector<uint32_t> selection;
        std::vector<uint32_t> montres;
        bool information, lecture;
    };
    // With {1, 2, 3}, Anne owns 1 and 2 but not 3, so she gets {1, 2} and is told so. With {3} she
    // owns nothing, so the course stays visible but read-only. An administrator gets the whole
    // selection whoever owns it, yet still loses child course 4.
    const Cas cas[] = {
        {"owns two of three", false, {1, 2, 3}, {1, 2}, true, false},
        {"owns none", false, {3}, {3}, false, true},
        {"owns all", false, {1, 2}, {1, 2}, false, false},
        {"administrator", true, {1, 2, 3}, {1, 2, 3}, false, false},
        {"child courses left out", true, {1, 4}, {1}, false, false},
    };
    for (const Cas& c : cas) {
        // Source is shared by the whole loop, so each case sets the flag again, or it would
        // inherit that of the case before.
        Source.Administrateur = c.administrateur;
        const TypeChoixArticlesProtection choix = ChoisirArticlesProtection(Source, c.selection, true);
        EXPECT_EQ(choix.Articles, c.montres) << c.nom;
        EXPECT_EQ(choix.InformationCertains, c.information) << c.nom;
        EXPECT_EQ(choix.SeulementUser, c.lecture) << c.nom;
    }
}

TEST_F(EtatProtectionEssai, ThreeRoomsOneProtectedGiveAGreyBoxWhoseStatesSetTheChange)
{
    Source.Article(1, true, 11);
    Source.Article(2, false, 11);
    Source.Article(3, false, 11);
    TEtatProtection e(Source);
    e.SurRessource = true;
    e.ArticlesTraites = {1, 2, 3};
    e.Initialiser();
    // One room protected and two free give no common value, so the box starts grey instead of
    // taking the state of the first room.
    EXPECT_EQ(e.ValInitProtege, TypeValeurMultiple::VMHeterogene);
    EXPECT_EQ(e.EtatCase, Case::Grisee);
    // False here means that the users panel is hidden, not that the change failed: the operation
    // asked for is still set, as the next check shows.
    EXPECT_FALSE(e.ProtectionChange(Case::Decochee));
    EXPECT_EQ(e.OperationProtege, GO::GOSupprimer);
    EXPECT_TRUE(e.ProtectionChange(Case::Cochee));
    EXPECT_EQ(e.OperationProtege, GO::GOAjouter);
    // Checking ticks the owner's group and its users, nothing else.
    EXPECT_EQ(OperationLigne(e.Table.Ligne(LigneDe(e, QStringLiteral("Profs")))), GO::GOAjouter);
    EXPECT_EQ(OperationLigne(e.Table.Ligne(LigneDe(e, QStringLiteral("Bruno")))), GO::GOAjouter);
    // Chloé ends with a removal asked for and not with GORien: checking the box settles every line
    // checked here, outside the owner's group as well as inside it.
    EXPECT_EQ(OperationLigne(e.Table.Ligne(LigneDe(e, QStringLiteral("Chloé")))), GO::GOSupprimer);
    // Going back to grey withdraws the request, so each room would keep the protection it has.
    EXPECT_TRUE(e.ProtectionChange(Case::Grisee));
    EXPECT_EQ(e.OperationProtege, GO::GORien);
}

TEST_F(EtatProtectionEssai, ValidatingOneRoomUnchangedCallsNoService)
{
    Source.Article(5, true, 11, {CopieBruno});
    TEtatProtection e(Source);
    e.SurRessource = true;
    e.ArticlesTraites = {5};
    e.Initialiser();
    EXPECT_TRUE(e.FNonModifie);
    // A status tests true when it is a success, so validating with nothing to do counts as a
    // success and not as a refusal.
    EXPECT_TRUE(e.Valider(Modifications));
    EXPECT_TRUE(Modifications.Appels.isEmpty());
    // A change of owner is a change.
    e.ComboBoxProprietaireChange(QStringLiteral("Chloé"));
    EXPECT_FALSE(e.FNonModifie);
    EXPECT_TRUE(e.Valider(Modifications));
    // The owner goes out as copy 13, not as users-file number 3. Bruno's authorisation has not
    // changed, so no call that adds or removes authorisations follows.
    EXPECT_EQ(Modifications.Appels, QStringList{QStringLiteral("AccesLimite(5,1,13)")});
}

TEST_F(EtatProtectionEssai, ValidatingACourseUnchangedCallsNoService)
{
    // SurRessource keeps its default, so 5 is a course here. The group's authorisation already
    // exists and must be neither created again nor removed.
    Source.Article(5, true, 11, {GroupeProfs});
    TEtatProtection e(Source);
    e.ArticlesTraites = {5};
    e.Initialiser();
    EXPECT_TRUE(e.Valider(Modifications));
    EXPECT_TRUE(Modifications.Appels.isEmpty());
}

TEST_F(EtatProtectionEssai, TickingTheGroupOfAnAuthorisedUserReplacesHisOwnAuthorisation)
{
    // The owner is Chloé, from the other group, so that the marks on Profs and its users come from
    // authorisations and not from ownership.
    Source.Article(5, true, 13, {CopieBruno});
    TEtatProtection e(Source);
    e.ArticlesTraites = {5};
    e.Initialiser();
    const uint32_t profs = LigneDe(e, QStringLiteral("Profs"));
    // State 2 means authorised nowhere: an authorisation held by Bruno alone does not count for
    // his group.
    EXPECT_EQ(e.EtatAcces(profs), 2);
    EXPECT_EQ(e.Marque(profs), TypeMarqueLigne::Aucune);
    EXPECT_EQ(e.Marque(LigneDe(e, QStringLiteral("Bruno"))), TypeMarqueLigne::Verte);
    ASSERT_TRUE(e.BasculerLigne(profs));
    EXPECT_EQ(OperationLigne(e.Table.Ligne(LigneDe(e, QStringLiteral("Bruno")))), GO::GOAjouter);
    EXPECT_TRUE(e.Valider(Modifications));
    // The group now covers Bruno, so his own authorisation goes. A creation names the course and
    // the party, whereas a removal names only the relation, here 501. The creation comes first.
    EXPECT_EQ(Modifications.Appels, (QStringList{QStringLiteral("CreerProtection(5,g,1000)"),
                                                 QStringLiteral("SupprimerProtection(501)")}));
}

TEST_F(EtatProtectionEssai, UntickingAUserUnticksHisGroup)
{
    Source.Article(5, true, 13, {GroupeProfs});
    TEtatProtection e(Source);
    e.ArticlesTraites = {5};
    e.Initialiser();
    const uint32_t anne = LigneDe(e, QStringLiteral("Anne"));
    EXPECT_EQ(e.Marque(anne), TypeMarqueLigne::Verte);
    ASSERT_TRUE(e.BasculerLigne(anne));
    EXPECT_EQ(OperationLigne(e.Table.Ligne(anne)), GO::GOSupprimer);
    // An authorisation of the group covers all its users, so it cannot stay once one of them is
    // refused.
    EXPECT_EQ(OperationLigne(e.Table.Ligne(LigneDe(e, QStringLiteral("Profs")))), GO::GOSupprimer);
    EXPECT_EQ(OperationLigne(e.Table.Ligne(LigneDe(e, QStringLiteral("Chloé")))), GO::GORien);
    EXPECT_TRUE(e.Valider(Modifications));
    // A single call: the group's relation is removed, and none is created for Bruno, the other
    // user of Profs.
    EXPECT_EQ(Modifications.Appels, QStringList{QStringLiteral("SupprimerProtection(501)")});
}

TEST_F(EtatProtectionEssai, LinesDoNotReactWhileTheBoxIsUnchecked)
{
    Source.Article(5, false, 11);
    TEtatProtection e(Source);
    e.ArticlesTraites = {5};
    e.Initialiser();
    EXPECT_EQ(e.EtatCase, Case::Decochee);
    const uint32_t chloe = LigneDe(e, QStringLiteral("Chloé"));
    // The course is free, so there is no list of authorised users to edit; the click answers false
    // and changes nothing.
    EXPECT_FALSE(e.BasculerLigne(chloe));
    EXPECT_FALSE(e.NomsActifs());
    EXPECT_EQ(e.Marque(chloe), TypeMarqueLigne::Grise); // all free: state 3
    // Anne's line is green where Chloé's is grey on the same free course: ownership takes
    // precedence over the "all free" mark.
    EXPECT_EQ(e.Marque(LigneDe(e, QStringLiteral("Anne"))), TypeMarqueLigne::Verte); // the owner
}

TEST_F(EtatProtectionEssai, MarksOfMixedArticles)
{
    // Course 1 protected for Profs, course 2 free: Profs and its users are partly authorised.
    Source.Article(1, true, 13, {GroupeProfs});
    Source.Article(2, false, 13);
    TEtatProtection e(Source);
    e.ArticlesTraites = {1, 2};
    e.Initialiser();
    EXPECT_EQ(e.EtatCase, Case::Grisee);
    const uint32_t profs = LigneDe(e, QStringLiteral("Profs"));
    const uint32_t chloe = LigneDe(e, QStringLiteral("Chloé"));
    // State 1 is "authorised on some of the articles": Profs is on course 1 and has no entry on
    // course 2. The other states met in these tests are 2, authorised nowhere, and 3, everything
    // free.
    EXPECT_EQ(e.EtatAcces(profs), 1);
    EXPECT_EQ(e.Marque(profs), TypeMarqueLigne::Verte);
    EXPECT_EQ(e.Marque(chloe), TypeMarqueLigne::Verte); // the owner's line
    // Ticking a line authorised nowhere, the protection unchanged, asks for the protected
    // articles only.
    const uint32_t vie = LigneDe(e, QStringLiteral("Vie scolaire"));
    EXPECT_EQ(e.EtatAcces(vie), 2);
    EXPECT_TRUE(e.BasculerLigne(vie));
    EXPECT_EQ(OperationLigne(e.Table.Ligne(vie)), GO::GOAjouterPart);
    EXPECT_EQ(e.Marque(vie), TypeMarqueLigne::Verte); // unchanged and heterogeneous
    EXPECT_TRUE(e.Valider(Modifications));
    // Only the protected course takes the group; Chloé is the owner and needs nothing.
    EXPECT_EQ(Modifications.Appels, QStringList{QStringLiteral("CreerProtection(1,g,2000)")});
}

TEST_F(EtatProtectionEssai, ANonAdministratorChangesOnlyHisOwnArticles)
{
    Source.Administrateur = false;
    Source.Connecte = 1;
    Source.Article(1, false, 11);
    Source.Article(2, false, 12);
    TEtatProtection e(Source);
    // The two courses are set directly, without ChoisirArticlesProtection, which would have kept
    // only course 1 for Anne. The validation itself therefore has to leave out Bruno's course.
    e.ArticlesTraites = {1, 2};
    e.Initialiser();
    EXPECT_FALSE(e.ProprietaireModifiable());
    e.ProtectionChange(Case::Cochee);
    EXPECT_TRUE(e.Valider(Modifications));
    EXPECT_TRUE(Modifications.Appels.contains(QStringLiteral("ModifierProtection(1,1,11)")));
    // The opening bracket ties the 2 to the first argument, the article, so a 2 further along in a
    // call would not match.
    for (const QString& a : Modifications.Appels)
        EXPECT_FALSE(a.contains(QStringLiteral("(2,"))) << a.toStdString();
}

TEST_F(EtatProtectionEssai, RoomsGatherTheirAuthorisationsIntoOneCallEach)
{
    Source.Article(1, true, 13, {CopieBruno});
    Source.Article(2, true, 13);
    TEtatProtection e(Source);
    e.SurRessource = true;
    e.ArticlesTraites = {1, 2};
    e.Initialiser();
    ASSERT_TRUE(e.BasculerLigne(LigneDe(e, QStringLiteral("Profs"))));
    EXPECT_TRUE(e.Valider(Modifications));
    // Each call reads rooms, then groups, then users, separated by bars. Ticking Profs adds copy
    // 1000 to both rooms and drops Bruno's copy 12. The removal names rooms 1 and 2 together,
    // although only room 1 held it.
    EXPECT_EQ(Modifications.Appels, (QStringList{QStringLiteral("AjouterSalles(1,2|1000|)"),
                                                 QStringLiteral("EnleverSalles(1,2||12)")}));
}

// A change the services refuse does not stop the others; the validation answers how many were
// refused and the first reason, instead of looking done.
TEST_F(EtatProtectionEssai, RefusedChangesAreCountedWithTheFirstReason)
{
    struct Cas
    {
        bool Salles;
        QStringList Refusees;
        int AppelsAttendus;
        QString Message; // empty: success
    };
    // Each case makes two calls, one that adds Profs and one that removes Bruno's authorisation,
    // and a refusal of the first must not hold back the second. In the third case the refusals are
    // listed with the removal first, but the message quotes CreerProtection: the first reason
    // follows the order of the calls.
    const Cas cas[] = {
        {false, {}, 2, {}},
        {false, {QStringLiteral("CreerProtection")}, 2,
         QStringLiteral("Une modification des droits d'accès a été refusée : Refus de CreerProtection")},
        {false, {QStringLiteral("SupprimerProtection"), QStringLiteral("CreerProtection")}, 2,
         QStringLiteral("2 modifications des droits d'accès ont été refusées. Première raison : Refus de CreerProtection")},
        {true, {QStringLiteral("AjouterSalles")}, 2,
         QStringLiteral("Une modification des droits d'accès a été refusée : Refus de AjouterSalles")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Refusees.join(QLatin1Char(',')).toStdString());
        Source.Article(5, true, 13, {CopieBruno});
        Source.Article(6, true, 13);
        // The recorder lives as long as the test, so without this the count of two would grow from
        // case to case.
        Modifications.Appels.clear();
        Modifications.Refusees = c.Refusees;
        TEtatProtection e(Source);
        e.SurRessource = c.Salles;
        e.ArticlesTraites = c.Salles ? std::vector<uint32_t>{5, 6} : std::vector<uint32_t>{5};
        e.Initialiser();
        ASSERT_TRUE(e.BasculerLigne(LigneDe(e, QStringLiteral("Profs"))));
        const TStatut s = e.Valider(Modifications);
        EXPECT_EQ(Modifications.Appels.size(), c.AppelsAttendus) << "every change is still sent";
        EXPECT_EQ(s.EstSucces(), c.Message.isEmpty());
        EXPECT_EQ(s.Message(), c.Message);
    }
}

TEST_F(EtatProtectionEssai, TheCreationFormBorrowsTheDialogForItsOwnLines)
{
    TEtatProtection e(Source);
    e.DepuisCreation = true;
    // The imposed owner is a users-file number: 3 is Chloé, whose copy is 13. No article is given,
    // so her name can come only from here.
    e.NoProprietaireForce = 3;
    e.Initialiser();
    EXPECT_FALSE(e.CaseModifiable());
    // Without kept lines the owner's group is ticked.
    EXPECT_EQ(e.TexteProprietaire, QStringLiteral("Chloé"));
    EXPECT_EQ(e.Marque(LigneDe(e, QStringLiteral("Vie scolaire"))), TypeMarqueLigne::Verte);
    EXPECT_EQ(e.Marque(LigneDe(e, QStringLiteral("Profs"))), TypeMarqueLigne::Aucune);
    ASSERT_TRUE(e.BasculerLigne(LigneDe(e, QStringLiteral("Anne"))));
    Possede<TXiPointeurAffichageUtilisateurOuGroupe> lignes;
    EXPECT_TRUE(e.Valider(Modifications, &lignes));
    EXPECT_TRUE(Modifications.Appels.isEmpty());
    // The borrower now owns the lines, and the check guards the use of the pointer further down.
    ASSERT_TRUE(lignes);
    EXPECT_EQ(e.NomProprietaire, QStringLiteral("Chloé"));

    // The next opening shows the kept lines.
    TEtatProtection f(Source);
    f.DepuisCreation = true;
    // Only a raw pointer is lent, so the lines must outlive the state that shows them; lignes is
    // declared before f and is destroyed after it.
    f.LignesEmpruntees = lignes.get();
    f.Initialiser();
    EXPECT_EQ(OperationLigne(f.Table.Ligne(LigneDe(f, QStringLiteral("Anne")))), GO::GOAjouter);
    EXPECT_EQ(OperationLigne(f.Table.Ligne(LigneDe(f, QStringLiteral("Chloé")))), GO::GOAjouter);
}

TEST_F(EtatProtectionEssai, AGroupProtectingATemplateTicksItsUsers)
{
    Source.Modeles[9] = {GroupeProfs};
    // Copy 13 is Chloé. Her group must stay unticked although she is its only user: ticks go down
    // from a group to its users, not up from a user to the group.
    Source.Modeles[10] = {{TypeGenreAdministre::User, 13}};
    struct Cas
    {
        uint32_t modele;
        QStringList cochees;
    };
    const Cas cas[] = {
        {9, {QStringLiteral("Anne"), QStringLiteral("Bruno"), QStringLiteral("Profs")}},
        {10, {QStringLiteral("Chloé")}},
        {11, {}},
    };
    for (const Cas& c : cas) {
        TXiPointeurAffichageUtilisateurOuGroupe t;
        RemplirProtectionsModeleCours(t, Source, c.modele);
        EXPECT_EQ(t.Nombre(), 5u);
        // Serves only to turn line numbers into names. This works because both tables are filled
        // from the same Source and number their lines alike.
        TEtatProtection noms(Source);
        noms.Initialiser();
        QStringList cochees;
        for (uint32_t n = 1; n <= t.Nombre(); ++n)
            if (OperationLigne(t.Ligne(n)) == GO::GOAjouter)
                cochees << noms.NomLigne(n);
            else
                EXPECT_EQ(OperationLigne(t.Ligne(n)), GO::GORien);
        // Names were gathered by line number, so they are sorted to match the alphabetical lists
        // of the cases.
        cochees.sort();
        EXPECT_EQ(cochees, c.cochees) << c.modele;
    }
}

} // namespace
} // namespace orv
