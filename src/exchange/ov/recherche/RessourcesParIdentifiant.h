#pragma once
// The look-ups of resources by the identifiers an imported line gives: the UID-identifier of a
// teacher, a group, a promotion, a TD or an option, a room, and the CAS identifier of a teacher.
// They never create: 0 when no resource of the genres asked bears the identifier, or when the
// identifier is empty (an empty identifier is no identifier: many resources have none). The
// caller's record, when given, receives the resource found (left as it was otherwise).
//
//   TypeRessource prof;
//   if (const uint32_t n = TrouverEnseignantParIdentifiantCAS(base, cas, &prof); n != 0) ...

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct TypeRessource;

uint32_t TrouverEnseignantParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant,
                                         TypeRessource* ARessource = nullptr);
uint32_t TrouverEnseignantParIdentifiantCAS(TBaseXiOV& ABase, const QString& AIdentifiantCAS,
                                            TypeRessource* ARessource = nullptr);
uint32_t TrouverRegroupementParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant,
                                           TypeRessource* ARessource = nullptr);
uint32_t TrouverPromotionParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant,
                                        TypeRessource* ARessource = nullptr);
// A TD, else an option.
uint32_t TrouverTDOuOptionParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant,
                                         TypeRessource* ARessource = nullptr);
// A promotion, else a TD or an option.
uint32_t TrouverDiplomeParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant,
                                      TypeRessource* ARessource = nullptr);
// A group, else a promotion, a TD or an option.
uint32_t TrouverRegroupementOuDiplomeParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant,
                                                    TypeRessource* ARessource = nullptr);
uint32_t TrouverSalleParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant,
                                    TypeRessource* ARessource = nullptr);

} // namespace orv
