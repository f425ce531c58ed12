#pragma once
// For the program tests over an opened base that need a teacher of their own with a placed course:
// the teacher as the lists know one (the resource and its own line in the resource relations,
// which the lists show and the extraction marks), and a simple course placed on Tuesday's second
// row over some weeks, taught by that teacher. The caller holds the transaction.
//
//   IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
//   const uint32_t prof = test::CreerProfesseurEssai(base, QStringLiteral("Prof Essai"));
//   const uint32_t cours = test::CreerCoursPoseEssai(base, prof, test::Intervalle(10, 12));
//   t->Commit();

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace orv::test {

inline uint32_t CreerProfesseurEssai(TBaseXiOV& ABase, const QString& ANom)
{
    TypeRessource prof;
    ABase.XiRessource()->InitialiserRessource(prof, TypeGenreRessource::Professeur);
    prof.Nom = ANom;
    const uint32_t p = ABase.XiRessource()->CreerCS(prof);
    TypeRelationRessources lien;
    ABase.XiRelationRessources()->InitialiserArticle(lien);
    lien.GenreRessource1 = lien.GenreRessource2 = TypeGenreRessource::Professeur;
    lien.NumeroRessource1 = lien.NumeroRessource2 = p;
    lien.NomRessource1 = lien.NomRessource2 = prof.Nom;
    (void)ABase.XiRelationRessources()->CreerCS(lien);
    return p;
}

// The teacher's own line in the resource relations, 0 when it has none.
inline uint32_t RelationProfesseurEssai(TBaseXiOV& ABase, uint32_t AProf)
{
    return ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AProf, AProf);
}

// A one-hour simple course of AProf placed on Tuesday's second row over ASemaines (which it may
// leave for APotentiel, ASemaines when not given), visible, extracted when AExtrait.
inline uint32_t CreerCoursPoseEssai(TBaseXiOV& ABase, uint32_t AProf, const TypeDomaine& ASemaines,
                                    std::optional<TypeDomaine> APotentiel = std::nullopt, bool AExtrait = false)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = ABase.ParametresTemps()->PlacesParJour() + 1;
    c.Duree = 1;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = APotentiel.value_or(ASemaines);
    c.NombreSemaines = ASemaines.NombreSemaines();
    c.EstVisualisable = true;
    c.EstExtrait = AExtrait;
    c.DansDomaine = true;
    const uint32_t cours = ABase.XiCours()->CreerCS(c);
    TypeRelationCours rel;
    ABase.XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroCours = cours;
    rel.NumeroRessource = AProf;
    rel.Genre = TypeGenreRessource::Professeur;
    rel.DomaineRelation = ASemaines;
    (void)ABase.XiRelationCours()->CreerCS(rel);
    return cours;
}

} // namespace orv::test
