/*
 * Checks the translator on its own, then the position manager through its interface. The first
 * test follows one key through absence, recording, overwriting and removal, by name and by class.
 * The second records a few articles and runs a table of positions and flags against them, then
 * lets two failures accumulate in one error. The steps inside a test build on each other, so their
 * order matters.
 */
#include "data/sql/TranslateurCle.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// In-memory tables and a stored table, known here by their class names only.
class TXiSalleTest : public TObject
{
};
// Empty on purpose: only the class name counts, and it must match the names written in the
// expected texts.
class TXiMatiereTest : public TObject
{
};
class TNetCoursTest : public TObject
{
};

// Declares a metaclass, which the overloads taking a TClasse need; the classes above are only
// passed as objects.
class TClasseTraduite : public TObject
{
public:
    ORV_META_CLASSE(TClasseTraduite, TObject)
};

} // namespace

TEST(TranslateurCle, AjoutTraductionEtSuppression)
{
    TXiSalleTest salles;
    Possede<TTranslateurCle> t(Creer<TTranslateurCle>());
    // A recognisable start value, to prove that a failed translation does not write to its output.
    uint32_t d = 99;
    EXPECT_FALSE(t->Translater(QStringLiteral("TXiSalleTest"), 3, d));
    EXPECT_EQ(d, 99u);
    EXPECT_EQ(t->TranslaterNumero(&salles, 3), 0u);

    t->Ajouter(QStringLiteral("TXiSalleTest"), 3, 7);
    t->Ajouter(QStringLiteral("TXiSalleTest"), 3, 8); // recorded twice: the later number
    EXPECT_TRUE(t->Translater(QStringLiteral("TXiSalleTest"), 3, d));
    EXPECT_EQ(d, 8u);
    EXPECT_EQ(t->TranslaterNumero(&salles, 3), 8u);
    // The in-place form: 3 becomes 8 when found, whereas 4, which was never recorded, stays 4.
    uint32_t cle = 3;
    EXPECT_TRUE(t->Translater(QStringLiteral("TXiSalleTest"), cle));
    EXPECT_EQ(cle, 8u);
    cle = 4;
    EXPECT_FALSE(t->Translater(QStringLiteral("TXiSalleTest"), cle));
    EXPECT_EQ(cle, 4u);

    t->Supprimer(QStringLiteral("TXiSalleTest"), 3);
    EXPECT_FALSE(t->Translater(QStringLiteral("TXiSalleTest"), 3, d));
    EXPECT_EQ(t->TranslaterNumero(&salles, 3), 0u);
    t->Supprimer(QStringLiteral("INCONNUE"), 3); // no association: nothing

    // A destination of 0 removes the key as well.
    t->Ajouter(QStringLiteral("TXiSalleTest"), 5, 6);
    // Goes through Ajouter rather than Supprimer, so the removal by 0 is checked on a key that
    // really existed.
    t->Ajouter(QStringLiteral("TXiSalleTest"), 5, 0);
    EXPECT_FALSE(t->Translater(QStringLiteral("TXiSalleTest"), 5, d));

    // By class: its name.
    t->Ajouter(MetaClasseDe<TClasseTraduite>(), 1, 2);
    // Recorded by class and read back by name: both must lead to the same association.
    EXPECT_TRUE(t->Translater(QStringLiteral("TClasseTraduite"), 1, d));
    EXPECT_EQ(d, 2u);
    cle = 1;
    EXPECT_TRUE(t->Translater(MetaClasseDe<TClasseTraduite>(), cle));
    EXPECT_EQ(cle, 2u);
}

TEST(TranslateurCle, ClesEtrangeresALaPosition)
{
    TXiSalleTest salles;
    TXiMatiereTest matieres;
    // Stands for the table being read; its name is expected only in the error heading.
    TNetCoursTest lecteur;
    IPtr<IGestionCleEtrangereALaPosition> g(CreerPartage<TGestionnaireCleEtrangereALaPosition>());
    g->NotifierCreationArticle(&salles, 7, 3);
    g->NotifierCreationArticle(&salles, 9, 3); // the later number
    // The same position 3 in another table, to show that tables do not share positions.
    g->NotifierCreationArticle(&matieres, 1, 3);

    // The default passed to each call is 42, so a result of 42 proves the default was used, 9 that
    // the recorded number was found, and 0 that the reference was empty or refused.
    const struct
    {
        const char* Cas;
        uint32_t Position;
        bool InexistantAccepte;
        bool ZeroEstInexistant;
        uint32_t Attendu;
        bool Erreur;
    } cas[] = {
        {"position enregistrée", 3, false, false, 9, false},
        {"zéro sans erreur", 0, false, false, 0, false},
        {"zéro accepté comme manquant", 0, true, true, 42, false},
        {"zéro manquant refusé", 0, false, true, 0, true},
        {"position inconnue acceptée", 4, true, false, 42, false},
        {"position inconnue refusée", 4, false, false, 0, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // A new, empty error for each case; otherwise a failure in one case would still be set in
        // the next.
        IPtr<IErreur> erreur;
        EXPECT_EQ(g->DeserialiserPosition(&salles, c.Position, 42, c.InexistantAccepte, erreur, &lecteur,
                                          c.ZeroEstInexistant),
                  c.Attendu);
        // Fatal on mismatch, because the checks below dereference the error.
        ASSERT_EQ(bool(erreur), c.Erreur);
        if (c.Erreur) {
            EXPECT_EQ(erreur->GetStrMessage(), QStringLiteral("Erreur conversion déserialisation TNetCoursTest"));
            ASSERT_EQ(erreur->NombreFils(), 1);
            // The heading is the parent and the missing article its child, so the position is
            // looked for one level down.
            EXPECT_EQ(erreur->Fils().at(0)->GetStrMessage(),
                      QStringLiteral("Article inexistant TXiSalleTest - Position = %1").arg(c.Position));
        }
    }

    // The reading goes on: the errors of several references gather under the first heading.
    IPtr<IErreur> erreur;
    // Neither position was recorded, and the same error variable is passed to both calls.
    g->DeserialiserPosition(&salles, 5, 0, false, erreur, &lecteur, true);
    g->DeserialiserPosition(&matieres, 6, 0, false, erreur, &lecteur, true);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->NombreFils(), 2);
    // An error already present does not block later references: position 3 still resolves to 1.
    EXPECT_EQ(g->DeserialiserPosition(&matieres, 3, 0, false, erreur, &lecteur, true), 1u);
}
