// Deleting students (the question, the service called once per student) and giving a civility
// to the selected students: a refused change is counted and told once, the others keep theirs.

#include "screens/listes/eleves/SuppressionEleves.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "data/testing/AccesEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/edition/ListeCouranteRessourcesEssai.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The student service with the civility change of an array: it refuses the students named.
class TServiceEleveCivilite : public test::TServiceEleveEssai
{
public:
    // The call is noted before an answer is built, so the journal shows what was asked whether or
    // not students are refused. The answer is one result for the whole array, with a success or a
    // failure entered per student.
    IPtr<IResultat> ModifierCiviliteTableau(const TTableauNumeros& AEleves, uint32_t ACivilite,
                                            TypeOptionOperationTableau AOption) override
    {
        Noter("ModifierCiviliteTableau", AEleves, ACivilite, AOption);
        // With no refusal set the answer is a null pointer, not a result full of successes. The
        // caller must take it as zero students left unchanged, which the first case of the
        // civility test expects.
        if (Refuses.empty())
            return {};
        IPtr<TResultatOperationTableau> r = CreerPartage<TResultatOperationTableau>();
        // For students 11, 12 and 13 with Refuses holding 12, the result has successes for 11 and
        // 13 and one failure, so the alert must say 1.
        for (const uint32_t e : AEleves) {
            if (std::find(Refuses.begin(), Refuses.end(), e) != Refuses.end())
                r->AjouterEchec(e);
            else
                r->AjouterSucces(e);
        }
        return IPtr<IResultat>(r.get());
    }
    std::vector<uint32_t> Refuses;
};

class SuppressionEleves : public testing::Test
{
protected:
    void SetUp() override
    {
        // The general registration comes first, then this test's own student service is registered
        // for its interface, so that the calls end up in the journal the tests read.
        Services.EnregistrerTout();
        Services.Enregistrer<IServiceEleve>(Eleve.get());
        Services.Attacher(F.Base);
        Contexte.Liste = &Liste;
        Liste.Genre = TypeGenreListe::GL_Eleve;
        Liste.Selectionnes = {11, 12, 13};
    }

    // Members are destroyed in reverse order: Contexte goes before the Liste it points to, and the
    // base outlives the services attached to it.
    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    IPtr<TServiceEleveCivilite> Eleve = CreerPartage<TServiceEleveCivilite>();
    test::TDialoguesEssai Dialogues;
    test::TListeCouranteRessourcesEssai Liste;
    TContexteElevesListes Contexte;
};

TEST_F(SuppressionEleves, LaQuestionNommeLesAbsencesEtAccordeLeNombre)
{
    const QString absences = QStringLiteral("\r\nLes éventuelles absences des étudiants sélectionnés seront supprimées.");
    EXPECT_EQ(TexteConfirmationSuppressionEleves(1), Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ') +
                                                         Txt_(u"SupAffEleveLEleveSelectionne") + absences);
    EXPECT_EQ(TexteConfirmationSuppressionEleves(2), Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ') +
                                                         Txt_(u"SupAffEleveLesElevesSelectionnes") + absences);
}

TEST_F(SuppressionEleves, DeuxElevesConfirmesSontSupprimesUneFois)
{
    // An empty list returns false before the question is asked, hence no dialog text.
    EXPECT_FALSE(SupprimerEleves(*F.Base, {}));
    EXPECT_TRUE(Dialogues.Textes.isEmpty());

    // Student 12 is given twice and out of order. The question counts 2 students, not 3, and the
    // service gets [11,12], sorted and without the duplicate.
    EXPECT_TRUE(SupprimerEleves(*F.Base, {12, 11, 12}));
    EXPECT_EQ(Dialogues.Textes, QStringList{TexteConfirmationSuppressionEleves(2)});
    EXPECT_EQ(Eleve->Journal, QStringList{QStringLiteral("SupprimerTableau([11,12],o1)")});
    EXPECT_EQ(Dialogues.Patience.count(QStringLiteral("afficher")), 1);

    // Not confirmed: nothing is sent and the rows stay.
    Dialogues.Reponse = mrNo;
    SupprimerElevesSelectionnes(*F.Base, Contexte);
    // The single entry left is the earlier confirmed deletion.
    EXPECT_EQ(Eleve->Journal.size(), 1);
    EXPECT_TRUE(Liste.Journal.isEmpty());
    Dialogues.Reponse = mrYes;
    SupprimerElevesSelectionnes(*F.Base, Contexte);
    EXPECT_EQ(Liste.Journal, QStringList{QStringLiteral("MettreAJourLignes([11,12,13],vrai)")});
}

TEST_F(SuppressionEleves, UnRefusDeSuppressionEstDitAvecSaRaison)
{
    Eleve->Lever = true;
    // The return value says that the service was called, not that the students are gone, so a
    // raised refusal still gives true.
    EXPECT_TRUE(SupprimerEleves(*F.Base, {11}));
    // The confirmation comes first and the refusal second. The size is asserted because the next
    // line reads index 1.
    ASSERT_EQ(Dialogues.Textes.size(), 2);
    EXPECT_EQ(Dialogues.Textes[1], QStringLiteral("refusé"));
}

TEST_F(SuppressionEleves, LesRefusDeCiviliteSontComptesEtDitsUneFois)
{
    const struct
    {
        const char* Nom;
        std::vector<uint32_t> Refuses;
        bool Leve;
        // When the call itself fails there is no result per student, so all three selected
        // students count as unchanged.
        uint32_t NonModifies;
    } cas[] = {{"tous acceptés", {}, false, 0}, {"un refusé", {12}, false, 1}, {"l'appel échoue", {}, true, 3}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The fixture is shared by the three cases, so the notes of the previous one must be
        // cleared.
        Dialogues.Textes.clear();
        Liste.Journal.clear();
        Eleve->Journal.clear();
        Eleve->Refuses = c.Refuses;
        Eleve->Lever = c.Leve;
        AffecterCiviliteElevesSelectionnes(*F.Base, Contexte, [](uint32_t& ACivilite) {
            ACivilite = 4;
            return true;
        });
        EXPECT_EQ(Eleve->Journal, QStringList{QStringLiteral("ModifierCiviliteTableau([11,12,13],4,o1)")});
        if (c.NonModifies == 0)
            EXPECT_TRUE(Dialogues.Textes.isEmpty());
        else
            EXPECT_EQ(Dialogues.Textes, QStringList{Txt_(u"SupAffEleveCivilitesNonModifiees").arg(c.NonModifies)});
        // The rows are made again even when no student was changed.
        EXPECT_EQ(Liste.Journal, QStringList{QStringLiteral("MettreAJourLignes([11,12,13],vrai)")});
    }
    // Left without a choice: nothing is sent.
    Eleve->Journal.clear();
    AffecterCiviliteElevesSelectionnes(*F.Base, Contexte, [](uint32_t&) { return false; });
    EXPECT_TRUE(Eleve->Journal.isEmpty());
}

} // namespace
} // namespace orv
