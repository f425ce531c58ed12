// The choice of printed course contents on the real tree control, offscreen: contents registered
// once with stable identifiers, the tree filled from a rendering and written back both ways,
// the lesson date withdrawn and offered again, the planning title tree that always names the
// resource, and the title text of a planning's resource.
#include "printing/communs/ImpChoixRenduClient.h"
#include "printing/communs/OptionsImprimablePlanning.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using TypeCt = TypeContenu;

constexpr TypeContenus Tous = 0xFFFF;

TypeContenus Contenus(std::initializer_list<TypeCt> AContenus)
{
    TypeContenus r = 0;
    for (const TypeCt c : AContenus)
        r = TypeContenus(r | (1u << uint32_t(c)));
    return r;
}

uint8_t Ensemble(std::initializer_list<uint8_t> AMembres)
{
    uint8_t r = 0;
    for (const uint8_t m : AMembres)
        r = uint8_t(r | (1u << m));
    return r;
}

class ChoixRenduEssai : public ::testing::Test
{
protected:
    Possede<TSXSkinTreeControl> Arbre = FairePossede<TSXSkinTreeControl>();
    TImpChoixRenduClient Choix{Arbre.get()};
};

} // namespace

TEST_F(ChoixRenduEssai, EnregistrementUnique)
{
    TImpChoixRenduClient vide(Arbre.get());
    vide.AjouterListe(0);
    EXPECT_EQ(vide.NombreElements(), 0);
    TRenduCoursOV rendu;
    vide.DeployerTree(rendu);
    EXPECT_EQ(Arbre->NombreNoeuds(), 0);

    Choix.AjouterListe(Tous);
    // Date, number, subject 4, teacher 8, grouping 3, diploma, TD, option, room 4 each, then 7.
    EXPECT_EQ(Choix.NombreElements(), 2 + 4 + 8 + 3 + 4 * 4 + 7);
    EXPECT_EQ(Choix.FAffDateSeance, 0);
    EXPECT_EQ(Choix.FAffNumeroSeance, 1);
    EXPECT_EQ(Choix.FAffMatiere, 2);
    EXPECT_EQ(Choix.FAffProf, 6);
    const QStringList avant = Choix.LabelsTree();
    Choix.AjouterContenuEnseignant(QStringLiteral("Autres enseignants"));
    Choix.AjouterListe(Tous);
    EXPECT_EQ(Choix.LabelsTree(), avant);
    EXPECT_EQ(Choix.FAffProf, 6);

    TImpChoixRenduClient legende(Arbre.get());
    legende.AjouterContenuSalle(QStringLiteral("Autres salles"));
    EXPECT_EQ(legende.LabelsTree().value(legende.FAffSalle), QStringLiteral("Autres salles"));
}

// The tree shows the rendering and writes it back; the check-only variant keeps the marks of
// the items under an unticked content.
TEST_F(ChoixRenduEssai, ArbreEtRenduDansLesDeuxSens)
{
    Choix.AjouterListe(Contenus({TypeCt::impContenuMatiere, TypeCt::impContenuEnseignant, TypeCt::impContenuSalle,
                                 TypeCt::impContenuMemo, TypeCt::impContenuTD}));
    TRenduCoursOV rendu;
    rendu.Matiere.Actif = true;
    rendu.RenduMatiere = Ensemble({impAffCode, impAffLibLong});
    rendu.RenduProf = Ensemble({impAffProfCode, impAffProfPrenom, impAffProfInitialePrenom});
    rendu.Salle.Actif = false;
    rendu.RenduSalle = Ensemble({impAffLibLong});
    rendu.Memo.Actif = true;
    rendu.TD.Actif = true;
    rendu.RenduTD = Ensemble({impAffCode});
    Choix.DeployerTree(rendu);
    Choix.InitialiserTreeSelonRendu(rendu);
    EXPECT_TRUE(Arbre->GetCheckParIdent(Choix.FAffMatiereCode));
    EXPECT_FALSE(Arbre->GetCheckParIdent(Choix.FAffMatiereLibelle));
    EXPECT_TRUE(Arbre->GetCheckParIdent(Choix.FAffMatiereLibLong));
    EXPECT_TRUE(Arbre->GetCheckParIdent(Choix.FAffProfInitialePrenom));
    EXPECT_FALSE(Arbre->GetCheckParIdent(Choix.FAffProfPrenomComplet));
    EXPECT_FALSE(Arbre->GetValideParIdent(Choix.FAffSalleLibLong));

    TRenduCoursOV relu;
    Choix.InitialiserRenduSelonTree(relu);
    EXPECT_EQ(relu.RenduMatiere, rendu.RenduMatiere);
    EXPECT_EQ(relu.RenduProf, rendu.RenduProf);
    EXPECT_EQ(relu.RenduTD, rendu.RenduTD);
    EXPECT_TRUE(relu.Memo.Actif);
    EXPECT_FALSE(relu.Salle.Actif);
    // Under the unticked room nothing is chosen; the check marks alone keep the long label.
    EXPECT_EQ(relu.RenduSalle, 0);
    TRenduCoursOV coches;
    Choix.InitialiserRenduSelonTreeCheck(coches);
    EXPECT_EQ(coches.RenduSalle, Ensemble({impAffLibLong}));
    // An identifier that names nothing changes nothing.
    TRenduCoursOV inchange;
    Choix.InitialiseUneInfoDansRendu(999, false, inchange);
    Choix.InitialiseUneInfoDansRendu(-1, false, inchange);
    EXPECT_EQ(inchange.RenduMatiere, TRenduCoursOV().RenduMatiere);
    EXPECT_TRUE(inchange.Matiere.Actif);
}

// The lesson date withdrawn is no longer shown nor written; offered again, it gets a new
// identifier.
TEST_F(ChoixRenduEssai, DateDeSeanceRetireeEtRemise)
{
    Choix.AjouterContenuMatiere();
    Choix.AjouterContenuDateSeance();
    const int32_t ancien = Choix.FAffDateSeance;
    EXPECT_EQ(ancien, 4);
    Choix.RetirerContenuDateSeance();
    EXPECT_EQ(Choix.FAffDateSeance, -1);
    EXPECT_EQ(Choix.NombreElements(), 4);
    TRenduCoursOV rendu;
    rendu.DateSeance.Actif = true;
    Choix.DeployerTree(rendu);
    EXPECT_EQ(Arbre->GetNoeudParIdent(ancien), nullptr);
    Choix.InitialiserRenduSelonTree(rendu);
    EXPECT_TRUE(rendu.DateSeance.Actif);

    Choix.AjouterContenuNumeroSeance();
    Choix.AjouterContenuDateSeance();
    EXPECT_EQ(Choix.FAffDateSeance, 5);
    EXPECT_NE(Choix.FAffDateSeance, ancien);
    Choix.DeployerTree(rendu);
    Choix.InitialiserTreeSelonRendu(rendu);
    EXPECT_TRUE(Arbre->GetCheckParIdent(Choix.FAffDateSeance));
    // At the first position the caption stays (no other identifier may move).
    TImpChoixRenduClient enTete(Arbre.get());
    enTete.AjouterListe(Tous);
    enTete.RetirerContenuDateSeance();
    EXPECT_EQ(enTete.FAffDateSeance, -1);
    EXPECT_EQ(enTete.NombreElements(), 2 + 4 + 8 + 3 + 4 * 4 + 7);
}

TEST_F(ChoixRenduEssai, TitreToujoursNomme)
{
    Choix.AjouterContenuRessourceTitre(TypeGenreRessourcePlanning::grpEnseignant);
    EXPECT_EQ(Choix.FAffProf, Choix.FAffProfNom);
    Choix.DeployerTreeTitre();
    // First name and initial: the initial radio, not the full first name.
    Choix.InitialiserTreeSelonRenduTitre(Ensemble({impRessPrenom, impRessInitialePrenom}));
    EXPECT_TRUE(Arbre->GetCheckParIdent(Choix.FAffProfNom)) << "nothing names him: the name";
    EXPECT_TRUE(Arbre->GetCheckParIdent(Choix.FAffProfInitialePrenom));
    EXPECT_FALSE(Arbre->GetCheckParIdent(Choix.FAffProfPrenomComplet));
    EXPECT_EQ(Choix.InitialiserRenduSelonTreeTitre(), Ensemble({impRessNom, impRessPrenom, impRessInitialePrenom}));
    // Code and name both unticked: the name comes back, in the tree and in the set.
    Arbre->SetCheckParIdent(Choix.FAffProfCode, false);
    Arbre->SetCheckParIdent(Choix.FAffProfNom, false);
    const TypeOptionsTitreRessourcePlanning t = Choix.InitialiserRenduSelonTreeTitre();
    EXPECT_TRUE(ContientTitre(t, impRessNom));
    EXPECT_FALSE(ContientTitre(t, impRessCode));
    EXPECT_TRUE(Arbre->GetCheckParIdent(Choix.FAffProfNom));
    // The code alone is enough.
    Arbre->SetCheckParIdent(Choix.FAffProfCode, true);
    Arbre->SetCheckParIdent(Choix.FAffProfNom, false);
    EXPECT_EQ(Choix.InitialiserRenduSelonTreeTitre() & Ensemble({impRessCode, impRessNom}), Ensemble({impRessCode}));

    TImpChoixRenduClient salles(Arbre.get());
    salles.AjouterContenuRessourceTitre(TypeGenreRessourcePlanning::grpSalle);
    salles.DeployerTreeTitre();
    // A room named by its long label alone keeps that choice.
    salles.InitialiserTreeSelonRenduTitre(Ensemble({impRessLibLong}));
    EXPECT_EQ(salles.InitialiserRenduSelonTreeTitre(), Ensemble({impRessLibLong}));
    EXPECT_FALSE(Arbre->GetCheckParIdent(salles.FAffSalleNom));
    Arbre->SetCheckParIdent(salles.FAffSalleLibLong, false);
    EXPECT_EQ(salles.InitialiserRenduSelonTreeTitre(), Ensemble({impRessNom}));
}

TEST(ChoixRenduTitre, TexteDuTitre)
{
    test::TBaseEssaiRelations f;
    TypeRessource durand = f.Base->XiRessource()->Get(f.Durand);
    durand.Code.clear();
    f.Base->XiRessource()->ModifierArticle(f.Durand, durand);
    TOptionsImprimablePlanning options(TParametresBaseGrilleImp::DeLaBase(*f.Base),
                                       TypeGenreListeAvecImpressionPlanning::glipEnseignant);
    options.SetRessourceTitre(0, Ensemble({impRessCode}));
    options.SetRessourceTitre(2, Ensemble({impRessCode}));
    using PA = TypeParametreAffichage;
    const QString sep = QStringLiteral(" - ");
    // A teacher without code gets his name even when only the code is asked.
    EXPECT_EQ(TImpChoixRenduClient::StrRessourceTitre(*f.Base, f.Durand, options),
              f.Base->RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(f.Durand, {PA::PAI_Code, PA::PAI_Nom}, sep));
    EXPECT_EQ(TImpChoixRenduClient::StrRessourceTitre(*f.Base, f.Martin, options),
              f.Base->RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(f.Martin, {PA::PAI_Code}, sep));
    EXPECT_EQ(TImpChoixRenduClient::StrRessourceTitre(*f.Base, f.Salle101, options),
              f.Base->RequetesVisuSalle()->GetNomSalleSelonParametres(f.Salle101, {PA::PAI_Code}, sep));
    EXPECT_FALSE(TImpChoixRenduClient::StrRessourceTitre(*f.Base, f.Classe6A, options).isEmpty());
    EXPECT_TRUE(TImpChoixRenduClient::StrRessourceTitre(*f.Base, 99999, options).isEmpty());
    EXPECT_TRUE(TImpChoixRenduClient::StrRessourceTitre(*f.Base, f.Langues, options).isEmpty());
}

} // namespace orv
