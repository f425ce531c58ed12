/*
 * Checks the confirmation path with a recording dialog double whose answer is fixed in advance. A
 * table drives ConfirmerSuppression through alerts, a No, a Yes and refusals, comparing the texts,
 * types, titles and waiting box calls it left behind. Two further tests cover a deletion that
 * throws and the entry points called with nothing to delete.
 */
#include "screens/planning/traitements/SuppressionsConfirmees.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv {
namespace {

// The dialogues are handed in: the process-wide ones are never asked.
TEST(SuppressionsConfirmees, LaQuestionPuisLaSuppressionEtSonRefusDitUneFois)
{
    // Loaded so that the waiting box text resolves to the wording the table expects.
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{"SupConstTraitement_en_cours_...7", "Traitement en cours..."}}));
    struct TCas
    {
        const char* Quoi;
        TypeDemandeSuppression Demande;
        int32_t Reponse;
        TStatut Resultat;
        // Fait is the returned value, AppelsAttendus the number of deletions run; a refused
        // deletion still gives true and 1.
        bool Fait;
        int AppelsAttendus;
        QStringList Textes;
        QList<TOzMMsgDlgType> Types;
        QStringList Patience;
    };
    using D = TypeDemandeSuppression;
    const TStatut ok = TStatut::Succes();
    // The alert rows carry mrYes as well: even with that answer an alert must run no deletion and
    // return false.
    const TCas cas[] = {
        {"an alert deletes nothing", D::De(QStringLiteral("Rubrique utilisée"), false), mrYes, ok, false, 0,
         {QStringLiteral("Rubrique utilisée")}, {TOzMMsgDlgType::MDTAlerte}, {}},
        {"no", D::De(QStringLiteral("Supprimer ?"), true), mrNo, ok, false, 0, {QStringLiteral("Supprimer ?")},
         {TOzMMsgDlgType::MDTConfirmation}, {}},
        {"yes", D::De(QStringLiteral("Supprimer ?"), true), mrYes, ok, true, 1, {QStringLiteral("Supprimer ?")},
         {TOzMMsgDlgType::MDTConfirmation}, {}},
        {"yes, refused", D::De(QStringLiteral("Supprimer ?"), true), mrYes, TStatut::Echec(QStringLiteral("refusé")),
         true, 1,
         {QStringLiteral("Supprimer ?"), QStringLiteral("refusé")},
         {TOzMMsgDlgType::MDTConfirmation, TOzMMsgDlgType::MDTAlerte}, {}},
        {"yes behind a waiting box", D::De(QStringLiteral("Supprimer ?"), true, true), mrYes, ok, true, 1,
         {QStringLiteral("Supprimer ?")}, {TOzMMsgDlgType::MDTConfirmation},
         {QStringLiteral("Traitement en cours..."), QStringLiteral("afficher"), QStringLiteral("masquer")}},
        {"an alert told as information", D::De(QStringLiteral("Famille non supprimable"), false)
             .AlerteDite(TOzMMsgDlgType::MDTInformation), mrYes, ok, false, 0,
         {QStringLiteral("Famille non supprimable")}, {TOzMMsgDlgType::MDTInformation}, {}},
        {"an alert under its title", D::De(QStringLiteral("Pondération utilisée"), false)
             .AlerteDite(TOzMMsgDlgType::MDTAlerte, QStringLiteral("Impossible")), mrYes, ok, false, 0,
         {QStringLiteral("Pondération utilisée")}, {TOzMMsgDlgType::MDTAlerte}, {}},
        {"refused, told as information under its title",
         D::De(QStringLiteral("Supprimer ?"), true)
             .RefusDit(QStringLiteral("Suppression impossible :"), TOzMMsgDlgType::MDTInformation),
         mrYes, TStatut::Echec(QStringLiteral("1 cursus sur 1 non supprimés.")), true, 1,
         {QStringLiteral("Supprimer ?"), QStringLiteral("1 cursus sur 1 non supprimés.")},
         {TOzMMsgDlgType::MDTConfirmation, TOzMMsgDlgType::MDTInformation}, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // A fresh double for each row, so the recorded lists hold that row's dialogs alone.
        test::TDialoguesEssai dialogues;
        // One answer serves every dialog of the row; the one given to an alert or a refusal is
        // ignored by ConfirmerSuppression.
        dialogues.Reponse = c.Reponse;
        int appels = 0;
        EXPECT_EQ(ConfirmerSuppression(dialogues, c.Demande,
                                       [&] {
                                           ++appels;
                                           return c.Resultat;
                                       }),
                  c.Fait);
        EXPECT_EQ(appels, c.AppelsAttendus);
        EXPECT_EQ(dialogues.Textes, c.Textes);
        EXPECT_EQ(dialogues.Types, c.Types);
        EXPECT_EQ(dialogues.Patience, c.Patience);
        // A second text exists only when the deletion was refused, so the last title is then the
        // refusal's.
        if (dialogues.Textes.size() == 2) {
            EXPECT_EQ(dialogues.Titres.last(), c.Demande.TitreRefus);
        }
        // Without a question the alert is the first and only dialog. value(0) gives an empty
        // string instead of failing if nothing was recorded.
        if (!c.Demande.Question) {
            EXPECT_EQ(dialogues.Titres.value(0), c.Demande.TitreAlerte);
        }
    }
}

TEST(SuppressionsConfirmees, UneSuppressionQuiLeveNeLaissePasLaBoiteDAttente)
{
    test::TDialoguesEssai dialogues;
    // The third argument asks for the waiting box; without it there would be nothing to hide.
    const TypeDemandeSuppression demande = TypeDemandeSuppression::De(QStringLiteral("Supprimer ?"), true, true);
    // The exception must reach the caller unchanged, with the box taken down during unwinding.
    EXPECT_THROW((void)ConfirmerSuppression(dialogues, demande,
                                            []() -> TStatut { throw std::runtime_error("panne"); }),
                 std::runtime_error);
    EXPECT_EQ(dialogues.Patience.last(), QStringLiteral("masquer"));
}

TEST(SuppressionsConfirmees, UneSelectionVideNeDemandeRien)
{
    test::TDialoguesEssai dialogues;
    // An empty base is enough, since each call returns before any rule reads it.
    test::TBaseEssaiVide base;
    TBaseXiOV& b = *base.Base;
    EXPECT_FALSE(SupprimerStatutsAvecConfirmation(b, dialogues, {}));
    EXPECT_FALSE(SupprimerSousFamillesAvecConfirmation(b, dialogues, {}));
    EXPECT_FALSE(SupprimerCalendriersAvecConfirmation(b, dialogues, {}));
    EXPECT_FALSE(SupprimerFamillesAvecConfirmation(b, dialogues, {}));
    EXPECT_FALSE(SupprimerPonderationsAvecConfirmation(b, dialogues, {}));
    EXPECT_FALSE(SupprimerCivilitesAvecConfirmation(b, dialogues, {}));
    EXPECT_FALSE(SupprimerTypologiesCoursAvecConfirmation(b, dialogues, {}));
    EXPECT_FALSE(SupprimerMatieresAvecConfirmation(b, dialogues, {}));
    EXPECT_FALSE(SupprimerCursusAvecConfirmation(b, dialogues, {}));
    // Here the cursus list is not empty: it is the absence of modules, subjects and labels to
    // remove that ends the call.
    EXPECT_FALSE(EnleverDesCursusAvecConfirmation(b, dialogues, {3}, {}, {}, {}));
    EXPECT_TRUE(dialogues.Textes.isEmpty());
}

} // namespace
} // namespace orv
