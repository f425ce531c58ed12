// The course grid on a base the program opened: the program started on a copy of the reference
// base with the guest connected, a teacher of the test's own with one course made in a committed
// transaction, then a grid-frame set over the program's own frame context shows that teacher's
// week. His course is on the grid, the grid carries the course grid controller, menus and the
// block source over the user's block lines, and what the controller does with the course reaches
// the base: moved two rows down or stretched from the top when every question is answered Yes,
// left where it was when the planner answers No.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"

#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/socle/MessageOzm.h"
#include "controls/testing/EnfantEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/grille/ActionneurGrilleCours.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/grille/SourceBlocsCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QStringList>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A teacher's week, Monday to Saturday.
class TFrameSemaineProf : public TFrameGrille
{
public:
    explicit TFrameSemaineProf(TFrameEnsembleGrille* AOwner) : TFrameGrille(AOwner, TypeGenreElementGrille::geg_Professeur)
    {
        CreerGrille();
    }
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& AVerticales, bool& AHint) override
    {
        AOptions = CreerOptionsGrille();
        AVerticales = true;
        AHint = false;
    }
    bool JoursVerticaux() const override { return true; }
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t) override
    {
        (void)AModele.Dimensionner({0}, {0}, {0, 1, 2, 3, 4, 5}, AModele.InfoCommune()->FNbHorairesMaster, 0);
    }
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override
    {
        return FairePossede<TInfoGrilleCoursEmploiJourNormal>(AInfoCommune);
    }
};

struct TCoursGrille
{
    uint32_t Prof = 0;
    uint32_t Cours = 0;
    uint32_t Place = 0;
};

// A teacher no other course names, and his one course on Tuesday's second row, weeks 10 to 12.
TCoursGrille CreerCoursGrille(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TCoursGrille r;
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeRessource prof;
    ABase.XiRessource()->InitialiserRessource(prof, TypeGenreRessource::Professeur);
    prof.Nom = QStringLiteral("Grille Essai");
    r.Prof = ABase.XiRessource()->CreerCS(prof);
    r.Place = ABase.ParametresTemps()->PlacesParJour() + 1;
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = r.Place;
    c.Duree = 1;
    c.DomaineCours = test::Intervalle(10, 12);
    c.DomainePotentiel = test::Intervalle(10, 12);
    c.NombreSemaines = 3;
    c.EstVisualisable = true;
    c.DansDomaine = true;
    r.Cours = ABase.XiCours()->CreerCS(c);
    TypeRelationCours rel;
    ABase.XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroCours = r.Cours;
    rel.NumeroRessource = r.Prof;
    rel.Genre = TypeGenreRessource::Professeur;
    rel.DomaineRelation = test::Intervalle(10, 12);
    (void)ABase.XiRelationCours()->CreerCS(rel);
    t->Commit();
    return r;
}

TInfoCours* InfoDuCours(TSXGrilleCours& AVue, uint32_t ACours)
{
    for (TInfoBloc* b : AVue.InfoGrille().Blocs())
        if (b->InfoCours != nullptr && b->InfoCours->NumeroRef == ACours)
            return b->InfoCours;
    return nullptr;
}

// What the grid showed and what became of the course after one gesture of the controller.
struct TResultatGeste
{
    bool BaseOuverte = false, Affiche = false, Controleur = false, Menus = false, Source = false;
    uint32_t PlaceAvant = 0;
    // The course after the gesture (the resulting course, else the one moved).
    uint32_t Place = 0, Duree = 0;
    QStringList Messages;
};

// Runs the program, shows the teacher's week and hands the controller the course's move from
// its position to the one AGeste makes of it; every box answers AReponse.
TResultatGeste Geste(int32_t AReponse, const std::function<void(TypePosition&)>& AGeste)
{
    TResultatGeste r;
    test::TProgrammeSurBaseEssai programme(AReponse);
    if (!programme.Preparer())
        return r;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TCoursGrille c = CreerCoursGrille(ANet, ABase);
        r.PlaceAvant = c.Place;
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetDomaineAffichage(test::Intervalle(10, 12));

        // The set and its frame go with the screen, before the program closes the base; the
        // program's answers to the frames are handed to the set.
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        TMondeCadresGrilleProgramme contexte(*operations);
        QWidget ecran;
        ecran.resize(806, 600);
        auto* ensemble = test::CreerEnfant<TFrameEnsembleGrille>(
            &ecran, FairePossede<TInfoCommuneGrilleCoursEmploiJour>(&ABase, TypeAbonnes{}, nullptr), &ABase, parametres, contexte);
        ensemble->resize(806, 600);
        auto* frame = test::CreerEnfant<TFrameSemaineProf>(ensemble);
        ensemble->ActualiserRessourcesEtDomaine({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, c.Prof)}, {},
                                                test::Intervalle(10, 12));
        TSXGrilleCours* vue = frame->Grille();
        ASSERT_NE(vue, nullptr);
        TInfoCours* info = InfoDuCours(*vue, c.Cours);
        r.Affiche = info != nullptr;
        r.Menus = vue->FournisseurPopup() != nullptr;
        r.Source = vue->SourceBlocs() != nullptr && vue->SourceBlocs()->InfosAffichees() != nullptr;
        auto* actionneur = dynamic_cast<TActionneurGrilleCours*>(vue->InfoGrille().Actionneur());
        r.Controleur = actionneur != nullptr;
        if (info == nullptr || actionneur == nullptr)
            return;

        const TypePosition avant = info->Position;
        TypePosition cible = avant;
        AGeste(cible);
        const uint32_t resultat =
            actionneur->PlacerCoursSurCible(c.Cours, avant, TypePlacabiliteInfoCours::cInfoCoursPlace, cible);
        TypeCours apres;
        if (ABase.XiCours()->TryGet(resultat != 0 ? resultat : c.Cours, apres)) {
            r.Place = apres.Place;
            r.Duree = apres.Duree;
        }
    });
    r.BaseOuverte = programme.BaseOuverte;
    r.Messages = programme.Messages;
    return r;
}

} // namespace

TEST(GrilleCoursBaseOuverte, LesGestesDuControleurAtteignentLaBase)
{
    struct Cas
    {
        const char* Nom;
        int32_t Reponse;
        std::function<void(TypePosition&)> Geste;
        int32_t DecalagePlace;
        uint32_t Duree;
    };
    const Cas cas[] = {
        {"déplacé de deux rangs", mrYes, [](TypePosition& P) { P.HoraireDebut += 2; }, 2, 1},
        {"étiré par le haut", mrYes, [](TypePosition& P) { P.HoraireDebut -= 1; P.Duree += 1; }, -1, 2},
        {"déplacement refusé", mrNo, [](TypePosition& P) { P.HoraireDebut += 2; }, 0, 1},
    };
    for (const Cas& c : cas) {
        const TResultatGeste r = Geste(c.Reponse, c.Geste);
        ASSERT_TRUE(r.BaseOuverte) << c.Nom;
        EXPECT_TRUE(r.Affiche) << c.Nom << ": le cours du professeur n'est pas sur la grille";
        EXPECT_TRUE(r.Controleur) << c.Nom;
        EXPECT_TRUE(r.Menus) << c.Nom;
        EXPECT_TRUE(r.Source) << c.Nom << ": la grille ne lit pas les lignes des blocs de l'utilisateur";
        EXPECT_EQ(int64_t(r.Place), int64_t(r.PlaceAvant) + c.DecalagePlace)
            << c.Nom << ": " << r.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(r.Duree, c.Duree) << c.Nom;
        // Every change was asked through the program's message box.
        EXPECT_FALSE(r.Messages.isEmpty()) << c.Nom;
    }
}
