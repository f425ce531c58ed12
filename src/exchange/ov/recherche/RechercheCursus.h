#pragma once
// The look-ups of the cursus, modules and subject contributions an imported line names. A cursus
// or a module is found by its label and code (without code, the only one of that label); a
// created one is put into the user's extraction and counted "Cursus" or "Module". A subject
// contributes to a cursus or a module once, and to a cursus at most once through any of its
// modules.
//
//   const TypeReponseRecherche c = TrouverOuCreerCursus(contexte, "Licence 1", "L1");
//   const TypeReponseRecherche m = TrouverOuCreerModule(contexte, "Algèbre", "");
//   TrouverOuCreerRelationCursusModule(contexte, c.Numero, m.Numero);

#include "domain/cursus/GenreApport.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>

namespace orv {

// The cursus of that label and code when a code is given or AUniqueParLibelle is false; else the
// only cursus of that label. 0 when none.
uint32_t TrouverCursus(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode, bool AUniqueParLibelle);
// TrouverCursus unique by label, else created with that label and code.
TypeReponseRecherche TrouverOuCreerCursus(const TContexteRechercheImport& AContexte, const QString& ALibelle,
                                          const QString& ACode);
// The module of that label and code (without code, the only module of that label), else created.
TypeReponseRecherche TrouverOuCreerModule(const TContexteRechercheImport& AContexte, const QString& ALibelle,
                                          const QString& ACode);
// The module's place in the cursus, else made; counted under no key.
TypeReponseRecherche TrouverOuCreerRelationCursusModule(const TContexteRechercheImport& AContexte, uint32_t ACursus,
                                                        uint32_t AModule);

// The label of elective subjects of that text that belongs to the element (a cursus or a module,
// AGenre telling which: their numbers are of two tables); found with other ECTS credits, its
// credits are changed (AModifie). Else created (Cree); no report key.
struct TypeReponseLibelleCursus : TypeReponseRecherche
{
    bool Modifie = false;
};
TypeReponseLibelleCursus TrouverOuCreerLibelleMatiereCursus(const TContexteRechercheImport& AContexte,
                                                           const QString& ALibelle, TypeGenreApport AGenre,
                                                           uint32_t AElement, double AECTS);

// The contribution of the subject to the element; else, unless the subject already contributes to
// a cursus concerned (the element itself for a cursus, the cursus holding it for a module: 0),
// created, to be chosen under the label when one is given (ALibelle), compulsory otherwise.
TypeReponseRecherche TrouverOuCreerMatiereCursus(const TContexteRechercheImport& AContexte, uint32_t AMatiere,
                                                 TypeGenreApport AGenre, uint32_t AElement, uint32_t ALibelle,
                                                 double AECTS);

// The duration of a course typology in the contribution (centi-hours; 0 takes it away). A failure
// when the service refused or answered no quota.
TStatut ModifierQuotiteMatiereCursus(const TContexteRechercheImport& AContexte, uint32_t AMatiereCursus,
                                     uint32_t ATypologie, int32_t ADuree);

} // namespace orv
