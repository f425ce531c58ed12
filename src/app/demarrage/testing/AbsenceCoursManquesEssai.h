#pragma once
// The reference base's first absence made visible to the missed courses, for the program tests:
// its student kept in his class over the year and a child course of that class placed from the
// absence's first place over its week, so that the lesson is missed.
//
//   const test::TypeAbsenceEssai essai = test::PreparerAbsence(net, base);   // Fils 0: none
//   test::ChoisirTouteLaPeriode(*fiche->GetComboDateDebut(), *fiche->GetComboDateFin());

#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <cstdint>
#include <vector>

namespace orv::test {

// Every day of the weeks shown: the first day picked from the start combo's list, the last from
// the end combo's, as a user spans the period.
inline void ChoisirTouteLaPeriode(TSXbsSkinComboBox& ADebut, TSXbsSkinComboBox& AFin)
{
    ChoisirDansLaListe(ADebut, 0);
    ChoisirDansLaListe(AFin, AFin.count() - 1);
    ASSERT_EQ(ADebut.currentIndex(), 0);
    ASSERT_EQ(AFin.currentIndex(), AFin.count() - 1);
}

// A child course of the resource over the places of the week; answers its number.
inline uint32_t CreerCoursFils(TNetBaseTrans& ANet, TBaseXiOV& ABase, uint32_t ARessource, uint32_t ASemaine, uint32_t APlace)
{
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursFils;
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = 4;
    c.DomaineCours = c.DomainePotentiel = semaine;
    c.NombreSemaines = 1;
    c.EstVisualisable = true;
    c.DansDomaine = true;
    c.AppelOblig = true;
    const uint32_t cours = ABase.XiCours()->CreerCS(c);
    TypeRelationCours rc;
    ABase.XiRelationCours()->InitialiserArticle(rc);
    rc.NumeroCours = cours;
    rc.NumeroRessource = ARessource;
    rc.Genre = ABase.XiRessource()->GenreRessourceNumero(ARessource);
    rc.DomaineRelation = semaine;
    (void)ABase.XiRelationCours()->CreerCS(rc);
    t->Commit();
    return cours;
}

// The base's first absence, its student kept in his class over the year and a child course of
// that class from the absence's first place; answers the absence, its record and the course.
struct TypeAbsenceEssai
{
    uint32_t Absence = 0;
    TypeAbsenceEleve Contenu;
    uint32_t Fils = 0;
};

inline TypeAbsenceEssai PreparerAbsence(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TypeAbsenceEssai r;
    for (auto it = ABase.XiAbsenceEleve()->Articles(); it.Avancer() && it.FArticle;) {
        r.Absence = it.FSearch.FNumero;
        r.Contenu = it.FArticle->Contenu;
        break;
    }
    if (r.Absence == 0)
        return r;
    const std::vector<uint32_t> classes =
        ABase.XiRelationRessourceEleve()->NumerosArticlesClassesTdsEtOptionsDEleveNumero(r.Contenu.NumeroEleve);
    if (classes.empty())
        return {};
    // The reference base's student left his class before the school year: he stays in it over
    // the year here.
    {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        for (uint32_t n : ABase.XiRelationRessourceEleve()->NumerosArticlesDEleveNumero(r.Contenu.NumeroEleve)) {
            TypeRelationRessourceEleve sejour = ABase.XiRelationRessourceEleve()->Get(n);
            sejour.DateEntree = ABase.ParametresTemps()->PremiereDate();
            sejour.DateSortie = ABase.ParametresTemps()->DerniereDate();
            ABase.XiRelationRessourceEleve()->ModifierCS(n, sejour);
        }
        t->Commit();
    }
    // From the absence's first place: the lesson runs past its end.
    r.Fils = CreerCoursFils(ANet, ABase, classes.front(), r.Contenu.SemaineDebut, r.Contenu.PlaceDebut);
    return r;
}


} // namespace orv::test
