// The check of the students in common over the classes and its report: the keys of one and of
// several, the check box's label, the extraction when it is ticked, the links made mandatory
// when nothing was found, and the way out of management by students.

#include "screens/listes/eleves/CoherenceAffectation.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "data/testing/AccesEssai.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ElevesEnCommunRegles.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The caller names the key itself, so the expected text does not rest on the singular or plural
// choice under test.
QString Ligne(uint32_t ANombre, QStringView ACle)
{
    return QStringLiteral("    - %1 ").arg(ANombre) + Txt_(ACle) + QStringLiteral("\r\n");
}

// The rows give each counter once as 1 and once as 2, which covers both forms of each line, and
// together they reach the three labels.
TEST(BilanCoherenceAffectation, UnAuSingulierDeuxAuPlurielEtLaCaseSelonLesCompteurs)
{
    const QString titre = Txt_(u"SupAffEleveCoherenceAffectation") + QStringLiteral("\r\n\r\n");
    const struct
    {
        // The groups come before the changed courses here, while the report prints them last: {2,
        // 0, 1} means 2 taken out, no group and 1 changed.
        uint32_t Depositionnes, Groupes, Modifies;
        QString Texte;
        // Holds the key, translated only at the comparison, whereas Texte is already translated.
        QStringView Case;
    } cas[] = {
        {1, 0, 0, titre + Ligne(1, u"SupAffEleveNbCoursDepositionne"), u"SupAffEleveExtraireCoursConcernes"},
        {2, 0, 1,
         titre + Ligne(2, u"SupAffEleveNbCoursDepositionnes") + Ligne(1, u"SupAffEleveNbCoursModifie"),
         u"SupAffEleveExtraireCoursConcernes"},
        {0, 2, 0, titre + Ligne(2, u"SupAffEleveNbGroupesModifies"), u"SupAffEleveExtraireGroupesConcernes"},
        {0, 1, 2,
         titre + Ligne(2, u"SupAffEleveNbCoursModifies") + Ligne(1, u"SupAffEleveNbGroupeModifie"),
         u"SupAffEleveExtraireCoursEtGroupesConcernes"},
    };
    for (const auto& c : cas) {
        // A fresh report for each row keeps the counters of the row before out of it.
        TypeBilanElevesEnCommun b;
        b.NbCoursDepositionnes = c.Depositionnes;
        b.NbGroupesModifies = c.Groupes;
        b.NbCoursModifies = c.Modifies;
        QString texte, libelle;
        ASSERT_TRUE(TexteBilanCoherenceAffectation(b, texte, libelle));
        EXPECT_EQ(texte, c.Texte);
        EXPECT_EQ(libelle, Txt_(c.Case));
    }
    // A report left at its defaults has nothing to show.
    TypeBilanElevesEnCommun rien;
    QString texte, libelle;
    EXPECT_FALSE(TexteBilanCoherenceAffectation(rien, texte, libelle));
}

// The dialog stands for a function: what the test does with the report once the check shows it.
class TFicheElevesEnCommunEssai : public IFicheElevesEnCommuns
{
public:
    explicit TFicheElevesEnCommunEssai(std::function<void(TypeBilanElevesEnCommun&)> AFaire) : FFaire(std::move(AFaire)) {}
    void AfficherElevesEnCommun(TypeBilanElevesEnCommun& ABilan) override
    {
        // An empty function leaves the report as it came; calling it without this test would
        // throw.
        if (FFaire)
            FFaire(ABilan);
    }

private:
    std::function<void(TypeBilanElevesEnCommun&)> FFaire;
};

// Alice and Bruno follow both TDs of 6A, which no link joins.
class CoherenceAffectation : public testing::Test
{
protected:
    void SetUp() override
    {
        // The student service of the fixture is registered after the general set, and the services
        // are attached to the base before the students are created.
        Services.EnregistrerTout();
        Services.Enregistrer<IServiceEleve>(Eleve.get());
        Services.Attacher(F.Base);
        for (const char* nom : {"Alice", "Bruno"}) {
            const uint32_t e = F.Eleve(QString::fromLatin1(nom));
            F.Inscrire(e, F.TD6AG1);
            F.Inscrire(e, F.TD6AG2);
        }
        // The lambda reads Cocher and Reponse when the question is asked, so a test can set them
        // after SetUp. Text and label are logged as one string with the label last, which lets a
        // test check the label with endsWith.
        Contexte.ConfirmerAvecCase = [this](const QString& ATexte, const QString& ACase, bool, bool& ACochee) {
            Questions << ATexte + QLatin1Char('|') + ACase;
            ACochee = Cocher;
            return Reponse;
        };
        Contexte.ExtraireConcernes = [this](const std::vector<uint32_t>& ACours, const std::vector<uint32_t>& AGroupes) {
            Cours = ACours;
            Groupes = AGroupes;
        };
        // Both classes start without links by students, so the check over the whole base finds
        // nothing until a test turns one on.
        LiensSelonEleves(F.Classe6A, false);
        LiensSelonEleves(F.Classe6B, false);
        Creation = [this] {
            ++Fiches;
            // Faire is copied into each new dialog, so a test may replace it between two checks.
            return FairePossede<TFicheElevesEnCommunEssai>(Faire);
        };
    }
    void LiensSelonEleves(uint32_t AClasse, bool AValeur)
    {
        // c is a local copy; the change reaches the base only through ModifierArticle.
        TypeRessource c = F.Base->XiRessource()->Get(AClasse);
        c.LiensSelonEleves = AValeur;
        F.Base->XiRessource()->ModifierArticle(AClasse, c);
    }
    // Counts over the whole log since the fixture was built, so a second check that adds no call
    // leaves the number as it was.
    int AppelsLiensObligatoires() const
    {
        return int(Services.Ressource->Operations().count(
            QStringLiteral("TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns")));
    }

    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    IPtr<test::TServiceEleveEssai> Eleve = CreerPartage<test::TServiceEleveEssai>();
    test::TDialoguesEssai Dialogues;
    TContexteElevesListes Contexte;
    TCreationFicheElevesEnCommun Creation;
    std::function<void(TypeBilanElevesEnCommun&)> Faire;
    // Counts the dialogs created, not the times one is shown: a check over a non-empty class list
    // creates one before it looks for pairs.
    int Fiches = 0;
    QStringList Questions;
    bool Cocher = false;
    int32_t Reponse = mrOk;
    std::vector<uint32_t> Cours, Groupes;
};

// With management by students, only the classes that link their parts by students are checked:
// nothing found makes the optional links of parts sharing students mandatory.
TEST_F(CoherenceAffectation, ToutesLesClassesNeRegardentQueCellesQuiLientSelonLesEleves)
{
    // Starts at true so that the false expected below proves that the check wrote it.
    bool trouve = true;
    EXPECT_TRUE(VerifierCoherenceAffectationToutesClasses(*F.Base, Contexte, Creation, &trouve));
    EXPECT_FALSE(trouve);
    EXPECT_EQ(AppelsLiensObligatoires(), 1);
    EXPECT_GE(Dialogues.Patience.count(Txt_(u"SupConstTraitement_en_cours_...7")), 1) << "behind the waiting box";

    // 6A now takes part, and Alice and Bruno in both of its TDs are enough for the dialog to be
    // shown. Faire then only fills the report; it changes nothing in the base.
    LiensSelonEleves(F.Classe6A, true);
    Faire = [](TypeBilanElevesEnCommun& B) {
        B.NbGroupesModifies = 1;
        B.LstGroupeAExt = {77};
    };
    // The two results differ in meaning: the return value says that the user did not cancel,
    // trouve that the dialog was shown.
    EXPECT_TRUE(VerifierCoherenceAffectationToutesClasses(*F.Base, Contexte, Creation, &trouve));
    EXPECT_TRUE(trouve);
    EXPECT_EQ(AppelsLiensObligatoires(), 1) << "not after a dialog";
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions.front().endsWith(Txt_(u"SupAffEleveExtraireGroupesConcernes")));
    EXPECT_TRUE(Groupes.empty()) << "the box was left unticked";
}

TEST_F(CoherenceAffectation, LaCaseCocheeExtraitLesCoursEtLesGroupes)
{
    Cocher = true;
    Faire = [](TypeBilanElevesEnCommun& B) {
        B.NbCoursModifies = 2;
        B.LstCoursAExt = {5, 8};
        B.NbGroupesModifies = 1;
        B.LstGroupeAExt = {3};
    };
    // 6A is checked although SetUp turned its links by students off, because this entry point asks
    // for each given class to be checked.
    EXPECT_TRUE(VerifierCoherenceAffectationDesClasses(*F.Base, Contexte, {F.Classe6A}, Creation));
    EXPECT_EQ(Fiches, 1);
    EXPECT_EQ(Cours, (std::vector<uint32_t>{5, 8}));
    EXPECT_EQ(Groupes, std::vector<uint32_t>{3});

    // A cancelled dialog answers false; no report to show.
    Questions.clear();
    // Only the cancel flag is set. With the counters at zero no report text is built, so no
    // question is logged.
    Faire = [](TypeBilanElevesEnCommun& B) { B.Annule = true; };
    EXPECT_FALSE(VerifierCoherenceAffectationDesClasses(*F.Base, Contexte, {F.Classe6A}, Creation));
    EXPECT_TRUE(Questions.isEmpty());
}

// Each row plays the first answer, the tick and the second answer, then compares the service calls
// made. In the "non" row the tick and the second yes have no effect, since the first answer
// already ends the action.
TEST_F(CoherenceAffectation, AbandonnerLaGestionParEleves)
{
    const struct
    {
        const char* Nom;
        int32_t Reponse;
        bool Coche;
        int32_t Seconde;
        bool Resultat;
        // Empty when no service call is expected.
        QString Appel;
    } cas[] = {
        {"non", mrNo, true, mrYes, false, {}},
        {"oui sans la case", mrYes, false, mrYes, true, QStringLiteral("TransformerLiensObligatoiresEnFacultatifs")},
        {"oui, case, confirmé", mrYes, true, mrYes, true, QStringLiteral("SupprimerTous")},
        {"oui, case, pas confirmé", mrYes, true, mrNo, true, QStringLiteral("TransformerLiensObligatoiresEnFacultatifs")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The rows share one fixture, so both journals are emptied or the calls of earlier rows
        // would be counted again.
        Services.Ressource->Journal.clear();
        Eleve->Journal.clear();
        Reponse = c.Reponse;
        Cocher = c.Coche;
        // Answers the second question, which goes through the application dialogs and not through
        // the callback of the context.
        Dialogues.Reponse = c.Seconde;
        EXPECT_EQ(AbandonnerGestionParEleves(*F.Base, Contexte), c.Resultat);
        QStringList appels = Services.Ressource->Operations();
        // Entries are cut at the opening parenthesis to leave the bare operation name, as in the
        // expected column.
        for (const QString& a : Eleve->Journal)
            appels << a.left(a.indexOf(QLatin1Char('(')));
        // Comparing the whole merged list also proves that the other operation was not called:
        // deleting the students leaves no link change in the log.
        EXPECT_EQ(appels, c.Appel.isEmpty() ? QStringList() : QStringList{c.Appel});
    }
}

} // namespace
} // namespace orv
