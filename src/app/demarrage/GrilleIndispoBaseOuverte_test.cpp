// The unavailability display on a base the program opened: the program started on a copy of the
// reference base with the guest connected, a teacher of the test's own made in a committed
// transaction and selected in the teachers' list, week 2 locked, the display weeks 1 to 3; the
// display form the program registered is made on the weekly kind and refreshed. A drag with the
// red brush from Monday's first week to the third writes the unavailability in weeks 1 and 3 of
// the base, never in the locked week 2; then the same display switches to the grid kind.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/grillemodele/InfoGrille.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/zones/ActionneurGrilleIndispo.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispo.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposHebdo.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposOZMRessource.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

uint32_t CreerProfesseurIndispo(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeRessource prof;
    ABase.XiRessource()->InitialiserRessource(prof, TypeGenreRessource::Professeur);
    prof.Nom = QStringLiteral("Indispo Essai");
    const uint32_t n = ABase.XiRessource()->CreerCS(prof);
    t->Commit();
    return n;
}

// Whether the base holds the teacher unavailable at that place of the week in that week.
bool IndisponibleDansLaBase(TBaseXiOV& ABase, uint32_t AProf, uint32_t APlace, uint32_t ASemaine)
{
    TVoeuxEtIndispoCouleur v(ABase);
    v.RemplirVoeuxIndispoRessources({ABase.XiRessource()->GetRessourceEx(AProf)}, 0, test::Intervalle(ASemaine, ASemaine));
    return v.VoeuxIndispoPlace(APlace).EstIndisponible;
}

TypeCelluleMaster CelluleLundi(TypeHoraire APlace, int32_t ASemaine)
{
    TypeCelluleMaster c;
    c.Tranche = ASemaine;
    c.Plage = JourLundi;
    c.Couloir = 0;
    c.Horaire = APlace;
    return c;
}

} // namespace

TEST(GrilleIndispoBaseOuverte, LePinceauRougeSurLePlanningEcritLesSemainesNonVerrouillees)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t prof = CreerProfesseurIndispo(ANet, ABase);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetDomaineAffichage(test::Intervalle(1, 3));
        parametres->SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo::svi_EnPlanning);
        parametres->ParametreAffectationDispo.SetGenreAffectationDispo(TypeGenreDisponibilite::GRDisponibilite);
        const TypeDomaine verrouillees = ABase.ParametresTemps()->DomaineVerrouillage();
        ABase.ParametresTemps()->SetDomaineVerrouillage(test::Intervalle(2, 2));
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne = prof;

        QWidget ecran;
        ecran.resize(1000, 700);
        Possede<QWidget> cadre(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageGrilleIndispo::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageGrilleIndispo*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "l'affichage montre encore le cadre provisoire";
        fiche->setGeometry(ecran.rect());
        fiche->ActualiserCadre(false);
        auto* frame = dynamic_cast<TFrameGrilleIndisposHebdo*>(fiche->Frame());
        ASSERT_NE(frame, nullptr);
        TSXGrilleCoursIndispo* vue = frame->GrilleIndispo();
        ASSERT_NE(vue, nullptr);
        EXPECT_EQ(vue->InfoGrille().Tranches(), (std::vector<int32_t>{1, 2, 3}));
        auto* actionneur = dynamic_cast<TActionneurGrilleIndispo*>(vue->InfoGrille().Actionneur());
        ASSERT_NE(actionneur, nullptr);
        ASSERT_EQ(actionneur->CodeZoneActif(), 0) << "the red brush";

        // The drag as the view drives the controller: pressed on week 1, released on week 3.
        const TypeCelluleMaster debut = CelluleLundi(1, 1), fin = CelluleLundi(2, 3);
        TypeCurseur curseur = crDefaut;
        int32_t seuil = 0;
        QString hint;
        ASSERT_EQ(actionneur->DemandeSelectionZone(TypeEtatShift{}, debut, nullptr, curseur, seuil, hint),
                  TypeModeSelectionZone::cZoneActive)
            << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        (void)actionneur->SelectionZone(false, debut, fin, 0);
        (void)actionneur->SelectionZone(true, debut, fin, 0);

        for (uint32_t place : {1u, 2u}) {
            EXPECT_TRUE(IndisponibleDansLaBase(ABase, prof, place, 1)) << place;
            EXPECT_FALSE(IndisponibleDansLaBase(ABase, prof, place, 2)) << place;
            EXPECT_TRUE(IndisponibleDansLaBase(ABase, prof, place, 3)) << place;
        }
        EXPECT_FALSE(IndisponibleDansLaBase(ABase, prof, 0, 1));
        EXPECT_FALSE(IndisponibleDansLaBase(ABase, prof, 3, 1));
        EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        // The grid shows what the base holds.
        EXPECT_EQ(vue->InfoGrille().GetIndispo(CelluleLundi(1, 3)), cIndispoPeriodeTotale);
        EXPECT_EQ(vue->InfoGrille().GetIndispo(CelluleLundi(1, 2)), -1);

        // The grid kind, chosen in the brush panel, with the same teacher.
        fiche->ChangerSaisieIndispo(TypeChoixSaisieVoeuxIndispo::svi_EnGrille);
        auto* grille = dynamic_cast<TFrameGrilleIndisposOZMRessource*>(fiche->Frame());
        ASSERT_NE(grille, nullptr);
        EXPECT_EQ(grille->GetRessources(), (std::vector<TypeRessourceEx>{ABase.XiRessource()->GetRessourceEx(prof)}));

        cadre.reset();
        ABase.ParametresTemps()->SetDomaineVerrouillage(verrouillees);
        ReinitialiserInfosListes();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
