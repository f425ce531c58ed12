// The SMS command's availability on displays the program shows, on a copy of the reference base:
// the main window's SMS button is enabled on the teachers' list while a teacher is selected and
// disabled once nobody is, disabled on the rooms' list (a display the command does not apply
// to); on the absence list, the main window's button and the list's own button and menu entry
// are enabled over weeks that hold the base's absence and disabled over weeks that hold none; on
// the students' month grid of absences, its own SMS button and menu entry are enabled while the
// student of the base's absence is selected and the entry disabled once no student is.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "data/base/NetBaseTrans.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipal.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/ressources/Ressource.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/Messages.h"
#include "screens/absences/grille/FicheAffichageGrilleAbsence.h"
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

class EnvoiSMSDisponibleBaseOuverte : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

// The main window's SMS button as the menus' pass leaves it.
bool BoutonSMSActif()
{
    TEcranPrincipal* ecran = EcranPrincipal();
    if (!ecran)
        return false;
    ecran->MettreAJourBoutonRapides();
    return !ecran->BtnSMS()->isHidden() && ecran->BtnSMS()->isEnabled();
}

// The list's (or the grid's) entry that sends the SMS of the selected absences.
template <typename TFiche>
bool EntreeSMSActive(TFiche& AListe)
{
    for (const TypeEntreeMenuAbsences& e : AListe.EntreesMenu())
        if (e.Libelle == absences::MsgEnvoiSMS())
            return e.Visible && e.Actif;
    ADD_FAILURE() << "no SMS entry";
    return false;
}

TEST_F(EnvoiSMSDisponibleBaseOuverte, LeBoutonSMSSuitLesAffichagesDeLaTable)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 52);
        parametres->SetDomaineAffichage(annee);

        // The teachers' list: with one teacher selected, then none.
        uint32_t professeur = 0;
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles())
            if (professeur == 0 && ABase.XiRessource()->Get(n).Genre == TypeGenreRessource::Professeur)
                professeur = n;
        ASSERT_NE(professeur, 0u) << "the reference base has a teacher";
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE")), nullptr);
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        TypeInfosListe& professeurs = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
        professeurs.Selection.Vider();
        (void)professeurs.Selection.Ajouter(test::RelierRessourcesImpression(ABase, professeur, professeur));
        EXPECT_TRUE(BoutonSMSActif()) << "teachers' list, one teacher selected";
        professeurs.Selection.Vider();
        EXPECT_FALSE(BoutonSMSActif()) << "teachers' list, nobody selected";

        // The rooms' list: the command does not apply there, whatever is selected.
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeSalle>(QStringLiteral("PLANNINGS.SALLES.LISTE")), nullptr);
        DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
        EXPECT_FALSE(BoutonSMSActif()) << "rooms' list";

        // The absence list: over the year (the base's absence in it), then over a week without any.
        ASSERT_TRUE(ABase.RequetesAbsenceEleve()->AuMoinsUneAbsenceSurDomaine(annee)) << "the reference base has an absence";
        TypeDomaine sansAbsence;
        for (uint32_t s = 1; s <= 52 && sansAbsence.EstVide(); ++s) {
            TypeDomaine semaine;
            semaine.AjouterIntervalle(s, s);
            if (!ABase.RequetesAbsenceEleve()->AuMoinsUneAbsenceSurDomaine(semaine))
                sansAbsence = semaine;
        }
        ASSERT_FALSE(sansAbsence.EstVide());
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeAbsenceEleve>(QStringLiteral("ABSENCES.ABSENCEELEVE.ABSENCEELEVE"));
        ASSERT_NE(liste, nullptr) << programme.Messages.join('|').toStdString();
        DefinirGenreListeCourant(TypeGenreListe::GL_AbsenceEleve);
        liste->ActualiserListe();
        EXPECT_TRUE(BoutonSMSActif()) << "absence list over the year";
        EXPECT_TRUE(EntreeSMSActive(*liste)) << "absence list over the year";
        if (!liste->BoutonSMS()->isHidden()) {
            EXPECT_TRUE(liste->BoutonSMS()->isEnabled()) << "absence list over the year";
        }

        parametres->SetDomaineAffichage(sansAbsence);
        liste->ActualiserListe();
        EXPECT_FALSE(BoutonSMSActif()) << "absence list over a week without absence";
        EXPECT_FALSE(EntreeSMSActive(*liste)) << "absence list over a week without absence";
        EXPECT_FALSE(liste->BoutonSMS()->isEnabled()) << "absence list over a week without absence";
        parametres->SetDomaineAffichage(annee);
        verifie = true;
    });
    EXPECT_TRUE(verifie);
    EXPECT_TRUE(programme.BaseOuverte);
}

TEST_F(EnvoiSMSDisponibleBaseOuverte, LaGrilleDesAbsencesSuitLaSelectionDesEtudiants)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const std::vector<uint32_t> absences = ABase.XiAbsenceEleve()->NumerosArticles();
        ASSERT_FALSE(absences.empty()) << "the reference base has an absence";
        const uint32_t eleve = ABase.XiAbsenceEleve()->Get(absences.front()).NumeroEleve;
        TypeInfosListe& eleves = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
        eleves.Selection.Vider();
        (void)eleves.Selection.Ajouter(eleve);

        (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("ABSENCES.ABSENCEELEVE.GRILLEABSENCES"));
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        TSXCompositionAffichage* composition = moteur->GetCompositionAffichage();
        ASSERT_NE(composition, nullptr);
        auto* grille = dynamic_cast<TFicheAffichageGrilleAbsence*>(composition->AffichageCourant());
        ASSERT_NE(grille, nullptr) << programme.Messages.join('|').toStdString();
        DefinirGenreListeCourant(TypeGenreListe::GL_Eleve);
        grille->ActualiserCadre(true);
        ASSERT_NE(grille->TableAffichage(), nullptr);

        EXPECT_TRUE(EntreeSMSActive(*grille)) << "the student of the absence selected";
        if (!grille->BoutonSMS()->isHidden() && grille->TableAffichage()->NombreArticlesVisibles() > 0) {
            EXPECT_TRUE(grille->BoutonSMS()->isEnabled()) << "the student of the absence selected";
        }
        // Nobody to write to any more: the entry asks again and is disabled, the right notwithstanding.
        eleves.Selection.Vider();
        EXPECT_FALSE(EntreeSMSActive(*grille)) << "no student selected";
        verifie = true;
    });
    EXPECT_TRUE(verifie);
    EXPECT_TRUE(programme.BaseOuverte);
}

} // namespace
