#pragma once
// For tests: the families of a test base built in code — a family of one kind of resources, a
// sub-family under it, a resource classed under a sub-family — as the list tests make them.
//
//   const uint32_t statut = CreerFamilleEssai(*B.Base, TypeGenreFamilles::GF_Professeurs, "Statut");
//   ClasserEssai(*B.Base, TypeGenreFamilles::GF_Professeurs, prof, CreerSousFamilleEssai(*B.Base, statut, "Titulaires"));

#include "domain/matieres/Famille.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <QString>

#include <cstdint>

namespace orv::test {

inline uint32_t CreerFamilleEssai(TBaseXiOV& ABase, TypeGenreFamilles AGenre, const QString& ANom)
{
    TypeFamille f;
    ABase.XiFamille()->InitialiserArticle(f);
    f.Nom = ANom;
    f.Genres = TypeGenresFamilles({AGenre});
    return ABase.XiFamille()->CreerCS(f);
}

inline uint32_t CreerSousFamilleEssai(TBaseXiOV& ABase, uint32_t AFamille, const QString& ANom)
{
    TypeSousFamille s;
    ABase.XiSousFamille()->InitialiserArticle(s);
    s.NumeroFamille = AFamille;
    s.Nom = ANom;
    return ABase.XiSousFamille()->CreerCS(s);
}

// The element under that sub-family of AFamille (the sub-family's own family when 0); the
// family relation's number.
inline uint32_t ClasserEssai(TBaseXiOV& ABase, TypeGenreFamilles AGenre, uint32_t AElement, uint32_t ASousFamille,
                             uint32_t AFamille = 0)
{
    TypeRelationFamille r;
    r.NumeroElement = AElement;
    r.GenreFamille = AGenre;
    r.NumeroSousFamille = ASousFamille;
    r.NumeroFamille = AFamille ? AFamille : ABase.XiSousFamille()->Get(ASousFamille).NumeroFamille;
    return ABase.XiRelationFamille()->CreerCS(r);
}

} // namespace orv::test
