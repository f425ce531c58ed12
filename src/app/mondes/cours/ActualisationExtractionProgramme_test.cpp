// The week edits and the extraction refresh the program's context runs while a base is open,
// over the small test base: the refresh after a deletion and after a change of display weeks
// goes to the screens handed in (fakes that record the calls) behind the waiting box; a week
// edit on the main window's panel reaches the course service for the sheet's course; the
// display weeks the extraction commands widen are the user's.

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EditionSemainesAfficheesProgramme.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/testing/MessagesEssai.h"
#include "domain/cours/Cours.h"
#include "editing/semaines/EditionSemainesCours.h"
#include "operations/cours/SuppressionDuplicationCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"
#include "rules/extraction/ActualisationExtraction.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

// Records what the refresh asks, in order; no display is a grid or a planning.
class TEcransActualisationEssai : public IEcransActualisationExtraction
{
public:
    bool BaseChargee() override { return Noter(QStringLiteral("base chargée")), true; }
    bool AffichageCourantGrille() override { return false; }
    bool AffichagePlanningOuGrille() override { return false; }
    void SoustraireCoursNonExtraitsDeLaFiche() override { Noter(QStringLiteral("soustraire")); }
    void ActualiserApresOperationCours(const std::vector<uint32_t>&) override { Noter(QStringLiteral("actualiser")); }
    void RetrierListeCourante() override { Noter(QStringLiteral("retrier")); }
    void ActualiserPresence() override { Noter(QStringLiteral("présence")); }

    QStringList Journal;

private:
    void Noter(const QString& AAppel) { Journal << AAppel; }
};

const QStringList ActualisationComplete{QStringLiteral("base chargée"), QStringLiteral("soustraire"),
                                        QStringLiteral("actualiser"), QStringLiteral("retrier"),
                                        QStringLiteral("présence")};

class ActualisationExtractionProgrammeEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(M.Cles);
        Parametres = &RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*M.Base.Base));
        Messages.Reponse = [](const test::TMessageEnregistre&) { return int32_t(mrYes); };
    }
    void TearDown() override { LibererParametresUtilisateurDeLaBase(M.Base.Base); }

    test::TMondeOperationsCoursEssai M;
    test::TEnregistreurMessages Messages;
    TParametresUtilisateur* Parametres = nullptr;
    test::TEcransExtractionEssai Ecrans;
    TEcransActualisationEssai Actualisation;
    // The main window's week panel object the week edits read.
    TObjetDomainePrincipal Principal;
    TContexteOperationsCoursProgramme Programme{{.FicheCours = [this] { return &M.Ops.Fiche; },
                                                .EcransExtraction = &Ecrans,
                                                .EcransActualisationExtraction = &Actualisation,
                                                .Base = [this] { return M.Base.Base; },
                                                .ObjetDomainePrincipal = [this] { return &Principal; }}};
};

TEST_F(ActualisationExtractionProgrammeEssai, LaSuppressionParLeContexteActualiseLExtraction)
{
    TContexteOperationsCours ctx = Programme.Contexte();
    M.Ops.Fiche.Reinitialiser(DomainePlein);
    M.Ops.Fiche.AjouterLesCours({M.Base.FrancaisB});
    ASSERT_TRUE(SupprimerSeancesFiche(ctx, {M.Base.FrancaisB}));
    EXPECT_TRUE(M.Services.Cours->Operations().contains(QStringLiteral("SupprimerTableau")));
    EXPECT_EQ(Ecrans.Journal, QStringList{QStringLiteral("patience")});
    EXPECT_EQ(Actualisation.Journal, ActualisationComplete);

    // Refused, nothing is deleted and nothing refreshed.
    Ecrans.Journal.clear();
    Actualisation.Journal.clear();
    Messages.Reponse = [](const test::TMessageEnregistre&) { return int32_t(mrCancel); };
    EXPECT_FALSE(SupprimerSeancesFiche(ctx, {M.Base.MathsA}));
    EXPECT_TRUE(Ecrans.Journal.isEmpty());
    EXPECT_TRUE(Actualisation.Journal.isEmpty());
}

// A change of display weeks through the week editor, and a week the extraction commands add:
// the user's display weeks change and the extraction is refreshed each time.
TEST_F(ActualisationExtractionProgrammeEssai, LeChangementDesSemainesAfficheesActualiseLExtraction)
{
    Programme.EditionSemaines().ChangerDomaineAffichage(B::Semaines(1, 10));
    EXPECT_EQ(Parametres->DomaineAffichage(), B::Semaines(1, 10));
    EXPECT_EQ(Ecrans.Journal, QStringList{QStringLiteral("patience")});
    EXPECT_EQ(Actualisation.Journal, ActualisationComplete);

    TEditionSemainesAfficheesProgramme& affichees = Programme.SemainesAffichees();
    EXPECT_TRUE(affichees.SemaineAffichee(10));
    EXPECT_FALSE(affichees.SemaineAffichee(11));
    affichees.AjouterSemaineAffichee(11);
    EXPECT_EQ(Parametres->DomaineAffichage(), B::Semaines(1, 11));
    EXPECT_EQ(Ecrans.Journal.size(), 2);
    // A week already shown, or no week at all, changes nothing.
    affichees.AjouterSemaineAffichee(5);
    affichees.AjouterSemaineAffichee(0);
    EXPECT_EQ(Parametres->DomaineAffichage(), B::Semaines(1, 11));
    EXPECT_EQ(Ecrans.Journal.size(), 2);
}

// The course-weeks row of the main window's panel edited for the sheet's course: the change is
// confirmed through the program's message box and sent to the course service for that course.
TEST_F(ActualisationExtractionProgrammeEssai, UneEditionDuPanneauPrincipalAtteintLeServiceDesCours)
{
    TSXSkinObjetDomaine panneau;
    panneau.SetNombreDomaines(4);
    Principal.DefinirPanneau(&panneau);
    const uint32_t c = M.Base.FrancaisB;
    M.Ops.Fiche.Reinitialiser(DomainePlein);
    M.Ops.Fiche.AjouterLesCours({c});
    const TypeCours cours = M.Base.Base->XiCours()->Get(c);

    TEditionSemainesCours& edition = Programme.EditionSemaines();
    const int32_t rang = Principal.Rangs()[GED_Cours];
    TSXSkinCustomDomaine& ligne = panneau.DonnerDomaine(rang);
    ligne.SetEditionDomaine(true);
    ligne.SetMaskDomaine(DomainePlein);
    ligne.SetDomaine(cours.DomaineCours);
    edition.MemoriserEtatEditionDomaine(rang);
    ASSERT_EQ(edition.GenreEditionDomaine(), GED_Cours);
    ligne.SetDomaine(cours.DomaineCours & B::Semaines(1, 10));
    edition.AppliquerEditionDomaineCours();
    EXPECT_EQ(edition.GenreEditionDomaine(), GED_Aucun);
    const QStringList appels = M.Services.Cours->Journal.filter(QStringLiteral("ModifierDomainesTableau"));
    ASSERT_EQ(appels.size(), 1) << M.Services.Cours->Journal.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(appels.front().contains(QString::number(c)));
}

} // namespace
} // namespace orv
