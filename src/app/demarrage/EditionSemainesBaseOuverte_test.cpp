// The week edits on a base the program opened: the program started on a copy of the reference
// base with a guest connected hands out, through its context of the course operations, the
// week editor of the course screens (not the one that keeps every course), and an edit of the
// course-weeks row of the week-set panel for the course on the main course sheet changes that
// course's weeks in the base through the course service; a change of display weeks and a
// deletion then run the extraction refresh over the program's screens.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/socle/MessageOzm.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "data/base/NetBaseTrans.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "editing/semaines/EditionSemainesCours.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/testing/SallesLibresProgrammeEssai.h"
#include "operations/cours/SuppressionDuplicationCours.h"
#include "operations/fiche/FicheCours.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/InstanceUnique.h"
#include "runtime/testing/ApplicationEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/ecrans/Login.h"
#include "users/parametres/EtatSession.h"
#include "values/testing/DomaineEssai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

// A placed simple course in a new room on weeks 1 to 10, made in one committed transaction.
uint32_t CreerCoursDansSalle(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeRessource salle;
    ABase.XiRessource()->InitialiserRessource(salle, TypeGenreRessource::Salle);
    salle.Nom = QStringLiteral("Salle des semaines");
    salle.NombreSalles = 1;
    const uint32_t s = ABase.XiRessource()->CreerCS(salle);
    const uint32_t cours = test::CreerCoursDixSemainesEssai(ABase, 2);
    TypeRelationCours r;
    ABase.XiRelationCours()->InitialiserArticle(r);
    r.NumeroCours = cours;
    r.NumeroRessource = s;
    r.Genre = TypeGenreRessource::Salle;
    r.DomaineRelation = test::Intervalle(1, 10);
    (void)ABase.XiRelationCours()->CreerCS(r);
    t->Commit();
    return cours;
}

class EditionSemainesBaseOuverte : public ::testing::Test
{
public:
    void SetUp() override { ASSERT_TRUE(FProgramme.Preparer()); }

    // Runs the program on the base with the guest connected; APendant runs once the loop turns,
    // on the opened base.
    int32_t Executer(const std::function<void(TNetBaseTrans&, TBaseXiOV&)>& APendant)
    {
        const int32_t code = FProgramme.Executer(FProgramme.Base, APendant);
        EXPECT_TRUE(FProgramme.BaseOuverte) << "la base n'est pas ouverte";
        return code;
    }

    test::TProgrammeSurBaseEssai FProgramme{mrYes};
};

} // namespace

TEST_F(EditionSemainesBaseOuverte, LEditionDesSemainesDuContexteChangeLesSemainesDuCours)
{
    TypeDomaine semainesApres, afficheesApres;
    bool existeApresSuppression = true;
    const int32_t code = Executer([&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TContexteOperationsCoursProgramme* programme = FProgramme.Operations();
        ASSERT_NE(programme, nullptr);
        TContexteOperationsCours ctx = programme->Contexte();
        ASSERT_NE(ctx.Fiche, nullptr);
        EXPECT_EQ(ctx.EditionSemaines, &programme->EditionSemaines());

        const uint32_t c = CreerCoursDansSalle(ANet, ABase);
        ctx.Fiche->Reinitialiser(DomainePlein);
        ctx.Fiche->AjouterLesCours({c});

        // The main window's panel, or one of the test's when the window has none.
        TEcranPrincipalRiredivod* ecran = FProgramme.Application->EcranPrincipal();
        ASSERT_NE(ecran, nullptr);
        TObjetDomainePrincipal& principal = ecran->ObjetDomainePrincipal();
        TSXSkinObjetDomaine panneauEssai;
        TSXSkinObjetDomaine* panneau = principal.Panneau();
        if (!panneau) {
            panneauEssai.SetNombreDomaines(4);
            principal.DefinirPanneau(&panneauEssai);
            panneau = &panneauEssai;
        }
        const int32_t rang = principal.Rangs()[GED_Cours];
        TSXSkinCustomDomaine& ligne = panneau->DonnerDomaine(rang);
        ligne.SetEditionDomaine(true);
        ligne.SetMaskDomaine(DomainePlein);
        ligne.SetDomaine(test::Intervalle(1, 10));
        TEditionSemainesCours& edition = programme->EditionSemaines();
        edition.MemoriserEtatEditionDomaine(rang);
        ligne.SetDomaine(test::Intervalle(1, 6));
        edition.AppliquerEditionDomaineCours();
        semainesApres = ABase.XiCours()->Get(c).DomaineCours;

        // A change of display weeks, then a deletion of the course's lessons: each runs the
        // extraction refresh over the program's screens behind the waiting box.
        edition.ChangerDomaineAffichage(test::Intervalle(1, 20));
        afficheesApres = programme->Contexte().Parametres.DomaineAffichage();
        TContexteOperationsCours apres = programme->Contexte();
        EXPECT_TRUE(SupprimerSeancesFiche(apres, {c}));
        existeApresSuppression = ABase.XiCours()->Existe(c);
        if (panneau == &panneauEssai)
            principal.DefinirPanneau(nullptr);
    });
    EXPECT_EQ(code, 0) << FProgramme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(semainesApres, test::Intervalle(1, 6)) << FProgramme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(afficheesApres, test::Intervalle(1, 20));
    EXPECT_FALSE(existeApresSuppression) << FProgramme.Messages.join(QLatin1Char('|')).toStdString();
}
