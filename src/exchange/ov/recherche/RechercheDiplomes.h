#pragma once
// The look-ups of the promotions, partitions, TDs, options and groups an imported line names,
// and of the links between two resources. A resource is found by its genre, name and code (when
// none and no code is given, by its genre and name: the only one for a promotion or a group); a
// TD or an option only within the partition the line gives, so that a part of the same name in
// another partition is not taken. A resource created is put into the user's extracted resources
// and counted "Diplome", "TD", "Option" or "Groupe"; a partition "Partition".
//
//   const TypeReponseDiplome td = TrouverOuCreerDiplome(contexte, TypeGenreRessource::TD,
//                                                       "6A", "", "Groupes", "G1", "");
//   // td.Numero, and td.Promotion, td.Partition, td.Partie each with its own Cree and CleRapport

#include "domain/enums/Enumerations.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "exchange/ov/recherche/ReponseRecherche.h"

#include <QString>

#include <cstdint>

namespace orv {

// A promotion (Classe; APartition unused), a TD or an option of that partition (an option may
// be of none: 0). A new promotion has the user's default head-count; a new TD creates its
// relations with the other TDs; new TDs and options have no head-count. Another genre: 0.
TypeReponseRecherche TrouverOuCreerRessourceDiplome(const TContexteRechercheImport& AContexte,
                                                    TypeGenreRessource AGenre, const QString& ANom,
                                                    const QString& ACode, uint32_t APartition);

// The partition of that promotion and name (an empty name is the name of the partition of a
// promotion's options); 0 when none.
uint32_t TrouverPartition(TBaseXiOV& ABase, const QString& ANom, uint32_t APromotion);
TypeReponseRecherche TrouverOuCreerPartition(const TContexteRechercheImport& AContexte, const QString& ANom,
                                             uint32_t APromotion);

// The article of the notation of names (promotion, partition, part) as the course, student,
// group and promotion kinds read it:
//   - Classe: the promotion (its name needed);
//   - TD: the promotion, then its partition, then the TD of that partition (all three names
//     needed), each found or created;
//   - Option: the promotion, then the partition of that name when it exists (none otherwise),
//     then the option (promotion and part names needed);
// any other genre, or a name missing: 0. The answer stops at the first level that could not be
// found nor created, with its reason.
TypeReponseDiplome TrouverOuCreerDiplome(const TContexteRechercheImport& AContexte, TypeGenreRessource AGenre,
                                         const QString& ANomPromotion, const QString& ACodePromotion,
                                         const QString& ANomPartition, const QString& ANomPartie,
                                         const QString& ACodePartie);

// A group of promotions, TDs and options, found as a promotion; a new one has no head-count.
TypeReponseRecherche TrouverOuCreerRegroupement(const TContexteRechercheImport& AContexte, const QString& ANom,
                                                const QString& ACode);

// The relation from resource 1 to resource 2 (a group to a member, a room group to a room); made
// when missing, not mandatory. Counted under no key: the kinds say what the link means.
TypeReponseRecherche TrouverOuCreerRelationRessources(const TContexteRechercheImport& AContexte,
                                                      uint32_t ARessource1, uint32_t ARessource2);

} // namespace orv
