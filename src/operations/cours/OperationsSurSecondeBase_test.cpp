// The rules and the course operations work on the base handed in: asked over a second base while
// the fixture's base is the process's open one, they answer the second base's rows and leave the
// open base's cursors where they were.

#include "operations/cours/EtatsCoursMenus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/testing/ReferentielEssai.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "rules/ressources/StatutsProfesseur.h"
#include "rules/selection/SourceSelectionBase.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/BaseOVEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace orv {
namespace {

// Holds two bases at once: the fixture's M, and Seconde, filled with a status, a subject and
// failed courses that the questions look for. Seconde is declared after M, so it is destroyed
// before the world it was built from.
class OperationsSurSecondeBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The second base is built from M.Base, which is why it waits in an optional until SetUp.
        Seconde.emplace(M.Base);
        Autre = Seconde->Base;

        TypeStatutProfesseur s;
        Autre->XiStatutProfesseur()->InitialiserArticle(s);
        s.Nom = QStringLiteral("Agrégé");
        Agrege = Autre->XiStatutProfesseur()->CreerCS(s);

        TypeMatiere m;
        Autre->XiMatiere()->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Chimie");
        m.CodeMatiere = QStringLiteral("CHI");
        Chimie = Autre->XiMatiere()->CreerCS(m);

        // Numbered past every course of the open base: the same number names nothing there.
        const uint32_t coursOuvertes = uint32_t(M.Base.Base->XiCours()->NumerosArticles().size());
        // The bound is inclusive: if the open base had 10 courses, 16 would be created here.
        // EnEchec keeps the number of the last one.
        for (uint32_t i = 0; i <= coursOuvertes + 5; ++i) {
            TypeCours c;
            Autre->XiCours()->InitialiserArticle(c);
            c.Etat = TypeEtatCours::EnEchec;
            EnEchec = Autre->XiCours()->CreerCS(c);
        }
    }
    test::TMondeOperationsCoursEssai M;
    std::optional<test::TBaseEssaiSeconde> Seconde;
    TBaseXiOV* Autre = nullptr;
    uint32_t Agrege = 0, Chimie = 0, EnEchec = 0;
};

// Each question is a function of the base alone, so the same call can be put to both bases and
// only the base can explain a different answer.
TEST_F(OperationsSurSecondeBase, LesReglesRepondentPourLaBaseQuOnLeurDonne)
{
    // Checks what the loop in SetUp aimed for; if the number existed in the open base, the state
    // menu case would prove nothing.
    ASSERT_FALSE(M.Base.Base->XiCours()->Existe(EnEchec));
    struct Cas
    {
        const char* Nom;
        std::function<bool(TBaseXiOV&)> Vrai;
    };
    // The status is stored as "Agrégé" and asked for as "agrégé", so the first case also requires
    // a search that ignores case.
    const std::vector<Cas> cas = {
        {"a teacher status found by its name",
         [](TBaseXiOV& B) { return NumeroStatutDeNom(B, QStringLiteral("agrégé")) != 0; }},
        {"a teacher status's name",
         [this](TBaseXiOV& B) { return NomStatut(B, Agrege) == QStringLiteral("Agrégé"); }},
        {"the selection rows' subjects",
         [this](TBaseXiOV& B) {
             TSourceSelectionBase source(B);
             const TNumerosSelection matieres = source.MatieresParNom();
             return std::find(matieres.begin(), matieres.end(), Chimie) != matieres.end()
                    && source.LibelleMatiere(Chimie) == QStringLiteral("Chimie");
         }},
        {"the state menus of a failed course offer its unplacing",
         [this](TBaseXiOV& B) {
             // The operations are built over the base under test, so that the menu's context reads
             // that base and not the fixture's.
             test::TOperationsCoursEssai operations(B);
             // The whole set is compared: any further action offered for the failed course would
             // make the case fail too.
             return ActionsEtatAutorisees(operations.Contexte, EnEchec)
                    == TypeSetModificationsEtatCours{TypeModificationEtatCours::MEC_Depositionner};
         }},
    };
    TBaseXiOV& ouverte = *M.Base.Base;
    // The cursor positions are taken before the first question and compared after the last, so a
    // move left behind by any of the cases shows.
    const uint32_t coursCourant = ouverte.XiCours()->_Courant()->Numero();
    const uint32_t statutCourant = ouverte.XiStatutProfesseur()->_Courant()->Numero();
    for (const Cas& k : cas) {
        // EXPECT lets the loop go on after a failure, and the case's name says which rule answered
        // for the wrong base.
        EXPECT_TRUE(k.Vrai(*Autre)) << k.Nom << ": over the second base";
        EXPECT_FALSE(k.Vrai(ouverte)) << k.Nom << ": the open base has no such row";
    }
    EXPECT_EQ(ouverte.XiCours()->_Courant()->Numero(), coursCourant);
    EXPECT_EQ(ouverte.XiStatutProfesseur()->_Courant()->Numero(), statutCourant);
}

} // namespace
} // namespace orv
