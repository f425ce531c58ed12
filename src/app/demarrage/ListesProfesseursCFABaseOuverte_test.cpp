// The apprenticeship-centre teacher lists on a base the program opened: a copy of the reference
// base put in apprenticeship-centre mode, with the course family "CFA"; the plannings teachers tab's
// "CFABASESTATUTAIRE" shows the frame the program registered, the months of work typed in its
// list reach the base; the recap-states teachers tab's "CFARECAPANNUEL" and "CFAECARTST3" list the
// teacher's row.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/RangListeProfesseursEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "screens/cfa/EcrListeEcartsT3ProfesseursCFA.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/cfa/testing/MondeListesProfesseursCFAEssai.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The base in apprenticeship-centre mode, with the family "CFA" of its courses.
void ActiverCFAProgramme(TBaseXiOV& ABase)
{
    ABase.ParametresConfiguration()->FActivationCFA = true;
    TypeFamille f;
    ABase.XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("CFA");
    f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Cours});
    (void)ABase.XiFamille()->CreerCS(f);
}

} // namespace

TEST(ListesProfesseursCFABaseOuverte, LaBaseStatutaireModifieLesMoisEtLaSupervisionListeLeProfesseur)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t prof = CreerProfesseurViaService(QStringLiteral("CFA1"), QStringLiteral("Apprentis"),
                                                        QStringLiteral("Anne"), 0);
        ASSERT_NE(prof, 0u);
        {
            // The lists show extracted teachers only.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ActiverCFAProgramme(ABase);
            ASSERT_TRUE(test::MarquerExtraitesEssai(ABase, {prof}));
            t->Commit();
        }
        auto* base = test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(
            QStringLiteral("PLANNINGS.PROFESSEURS.CFABASESTATUTAIRE"));
        ASSERT_NE(base, nullptr) << "le programme n'affiche pas la base statutaire";
        EXPECT_EQ(base->Affichage(), TypeAffichageProfesseursCFA::BaseStatutaire);
        base->ActualiserListe();
        const uint32_t rang = test::RangDuProfesseurEssai(*base->TableAffichage(), prof);
        ASSERT_NE(rang, 0u) << "l'enseignant n'est pas listé";
        const int32_t mois = ABase.XiRessource()->Get(prof).NombreMoisDeTravail == 7 ? 8 : 7;
        test::TSaisieCelluleCFAEssai saisie;
        saisie.Entier = mois;
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
        bool continuer = true;
        base->EditerCellule(TypeColonneProf::ColProfNbMois, rang, saisie, touche, continuer);
        EXPECT_EQ(ABase.XiRessource()->Get(prof).NombreMoisDeTravail, mois);
        EXPECT_EQ(base->Cellule(TypeColonneProf::ColProfNbMois, test::RangDuProfesseurEssai(*base->TableAffichage(), prof))
                      .Texte,
                  QString::number(mois));

        auto* recap = test::AfficherListeProgrammeEssai<TFicheListeProfesseursCFA>(
            QStringLiteral("ETATS.PROFESSEURS.CFARECAPANNUEL"));
        ASSERT_NE(recap, nullptr) << "le programme n'affiche pas le récapitulatif annuel";
        EXPECT_EQ(recap->Affichage(), TypeAffichageProfesseursCFA::RecapAnnuel);
        EXPECT_NE(test::RangDuProfesseurEssai(*recap->TableAffichage(), prof), 0u);

        auto* supervision = test::AfficherListeProgrammeEssai<TFicheListeEcartsT3ProfesseursCFA>(
            QStringLiteral("ETATS.PROFESSEURS.CFAECARTST3"));
        ASSERT_NE(supervision, nullptr) << "le programme n'affiche pas la supervision";
        const uint32_t ligne = test::RangDuProfesseurEssai(*supervision->TableAffichage(), prof);
        ASSERT_NE(ligne, 0u) << "la supervision ne liste pas l'enseignant";
        EXPECT_EQ(supervision->Cellule(TypeColonneProf::ColProfNom, ligne).Texte, QStringLiteral("Apprentis"));
        EXPECT_EQ(supervision->Cellule(TypeColonneProf::ColProfPrenom, ligne).Texte, QStringLiteral("Anne"));
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
