// The free-room search screen on a base the program opened: the program started on a copy of
// the reference base with a guest connected, a new room and a placed course without room made
// in a committed transaction, the course list current with the course selected and on the main
// course sheet. The display the frame registry makes is the screen over the program's world: its
// search finds the new room free, ticking it enables "Placer", and placing moves the course to
// the chosen place in that room, in the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/contextecours/ContexteOperationsCoursProgramme.h"
#include "operations/fiche/FicheCours.h"
#include "screens/planning/libres/FicRechercheSallesLibres.h"
#include "screens/planning/libres/GrilleSallesLibres.h"
#include "screens/planning/libres/ListeSallesLibres.h"
#include "screens/planning/libres/ResultatSallesLibres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

TypeDomaine SemainesLibres(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

struct TScenarioSallesLibres
{
    uint32_t Salle = 0;
    uint32_t Cours = 0;
};

TScenarioSallesLibres CreerScenarioSallesLibres(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TScenarioSallesLibres s;
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = QStringLiteral("Salle libre essai");
    r.NombreSalles = 1;
    r.EffectifSaisi = 30;
    s.Salle = ABase.XiRessource()->CreerCS(r);
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = 2;
    c.Duree = 1;
    c.DomaineCours = c.DomainePotentiel = SemainesLibres(1, 10);
    c.NombreSemaines = 10;
    c.EstVisualisable = c.DansDomaine = true;
    s.Cours = ABase.XiCours()->CreerCS(c);
    t->Commit();
    return s;
}

// The list state the test sets, put back whatever happens.
struct TListesCoursEssai
{
    explicit TListesCoursEssai(uint32_t ACours)
    {
        DefinirGenreListeCourant(TypeGenreListe::GL_Cours);
        InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection = {ACours};
    }
    ~TListesCoursEssai()
    {
        InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection = {};
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

} // namespace

TEST(RechercheSallesLibresBaseOuverte, LeCoursSePlaceDansLaSalleCochee)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, placerActif = false, salleTrouvee = false;
    uint32_t placeChoisie = 5000, placeApres = 0, placesParJour = 0;
    TypeDomaine semainesSalle;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TScenarioSallesLibres s = CreerScenarioSallesLibres(ANet, ABase);
        placesParJour = ABase.ParametresTemps()->PlacesParJour();
        TContexteOperationsCoursProgramme* operations = ContexteOperationsCoursProgramme();
        ASSERT_NE(operations, nullptr);
        ASSERT_NE(operations->FicheCours(), nullptr);
        operations->FicheCours()->Reinitialiser(DomainePlein);
        operations->FicheCours()->AjouterLesCours({s.Cours});
        TListesCoursEssai listes(s.Cours);

        auto parent = std::make_unique<QWidget>();
        parent->resize(1000, 700);
        QWidget* cadre = TRegistreClassesCadres::Programme().Creer(QStringLiteral("TFicRechercheSallesLibres"), parent.get());
        auto* fiche = dynamic_cast<TFicRechercheSallesLibres*>(cadre);
        ecran = fiche != nullptr;
        ASSERT_NE(fiche, nullptr);
        parent->show();
        fiche->AfficherDansParent(parent.get());
        fiche->setGeometry(0, 0, 1000, 700);
        fiche->Actualiser();
        fiche->findChild<QPushButton*>(QStringLiteral("Rechercher"))->click();

        auto* grille = fiche->findChild<TGrilleSallesLibres*>(QStringLiteral("GrilleSalles"));
        auto* liste = fiche->findChild<TListeSallesLibres*>(QStringLiteral("RechercheListeSalles"));
        auto* placer = fiche->findChild<QPushButton*>(QStringLiteral("PlacerCreerLeCours"));
        ASSERT_TRUE(grille && liste && placer);
        // The first place of Tuesday onwards where the new room is free.
        for (int32_t ligne = 0; ligne < grille->NombreLignes() && !salleTrouvee; ++ligne) {
            if (grille->Cellule(1, uint32_t(ligne)).Nombre == 0)
                continue;
            QTest::mouseClick(grille, Qt::LeftButton, {}, grille->RectangleCellule(1, uint32_t(ligne)).center());
            for (uint32_t rang = 1; rang <= liste->NombreLignes(); ++rang) {
                TResultatSallesLibres::TLigne l;
                if (!fiche->Resultat().Ligne(rang, l) || l.Affichee.Numero != s.Salle)
                    continue;
                liste->DefilerVers(rang);
                QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(5, liste->RectangleLigne(rang).center().y()));
                salleTrouvee = true;
                placeChoisie = placesParJour + uint32_t(ligne);
                break;
            }
        }
        placerActif = placer->isEnabled();
        if (placerActif)
            QTest::mouseClick(placer, Qt::LeftButton);
        placeApres = ABase.XiCours()->Get(s.Cours).Place;
        semainesSalle = ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(s.Cours, s.Salle);
        parent.reset();
        operations->FicheCours()->Reinitialiser(DomainePlein);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(salleTrouvee);
    EXPECT_TRUE(placerActif) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(placeApres, placeChoisie);
    EXPECT_EQ(semainesSalle, SemainesLibres(1, 10));
}
