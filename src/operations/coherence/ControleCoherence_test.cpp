// The course checks beside the fields of one course: courses without weeks, the weeks of a
// family, resource relations, superposition, and the whole-base passes over availabilities,
// part links and the half-board.

#include "operations/coherence/VerificationCoherence.h"

#include "business/relations/Compactage.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServiceFamilleEssai.h"
#include "business/testing/ServicesEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace orv {
namespace {

using C = TypeCauseReparation;
using test::TBaseEssaiVide;

// The half-board service: only the half-day place is asked of it here.
class TServiceDemiPensionEssai : public test::TComportementServiceEssai, public virtual IServiceDemiPension
{
public:
    ORV_INTERFACES(test::TComportementServiceEssai, IServiceDemiPension)
    void ModifierActivation(bool) override {}
    void ModifierDebut(uint32_t) override {}
    void ModifierFin(uint32_t) override {}
    void ModifierDureeService(uint32_t) override {}
    void ModifierGenresRessources(const TypeGenresRessourcesEx&) override {}
    void ModifierRegroupementAutourDP(bool) override {}
    void ModifierEspacementMinimumClasse(uint32_t) override {}
    void ModifierEspacementMinimumProfesseur(uint32_t) override {}
    // Goes through Repondre so that the call is logged and Levee can make it fail. The other
    // setters are empty, so a call to them would leave no trace in the journal.
    void ModifierPlaceDemiJournee(uint32_t APlace) override
    {
        (void)Repondre(test::Appel("ModifierPlaceDemiJournee", APlace));
    }
    void ModifierPauseActive(int32_t, bool) override {}
    void ModifierPausePlace(int32_t, uint32_t) override {}
};


// An empty test base with fake services behind it. A repair done through a service is read in that
// service's journal; one written directly to a table is read in the base.
class ControleCoherence : public ::testing::Test
{
protected:
    // The half-board and family fakes are registered after the common set, and the whole is
    // attached to the base last, once it is complete.
    void SetUp() override
    {
        ReinitialiserMarquageModifications();
        FServices.EnregistrerTout();
        FServices.Enregistrer<IServiceDemiPension>(FDemiPension.get());
        FServices.Enregistrer<IServiceFamille>(FFamilles.get());
        FServices.Attacher(F.Base);
    }
    // The modification marks are reset through a free function, so they do not belong to the
    // fixture; clearing them here keeps them from reaching the next test.
    void TearDown() override { ReinitialiserMarquageModifications(); }

    TBaseXiOV& B() { return *F.Base; }
    TypeCours Cours(uint32_t ANumero) { return B().XiCours()->Get(ANumero); }
    // Reads a copy, lets the test alter it and writes the whole record back through the untyped
    // entry, which is how the tests bring a course into a state to be repaired.
    void Changer(uint32_t ANumero, const std::function<void(TypeCours&)>& AChange)
    {
        TypeCours c = Cours(ANumero);
        AChange(c);
        B().XiCours()->ModifierArticle_Untyped(ANumero, &c);
    }
    QString Journal() { return FServices.Cours->Journal.join(QLatin1Char(' ')); }
    // Gives the weeks as text, in the form the journal uses for arguments. The function of the
    // same name in the test base gives the domain itself.
    static QString Semaines(uint32_t ADebut, uint32_t AFin)
    {
        return test::TexteAppel(TBaseEssaiVide::Semaines(ADebut, AFin));
    }
    // A course at place 3, placed unless told otherwise. Two of them over the same weeks therefore
    // clash if they share a teacher.
    uint32_t Simple(const TypeDomaine& ASemaines, TypeEtatCours AEtat = TypeEtatCours::Pose)
    {
        return F.Cours(TypeParenteCours::CoursSimple, AEtat, 3, 1, ASemaines);
    }
    // The whole-base run with repair, over a fresh run record kept for the test to read.
    void VerifierBase(TypeGenreVerification AGenre = TypeGenreVerification::AvecReparation)
    {
        // A new record each time, so that causes and refusals of an earlier run do not show up in
        // the next one.
        Parcours = TParcoursCoherence();
        Parcours.FixerGenre(AGenre);
        Parcours.VerificationComplete = true;
        VerifierBaseComplete(B(), Parcours);
    }

    // Declared before the services attached to it, so it is destroyed after them.
    TBaseEssaiVide F;
    test::TServicesEssai FServices;
    IPtr<TServiceDemiPensionEssai> FDemiPension = CreerPartage<TServiceDemiPensionEssai>();
    IPtr<test::TServiceFamilleEssai> FFamilles = CreerPartage<test::TServiceFamilleEssai>();
    // Filled by VerifierBase; tests read the causes found and the first refusal from it after the
    // run.
    TParcoursCoherence Parcours;
};

// A course with no weeks goes, unless one of its relations still holds weeks. The refused case
// checks that the deletion is asked for and that compaction is released all the same.
TEST_F(ControleCoherence, UnCoursSansAucuneSemaineEstSupprime)
{
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const struct
    {
        TypeEtatCours Etat;
        bool AvecRelation;
        test::TypeLevee Levee;
        // Whether the deletion is expected to be asked for, not whether the course disappears: the
        // fake service leaves it in the base.
        bool Supprime;
    } cas[] = {{TypeEtatCours::APoser, false, test::TypeLevee::Aucune, true},
               {TypeEtatCours::Impose, false, test::TypeLevee::Aucune, true},
               {TypeEtatCours::APoser, true, test::TypeLevee::Aucune, false},
               {TypeEtatCours::APoser, false, test::TypeLevee::Refus, true}};
    for (const auto& c : cas) {
        FServices.Cours->Journal.clear();
        FServices.Cours->Levee = c.Levee;
        // Limits the failure to this operation, so other calls to the course service answer
        // normally.
        FServices.Cours->OperationLevee = QStringLiteral("SupprimerTableau");
        const uint32_t n = Simple(DomaineVide, c.Etat);
        if (c.AvecRelation)
            F.RelationCours(n, prof, TBaseEssaiVide::Semaines(1, 4));
        // False says that the check found something wrong, even though the run repairs it.
        EXPECT_FALSE(VerifierCoherenceCours(B(), n, true));
        EXPECT_EQ(Journal().contains(QStringLiteral("SupprimerTableau([%1]").arg(n)), c.Supprime) << qPrintable(Journal());
        // The course with a teacher on weeks 1 to 4 has no weeks of its own either, but it does
        // not get this cause.
        EXPECT_EQ(Cours(n).CauseReparation.Contient(C::CoursSansRessource), !c.AvecRelation);
        // An imposed course is placed like the others before the service deletes it.
        if (c.Etat == TypeEtatCours::Impose) {
            EXPECT_EQ(Cours(n).Etat, TypeEtatCours::Pose);
        }
        // The lock on compaction must be back at zero on every path, the refused deletion
        // included.
        EXPECT_EQ(NiveauVerrouillageCompactage(), 0u);
    }
}

// One child stays on weeks 1 to 5 while the other moves. With 6 to 10 nothing overlaps and the
// parent stays fixed with 10 weeks; with 3 to 8 there are 5 + 6 = 11 lessons on 8 weeks, so the
// family becomes superposable and mobile.
TEST_F(ControleCoherence, LaFamilleResumeSesFils)
{
    const struct
    {
        uint32_t Debut2, Fin2;
        bool Mobile;
        uint32_t SeancesPere;
        TypeGenreFractionnement Fractionnement;
    } cas[] = {{6, 10, false, 10, TypeGenreFractionnement::NonFractionnable},
               {3, 8, true, 11, TypeGenreFractionnement::Superposable}};
    for (const auto& c : cas) {
        // The parent starts with weeks 1 to 2, which match neither case, so the expected values
        // can come from nowhere but the children.
        const uint32_t pere =
            F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 1, TBaseEssaiVide::Semaines(1, 2));
        // Set to a value the second case must change and the first must keep.
        Changer(pere, [](TypeCours& k) { k.Fractionnement = TypeGenreFractionnement::NonFractionnable; });
        const uint32_t f1 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 3, 1, TBaseEssaiVide::Semaines(1, 5));
        const uint32_t f2 =
            F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 5, 1, TBaseEssaiVide::Semaines(c.Debut2, c.Fin2));
        F.Parente(pere, f1);
        F.Parente(pere, f2);
        EXPECT_FALSE(VerifierCoherenceCours(B(), pere, true));
        const TypeCours p = Cours(pere);
        EXPECT_EQ(p.CoursMobile, c.Mobile);
        EXPECT_EQ(p.NombreSemaines, c.SeancesPere);
        EXPECT_EQ(p.Fractionnement, c.Fractionnement);
        // The potential weeks reach the end of the later child: 1 to 10 in the first case, 1 to 8
        // in the second.
        EXPECT_TRUE(p.DomainePotentiel == TBaseEssaiVide::Semaines(1, std::max(5u, c.Fin2)));
        // Once mobile, the parent keeps its number of lessons but loses its weeks.
        EXPECT_TRUE(p.DomaineCours == (c.Mobile ? DomaineVide : TBaseEssaiVide::Semaines(1, 10)));
        // The second child is checked as well, because the decision taken on the parent must come
        // back down to the children.
        EXPECT_EQ(Cours(f2).Fractionnement, c.Fractionnement);
        EXPECT_EQ(Cours(f2).CoursMobile, c.Mobile);
        EXPECT_TRUE(p.CauseReparation.Contient(C::NombreSeancesInvalide));
    }
}

// Two unplaced children share the same weeks and differ in one argument, 1 against 2. The run
// starts from one of them, yet parent and sibling must be marked as well.
TEST_F(ControleCoherence, LesFilsConnaissentLaCompactabiliteDeLeurPere)
{
    using G = TypeGenreCompactabilite;
    const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 1, TBaseEssaiVide::Semaines(1, 10));
    const uint32_t f1 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 1, TBaseEssaiVide::Semaines(1, 10));
    const uint32_t f2 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 2, TBaseEssaiVide::Semaines(1, 10));
    F.Parente(pere, f1);
    F.Parente(pere, f2);
    // Checked from a child, the whole family learns it cannot be compacted.
    EXPECT_FALSE(VerifierCoherenceCours(B(), f1, true));
    // Compared for equality below, so a third value in the set would fail the test as much as a
    // missing one.
    TypeEnsembleCompactabilite attendue;
    attendue.Inclure(G::NonCompactable);
    attendue.Inclure(G::NonEvaluable);
    for (uint32_t n : {pere, f1, f2})
        EXPECT_TRUE(Cours(n).Compactabilite == attendue) << n;
    // Repair is on, so the absence of a call shows that a family marked this way is not sent to
    // compaction.
    EXPECT_FALSE(Journal().contains(QStringLiteral("CompacterTableau"))) << qPrintable(Journal());
}

// The children hold weeks 1 to 5 at place 0 and 6 to 10 at place 3. Both modes must leave them
// alone: no compaction asked for the parent, no cause and no compactability noted.
TEST_F(ControleCoherence, DesFilsQuiNeDifferentQueParLeurPlaceRestentSeparesSansCause)
{
    // The two halves of a split course, placed at two places of the week: nothing to group.
    for (const bool reparer : {false, true}) {
        const uint32_t pere =
            F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 1, TBaseEssaiVide::Semaines(1, 10));
        const uint32_t f1 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 0, 1, TBaseEssaiVide::Semaines(1, 5));
        const uint32_t f2 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 3, 1, TBaseEssaiVide::Semaines(6, 10));
        F.Parente(pere, f1);
        F.Parente(pere, f2);
        // Cleared on each turn, so that a call found afterwards belongs to the mode being tried.
        FServices.Cours->Journal.clear();
        (void)VerifierCoherenceCours(B(), pere, reparer);
        EXPECT_FALSE(Journal().contains(QStringLiteral("CompacterTableau([%1]").arg(pere))) << qPrintable(Journal());
        for (uint32_t n : {pere, f1, f2}) {
            EXPECT_FALSE(Cours(n).CauseReparation.Contient(C::CompactageInvalide)) << n;
            // An empty set, unlike the two values expected in the test before: here there is
            // nothing to say about grouping.
            EXPECT_TRUE(Cours(n).Compactabilite.EstVide()) << n;
        }
    }
}

// Adds one relation at a time to an otherwise sound set of resources and looks at whether the run
// asks for its deletion. Direction counts: class to part is accepted, part to class is not.
TEST_F(ControleCoherence, LesRelationsEntreRessourcesSelonLeurGenre)
{
    using G = TypeGenreRessource;
    const uint32_t prof = F.Ressource(G::Professeur, QStringLiteral("Durand"));
    const uint32_t classe = F.Ressource(G::Classe, QStringLiteral("6A"));
    const uint32_t autreClasse = F.Ressource(G::Classe, QStringLiteral("6B"));
    const uint32_t td = F.Ressource(G::TD, QStringLiteral("6A G1"));
    const uint32_t groupe = F.Ressource(G::Groupe, QStringLiteral("Langues"));
    const uint32_t salle = F.Salle(QStringLiteral("101"));
    const uint32_t td2 = F.Ressource(G::TD, QStringLiteral("6A G2"));
    const uint32_t salle2 = F.Salle(QStringLiteral("102"));
    // Sound resources but for the relation under test: their own rows (a resource related to
    // itself), a class's unnamed partition.
    for (uint32_t r : {prof, classe, autreClasse, td, td2, groupe, salle, salle2})
        F.Relier(r, r);
    // Both classes get their unnamed partition, otherwise each would get a cause that has nothing
    // to do with relations.
    F.Partition(classe, QString(), {});
    F.Partition(autreClasse, QString(), {});
    // Held by the class's partition but not yet related to the class, because that relation is the
    // one the second case adds.
    const uint32_t td3 = F.Ressource(G::TD, QStringLiteral("6A G3"));
    F.Partition(classe, QStringLiteral("Groupes"), {td, td2, td3});
    // The first two parts are tied to their class for good, so the case that relates them to each
    // other tests that relation alone.
    F.Relier(classe, td);
    F.Relier(classe, td2);
    const struct
    {
        uint32_t R1, R2;
        bool Permise;
    } cas[] = {{prof, classe, false},  {classe, td3, true},  {classe, autreClasse, false}, {groupe, classe, true},
               {groupe, salle, false}, {td, td2, true},      {td, classe, false},          {salle, salle2, true},
               {salle, prof, false}};
    for (const auto& c : cas) {
        FServices.Ressource->Journal.clear();
        // Written in the order of the case, since the expected call names the two resources in the
        // same order.
        const uint32_t relation = F.Relier(c.R1, c.R2);
        VerifierBase();
        EXPECT_EQ(FServices.Ressource->Journal.contains(
                      QStringLiteral("SupprimerRelationsEntreLesRessources(%1,%2)").arg(c.R1).arg(c.R2)),
                  !c.Permise)
            << c.R1 << " " << c.R2;
        // The cause is looked for on the first resource of the pair. An accepted relation must
        // leave it without this cause.
        EXPECT_EQ(B().XiRessource()->Get(c.R1).CauseReparation.Contient(C::RelationRessourceInvalide), !c.Permise);
        // The first resource's own relation exists already, so a call naming it twice would mean
        // the run had deleted it or created it again.
        EXPECT_FALSE(FServices.Ressource->Journal.join(QLatin1Char(' ')).contains(QStringLiteral("(%1,%1)").arg(c.R1)));
        // The fake service deletes nothing, so the relation is taken out by hand; left there, it
        // would be found again in the following cases.
        B().XiRelationRessources()->DetruireCS(relation);
        TypeRessource r = B().XiRessource()->Get(c.R1);
        // Causes stay on the record after a run. The same resource serves several cases, so they
        // are emptied here.
        r.CauseReparation = TypeCausesReparation();
        B().XiRessource()->ModifierArticle_Untyped(c.R1, &r);
    }
}

// Puts one resource of each kind of damage in the base and runs the check once. Repairs made by a
// service are looked for in the journal, direct writes in the table.
TEST_F(ControleCoherence, LesRessourcesEtLeurRepartition)
{
    using G = TypeGenreRessource;
    // Creates the resource with a usable name, then damages it through the untyped write. The
    // lambda receives the record just before it is saved.
    const auto ressource = [&](G AGenre, const QString& ANom, const std::function<void(TypeRessource&)>& AChange) {
        const uint32_t n = F.Ressource(AGenre, ANom);
        TypeRessource r = B().XiRessource()->Get(n);
        AChange(r);
        B().XiRessource()->ModifierArticle_Untyped(n, &r);
        // RelationPropre passes over a resource without a name, so its own relation is created for
        // named ones alone.
        if (!r.Nom.isEmpty())
            F.Relier(n, n);
        return n;
    };
    // The value 7 lies above Salle, the last genre that GenreConnu accepts.
    const uint32_t genre = ressource(G::Professeur, QStringLiteral("X"), [](TypeRessource& r) { r.Genre = G(7); });
    // Clears name and code together; with a code left, the resource would be renamed instead of
    // counted among the blank ones.
    const auto anonyme = [](TypeRessource& r) { r.Nom.clear(), r.Code.clear(); };
    const uint32_t anonyme1 = ressource(G::Salle, QStringLiteral("a"), anonyme);
    const uint32_t anonyme2 = ressource(G::Salle, QStringLiteral("b"), anonyme);
    // It has a code but no component and no course, so it must be deleted rather than be named
    // after its code.
    const uint32_t groupeVide =
        ressource(G::Groupe, QStringLiteral("g"), [](TypeRessource& r) { r.Nom.clear(), r.Code = QStringLiteral("G"); });
    // A sound class apart from its partition, which is added further down; the class after it gets
    // none.
    const uint32_t classe = ressource(G::Classe, QStringLiteral("6A"), [](TypeRessource&) {});
    const uint32_t classeSansPartition = ressource(G::Classe, QStringLiteral("5A"), [](TypeRessource&) {});
    // A first name on a room, a genre that may not have one.
    const uint32_t prenom =
        ressource(G::Salle, QStringLiteral("102"), [](TypeRessource& r) { r.Prenom = QStringLiteral("Jean"); });
    const uint32_t protegee = ressource(G::Salle, QStringLiteral("103"),
                                       [](TypeRessource& r) { r.Protection = TypeProtectionAcces(1), r.Proprietaire = 0; });
    // Created without the helper, so that it lacks its own relation and nothing else.
    const uint32_t sansLigne = F.Ressource(G::Professeur, QStringLiteral("Martin"));
    // Parts: one without class, one related to another class, one its class does not hold.
    F.Partition(classe, QString(), {});
    // No partition holds this part, so no mother is found and it must be deleted.
    const uint32_t orpheline = ressource(G::TD, QStringLiteral("G0"), [](TypeRessource&) {});
    const uint32_t autreClasse = ressource(G::Classe, QStringLiteral("6B"), [](TypeRessource&) {});
    F.Partition(autreClasse, QString(), {});
    // Its own class holds it, but it will also be related to a second class: that second relation
    // must go and the part must stay.
    const uint32_t egaree = ressource(G::TD, QStringLiteral("G1"), [](TypeRessource&) {});
    // In the partition of its class but never related to it, so the relation must be created from
    // class to part.
    const uint32_t nonTenue = ressource(G::TD, QStringLiteral("G2"), [](TypeRessource&) {});
    F.Partition(classe, QStringLiteral("Groupes"), {egaree, nonTenue});
    F.Relier(classe, egaree);
    F.Relier(autreClasse, egaree);
    VerifierBase();
    // The journal is joined into one text because the deletions are matched by the beginning of
    // the call.
    const QString journal = FServices.Ressource->Journal.join(QLatin1Char(' '));
    const struct
    {
        uint32_t Ressource;
        C Cause;
        QString Appel; // empty: none expected
    } cas[] = {
        {genre, C::GenreInvalide, QStringLiteral("SupprimerTableau([%1]").arg(genre)},
        {anonyme2, C::NomRessourceVide, QStringLiteral("SupprimerTableau([%1]").arg(anonyme2)},
        {groupeVide, C::NomRessourceVide, QStringLiteral("SupprimerTableau([%1]").arg(groupeVide)},
        {classeSansPartition, C::PartitionOptionManquante, QString()},
        {prenom, C::PrenomInvalide, QString()},
        {protegee, C::ProtectionInvalide, QString()},
        {sansLigne, C::RelationRessourceInvalide,
         QStringLiteral("CreerRelationRessources(%1,%1,faux)").arg(sansLigne)},
        {orpheline, C::RelationRessourceInvalide, QStringLiteral("SupprimerTableau([%1]").arg(orpheline)},
        {egaree, C::RelationRessourceInvalide,
         QStringLiteral("SupprimerRelationsEntreLesRessources(%1,%2)").arg(autreClasse).arg(egaree)},
        {nonTenue, C::RelationRessourceInvalide,
         QStringLiteral("CreerRelationRessources(%1,%2,faux)").arg(classe).arg(nonTenue)},
    };
    // The fake service deletes nothing, so the cause can still be read on resources whose deletion
    // was asked for.
    for (const auto& c : cas) {
        EXPECT_TRUE(B().XiRessource()->Get(c.Ressource).CauseReparation.Contient(c.Cause)) << c.Ressource;
        if (!c.Appel.isEmpty()) {
            EXPECT_TRUE(journal.contains(c.Appel)) << qPrintable(c.Appel) << " " << qPrintable(journal);
        }
    }
    // The first resource without name nor code of its genre stays: the base's own empty room;
    // the two others go.
    uint32_t premiere = 0;
    // Walks the numbers in the order of the table and stops at the first blank room, as the check
    // itself does when it chooses which one to keep.
    for (uint32_t n : B().XiRessource()->NumerosArticles()) {
        const TypeRessource r = B().XiRessource()->Get(n);
        if (r.Genre == G::Salle && r.Nom.isEmpty() && r.Code.isEmpty()) {
            premiere = n;
            break;
        }
    }
    ASSERT_NE(premiere, 0u);
    // The kept room was there before the test created its own, which is why both of the test's
    // blank rooms are deleted.
    EXPECT_LT(premiere, anonyme1);
    // The kept room must come out without a cause, since skipping it also skips the later checks.
    EXPECT_TRUE(B().XiRessource()->Get(premiere).CauseReparation.EstVide());
    EXPECT_TRUE(journal.contains(QStringLiteral("SupprimerTableau([%1]").arg(anonyme1)));
    // First name and protection are written directly to the table, without a service call, so the
    // record itself is read.
    EXPECT_TRUE(B().XiRessource()->Get(prenom).Prenom.isEmpty());
    EXPECT_EQ(B().XiRessource()->Get(protegee).Protection, TypeProtectionAcces::AccesLibre);
}

// Two rooms each hold one authorisation, one with an owner and one without. The run first reports,
// then repairs; just the repair may ask for the deletion, and just for the room without owner.
TEST_F(ControleCoherence, LesAutorisationsDUneSalleSansProprietairePartentALaReparation)
{
    TypeCopieUtilisateur copie{0, 7, QStringLiteral("Alice"), 0};
    const uint32_t alice = B().XiCopieUtilisateur()->CreerCS(copie);
    // Returns the room's number and that of its authorisation. The room has its own relation, so
    // the run finds nothing else to do on it.
    const auto salle = [&](const QString& ANom, uint32_t AProprietaire) {
        const uint32_t n = F.Ressource(TypeGenreRessource::Salle, ANom);
        F.Relier(n, n);
        TypeRessource r = B().XiRessource()->Get(n);
        r.Proprietaire = AProprietaire;
        // The room without owner gets free access, so its protection value raises no cause: the
        // one expected below can come from nothing but the authorisation.
        r.Protection = AProprietaire != 0 ? TypeProtectionAcces::AccesProtege : TypeProtectionAcces::AccesLibre;
        B().XiRessource()->ModifierArticle_Untyped(n, &r);
        TypeProtectionRessource p;
        B().XiProtectionRessource()->InitialiserArticle(p);
        p.GenreRessource = TypeGenreRessource::Salle;
        p.NumeroRessource = n;
        p.Administre = {TypeGenreAdministre::User, alice};
        // Created through the table's checked entry, since an authorisation on a room is sound in
        // itself.
        return std::make_pair(n, B().XiProtectionRessource()->CreerCS(p));
    };
    const auto [sansProprietaire, autorisationOrpheline] = salle(QStringLiteral("104"), 0);
    const auto [possedee, autorisationTenue] = salle(QStringLiteral("105"), alice);
    for (const bool reparer : {false, true}) {
        FServices.Ressource->Journal.clear();
        // The first turn reports without changing anything, the second repairs.
        VerifierBase(reparer ? TypeGenreVerification::AvecReparation : TypeGenreVerification::AvecExtraction);
        const QString journal = FServices.Ressource->Journal.join(QLatin1Char(' '));
        // Expected in both modes: reporting the cause does not depend on repair.
        EXPECT_TRUE(B().XiRessource()->Get(sansProprietaire).CauseReparation.Contient(C::ProtectionInvalide));
        EXPECT_FALSE(B().XiRessource()->Get(possedee).CauseReparation.Contient(C::ProtectionInvalide));
        EXPECT_EQ(journal.contains(QStringLiteral("SupprimerProtection(%1)").arg(autorisationOrpheline)), reparer)
            << qPrintable(journal);
        // The authorisation of the owned room must not be touched, or the repair would take away
        // an access its owner gave.
        EXPECT_FALSE(journal.contains(QStringLiteral("SupprimerProtection(%1)").arg(autorisationTenue)))
            << qPrintable(journal);
    }
}

// The course holds weeks 1 to 10 in each case. Two relations of one teacher are merged; for the
// room group the first relation takes in all the weeks and the second keeps the shared ones; weeks
// outside the course are cut, and a relation left with none is deleted.
TEST_F(ControleCoherence, LesRelationsDUnCours)
{
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t labo = F.Salle(QStringLiteral("Labo"), 3);
    const struct
    {
        const char* Nom;
        // Resource and weeks of each relation, created in this order; the order decides which one
        // %1 and %2 mean.
        std::vector<std::pair<uint32_t, TypeDomaine>> Relations;
        // For the merged pair, weeks 1 to 4 and 5 to 10 become 1 to 10 on the second relation
        // while the first goes. For the room group, 1 to 5 and 4 to 8 become 1 to 8 and 4 to 5.
        C Cause;
        // The calls expected, %1 and %2 standing for the first two relations.
        QStringList Appels;
    } cas[] = {
        {"une de trop", {{prof, TBaseEssaiVide::Semaines(1, 4)}, {prof, TBaseEssaiVide::Semaines(5, 10)}},
         C::DoublonRelationCours,
         {QStringLiteral("ModifierRelationCours(%2,") + Semaines(1, 10) + QLatin1Char(')'),
          QStringLiteral("SupprimerRelationCours(%1,vrai)")}},
        {"salle du groupe hors de la première",
         {{labo, TBaseEssaiVide::Semaines(1, 5)}, {labo, TBaseEssaiVide::Semaines(4, 8)}},
         C::RelationCoursInvalide,
         {QStringLiteral("ModifierRelationCours(%1,") + Semaines(1, 8) + QLatin1Char(')'),
          QStringLiteral("ModifierRelationCours(%2,") + Semaines(4, 5) + QLatin1Char(')')}},
        {"en partie hors des semaines", {{prof, TBaseEssaiVide::Semaines(5, 20)}}, C::DomaineRelationInvalide,
         {QStringLiteral("ModifierRelationCours(%1,") + Semaines(5, 10) + QLatin1Char(')')}},
        {"hors des semaines", {{prof, TBaseEssaiVide::Semaines(20, 30)}}, C::DomaineRelationInvalide,
         {QStringLiteral("SupprimerRelationCours(%1,faux)")}},
    };
    for (const auto& c : cas) {
        FServices.Cours->Journal.clear();
        // A new course for each case, so relations from one case cannot be taken for doubles in
        // the next.
        const uint32_t n = Simple(TBaseEssaiVide::Semaines(1, 10));
        std::vector<uint32_t> r;
        for (const auto& [ressource, semaines] : c.Relations)
            r.push_back(F.RelationCours(n, ressource, semaines));
        EXPECT_FALSE(VerifierCoherenceCours(B(), n, true)) << c.Nom;
        EXPECT_TRUE(Cours(n).CauseReparation.Contient(c.Cause)) << c.Nom;
        // Taken by value because the placeholders are replaced in it.
        for (QString appel : c.Appels) {
            // The numbers are known once the relations exist, so they are filled in here and not
            // in the table of cases.
            appel = appel.replace(QStringLiteral("%1"), QString::number(r[0]));
            // Cases with one relation have no second number to read.
            if (r.size() > 1)
                appel = appel.replace(QStringLiteral("%2"), QString::number(r[1]));
            // Looks for the whole call as one entry of the journal, so the weeks must match
            // exactly as well.
            EXPECT_TRUE(FServices.Cours->Journal.contains(appel)) << c.Nom << " " << qPrintable(appel) << " "
                                                                  << qPrintable(Journal());
        }
    }
    // Without repair the causes are met and nothing is called.
    FServices.Cours->Journal.clear();
    // The same damage as in the last case, weeks 20 to 30 against 1 to 10, this time with repair
    // off.
    const uint32_t n = Simple(TBaseEssaiVide::Semaines(1, 10));
    F.RelationCours(n, prof, TBaseEssaiVide::Semaines(20, 30));
    EXPECT_FALSE(VerifierCoherenceCours(B(), n, false));
    EXPECT_TRUE(FServices.Cours->Journal.isEmpty()) << qPrintable(Journal());
}

// A relation's repair the course service refuses comes back in the run's record with its reason,
// for the command that started the repair; the run goes on.
TEST_F(ControleCoherence, UneReparationDeRelationRefuseeRevientAvecSaRaison)
{
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t n = Simple(TBaseEssaiVide::Semaines(1, 10));
    // Weeks 20 to 30 share nothing with the course's 1 to 10, so the run has to ask for the
    // deletion that the service is set to refuse.
    const uint32_t r = F.RelationCours(n, prof, TBaseEssaiVide::Semaines(20, 30));
    FServices.Cours->Levee = test::TypeLevee::Refus;
    FServices.Cours->OperationLevee = QStringLiteral("SupprimerRelationCours");
    // A record local to this test, with the repair mode set and its other settings left at their
    // defaults.
    TParcoursCoherence e;
    e.FixerGenre(TypeGenreVerification::AvecReparation);
    VerifierBaseComplete(B(), e);
    // Shows that the call was made, so that the refusal below comes from the service and not from
    // a step left out.
    EXPECT_TRUE(FServices.Cours->Journal.contains(QStringLiteral("SupprimerRelationCours(%1,faux)").arg(r)))
        << qPrintable(Journal());
    EXPECT_FALSE(e.Refus.EstSucces());
    // The reason must be that of the service's own result, not a general text.
    EXPECT_EQ(e.Refus.Message(), CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());
}

// A course left without any week, or a child left without any lesson, whose deletion the course
// service refuses comes back in the run's record with the service's reason; the run goes on.
TEST_F(ControleCoherence, UneSuppressionRefuseeRevientAvecSaRaison)
{
    // Each case refuses for a different reason, so a fixed message in the run's record could not
    // satisfy both.
    const QString droits = CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage();
    const QString impossible = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    const struct
    {
        const char* Nom;
        test::TypeLevee Levee;
        // A function, because the course must be created inside the loop, once the previous case
        // has been put in order.
        std::function<uint32_t()> Creer; // the course whose deletion is refused
        QString Raison;
    } cas[] = {
        {"cours sans semaine", test::TypeLevee::Refus, [&] { return Simple(DomaineVide, TypeEtatCours::APoser); },
         impossible},
        {"fils sans séance", test::TypeLevee::RefusDroits,
         [&] {
             // Not mobile, to place, with no week of its own: it counts no lesson. Its teacher's
             // weeks keep it from counting as a course without resource.
             const uint32_t pere =
                 F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 1, TBaseEssaiVide::Semaines(1, 5));
             const uint32_t pose =
                 F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 3, 1, TBaseEssaiVide::Semaines(1, 5));
             // The child the run must try to delete. It is still to place and has no weeks.
             const uint32_t vide = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 1, DomaineVide);
             // With 5 placed lessons and these 3 to place, the total of 8 just fits the 8
             // potential weeks, 1 to 5 and 6 to 8. The family is therefore not superposable and
             // not mobile, and this child's empty weeks count as 0 lessons.
             Changer(vide, [](TypeCours& k) {
                 k.DomainePotentiel = TBaseEssaiVide::Semaines(6, 8);
                 k.NombreSemaines = 3;
             });
             F.Parente(pere, pose);
             F.Parente(pere, vide);
             F.RelationCours(vide, F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand")),
                             TBaseEssaiVide::Semaines(6, 8));
             return vide;
         },
         droits},
    };
    uint32_t precedent = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The fake service deletes nothing: the course of the case before gets weeks, so that
        // this case's refusal is the only one of the run.
        if (precedent != 0)
            Changer(precedent, [](TypeCours& k) { k.DomainePotentiel = TBaseEssaiVide::Semaines(1, 4); });
        FServices.Cours->Journal.clear();
        // Set before the course is created and the base checked; it applies to the deletion named
        // on the next line alone.
        FServices.Cours->Levee = c.Levee;
        FServices.Cours->OperationLevee = QStringLiteral("SupprimerTableau");
        const uint32_t n = c.Creer();
        // The whole base is checked, so a course left damaged by the previous case would be
        // refused first and its reason kept.
        VerifierBase();
        EXPECT_TRUE(Journal().contains(QStringLiteral("SupprimerTableau([%1]").arg(n))) << qPrintable(Journal());
        EXPECT_FALSE(Parcours.Refus.EstSucces());
        // The run keeps the first refusal, and this is the text the command would show.
        EXPECT_EQ(Parcours.Refus.Message(), c.Raison);
        // A refused deletion must also release compaction.
        EXPECT_EQ(NiveauVerrouillageCompactage(), 0u);
        precedent = n;
    }
    // Takes the failure off the fake service once the last case is over.
    FServices.Cours->Levee = test::TypeLevee::Aucune;
}

// One child holds the teacher on weeks 1 to 5, the other on 6 to 10. The parent's relation covers
// the first half alone, so it must be widened to 1 to 10.
TEST_F(ControleCoherence, LesRelationsDuPereSontCellesDeSesFils)
{
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 1, TBaseEssaiVide::Semaines(1, 10));
    const uint32_t f1 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 3, 1, TBaseEssaiVide::Semaines(1, 5));
    const uint32_t f2 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 5, 2, TBaseEssaiVide::Semaines(6, 10));
    F.Parente(pere, f1);
    F.Parente(pere, f2);
    F.RelationCours(f1, prof, TBaseEssaiVide::Semaines(1, 5));
    F.RelationCours(f2, prof, TBaseEssaiVide::Semaines(6, 10));
    // Starts equal to the first child's relation, so the missing weeks are those of the second.
    const uint32_t r = F.RelationCours(pere, prof, TBaseEssaiVide::Semaines(1, 5));
    EXPECT_FALSE(VerifierCoherenceCours(B(), pere, true));
    EXPECT_TRUE(Cours(pere).CauseReparation.Contient(C::RelationCoursInvalide));
    // The existing relation is changed under its own number instead of being replaced by a new
    // one.
    EXPECT_TRUE(FServices.Cours->Journal.contains(QStringLiteral("ModifierRelationCours(%1,").arg(r) + Semaines(1, 10) +
                                                  QLatin1Char(')')))
        << qPrintable(Journal());
}

// The class is held on weeks 1 to 10. Its part on 5 to 15 overlaps it and is cut to 11 to 15; the
// same part on 11 to 15 does not, nor does a part of the other class on 5 to 15.
TEST_F(ControleCoherence, UnCoursNeTientPasUneClasseEtSaPartieEnMemeTemps)
{
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    const uint32_t autre = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    const uint32_t tdAutre = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6B G1"));
    // A single part in each class, so an overlap can come from the class alone and not from a
    // second part.
    F.Partition(classe, QStringLiteral("Groupes"), {td});
    F.Partition(autre, QStringLiteral("Groupes"), {tdAutre});
    // A class holds its parts through its resource relations.
    F.Relier(classe, td);
    F.Relier(autre, tdAutre);
    const struct
    {
        uint32_t Partie;
        uint32_t Debut;
        // Drives all three expectations: the result of the check, the cause on the course and the
        // cut of the relation.
        bool Superpose;
    } cas[] = {{td, 5, true}, {td, 11, false}, {tdAutre, 5, false}};
    // Raised by 2 before use, so the three courses stand at places 3, 5 and 7.
    uint32_t place = 1;
    for (const auto& c : cas) {
        FServices.Cours->Journal.clear();
        // Each course at its own place: they share the class.
        const uint32_t n = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place += 2, 1,
                                   TBaseEssaiVide::Semaines(1, 20));
        F.RelationCours(n, classe, TBaseEssaiVide::Semaines(1, 10));
        // The part's relation is the one to be cut; the class keeps its weeks, so this number is
        // the one expected in the journal.
        const uint32_t r = F.RelationCours(n, c.Partie, TBaseEssaiVide::Semaines(c.Debut, 15));
        // True when nothing was found. The two cases without overlap must come through with no
        // other damage.
        EXPECT_EQ(VerifierCoherenceCours(B(), n, true), !c.Superpose);
        EXPECT_EQ(Cours(n).CauseReparation.Contient(C::Superposition), c.Superpose);
        EXPECT_EQ(FServices.Cours->Journal.contains(QStringLiteral("ModifierRelationCours(%1,").arg(r) + Semaines(11, 15) +
                                                    QLatin1Char(')')),
                  c.Superpose)
            << qPrintable(Journal());
    }
}

// The first course holds the teacher at place 3 on weeks 1 to 10. A second one on weeks 5 to 9
// clashes at place 3 but not at place 7, and on weeks 11 to 15 it does not clash at place 3
// either.
TEST_F(ControleCoherence, UnCoursPoseSurUnProfesseurDejaPrisEstDeplace)
{
    const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    // The value a course's place takes when it has none; a course moved by the repair must end
    // there.
    const uint32_t nonPlace = B().ParametresTemps()->NONPLACE();
    const struct
    {
        uint32_t Place;
        uint32_t Debut;
        // Moving needs repair: the second case has the same clash with repair off, so the cause is
        // recorded and the course stays.
        bool Reparer, Superpose, Deplace;
    } cas[] = {{3, 5, true, true, true}, {3, 5, false, true, false}, {7, 5, true, false, false},
               {3, 11, true, false, false}};
    for (const auto& c : cas) {
        const uint32_t premier = Simple(TBaseEssaiVide::Semaines(1, 10));
        F.RelationCours(premier, prof, TBaseEssaiVide::Semaines(1, 10));
        const uint32_t n = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, c.Place, 1,
                                   TBaseEssaiVide::Semaines(c.Debut, c.Debut + 4));
        F.RelationCours(n, prof, TBaseEssaiVide::Semaines(c.Debut, c.Debut + 4));
        EXPECT_EQ(VerifierCoherenceCours(B(), n, c.Reparer), !c.Superpose);
        EXPECT_EQ(Cours(n).CauseReparation.Contient(C::Superposition), c.Superpose);
        // Read from the table, since the move shows on the course itself.
        EXPECT_EQ(Cours(n).Place == nonPlace, c.Deplace);
        // The course already there keeps its place: the one being checked gives way.
        EXPECT_EQ(Cours(premier).Place, 3u);
        // The next case starts from a free teacher.
        for (uint32_t k : {premier, n})
            Changer(k, [&](TypeCours& k2) { k2.Place = nonPlace, k2.Etat = TypeEtatCours::APoser; });
    }

    // A part is busy when its class is, and a room standing for several rooms holds several courses.
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    F.Partition(classe, QStringLiteral("Groupes"), {td});
    F.Relier(classe, td);
    // The capacity of 2 is what lets two courses use this room at the same time.
    const uint32_t labo = F.Salle(QStringLiteral("Labo"), 2);
    // Holds both the class and the room, so the two courses that follow each meet it through one
    // resource.
    const uint32_t cours6A = Simple(TBaseEssaiVide::Semaines(1, 10));
    F.RelationCours(cours6A, classe, TBaseEssaiVide::Semaines(1, 10));
    F.RelationCours(cours6A, labo, TBaseEssaiVide::Semaines(1, 10));
    const uint32_t coursTD = Simple(TBaseEssaiVide::Semaines(1, 10));
    F.RelationCours(coursTD, td, TBaseEssaiVide::Semaines(1, 10));
    const uint32_t coursLabo = Simple(TBaseEssaiVide::Semaines(1, 10));
    F.RelationCours(coursLabo, labo, TBaseEssaiVide::Semaines(1, 10));
    // The two courses share no resource directly: the clash comes from the part belonging to the
    // class.
    EXPECT_FALSE(VerifierCoherenceCours(B(), coursTD, false));
    EXPECT_TRUE(Cours(coursTD).CauseReparation.Contient(C::Superposition));
    // Two courses at once on a room of capacity 2 fill it without exceeding it, so nothing is
    // reported.
    EXPECT_TRUE(VerifierCoherenceCours(B(), coursLabo, false));
}

// The last record loses the places that earlier ones of the same course already cover. From 0 to
// 10, with 2 to 5 taken, 0 to 1 and 6 to 10 remain, so the cut adds a record. A record wholly
// covered disappears.
TEST_F(ControleCoherence, LesDisponibilitesSeRecouvrantSontRetaillees)
{
    using TPlages = std::vector<std::pair<uint32_t, uint32_t>>;
    // The last usable place is the one just before the value that means no place. An end beyond it
    // must be brought back to it.
    const uint32_t derniere = B().ParametresTemps()->NONPLACE() - 1;
    const TPlages une{{2, 5}};
    // Two earlier records with free places between them: those places are no overlap.
    const TPlages deux{{2, 3}, {7, 8}};
    const struct
    {
        TPlages Avant;
        // The places asked for by the last record, both ends included.
        uint32_t Debut, Fin;
        // What is left of the last record, then of the records a cut adds; empty: deleted.
        TPlages Reste;
    } cas[] = {{une, 3, 4, {}},
               {une, 4, 8, {{6, 8}}},
               {une, 0, 3, {{0, 1}}},
               {une, 0, 10, {{0, 1}, {6, 10}}},
               {une, 7, derniere + 5, {{7, derniere}}},
               {deux, 2, 10, {{4, 6}, {9, 10}}},
               {deux, 0, 8, {{0, 1}, {4, 6}}},
               {deux, 0, 10, {{0, 1}, {4, 6}, {9, 10}}},
               {deux, 3, 7, {{4, 6}}}};
    for (const auto& c : cas) {
        const uint32_t n = Simple(TBaseEssaiVide::Semaines(1, 10));
        // All records of a case have the same course, genre and full year, so the places alone
        // decide whether they overlap.
        const auto disponibilite = [&](uint32_t ADebut, uint32_t AFin) {
            TypeDisponibiliteCours d;
            B().XiDisponibiliteCours()->InitialiserArticle(d);
            d.NumeroCours = n;
            d.Genre = TypeGenreDisponibilite::GRDisponibilite;
            d.PlaceDebut = ADebut;
            d.PlaceFin = AFin;
            d.DomaineDisponibilite = DomainePlein;
            return B().XiDisponibiliteCours()->CreerCS(d);
        };
        // Remembers the earlier records, which must not be counted in what remains.
        std::set<uint32_t> avant;
        for (const auto& [debut, fin] : c.Avant)
            avant.insert(disponibilite(debut, fin));
        // Created last, since it is the later record that is cut.
        disponibilite(c.Debut, c.Fin);
        VerifierBase();
        TPlages reste;
        // What is not among the earlier numbers is either the last record, shortened, or one the
        // cut added.
        for (uint32_t d : B().XiDisponibiliteCours()->NumerosArticlesDeCoursNumero(n))
            if (avant.count(d) == 0)
                reste.push_back({B().XiDisponibiliteCours()->Get(d).PlaceDebut, B().XiDisponibiliteCours()->Get(d).PlaceFin});
        // The order counts as well: the shortened record keeps the first piece and the added ones
        // follow.
        EXPECT_EQ(reste, c.Reste) << c.Debut << "-" << c.Fin;
        // The case that runs past the last place overlaps nothing. It is shortened without giving
        // the course this cause.
        EXPECT_EQ(Cours(n).CauseReparation.Contient(C::IndisponibiliteInvalide), c.Fin < derniere);
    }
}

// A link between a class and its own part goes, and so does one between parts of two classes with
// no pupil in common. Links stay between two parts of one class, and between parts that share a
// pupil.
TEST_F(ControleCoherence, LesLiensEntrePartiesIllegitimesSontSupprimes)
{
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    const uint32_t td2 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G2"));
    const uint32_t autre = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    const uint32_t tdAutre = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6B G1"));
    const uint32_t tdCommun = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6B G2"));
    F.Partition(classe, QStringLiteral("Groupes"), {td, td2});
    F.Partition(autre, QStringLiteral("Groupes"), {tdAutre, tdCommun});
    // Enrolled in one part of each class, this pupil is what makes the link across the two classes
    // legitimate.
    const uint32_t eleve = F.Eleve(QStringLiteral("Martin"));
    F.Inscrire(eleve, td2);
    F.Inscrire(eleve, tdCommun);
    const struct
    {
        uint32_t R1, R2;
        bool Supprime;
    } cas[] = {{classe, td, true}, {td, tdAutre, true}, {td, td2, false}, {td2, tdCommun, false}};
    for (const auto& c : cas) {
        FServices.Ressource->Journal.clear();
        // One link per run, so the cause found in the run's record can be matched to it.
        const uint32_t lien = F.LienPartie(c.R1, c.R2);
        VerifierBase();
        EXPECT_EQ(FServices.Ressource->Journal.contains(QStringLiteral("SupprimerLien(%1,%2,vrai)").arg(c.R1).arg(c.R2)),
                  c.Supprime)
            << c.R1 << " " << c.R2 << " " << qPrintable(FServices.Ressource->Journal.join(QLatin1Char(' ')));
        // Read from the run's record rather than from a resource, since VerifierBase starts a new
        // record each time.
        EXPECT_EQ(Parcours.CausesTrouvees.Contient(C::LiensPartieInvalide), c.Supprime);
        // The fake service leaves the link in place, so it is removed by hand before the next
        // case.
        B().XiLiensPartie()->DetruireCS(lien);
    }
}

// The half-board starts at 4. A half-day place of 6 must be brought to 4 when the half-board is
// active; a place already at 4, or a half-board that is off, asks for nothing.
TEST_F(ControleCoherence, LaDemiJourneeCommenceAvecLaDemiPension)
{
    const struct
    {
        bool Activation;
        uint32_t Place;
        bool Appel;
    } cas[] = {{true, 6, true}, {true, 4, false}, {false, 6, false}};
    for (const auto& c : cas) {
        FDemiPension->Journal.clear();
        TParametresDemiPension* dp = B().DemiPension();
        // Set directly on the base's parameters, so that the journal holds the run's calls alone.
        dp->SetActivation(c.Activation);
        dp->SetDebut(4);
        dp->SetPlaceDemiJournee(c.Place);
        // Whatever the genre of verification.
        VerifierBase(TypeGenreVerification::AvecArret);
        // Compares the whole journal, so a second call would fail the test too.
        EXPECT_EQ(FDemiPension->Journal, c.Appel ? QStringList{QStringLiteral("ModifierPlaceDemiJournee(4)")} : QStringList{});
    }
    // A refusal of the service is swallowed.
    FDemiPension->Levee = test::TypeLevee::Exception;
    // The last case left the half-board off, so it has to be turned on again for the call to be
    // made.
    B().DemiPension()->SetActivation(true);
    B().DemiPension()->SetPlaceDemiJournee(6);
    VerifierBase();
    // The last case logged nothing, so the one entry is this run's. Reaching this line also shows
    // that the exception did not leave the run.
    EXPECT_EQ(FDemiPension->Journal, QStringList{QStringLiteral("ModifierPlaceDemiJournee(4)")});
}

// A family relation of a genre its family does not have goes through the family service, behind
// the waiting box the run's caller handed in; the service's refusal comes back in the run's
// record, with its reason, for the screen that started the run.
TEST_F(ControleCoherence, LesRelationsDeFamilleHorsGenresPartentDerriereLaBoiteDeLAppelant)
{
    TypeFamille f;
    // The family has the subjects genre alone, while the relation below is of the teachers genre;
    // this mismatch is what the run must find.
    f.Genres.Inclure(TypeGenreFamilles::GF_Matieres);
    f.Nom = QStringLiteral("Sciences");
    TypeRelationFamille r;
    r.NumeroFamille = B().XiFamille()->CreerCS(f);
    r.GenreFamille = TypeGenreFamilles::GF_Professeurs;
    r.NumeroElement = 999; // no teacher: the relation is not dropped on the spot
    // Written as a damaged base holds it, past the table's checks.
    const uint32_t relation = B().XiRelationFamille()->CreerArticle_Untyped(&r);
    const QString raison = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    const struct
    {
        const char* Nom;
        bool Boite;
        test::TypeLevee Levee;
        // When a refusal is expected, the text is a heading, a line break and then the service's
        // reason.
        QString Refus; // empty: success
    } cas[] = {
        {"behind the box", true, test::TypeLevee::Aucune, {}},
        {"no box handed in", false, test::TypeLevee::Aucune, {}},
        {"refused", true, test::TypeLevee::Refus, Txt_(u"SupCoherenceRelationsFamilleNonSupprimees") + u'\n' + raison},
    };
    for (const auto& c : cas) {
        FFamilles->Journal.clear();
        FFamilles->Levee = c.Levee;
        // Collects the text of each box shown, so that both its wording and the number of boxes
        // can be compared.
        QStringList boites;
        TParcoursCoherence e;
        e.FixerGenre(TypeGenreVerification::AvecReparation);
        // Without a box the callback stays unset, and the deletion must still be made.
        if (c.Boite)
            e.Patience = [&](const QString& ATexte, const std::function<void()>& ATravail) {
                boites << ATexte;
                // The box has to run the work it is given, otherwise the family service would not
                // be called.
                ATravail();
            };
        VerifierBaseComplete(B(), e);
        // Exactly one operation: the relations are deleted as a list in a single call.
        EXPECT_EQ(FFamilles->Operations(), QStringList{QStringLiteral("SupprimerTableauRelationsFamille")}) << c.Nom;
        // Checks that the list sent holds this relation and no other.
        EXPECT_TRUE(FFamilles->Journal.join(QString()).contains(QStringLiteral("[%1]").arg(relation)))
            << c.Nom << ": " << FFamilles->Journal.join(QString()).toStdString();
        EXPECT_EQ(boites, c.Boite ? QStringList{Txt_(u"SupConstTraitement_en_cours_...7")} : QStringList{}) << c.Nom;
        // Compared with the case on both sides, so a success must leave the record without refusal
        // and a refusal must not be lost behind the box.
        EXPECT_EQ(e.Refus.EstSucces(), c.Refus.isEmpty()) << c.Nom;
        EXPECT_EQ(e.Refus.Message(), c.Refus) << c.Nom;
    }
}

} // namespace
} // namespace orv
