#pragma once
// The client-side operations on the ties between students and parents, for the students'
// import, the screens of person records and the services of reference data. Each takes the tie
// service from the base's service list, calls one operation and catches any failure: an
// operation answers success, or the failure with the service's reason; nothing is shown.
//
//   TypeRelationEleveResponsable lien{0, eleve, parent, 1, parente, false, false};
//   if (const TStatut s = CreerRelationEleveResponsableSurModele(base, lien); !s) ... s.Message() ...
//   (void)ModifierLienParenteRelation(base, lien.Ident, autreParente);

#include "core/objet/IPtr.h"
#include "platform/rtl/Statut.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IServiceRelationEleveResponsable;
struct TypeRelationEleveResponsable;

// The tie service of the base's service list; none when the list has none.
IPtr<IServiceRelationEleveResponsable> DonnerServiceRelationEleveResponsable(const TBaseXiOV& ABase);
// Success when the new tie exists and has become the current tie of the ties table; ARelation
// gets its number in Ident.
TStatut CreerRelationEleveResponsableSurModele(TBaseXiOV& ABase, TypeRelationEleveResponsable& ARelation);
TStatut ModifierRelationEleveResponsable(TBaseXiOV& ABase, uint32_t ANumeroRelation, TypeRelationEleveResponsable& ARelation);
TStatut ModifierLienParenteRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation, uint32_t ANumeroLienParente);
TStatut SupprimerRelationEleveResponsable(TBaseXiOV& ABase, uint32_t ANumeroRelation);
// Goes on past a tie refused; the refusals are the failure's reason. An empty array calls nothing.
TStatut SupprimerRelationsEleveResponsable(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumerosRelations);

} // namespace orv
