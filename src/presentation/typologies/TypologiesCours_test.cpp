// Course types over a small base with the real course-type service: the wrappers and what they
// store, the default type's refusals, the deletion message in each case and the deletion it
// leads to (its refusal with the service's reason, no dialog opened), the compulsory presence
// stored with what is left to tell and to ask (no dialog opened) and its carry-over to the
// courses, and the texts of a type.

#include "presentation/typologies/TypologiesCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/TypologieCours.h"
#include "presentation/typologies/Module.h"
#include "runtime/testing/TraductionsEssai.h"
#include "services/modeles/ImplServiceTypologieCours.h"
#include "services/modeles/Module.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace orv {
namespace {

using A = TypeAppelObligTypologieCours;
using Numeros = std::vector<uint32_t>;

// Gives the fixture short French texts under the real translation keys. The messages expected
// below are joined from these pieces: "Supprimer" and "le type ?" make "Supprimer le type ?". A
// value changed here changes the expected text of every case that uses it.
QHash<QString, QString> TraductionsTypologies()
{
    return {{QStringLiteral("SupConstVoulez-vous_supprimer3"), QStringLiteral("Supprimer")},
            {QStringLiteral("SupAffTypologieCoursSelectionnee"), QStringLiteral("le type ?")},
            {QStringLiteral("SupAffTypologieCoursSelectionnees"), QStringLiteral("les types ?")},
            {QStringLiteral("SupEditeSuppressionImpossible"), QStringLiteral("Impossible")},
            {QStringLiteral("SupAffTypologieCoursSuppressionImpossibleDefaut"), QStringLiteral("Type par défaut.")},
            {QStringLiteral("SupAffTypologieCoursTypoUtilisee"), QStringLiteral("Type utilisé.")},
            {QStringLiteral("SupAffTypologieCoursTyposUtilisees"), QStringLiteral("Types utilisés.")},
            {QStringLiteral("SupAffTypologieCoursUnTypoSur"), QStringLiteral("Un type sur")},
            {QStringLiteral("SupAffTypologieCoursTyposSur"), QStringLiteral("types sur")},
            {QStringLiteral("SupConstEst_utilisée_!4"), QStringLiteral("est utilisé !")},
            {QStringLiteral("SupConstSont_utilisées_!4"), QStringLiteral("sont utilisés !")},
            {QStringLiteral("SupConstVoulez-vous_supprimer_les_autres_?7"), QStringLiteral("Les autres ?")},
            {QStringLiteral("EcrEtatModifImpossibleDefaut"), QStringLiteral("Type par défaut non modifiable.")},
            {QStringLiteral("SupConstAucun1"), QStringLiteral("Aucun")}};
}

// Each test gets a fresh fixture, hence its own base, services and recorded dialogs; nothing
// created in one test is seen by the next. The base runs with the real course-type service, while
// the course service is one that journals its calls and can be told to refuse.
class TypologiesCoursEssai : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the first test of the suite, so the two modules are
    // initialised a single time, not once per fixture.
    static void SetUpTestSuite()
    {
        InitialiserModule_services_modeles();
        InitialiserModule_presentation_typologies();
    }
    // Builds the chain the wrappers go through: texts, transaction, services, then the default
    // type's number. A fatal failure here keeps the test body from running, but TearDown is still
    // called.
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger(TraductionsTypologies()));
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        // The course service in place here writes each call into Journal and refuses or raises
        // according to Levee. The tests use it to prove which courses would be changed, and when.
        Services.Enregistrer<IServiceCours>(Services.Cours.get());
        (void)CreerPartage<TServiceTypologieCours>(&Services.Liste, nullptr, F.Base);
        // Attached once both services are in place, so the base finds them when a wrapper asks for
        // one.
        Services.Attacher(F.Base);
        Defaut = Table()->FNumeroTypologieAucun;
        // 0 is what Creer answers on failure, so a default type numbered 0 could not be told apart
        // from a failed creation.
        ASSERT_NE(Defaut, 0u);
    }
    // Takes the transaction object off the base while both still exist: GoogleTest calls TearDown
    // before the fixture's members are destroyed.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    TXiTypologieCours* Table() { return F.Base->XiTypologieCours(); }
    // Reads the stored article again by its number, so the checks see what the base holds and not
    // what a wrapper answered.
    TypeTypologieCours Type(uint32_t ANumero) { return Table()->Get(ANumero); }
    // Creates through the wrapper under test and answers the new number. A refusal marks the test
    // as failed but lets it go on with 0, since the ASSERT macros cannot be used in a function
    // that returns a value.
    uint32_t Creer(const QString& ANom)
    {
        const TTypologieCreee cree = CreerTypologieCours(*F.Base, ANom);
        EXPECT_TRUE(cree) << ANom.toStdString();
        return cree ? cree.Valeur() : 0;
    }
    // A course of the type.
    uint32_t CoursDuType(uint32_t ATypologie)
    {
        // The course is created first, then its type is written straight into the table. The
        // course service is not involved, so its journal is still empty when a test starts
        // counting calls.
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, DomainePlein);
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.NumeroTypologie = ATypologie;
        F.Base->XiCours()->ModifierCS(c, cours);
        return c;
    }

    // Members are destroyed in reverse order of declaration: the dialogs, the services and the
    // transaction go before the base, and the texts go last. Keep this order when adding one.
    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    test::TServicesEssai Services;
    // Collects in Textes what would have been shown to the user. The tests assert that it stays
    // empty, because asking and telling belong to the screens.
    test::TDialoguesEssai Dialogues;
    uint32_t Defaut = 0;
};

TEST_F(TypologiesCoursEssai, LesEnveloppesEcriventDansLaBaseEtRefusentSansLever)
{
    // Kept to prove that a creation does not move the cursor onto the new type, which code working
    // on the current type would notice.
    const uint32_t avant = Table()->_Courant()->Numero();
    const uint32_t tp = Creer(QStringLiteral("TP"));
    EXPECT_NE(tp, 0u);
    EXPECT_EQ(Table()->_Courant()->Numero(), avant) << "the creation leaves the cursor where it was";
    // The wrappers ending in Courante write to the article under the cursor. As the creation left
    // the cursor elsewhere, it has to be placed on the new type first, or the rename would reach
    // another one.
    ASSERT_TRUE(Table()->_Courant()->Acceder(tp));
    EXPECT_TRUE(ModifierNomTypologieCoursCourante(*F.Base, QStringLiteral("TD")));
    EXPECT_TRUE(ModifierDureeTypologieCours(*F.Base, tp, 3));
    EXPECT_TRUE(ModifierCouleurTypologieCoursCourante(*F.Base, 0x00336699));
    EXPECT_TRUE(ModifierAppelObligatoireTypologieCours(*F.Base, tp, A::aotcOui));
    // Read once after the four writes, so the checks also show that no write undid the one before
    // it.
    const TypeTypologieCours t = Type(tp);
    EXPECT_EQ(t.Nom, QStringLiteral("TD"));
    EXPECT_EQ(t.Duree, 3);
    EXPECT_EQ(t.Couleur, 0x00336699);
    EXPECT_EQ(t.AppelObligatoire, A::aotcOui);

    // Each refusal with its reason; the duplicate kind only when another type holds the name.
    const uint32_t cm = Creer(QStringLiteral("CM"));
    // The call is held as a function so that it runs inside the loop, under its own trace. Doublon
    // says whether the refusal must be marked as a duplicate name.
    struct Refus
    {
        const char* Cas;
        std::function<TStatutRefus()> Appel;
        bool Doublon;
    };
    // At this point the first type is called "TD", so "td" and "Td" are duplicates only because
    // names are compared without regard to case. Renaming the default type to "TD" is expected not
    // to be a duplicate: the refusal of the default type comes before the search for the name.
    const Refus refus[] = {
        {"a new name already in the list", [&] { return CreerTypologieCours(*F.Base, QStringLiteral("td")).Refus(); }, true},
        {"a rename to a name already in the list",
         [&] { return ModifierNomTypologieCours(*F.Base, cm, QStringLiteral("Td")); }, true},
        {"an empty name", [&] { return CreerTypologieCours(*F.Base, QString()).Refus(); }, false},
        {"the default type renamed", [&] { return ModifierNomTypologieCours(*F.Base, Defaut, QStringLiteral("Autre")); }, false},
        {"the default type renamed to a name already in the list",
         [&] { return ModifierNomTypologieCours(*F.Base, Defaut, QStringLiteral("TD")); }, false},
        {"the default type's presence",
         [&] { return TStatutRefus(ModifierAppelObligatoireTypologieCours(*F.Base, Defaut, A::aotcOui)); }, false},
        {"an unknown type", [&] { return ModifierNomTypologieCours(*F.Base, 999999, QStringLiteral("X")); }, false},
    };
    for (const Refus& r : refus) {
        SCOPED_TRACE(r.Cas);
        const TStatutRefus s = r.Appel();
        EXPECT_FALSE(s.EstSucces());
        EXPECT_FALSE(s.Message().trimmed().isEmpty()) << "the service's reason, for the screen to tell";
        EXPECT_EQ(s.EstDoublon(), r.Doublon);
    }
    // The refused renames must have left both stored names as they were, not just answered a
    // failure.
    EXPECT_EQ(Type(Defaut).Nom, QStringLiteral("Aucun"));
    EXPECT_EQ(Type(cm).Nom, QStringLiteral("CM"));
    // A name taken back by its own type in another case is no duplicate.
    const TStatutRefus reprise = ModifierNomTypologieCours(*F.Base, cm, QStringLiteral("cm"));
    EXPECT_TRUE(reprise);
    EXPECT_EQ(reprise.Genre(), TypeRefus::Aucun);
    EXPECT_EQ(Type(cm).Nom, QStringLiteral("cm"));
    // A duration on several types: those refused counted, their reason told once with the count.
    const TStatut durees = ModifierDureeTypologiesCours(*F.Base, {tp, 999998, 999999}, 2);
    // Two unknown numbers out of three make "2/3", and the one valid type still takes its new
    // duration: a refusal neither stops the others nor undoes them.
    EXPECT_EQ(Type(tp).Duree, 2);
    EXPECT_FALSE(durees.EstSucces());
    const QStringList lignes = durees.Message().split(QLatin1Char('\n'));
    // Fatal because the two lines are indexed just below; with fewer lines the access would be out
    // of range.
    ASSERT_EQ(lignes.size(), 2) << durees.Message().toStdString();
    EXPECT_EQ(lignes[0], QStringLiteral("2/3 types n'ont pas pu être modifiés."));
    EXPECT_FALSE(lignes[1].trimmed().isEmpty());
    EXPECT_TRUE(ModifierDureeTypologiesCours(*F.Base, {tp}, 3).EstSucces());
    EXPECT_FALSE(TypologieCoursModifiable(*F.Base, Defaut));
    EXPECT_TRUE(TypologieCoursModifiable(*F.Base, tp));
    // An empty selection has nothing to refuse, so it counts as a success.
    EXPECT_TRUE(SupprimerTypologiesCours(*F.Base, {}).EstSucces());

    // Without a service, every wrapper answers a failure that says why.
    TSetupBaseXi::SetListeProxies(F.Base, nullptr);
    // Filled on purpose before the call: the later check for an empty list then proves that the
    // wrapper clears it, where an empty start would prove nothing.
    Numeros modifies{tp};
    const TStatutRefus sansService = CreerTypologieCours(*F.Base, QStringLiteral("cm")).Refus();
    // The calls of a braced list run from left to right before the loop starts, so the list of
    // changed types is already settled when it is checked afterwards. The explicit TStatut gives
    // the three elements one common type.
    for (const TStatut& s : {ModifierDureeTypologieCours(*F.Base, tp, 4), TStatut(sansService),
                             ModifierAppelObligatoireTypologiesCours(*F.Base, {tp}, A::aotcNon, modifies)}) {
        EXPECT_FALSE(s.EstSucces());
        EXPECT_FALSE(s.Message().isEmpty());
    }
    EXPECT_TRUE(modifies.empty()) << "none when the call raises";
    EXPECT_FALSE(sansService.EstDoublon()) << "a missing service is no duplicate, even for a name held";
    // Puts back the services removed above, so the base is complete again when the fixture is
    // taken down.
    Services.Attacher(F.Base);
}

// Asks for the message without deleting anything, which is why the same four types serve all the
// cases.
TEST_F(TypologiesCoursEssai, LeMessageDeSuppressionSelonCeQuiPeutPartir)
{
    const uint32_t libre1 = Creer(QStringLiteral("TP")), libre2 = Creer(QStringLiteral("CM")),
                   utilise = Creer(QStringLiteral("TD")), utilise2 = Creer(QStringLiteral("DS"));
    // One course is enough to make a type count as used; the two others stay free.
    CoursDuType(utilise);
    CoursDuType(utilise2);
    // ASupprimer is the part of the selection that may go if the user agrees. It is empty whenever
    // the message only informs.
    struct Cas
    {
        Numeros Types;
        QString Texte;
        bool Question;
        Numeros ASupprimer;
    };
    // When nothing can go, the first type selected decides the text: the default type followed by
    // a used one gives "Type par défaut.", the reverse order gives "Types utilisés.", plural for
    // two types selected. When some can go, the used ones are counted against the whole selection:
    // used, free, used gives "2 types sur 3", and only the free one is kept for deletion.
    const Cas cas[] = {
        {{libre1}, QStringLiteral("Supprimer le type ?"), true, {libre1}},
        {{libre1, libre2}, QStringLiteral("Supprimer les types ?"), true, {libre1, libre2}},
        {{Defaut}, QStringLiteral("Type par défaut."), false, {}},
        {{Defaut, utilise}, QStringLiteral("Type par défaut."), false, {}},
        {{utilise}, QStringLiteral("Type utilisé."), false, {}},
        {{utilise, Defaut}, QStringLiteral("Types utilisés."), false, {}},
        {{libre1, utilise, libre2}, QStringLiteral("Un type sur 3 est utilisé !\r\nLes autres ?"), true, {libre1, libre2}},
        {{utilise, libre1, utilise2}, QStringLiteral("2 types sur 3 sont utilisés !\r\nLes autres ?"), true, {libre1}},
    };
    for (const Cas& c : cas) {
        const TypeMessageSuppressionTypologiesCours m = MessageSuppressionTypologiesCours(*F.Base, c.Types);
        EXPECT_EQ(m.Texte, c.Texte);
        EXPECT_EQ(m.Question, c.Question) << c.Texte.toStdString();
        EXPECT_EQ(m.ASupprimer, c.ASupprimer) << c.Texte.toStdString();
        // Only a message that informs has a title; a question leaves it empty.
        EXPECT_EQ(m.Titre, c.Question ? QString() : QStringLiteral("Impossible")) << c.Texte.toStdString();
    }
}

// The deletion opens no dialog: the screens ask and tell. A refusal answers the service's reason,
// and what went through stays deleted.
TEST_F(TypologiesCoursEssai, LaSuppressionNOuvreAucunDialogueEtRefuseAvecSaRaison)
{
    const uint32_t libre1 = Creer(QStringLiteral("TP")), libre2 = Creer(QStringLiteral("CM")),
                   utilise = Creer(QStringLiteral("TD")), libre3 = Creer(QStringLiteral("DS"));
    CoursDuType(utilise);

    // Follows the path of a screen: ask for the message, then hand its ASupprimer to the deletion.
    // The used type in the middle is filtered out by the message, so the deletion itself meets no
    // refusal.
    const TypeMessageSuppressionTypologiesCours m = MessageSuppressionTypologiesCours(*F.Base, {libre1, utilise, libre2});
    ASSERT_TRUE(m.Question);
    EXPECT_TRUE(SupprimerTypologiesCours(*F.Base, m.ASupprimer).EstSucces());
    EXPECT_FALSE(Table()->GetArticle(libre1));
    EXPECT_FALSE(Table()->GetArticle(libre2));
    // Still there because it was never passed to the deletion.
    EXPECT_TRUE(Table()->GetArticle(utilise));

    struct Cas
    {
        const char* Quoi;
        Numeros Types;
        QString Raison;
    };
    // The reason told is the refused article's own, not the general text of the array's account.
    const QString raison = QStringLiteral("L'élement est déjà affecté");
    // Here the used type is passed directly, without the filter of the message, so the service has
    // to refuse it. The second case needs the free type still present and the used one kept by the
    // first case, so the order of the cases matters.
    const Cas refus[] = {
        {"a type in use", {utilise}, raison},
        {"a free type deleted, one in use kept", {libre3, utilise}, raison},
    };
    for (const Cas& c : refus) {
        const TStatut s = SupprimerTypologiesCours(*F.Base, c.Types);
        EXPECT_FALSE(s.EstSucces()) << c.Quoi;
        EXPECT_EQ(s.Message(), c.Raison) << c.Quoi;
    }
    EXPECT_FALSE(Table()->GetArticle(libre3)) << "what went through stays deleted";
    EXPECT_TRUE(Table()->GetArticle(utilise));
    // Checked apart from the table because only the presence of a reason is required here, not its
    // exact wording.
    const TStatut parDefaut = SupprimerTypologiesCours(*F.Base, {Defaut});
    EXPECT_FALSE(parDefaut.EstSucces());
    EXPECT_FALSE(parDefaut.Message().isEmpty()) << "the default type's refusal says why";
    EXPECT_TRUE(Table()->GetArticle(Defaut));

    TSetupBaseXi::SetListeProxies(F.Base, nullptr);
    const TStatut sansService = SupprimerTypologiesCours(*F.Base, {utilise});
    EXPECT_FALSE(sansService.EstSucces());
    EXPECT_FALSE(sansService.Message().isEmpty()) << "no service: a failure that says why";
    Services.Attacher(F.Base);

    // Placed last so that it covers the successes, the refusals and the missing service alike.
    EXPECT_TRUE(Dialogues.Textes.isEmpty()) << "nothing asked nor told below the screens";
}

TEST_F(TypologiesCoursEssai, LaPresenceDUnTypeEstStockeeEtSonReportPrepareSansDialogue)
{
    // One type with two courses and one with none: the second shows that a question also depends
    // on there being courses to change.
    const uint32_t tp = Creer(QStringLiteral("TP")), vide = Creer(QStringLiteral("CM"));
    const uint32_t c1 = CoursDuType(tp), c2 = CoursDuType(tp);
    // Stocke tells whether the type takes the value; Question is the exact text expected, and an
    // empty one also means that no course is listed.
    struct Cas
    {
        const char* Nom;
        uint32_t Type;
        A Valeur;
        bool Stocke;
        QString Question; // empty: nothing to carry over
    };
    // A question needs both a filled-in value and at least one course. The third case lacks the
    // value, the fourth lacks the courses, and the last is refused before either counts.
    const Cas cas[] = {
        {"non obligatoire", tp, A::aotcNon, true,
         QStringLiteral("Voulez-vous reporter le statut \"présence non obligatoire\" sur tous les cours de ce type ?")},
        {"obligatoire", tp, A::aotcOui, true,
         QStringLiteral("Voulez-vous reporter le statut \"présence obligatoire\" sur tous les cours de ce type ?")},
        {"not filled in asks nothing", tp, A::aotcNonRenseignee, true, {}},
        {"a type without course asks nothing", vide, A::aotcNon, true, {}},
        {"the default type is not stored", Defaut, A::aotcOui, false, {}},
    };
    for (const Cas& c : cas) {
        // Puts the presence back to "not filled in" before each case, so the value read afterwards
        // can only come from the call under test. The default type skips this step because the
        // wrapper would refuse it and the assertion would fail.
        ASSERT_TRUE(c.Type == Defaut || ModifierAppelObligatoireTypologieCours(*F.Base, c.Type, A::aotcNonRenseignee));
        const TypeReportAppelObligatoire r = ModifierAppelObligatoireAvecReport(*F.Base, c.Type, c.Valeur);
        EXPECT_EQ(r.Modifies, c.Stocke ? Numeros{c.Type} : Numeros{}) << c.Nom;
        if (c.Stocke) {
            EXPECT_EQ(Type(c.Type).AppelObligatoire, c.Valeur) << c.Nom;
        }
        // Also empty for the refused default type: a count is expected only when several types are
        // passed, as in the next test.
        EXPECT_TRUE(r.Information.isEmpty()) << c.Nom;
        EXPECT_EQ(r.Question, c.Question) << c.Nom;
        // The inner parentheses are needed: the preprocessor would take the comma between the
        // braces as the start of another macro argument.
        EXPECT_EQ(r.Cours, c.Question.isEmpty() ? Numeros{} : (Numeros{c1, c2})) << c.Nom;
    }
    // The default type was asked to take aotcOui in the last case, so an unchanged value shows
    // that the refusal wrote nothing.
    EXPECT_EQ(Type(Defaut).AppelObligatoire, A::aotcNonRenseignee);
    EXPECT_TRUE(Services.Cours->Journal.isEmpty()) << "the courses are changed only when the screen says so";

    // The report prepared here is kept and applied twice, once with success and once against a
    // refusing service. Preparing it calls no course service; only the carry-over does.
    const TypeReportAppelObligatoire oui = ModifierAppelObligatoireAvecReport(*F.Base, tp, A::aotcOui);
    EXPECT_TRUE(ReporterAppelObligatoireSurCours(*F.Base, oui).EstSucces());
    // A single call takes both courses, rather than one call for each course.
    EXPECT_EQ(Services.Cours->Journal,
              QStringList{QStringLiteral("ModifierAppelObligTableau([%1,%2],vrai,o2)").arg(c1).arg(c2)});
    EXPECT_TRUE(ReporterAppelObligatoireSurCours(*F.Base, ModifierAppelObligatoireAvecReport(*F.Base, vide, A::aotcOui)).EstSucces())
        << "nothing to carry over is no failure";
    EXPECT_EQ(Services.Cours->Journal.size(), 1) << "and calls nothing";

    // The service's refusal: the courses left unchanged counted, its reason on the next line.
    Services.Cours->Levee = test::TypeLevee::Refus;
    const TStatut refus = ReporterAppelObligatoireSurCours(*F.Base, oui);
    // Reset before the checks, because a failed ASSERT leaves the test at once and would skip a
    // reset placed after them.
    Services.Cours->Levee = test::TypeLevee::Aucune;
    ASSERT_FALSE(refus.EstSucces());
    // The reason is taken from the result class itself, so this check follows its wording; only
    // the counting line is fixed here.
    EXPECT_EQ(refus.Message(), QStringLiteral("2/2 cours n'ont pas pu être modifiés.\n")
                                   + CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());
    EXPECT_TRUE(Dialogues.Textes.isEmpty()) << "nothing asked nor told below the screens";
}

TEST_F(TypologiesCoursEssai, LaPresenceDePlusieursTypesCompteCeuxQuiNOntPasPuChanger)
{
    const uint32_t tp = Creer(QStringLiteral("TP")), cm = Creer(QStringLiteral("CM"));
    // Gives the first type a value of its own, so that the initial value read below cannot be
    // confused with the "not filled in" of the other types.
    ASSERT_TRUE(ModifierAppelObligatoireTypologieCours(*F.Base, cm, A::aotcOui));
    const uint32_t c = CoursDuType(tp);
    EXPECT_EQ(AppelObligatoireInitial(*F.Base, {cm, Defaut, tp}), A::aotcOui) << "the dialog opens on the first type's value";
    // With no type to read, the dialog starts on "not filled in".
    EXPECT_EQ(AppelObligatoireInitial(*F.Base, {}), A::aotcNonRenseignee);

    // The default type sits in the middle on purpose: the type after it must still be changed, so
    // a refusal does not end the loop over the selection.
    const TypeReportAppelObligatoire r = ModifierAppelObligatoireAvecReport(*F.Base, {cm, Defaut, tp}, A::aotcNon);
    EXPECT_EQ(r.Modifies, (Numeros{cm, tp}));
    EXPECT_EQ(Type(cm).AppelObligatoire, A::aotcNon);
    EXPECT_EQ(Type(tp).AppelObligatoire, A::aotcNon);
    EXPECT_EQ(r.Information, QStringLiteral("1/3 types n'ont pas pu être modifiés."));
    // The default type's refusal keeps the service's reason, for the screen to tell with the count.
    EXPECT_FALSE(r.Refus.EstSucces());
    EXPECT_EQ(r.Refus.Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    // The question for several types speaks of the types modified, where the one for a single type
    // says "de ce type".
    EXPECT_EQ(r.Question, QStringLiteral("Voulez-vous reporter le statut \"présence non obligatoire\" sur "
                                         "tous les cours des types modifiés ?"));
    // Only one of the two changed types has a course, so the list holds just that one.
    EXPECT_EQ(r.Cours, Numeros{c});
    EXPECT_TRUE(Services.Cours->Journal.isEmpty());
    EXPECT_TRUE(ReporterAppelObligatoireSurCours(*F.Base, r).EstSucces());
    EXPECT_EQ(Services.Cours->Journal, QStringList{QStringLiteral("ModifierAppelObligTableau([%1],faux,o2)").arg(c)});

    // Modifies follows the order of the selection: the same two types came out the other way round
    // above. Without the default type nothing is refused, so both the count and the refusal stay
    // clear.
    const TypeReportAppelObligatoire tous = ModifierAppelObligatoireAvecReport(*F.Base, {tp, cm}, A::aotcOui);
    EXPECT_EQ(tous.Modifies, (Numeros{tp, cm}));
    EXPECT_TRUE(tous.Information.isEmpty()) << "all changed: nothing to count";
    EXPECT_TRUE(tous.Refus.EstSucces());
    EXPECT_TRUE(Dialogues.Textes.isEmpty()) << "nothing asked nor told below the screens";
}

TEST_F(TypologiesCoursEssai, LesTextesDUnType)
{
    const uint32_t tp = Creer(QStringLiteral("TP"));
    ASSERT_TRUE(ModifierDureeTypologieCours(*F.Base, tp, 3));
    QString six, texte;
    // The expected text comes from the base's own formatter, so the test checks the conversion
    // from steps to places (3 × 2 = 6) without fixing how a duration is written.
    F.Base->RequetesVisuParametresTemps()->DureeEnChaine(6, six, QString());
    DureeTypologieCoursEnChaine(*F.Base, tp, texte);
    EXPECT_EQ(texte, six) << "3 steps are 6 places";
    EXPECT_FALSE(texte.trimmed().isEmpty());
    // The variable still holds the previous duration, so an empty result proves that an unknown
    // type clears it.
    DureeTypologieCoursEnChaine(*F.Base, 999999, texte);
    EXPECT_TRUE(texte.isEmpty());

    // The last argument hides the name of the default type: true gives an empty text, false gives
    // "Aucun". An unknown number gives an empty text too.
    EXPECT_EQ(NomTypologieCours(*F.Base, Defaut, true), QString());
    EXPECT_EQ(NomTypologieCours(*F.Base, Defaut, false), QStringLiteral("Aucun"));
    EXPECT_EQ(NomTypologieCours(*F.Base, 999999, false), QString());

    const uint32_t autre = CoursDuType(Defaut), avecType = CoursDuType(tp);
    // The cursor is put on the other course, so the text "TP" can only come from the number passed
    // and not from the current course.
    ASSERT_TRUE(F.Base->XiCours()->_Courant()->Acceder(autre));
    TexteTypologieCoursDuCours(*F.Base, avecType, texte);
    EXPECT_EQ(texte, QStringLiteral("TP"));
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), autre) << "the current course is kept";
    // Reads the course under the cursor, which has the default type, and must replace the "TP"
    // left in the variable.
    DonnerTexteTypologieCoursCourant(*F.Base, texte);
    EXPECT_EQ(texte, QString()) << "the default type shows nothing";
    TexteTypologieCoursDuCours(*F.Base, 999999, texte);
    EXPECT_EQ(texte, QString());

    struct Cas
    {
        A Valeur;
        const char* Texte;
    };
    // The expected texts are plain char literals with an accent, hence the conversion from UTF-8.
    for (const Cas& c : {Cas{A::aotcNonRenseignee, "Non renseigné"}, Cas{A::aotcOui, "Oui"}, Cas{A::aotcNon, "Non"}})
        EXPECT_EQ(TexteAppelObligatoire(c.Valeur), QString::fromUtf8(c.Texte));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The course-type helpers read the base they are handed: a second base answers its own types
// while the current base, which holds none of them, is left as it was.
TEST_F(TypologiesCoursEssai, UneSecondeBaseRepondSesPropresTypes)
{
    // A second base is opened beside the fixture's, so a helper that read the current base instead
    // of its argument would give a visibly different answer.
    test::TBaseEssaiSeconde seconde(F);
    TBaseXiOV& S = *seconde.Base;
    TypeTypologieCours tp;
    S.XiTypologieCours()->InitialiserArticle(tp);
    tp.Nom = QStringLiteral("TP");
    tp.Duree = 3;
    tp.AppelObligatoire = A::aotcOui;
    // Written straight into the second base's table, since the fixture's helpers work only on its
    // own base.
    const uint32_t t = S.XiTypologieCours()->CreerCS(tp);
    // A precondition of the whole table below: if the current base also knew this number, reading
    // the wrong base could go unnoticed.
    ASSERT_FALSE(Table()->Existe(t)) << "the number is unknown to the current base";
    const uint32_t cours = seconde.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, DomainePlein);
    TypeCours c = S.XiCours()->Get(cours);
    c.NumeroTypologie = t;
    S.XiCours()->ModifierCS(cours, c);
    const uint32_t courantAvant = Table()->_Courant()->Numero();
    const auto oui = [](bool AValeur) { return AValeur ? QStringLiteral("oui") : QStringLiteral("non"); };

    // One reader is run on both bases, with an answer expected from each. All answers are turned
    // into text so that names, counts and yes or no values fit the same table.
    const struct
    {
        const char* Nom;
        std::function<QString(TBaseXiOV&)> Lire;
        QString Seconde;
        QString Courante;
    } cas[] = {
        {"the name", [&](TBaseXiOV& B) { return NomTypologieCours(B, t, false); }, QStringLiteral("TP"), QString()},
        {"the types in name order", [&](TBaseXiOV& B) { return QString::number(TypologiesCoursTriees(B).size()); },
         QStringLiteral("2"), QStringLiteral("1")},
        {"may be changed", [&](TBaseXiOV& B) { return oui(TypologieCoursModifiable(B, t)); }, QStringLiteral("oui"),
         QStringLiteral("non")},
        {"the duration",
         [&](TBaseXiOV& B) {
             QString texte;
             DureeTypologieCoursEnChaine(B, t, texte);
             return texte;
         },
         [&] {
             // The formatter answers through a parameter, so a function called on the spot
             // computes the expected text inside the initialiser.
             QString texte;
             S.RequetesVisuParametresTemps()->DureeEnChaine(6, texte, QString());
             return texte;
         }(),
         QString()},
        {"the presence the dialog opens on",
         [&](TBaseXiOV& B) { return TexteAppelObligatoire(AppelObligatoireInitial(B, {t})); }, StrOuiNon(true),
         TexteAppelObligatoire(A::aotcNonRenseignee)},
        {"the courses of the type",
         [&](TBaseXiOV& B) { return QString::number(CoursDesTypologies(B, {t}).size()); }, QStringLiteral("1"),
         QStringLiteral("0")},
    };
    // The second base is read first and the current one right after, so an answer remembered from
    // one base would show up in the other.
    for (const auto& k : cas) {
        EXPECT_EQ(k.Lire(S), k.Seconde) << k.Nom;
        EXPECT_EQ(k.Lire(*F.Base), k.Courante) << k.Nom;
    }
    EXPECT_EQ(Table()->_Courant()->Numero(), courantAvant) << "the current base's cursor stays";
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Carried over to the courses of a second base, the mandatory call goes to that base's course
// service, never to the open base's, and a refusal counts and tells that service's reason.
TEST_F(TypologiesCoursEssai, LeReportSurUneSecondeBaseAppelleSonServiceDeCours)
{
    test::TBaseEssaiSeconde seconde(F);
    // A second set of services with its own journal, attached only to the second base: which
    // journal fills up tells which base's service was called.
    test::TServicesEssai services;
    services.Enregistrer<IServiceCours>(services.Cours.get());
    services.Attacher(seconde.Base);
    TypeReportAppelObligatoire report;
    // The report is filled by hand: the course service in place only journals the numbers, so 7
    // and 8 need not exist as courses.
    report.Cours = {7, 8};
    report.Valeur = A::aotcOui;
    Services.Cours->Levee = test::TypeLevee::Exception; // the open base's would refuse otherwise

    EXPECT_TRUE(ReporterAppelObligatoireSurCours(*seconde.Base, report).EstSucces());
    EXPECT_EQ(services.Cours->Journal, QStringList{QStringLiteral("ModifierAppelObligTableau([7,8],vrai,o2)")});
    services.Cours->Levee = test::TypeLevee::Refus;
    // Both courses of the report are refused, hence "2/2", followed by the reason of the second
    // base's service.
    EXPECT_EQ(ReporterAppelObligatoireSurCours(*seconde.Base, report).Message(),
              QStringLiteral("2/2 cours n'ont pas pu être modifiés.\n")
                  + CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());
    EXPECT_TRUE(Services.Cours->Journal.isEmpty()) << "the open base's service is not called";
    Services.Cours->Levee = test::TypeLevee::Aucune;
}

} // namespace
} // namespace orv
