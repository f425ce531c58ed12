#pragma once
// For the program tests over an opened base that place a course through the free-room search:
// a placed ten-week course made in the caller's transaction, the course list holding it as the
// current list's selection, the search screen opened by the program's registry, and the choice
// of a given room on the first free row of Tuesday onwards, as a user clicks them.
//
//   IPtr<ITransactionBase> t = net.CreerTransaction(false);
//   const uint32_t cours = test::CreerCoursDixSemainesEssai(base, 2);
//   t->Commit();
//   test::TListesCoursEssai listes(cours);
//   test::TRechercheSallesLibresEssai ecran;          // Ecran null: no real screen registered
//   const std::optional<int32_t> ligne = test::ChoisirSalleLibreEssai(*ecran.Ecran, salle);

#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/libres/FicRechercheSallesLibres.h"
#include "screens/planning/libres/GrilleSallesLibres.h"
#include "screens/planning/libres/ListeSallesLibres.h"
#include "screens/planning/libres/ResultatSallesLibres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "values/testing/DomaineEssai.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

namespace orv::test {

// A placed simple course of one place at APlace on weeks 1 to 10, visible and in the period;
// the caller holds the transaction.
inline uint32_t CreerCoursDixSemainesEssai(TBaseXiOV& ABase, uint32_t APlace)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = 1;
    c.DomaineCours = c.DomainePotentiel = Intervalle(1, 10);
    c.NombreSemaines = 10;
    c.EstVisualisable = c.DansDomaine = true;
    return ABase.XiCours()->CreerCS(c);
}

// The course list is the current list and selects ACours, until this goes.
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
    TListesCoursEssai(const TListesCoursEssai&) = delete;
    TListesCoursEssai& operator=(const TListesCoursEssai&) = delete;
};

// The free-room search as the program's registry makes it, shown in a 1000 x 700 parent and
// refreshed; Ecran is null when the registry made no real screen.
struct TRechercheSallesLibresEssai
{
    TRechercheSallesLibresEssai() : Parent(FairePossede<QWidget>())
    {
        Parent->resize(1000, 700);
        Ecran = dynamic_cast<TFicRechercheSallesLibres*>(
            TRegistreClassesCadres::Programme().Creer(QStringLiteral("TFicRechercheSallesLibres"), Parent.get()));
        if (!Ecran)
            return;
        Parent->show();
        Ecran->AfficherDansParent(Parent.get());
        Ecran->setGeometry(0, 0, 1000, 700);
        Ecran->Actualiser();
    }

    Possede<QWidget> Parent;
    TFicRechercheSallesLibres* Ecran = nullptr;
};

// Runs the search, then clicks the first row of Tuesday's column where ASalle is free and the
// room in the result list; the row of the place chosen, nullopt when the room is never offered.
inline std::optional<int32_t> ChoisirSalleLibreEssai(TFicRechercheSallesLibres& AEcran, uint32_t ASalle)
{
    if (auto* rechercher = AEcran.findChild<QPushButton*>(QStringLiteral("Rechercher")))
        CliquerBouton(*rechercher);
    auto* grille = AEcran.findChild<TGrilleSallesLibres*>(QStringLiteral("GrilleSalles"));
    auto* liste = AEcran.findChild<TListeSallesLibres*>(QStringLiteral("RechercheListeSalles"));
    if (!grille || !liste)
        return std::nullopt;
    for (int32_t ligne = 0; ligne < grille->NombreLignes(); ++ligne) {
        if (grille->Cellule(1, uint32_t(ligne)).Nombre == 0)
            continue;
        QTest::mouseClick(grille, Qt::LeftButton, {}, grille->RectangleCellule(1, uint32_t(ligne)).center());
        for (uint32_t rang = 1; rang <= liste->NombreLignes(); ++rang) {
            TResultatSallesLibres::TLigne l;
            if (!AEcran.Resultat().Ligne(rang, l) || l.Affichee.Numero != ASalle)
                continue;
            liste->DefilerVers(rang);
            QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(5, liste->RectangleLigne(rang).center().y()));
            return ligne;
        }
    }
    return std::nullopt;
}

} // namespace orv::test
