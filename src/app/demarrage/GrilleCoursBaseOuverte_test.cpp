// The course grid on a base the program opened: the program started on a copy of the reference
// base with the guest connected, a teacher of the test's own with one course made in a committed
// transaction, then a grid-frame set over the program's own frame context shows that teacher's
// week. His course is on the grid, the grid carries the course grid controller, menus and the
// block source over the user's block lines, and the course moved by the controller two rows down
// (every question answered Yes) is at its new place in the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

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
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/grille/ActionneurGrilleCours.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/grille/SourceBlocsCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace orv;

namespace {

TypeDomaine SemainesGrille(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// A teacher's week, Monday to Saturday.
class TFrameSemaineProf : public TFrameGrille
{
public:
    explicit TFrameSemaineProf(TFrameEnsembleGrille* AOwner) : TFrameGrille(AOwner, TypeGenreElementGrille::geg_Professeur)
    {
        CreerGrille();
    }
    void GetParametresGrille(std::unique_ptr<TOptionsGrille>& AOptions, bool& AVerticales, bool& AHint) override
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
    std::unique_ptr<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override
    {
        return std::make_unique<TInfoGrilleCoursEmploiJourNormal>(AInfoCommune);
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
    c.DomaineCours = SemainesGrille(10, 12);
    c.DomainePotentiel = SemainesGrille(10, 12);
    c.NombreSemaines = 3;
    c.EstVisualisable = true;
    c.DansDomaine = true;
    r.Cours = ABase.XiCours()->CreerCS(c);
    TypeRelationCours rel;
    ABase.XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroCours = r.Cours;
    rel.NumeroRessource = r.Prof;
    rel.Genre = TypeGenreRessource::Professeur;
    rel.DomaineRelation = SemainesGrille(10, 12);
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

} // namespace

TEST(GrilleCoursBaseOuverte, UnCoursDeplaceParLActionneurEstPlaceDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t placeApres = 0, placeAttendue = 0;
    bool controleur = false, menus = false, source = false, affiche = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TCoursGrille c = CreerCoursGrille(ANet, ABase);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetDomaineAffichage(SemainesGrille(10, 12));

        QWidget ecran;
        ecran.resize(806, 600);
        auto* ensemble = test::CreerEnfant<TFrameEnsembleGrille>(
            &ecran, std::make_unique<TInfoCommuneGrilleCoursEmploiJour>(&ABase, TypeAbonnes{}, nullptr), &ABase, parametres);
        ensemble->resize(806, 600);
        auto* frame = test::CreerEnfant<TFrameSemaineProf>(ensemble);
        ensemble->ActualiserRessourcesEtDomaine({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, c.Prof)}, {},
                                                SemainesGrille(10, 12));
        TSXGrilleCours* vue = frame->Grille();
        ASSERT_NE(vue, nullptr);
        TInfoCours* info = InfoDuCours(*vue, c.Cours);
        affiche = info != nullptr;
        ASSERT_TRUE(affiche) << "le cours du professeur n'est pas sur la grille";
        menus = vue->FournisseurPopup() != nullptr;
        source = vue->SourceBlocs() != nullptr && vue->SourceBlocs()->InfosAffichees() != nullptr;
        auto* actionneur = dynamic_cast<TActionneurGrilleCours*>(vue->InfoGrille().Actionneur());
        controleur = actionneur != nullptr;
        ASSERT_TRUE(controleur);

        const TypePosition avant = info->Position;
        TypePosition cible = avant;
        cible.HoraireDebut += 2;
        placeAttendue = c.Place + 2;
        const uint32_t resultat =
            actionneur->PlacerCoursSurCible(c.Cours, avant, TypePlacabiliteInfoCours::cInfoCoursPlace, cible);
        TypeCours apres;
        if (resultat != 0 && ABase.XiCours()->TryGet(resultat, apres))
            placeApres = apres.Place;
        // The set goes with the screen, before the program closes the base.
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(affiche);
    EXPECT_TRUE(controleur);
    EXPECT_TRUE(menus);
    EXPECT_TRUE(source) << "la grille ne lit pas les lignes des blocs de l'utilisateur";
    EXPECT_EQ(placeApres, placeAttendue) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
    // The move was confirmed through the program's message box.
    EXPECT_FALSE(programme.Messages.isEmpty());
}
