#pragma once
// The look-ups of the families and sub-families an imported line names, and of an element's
// place in a sub-family. A family serves some genres of elements (subjects, teachers, rooms...):
// a family found that does not serve the line's genre is given it. Counted "Famille" and
// "SousFamille"; the kinds count them once their line is done (ValiderEtTransfererImport).
//
//   const TypeReponseRecherche f = TrouverOuCreerFamille(contexte, "Niveau", TypeGenreFamilles::GF_Salles);
//   const TypeReponseRecherche s = TrouverOuCreerSousFamille(contexte, "Rez-de-chaussée", f.Numero, GF_Salles);
//   TrouverOuCreerRelationFamille(contexte, f.Numero, s.Numero, salle, TypeGenreFamilles::GF_Salles);

#include "domain/enums/Enumerations.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "exchange/ov/recherche/ReponseRecherche.h"

#include <QString>

#include <cstdint>

namespace orv {

// The family of that name, given the genre when it lacks it (a refusal: 0 with the reason); else
// created for that genre alone.
TypeReponseRecherche TrouverOuCreerFamille(const TContexteRechercheImport& AContexte, const QString& ANom,
                                           TypeGenreFamilles AGenre);
// The sub-family of that family and name, else created; 0 unless a name and a family of that
// genre are given.
TypeReponseRecherche TrouverOuCreerSousFamille(const TContexteRechercheImport& AContexte, const QString& ANom,
                                               uint32_t AFamille, TypeGenreFamilles AGenre);
// The element's place in the sub-family for that genre, else made; counted under no key.
TypeReponseRecherche TrouverOuCreerRelationFamille(const TContexteRechercheImport& AContexte, uint32_t AFamille,
                                                   uint32_t ASousFamille, uint32_t AElement,
                                                   TypeGenreFamilles AGenre);

} // namespace orv
