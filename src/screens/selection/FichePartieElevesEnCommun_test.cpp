// The dialog of the students in common, driven offscreen through its own lists and buttons.

#include "screens/selection/PartieElevesEnCommun.h"

#include "business/cumuls/ElevesEnCommun.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "data/acces/ServicesEleves.h"
#include "data/testing/AccesEssai.h"
#include "domain/cours/Cours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "screens/selection/internal/FichePartieElevesEnCommun.h"
#include "runtime/application/AvecPatience.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using L = TypeEtatDuLien;

class TServiceEleveRetraits : public test::TServiceEleveEssai
{
public:
    IPtr<IResultat> RetirerDeLaRessource(uint32_t AEleve, uint32_t ARessource, bool, TypeOptionOperationTableau) override
    {
        Retraits << QStringLiteral("%1 %2").arg(AEleve).arg(ARessource);
        return {};
    }
    QStringList Retraits;
};

// Alice and Bruno in both TDs of 6A; Chloé in both classes 6A and 6B (a pair across classes).
class FichePartieElevesEnCommun : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(T.Charger({{QStringLiteral("EcrPartieElevesEnCommunLabelJauneAutresClasses"), QStringLiteral("Autres classes")},
                               {QStringLiteral("EcrPartieElevesEnCommunElevesConcernes"), QStringLiteral("Élèves concernés")},
                               {QStringLiteral("EcrPartieElevesEnCommunLienImpossible"), QStringLiteral("Lien impossible")},
                               {QStringLiteral("EcrPartieElevesEnCommunPartie1"), QStringLiteral("Partie 1")},
                               {QStringLiteral("EcrPartieElevesEnCommunLien"), QStringLiteral("Lien")},
                               {QStringLiteral("EcrPartieElevesEnCommunPartie2"), QStringLiteral("Partie 2")},
                               {QStringLiteral("SupConstEtudiants"), QStringLiteral("Étudiants")}}));
        Services.EnregistrerTout();
        Services.Enregistrer<IServiceEleve>(Eleve.get());
        Services.Attacher(F.Base);
        F.Base->ParametresConfiguration()->FLienSelonAutresClasses = true;
        Alice = F.Eleve(QStringLiteral("Alice"));
        Bruno = F.Eleve(QStringLiteral("Bruno"));
        for (uint32_t e : {Alice, Bruno}) {
            F.Inscrire(e, F.TD6AG1);
            F.Inscrire(e, F.TD6AG2);
        }
        Chloe = F.Eleve(QStringLiteral("Chloé"));
        F.Inscrire(Chloe, F.Classe6A);
        F.Inscrire(Chloe, F.Classe6B);
    }
    // Opens the dialog through the check; AFaire works on it, then closes it itself.
    void Ouvrir(const std::function<void(TFichePartieElevesEnCommun&)>& AFaire)
    {
        TFichePartieElevesEnCommun fiche(*F.Base);
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto& f = dynamic_cast<TFichePartieElevesEnCommun&>(ABoite);
            AFaire(f);
            if (f.isVisible())
                test::CliquerBouton(*f.BoutonAnnuler);
        });
        // The check runs behind a box the caller hands in, as the screens do.
        Trouve = VerifierElevesEnCommun(*F.Base, {F.Classe6A}, 0, true, Bilan, &fiche, AvecPatienceDes(Dialogues));
        EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    }
    static TypePartieEleveEnCommun PaireCourante()
    {
        return PartiesElevesEnCommun()->Get(PartiesElevesEnCommun()->Courant());
    }
    // Selects the line as a click on its first cell does.
    static bool Cliquer(TSXSkinListe* AListe, int32_t AColonne, uint32_t ALigne)
    {
        return AListe->SurRequeteSelection(AListe, TListCoord{AColonne, int32_t(ALigne)});
    }

    test::TTraductionsEssai T;
    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    IPtr<TServiceEleveRetraits> Eleve{CreerPartage<TServiceEleveRetraits>()};
    test::TDialoguesEssai Dialogues;
    test::TEnregistreurMessages M;
    TypeBilanElevesEnCommun Bilan;
    bool Trouve = false;
    uint32_t Alice = 0, Bruno = 0, Chloe = 0;
};

TEST_F(FichePartieElevesEnCommun, SOuvreSurLaPremierePaireEtUnTitreNeSeChoisitPas)
{
    Ouvrir([&](TFichePartieElevesEnCommun& f) {
        ASSERT_EQ(f.ListeDeParties->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(f.ListeDeParties->LigneSelectionnee(1), 2u);
        // The pairs across classes come first, under their heading.
        EXPECT_EQ(PaireCourante().NumeroClasse, 0u);
        EXPECT_EQ(PaireCourante().NumeroPartie1, F.Classe6A);
        EXPECT_EQ(f.TitreEleveConcerne->Caption(), QStringLiteral("Élèves concernés : 1/1"));
        EXPECT_FALSE(f.BoutonValider->isEnabled());
        // Line 3 is the heading of 6A: nothing changes.
        EXPECT_FALSE(Cliquer(f.ListeDeParties, 0, 3));
        EXPECT_EQ(PaireCourante().NumeroPartie1, F.Classe6A);
        EXPECT_EQ(f.TitreEleveConcerne->Caption(), QStringLiteral("Élèves concernés : 1/1"));
        EXPECT_TRUE(Cliquer(f.ListeDeParties, 0, 4));
        EXPECT_EQ(PaireCourante().NumeroPartie1, F.TD6AG1);
        EXPECT_EQ(f.TitreEleveConcerne->Caption(), QStringLiteral("Élèves concernés : 2/2"));
    });
    EXPECT_TRUE(Trouve);
    EXPECT_TRUE(Bilan.Annule);
    EXPECT_TRUE(Eleve->Retraits.isEmpty());
    EXPECT_EQ(Services.NombreAppels(), 0) << "cancelling leaves the base untouched";
    EXPECT_EQ(PartiesElevesEnCommun(), nullptr);
}

TEST_F(FichePartieElevesEnCommun, DecocherLesDerniersElevesActiveValider)
{
    Ouvrir([&](TFichePartieElevesEnCommun& f) {
        // The pair of classes: its only student leaves 6B.
        EXPECT_FALSE(Cliquer(f.ListeEleves, 2, 1)) << "a tick never selects the line";
        EXPECT_EQ(PaireCourante().EtatDuLien, L::Rien);
        EXPECT_FALSE(f.BoutonValider->isEnabled()) << "the pair of TDs is still waiting";
        ASSERT_TRUE(Cliquer(f.ListeDeParties, 0, 4));
        EXPECT_FALSE(Cliquer(f.ListeEleves, 1, 1));
        EXPECT_FALSE(Cliquer(f.ListeEleves, 1, 2));
        EXPECT_EQ(PaireCourante().EtatDuLien, L::Rien);
        EXPECT_EQ(f.TitreEleveConcerne->Caption(), QStringLiteral("Élèves concernés : 0/2"));
        EXPECT_TRUE(f.BoutonValider->isEnabled());
        test::CliquerBouton(*f.BoutonValider);
    });
    EXPECT_FALSE(Bilan.Annule);
    // In the order of the student rows: those of the pair found first, the pair of 6A.
    EXPECT_EQ(Eleve->Retraits, (QStringList{QStringLiteral("%1 %2").arg(Alice).arg(F.TD6AG1),
                                            QStringLiteral("%1 %2").arg(Bruno).arg(F.TD6AG1),
                                            QStringLiteral("%1 %2").arg(Chloe).arg(F.Classe6B)}));
}

TEST_F(FichePartieElevesEnCommun, LeLienDeDeuxClassesSansEleveEstRefuse)
{
    Ouvrir([&](TFichePartieElevesEnCommun& f) {
        EXPECT_FALSE(Cliquer(f.ListeEleves, 1, 1));
        ASSERT_EQ(PaireCourante().EtatDuLien, L::Rien);
        f.BasculerLienDeLaPaire(2);
        ASSERT_EQ(M.Messages.size(), 1);
        EXPECT_EQ(M.Messages[0].Message, QStringLiteral("Lien impossible"));
        EXPECT_EQ(M.Messages[0].Type, TOzMMsgDlgType::MDTInformation);
        EXPECT_EQ(PaireCourante().EtatDuLien, L::Rien);
        // Toggled back in, the student makes the link possible again.
        EXPECT_FALSE(Cliquer(f.ListeEleves, 1, 1));
        f.BasculerLienDeLaPaire(2);
        EXPECT_EQ(PaireCourante().EtatDuLien, L::Lien);
        EXPECT_EQ(M.Messages.size(), 1);
    });
}

TEST_F(FichePartieElevesEnCommun, RetablirTousLesLiensPuisValiderCorrigeLesCours)
{
    // A course of G1 that holds G2, and a placed course of G1 overlapping one of G2.
    const uint32_t partage = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, DomainePlein);
    F.RelationCours(partage, F.TD6AG1, DomainePlein);
    F.RelationCours(partage, F.TD6AG2, DomainePlein);
    const uint32_t chevauche = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 25, 2, DomainePlein);
    F.RelationCours(chevauche, F.TD6AG1, DomainePlein);
    const uint32_t autre = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 26, 2, DomainePlein);
    F.RelationCours(autre, F.TD6AG2, DomainePlein);
    Ouvrir([&](TFichePartieElevesEnCommun& f) {
        test::CliquerBouton(*f.BoutonRetablir);
        EXPECT_TRUE(f.BoutonValider->isEnabled());
        EXPECT_EQ(PaireCourante().EtatDuLien, L::Lien);
        test::CliquerBouton(*f.BoutonValider);
    });
    EXPECT_FALSE(Bilan.Annule);
    EXPECT_EQ(Bilan.NbCoursModifies, 1u);
    EXPECT_EQ(Bilan.NbCoursDepositionnes, 1u);
    EXPECT_EQ(Bilan.LstCoursAExt, (std::vector<uint32_t>{partage, chevauche}));
    // The check's waiting box, then the validation's.
    EXPECT_EQ(Dialogues.Patience.count(QStringLiteral("masquer")), 2);
}

TEST_F(FichePartieElevesEnCommun, DecocherDUnePartieLaDecocheDansToutesLesPairesDeLaClasse)
{
    const uint32_t g3 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G3"));
    F.Relier(F.Classe6A, g3);
    F.Partition(F.Classe6A, QStringLiteral("Demi-groupes"), {g3});
    F.Inscrire(Alice, g3);
    Ouvrir([&](TFichePartieElevesEnCommun& f) {
        // Lines: the classes' heading and pair, 6A's heading, then (G1, G2), (G1, G3), (G2, G3).
        ASSERT_TRUE(Cliquer(f.ListeDeParties, 0, 4));
        ASSERT_EQ(PaireCourante().NumeroPartie2, F.TD6AG2);
        EXPECT_FALSE(Cliquer(f.ListeEleves, 1, 1)); // Alice leaves G1
        ASSERT_TRUE(Cliquer(f.ListeDeParties, 0, 5));
        ASSERT_EQ(PaireCourante().NumeroPartie2, g3);
        EXPECT_EQ(f.TitreEleveConcerne->Caption(), QStringLiteral("Élèves concernés : 0/1"));
        EXPECT_EQ(PaireCourante().EtatDuLien, L::Rien);
        ASSERT_TRUE(Cliquer(f.ListeDeParties, 0, 6));
        EXPECT_EQ(f.TitreEleveConcerne->Caption(), QStringLiteral("Élèves concernés : 1/1")) << "G1 is not in that pair";
    });
}

// How the pairs look: the heading of the pairs across classes and its pair of classes (selected),
// the heading of 6A, its pair of parts once linked with students still in common.
TEST_F(FichePartieElevesEnCommun, ImageDesPaires)
{
    Ouvrir([&](TFichePartieElevesEnCommun& f) {
        f.BasculerLienDeLaPaire(4);
        f.ListeDeParties->Liste()->viewport()->update();
        EXPECT_TRUE(test::ComparerAvecReference(f.ListeDeParties->Liste()->viewport()->grab().toImage(),
                                                ::orv::test::DossierReferencesEssai(), QStringLiteral("paires_eleves_en_commun")));
        EXPECT_TRUE(test::ComparerAvecReference(f.ListeEleves->Liste()->viewport()->grab().toImage(),
                                                ::orv::test::DossierReferencesEssai(), QStringLiteral("eleves_en_commun")));
    });
}

} // namespace
} // namespace orv
