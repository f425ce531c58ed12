// The compulsory presence as the screens change it, over a small base with the real course-type
// service: the dialog opened on the value, the default type refused once, the count of the types
// left unchanged told once, the carry-over asked once and done only on Yes, all through the
// dialogues handed in.

#include "screens/parametres/typologies/AppelObligatoireConfirme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/TypologieCours.h"
#include "presentation/typologies/Module.h"
#include "runtime/testing/TraductionsEssai.h"
#include "services/modeles/ImplServiceTypologieCours.h"
#include "services/modeles/Module.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

using A = TypeAppelObligTypologieCours;
using Numeros = std::vector<uint32_t>;

// Fixture rebuilt for each test: a small base, the real course-type service, a courses service
// that records its calls in Journal and dialogues that record their texts and types. Ouvertures
// notes the value each presence dialog opened on, so a test can tell a dialog that did not open
// from one that was cancelled.
class AppelObligatoireConfirmeEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitialiserModule_services_modeles();
        InitialiserModule_presentation_typologies();
    }
    void SetUp() override
    {
        // Loaded first and with ASSERT: the refusal of the default type is compared with this very
        // text.
        ASSERT_TRUE(Traductions.Charger(
            {{QStringLiteral("EcrEtatModifImpossibleDefaut"), QStringLiteral("Type par défaut non modifiable.")},
             {QStringLiteral("SupConstAucun1"), QStringLiteral("Aucun")}}));
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Services.Enregistrer<IServiceCours>(Services.Cours.get());
        (void)CreerPartage<TServiceTypologieCours>(&Services.Liste, nullptr, F.Base);
        Services.Attacher(F.Base);
        Defaut = Table()->FNumeroTypologieAucun;
        // 0 stands for no type, so a default type numbered 0 would make the checks on it
        // meaningless.
        ASSERT_NE(Defaut, 0u);
    }
    // Members are destroyed in reverse order, Transactions before F, so the base lets go of the
    // transactions while both still exist.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    TXiTypologieCours* Table() { return F.Base->XiTypologieCours(); }
    A Valeur(uint32_t ANumero) { return Table()->Get(ANumero).AppelObligatoire; }
    uint32_t Creer(const QString& ANom)
    {
        const TTypologieCreee cree = CreerTypologieCours(*F.Base, ANom);
        // EXPECT, because ASSERT cannot be used in a function that returns a value; a failure is
        // noted with the name and 0 comes back.
        EXPECT_TRUE(cree) << ANom.toStdString();
        return cree ? cree.Valeur() : 0;
    }
    uint32_t CoursDuType(uint32_t ATypologie)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, DomainePlein);
        // The record is read as a copy, changed and written back whole, directly in the table and
        // not through the recording courses service.
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.NumeroTypologie = ATypologie;
        F.Base->XiCours()->ModifierCS(c, cours);
        return c;
    }
    // A presence dialog answering AReponse (nothing: cancelled) and noting what it opened on.
    TSaisieAppelObligatoire Saisie(std::optional<A> AReponse)
    {
        // AReponse is captured by copy because the function is called after Saisie has returned;
        // this is captured as a pointer, so the function must not outlive the fixture.
        return [this, AReponse](A& AValeur) {
            // Noted before the answer is written over it, and on a cancel as well.
            Ouvertures.push_back(AValeur);
            if (!AReponse)
                return false;
            AValeur = *AReponse;
            return true;
        };
    }
    // Drops what the preparation or an earlier step recorded, so that the checks see just the next
    // call. Dialogues.Reponse and Services.Cours->Levee keep their settings.
    void Effacer()
    {
        Services.Cours->Journal.clear();
        Dialogues.Textes.clear();
        Dialogues.Types.clear();
        Ouvertures.clear();
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    test::TServicesEssai Services;
    test::TDialoguesEssai Dialogues;
    uint32_t Defaut = 0;
    std::vector<A> Ouvertures;
};

TEST_F(AppelObligatoireConfirmeEssai, UnTypeDemandeUneFoisEtReporteSurOui)
{
    const uint32_t tp = Creer(QStringLiteral("TP")), vide = Creer(QStringLiteral("CM"));
    const uint32_t c1 = CoursDuType(tp), c2 = CoursDuType(tp);
    const QString question = QStringLiteral("Voulez-vous reporter le statut \"présence %1\" sur tous les cours de ce type ?");
    // The two course numbers fill %1 and %2 here and %3 waits for the row: with courses 5 and 6
    // and vrai it becomes ModifierAppelObligTableau([5,6],vrai,o2).
    const QString surCours = QStringLiteral("ModifierAppelObligTableau([%1,%2],%3,o2)").arg(c1).arg(c2);
    struct Cas
    {
        const char* Nom;
        uint32_t Type;
        std::optional<A> Reponse;
        int32_t ReponseQuestion;
        bool Stocke;
        A Attendu;
        QString Question;   // empty: none asked
        QString AppelCours; // empty: the courses untouched
    };
    // The rows cover both values with Yes, a No, and three ways to reach no question: presence not
    // filled in, a type without course, and a cancelled dialog. In the last the type keeps the
    // value set before the call.
    const Cas cas[] = {
        {"non obligatoire, Yes", tp, A::aotcNon, mrYes, true, A::aotcNon, question.arg(QStringLiteral("non obligatoire")),
         surCours.arg(QStringLiteral("faux"))},
        {"obligatoire, Yes", tp, A::aotcOui, mrYes, true, A::aotcOui, question.arg(QStringLiteral("obligatoire")),
         surCours.arg(QStringLiteral("vrai"))},
        {"obligatoire, No", tp, A::aotcOui, mrNo, true, A::aotcOui, question.arg(QStringLiteral("obligatoire")), {}},
        {"not filled in asks nothing", tp, A::aotcNonRenseignee, mrYes, true, A::aotcNonRenseignee, {}, {}},
        {"a type without course asks nothing", vide, A::aotcNon, mrYes, true, A::aotcNon, {}, {}},
        {"cancelled", tp, std::nullopt, mrYes, false, A::aotcNonRenseignee, {}, {}},
    };
    for (const Cas& c : cas) {
        // The first four rows and the last share tp: without this reset the second would open on
        // aotcNon, left by the first, and the check on Ouvertures would fail.
        ASSERT_TRUE(ModifierAppelObligatoireTypologieCours(*F.Base, c.Type, A::aotcNonRenseignee));
        Effacer();
        Dialogues.Reponse = c.ReponseQuestion;
        EXPECT_EQ(EditerAppelObligatoireTypologieCours(*F.Base, Dialogues, c.Type, Saisie(c.Reponse)), c.Stocke) << c.Nom;
        EXPECT_EQ(Ouvertures, std::vector<A>{A::aotcNonRenseignee}) << c.Nom << ": the dialog opens on the value";
        EXPECT_EQ(Valeur(c.Type), c.Attendu) << c.Nom;
        // Comparing the whole list also catches an extra box, such as an information when nothing
        // was refused.
        EXPECT_EQ(Dialogues.Textes, c.Question.isEmpty() ? QStringList{} : QStringList{c.Question}) << c.Nom;
        if (!c.Question.isEmpty()) {
            EXPECT_EQ(Dialogues.Types, QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTConfirmation}) << c.Nom;
        }
        EXPECT_EQ(Services.Cours->Journal, c.AppelCours.isEmpty() ? QStringList{} : QStringList{c.AppelCours})
            << c.Nom;
    }

    Effacer();
    // The dialog would answer aotcOui, so false here comes from the refusal and not from a cancel.
    EXPECT_FALSE(EditerAppelObligatoireTypologieCours(*F.Base, Dialogues, Defaut, Saisie(A::aotcOui)));
    EXPECT_TRUE(Ouvertures.empty()) << "the dialog does not open on the default type";
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Type par défaut non modifiable.")});
    EXPECT_EQ(Dialogues.Types, QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTInformation});
    EXPECT_EQ(Valeur(Defaut), A::aotcNonRenseignee);
}

TEST_F(AppelObligatoireConfirmeEssai, UnReportRefuseParLeServiceDesCoursEstDitUneFoisAvecSaRaison)
{
    const uint32_t tp = Creer(QStringLiteral("TP"));
    const uint32_t c1 = CoursDuType(tp), c2 = CoursDuType(tp);
    Effacer();
    Dialogues.Reponse = mrYes;
    // Makes the courses service refuse the call, which it still records in Journal.
    Services.Cours->Levee = test::TypeLevee::Refus;
    EXPECT_TRUE(EditerAppelObligatoireTypologieCours(*F.Base, Dialogues, tp, Saisie(A::aotcOui)));
    EXPECT_EQ(Valeur(tp), A::aotcOui) << "the type keeps its value";
    EXPECT_EQ(Services.Cours->Journal,
              QStringList{QStringLiteral("ModifierAppelObligTableau([%1,%2],vrai,o2)").arg(c1).arg(c2)});
    ASSERT_EQ(Dialogues.Textes.size(), 2) << "the question, then the refusal once";
    // Both courses were refused, hence 2/2; the service's reason follows on the next line, taken
    // from the result class rather than copied here.
    EXPECT_EQ(Dialogues.Textes.back(), QStringLiteral("2/2 cours n'ont pas pu être modifiés.\n")
                                           + CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());
    EXPECT_EQ(Dialogues.Types, (QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTConfirmation, TOzMMsgDlgType::MDTAlerte}));
}

TEST_F(AppelObligatoireConfirmeEssai, PlusieursTypesComptentCeuxQuiNOntPasPuChangerPuisDemandent)
{
    const uint32_t tp = Creer(QStringLiteral("TP")), cm = Creer(QStringLiteral("CM"));
    // A known value for the first type of the selection, the one the dialog must open on.
    ASSERT_TRUE(ModifierAppelObligatoireTypologieCours(*F.Base, cm, A::aotcOui));
    const uint32_t c = CoursDuType(tp);
    Effacer();
    Dialogues.Reponse = mrYes;
    // The default type stands between the two others: its refusal must not stop tp, which comes
    // after it. One refused out of three gives 1/3.
    EXPECT_TRUE(ChoisirAppelObligatoireTypologiesCours(*F.Base, Dialogues, {cm, Defaut, tp}, Saisie(A::aotcNon)));
    EXPECT_EQ(Ouvertures, std::vector<A>{A::aotcOui}) << "the dialog opens on the first type's value";
    EXPECT_EQ(Valeur(cm), A::aotcNon);
    EXPECT_EQ(Valeur(tp), A::aotcNon);
    // The count, then the service's reason for the default type, in one box.
    EXPECT_EQ(Dialogues.Textes,
              (QStringList{QStringLiteral("1/3 types n'ont pas pu être modifiés.\n"
                                          "Le traitement n'est pas autorisé sur un article par défaut"),
                           QStringLiteral("Voulez-vous reporter le statut \"présence non obligatoire\" sur "
                                          "tous les cours des types modifiés ?")}));
    EXPECT_EQ(Dialogues.Types,
              (QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTInformation, TOzMMsgDlgType::MDTConfirmation}));
    // tp has the only course, so the list holds that one number, and aotcNon reaches the service
    // as faux.
    EXPECT_EQ(Services.Cours->Journal, QStringList{QStringLiteral("ModifierAppelObligTableau([%1],faux,o2)").arg(c)});

    Effacer();
    Dialogues.Reponse = mrNo;
    EXPECT_TRUE(ChoisirAppelObligatoireTypologiesCours(*F.Base, Dialogues, {tp, cm}, Saisie(A::aotcOui)));
    EXPECT_EQ(Valeur(tp), A::aotcOui);
    EXPECT_EQ(Dialogues.Textes.size(), 1) << "all changed: only the question";
    EXPECT_TRUE(Services.Cours->Journal.isEmpty()) << "No: the courses untouched";

    Effacer();
    EXPECT_FALSE(ChoisirAppelObligatoireTypologiesCours(*F.Base, Dialogues, {tp}, Saisie(std::nullopt)));
    EXPECT_EQ(Valeur(tp), A::aotcOui) << "cancelled: unchanged";
    EXPECT_TRUE(Dialogues.Textes.isEmpty());
    // This dialog would validate, so false can only come from the empty selection.
    EXPECT_FALSE(ChoisirAppelObligatoireTypologiesCours(*F.Base, Dialogues, {}, Saisie(A::aotcNon)));
    // Still the one opening of the cancelled call above: nothing is cleared between the two.
    EXPECT_TRUE(Ouvertures.size() == 1) << "no type: the dialog does not open";
}

} // namespace
} // namespace orv
