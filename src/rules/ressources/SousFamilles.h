#pragma once
// Sub-families (rubrics) on the client side: their creation, renaming and deletion through the
// sub-family service (each wrapper answers a failure with the service's reason instead of
// raising, for the screen to show), the question a deletion of a selection asks first, and the sub-families an element is filed under with their display text for
// list columns and prints. They work on the base handed in; the look-ups and in-use tests are those
// of business/familles.
//
//   std::vector<uint32_t> rubriques;
//   ListerSousFamillesDeRessource(famille, professeur, TypeGenreFamilles::GF_Professeurs, rubriques);
//   TexteSousFamillesDeRessource(1, professeur, TypeGenreFamilles::GF_Professeurs, true);  // "<Pôle>Sciences, ..."
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

using TNumerosSousFamilles = std::vector<uint32_t>;

// The number of the sub-family created in the family, or the service's reason; the sub-family
// table's cursor stays where it was.
TStatutOu<uint32_t> CreerSousFamille(TBaseXiOV& ABase, const QString& ANom, uint32_t AFamille);
TStatut RenommerSousFamille(TBaseXiOV& ABase, uint32_t ASousFamille, const QString& ANom);
TStatut RenommerSousFamilleCourante(TBaseXiOV& ABase, const QString& ANom);
// Nothing for an empty array (a success). On a refusal, ANonSupprimees (when given) receives the
// sub-families the service left.
TStatut SupprimerSousFamilles(TBaseXiOV& ABase, const TNumerosSousFamilles& ASousFamilles, TNumerosSousFamilles* ANonSupprimees = nullptr);

// The message a deletion of ASousFamilles shows first: a question (Yes deletes ASupprimer,
// ascending) or an alert that deletes nothing; the screen asks it, then deletes.
struct TypeMessageSuppressionSousFamilles
{
    QString Texte;
    bool Question = false;
    TNumerosSousFamilles ASupprimer;
};
TypeMessageSuppressionSousFamilles MessageSuppressionSousFamilles(TBaseXiOV& ABase, const TNumerosSousFamilles& ASousFamilles);

// The sub-families of AFamille under which the element of that kind is filed, by their rank
// in the family (name order); empty when the family does not apply to the kind. Answers the
// number of relations found.
uint32_t ListerSousFamillesDeRessource(TBaseXiOV& ABase, uint32_t AFamille, uint32_t AElement, TypeGenreFamilles AGenre,
                                       TNumerosSousFamilles& ASousFamilles);
// The names of the element's sub-families in the family of that rank (from 1) among the
// families of the kind, joined by ", "; with the family's name, each reads "<family>name".
QString TexteSousFamillesDeRessource(TBaseXiOV& ABase, uint32_t ARangFamille, uint32_t AElement, TypeGenreFamilles AGenre,
                                     bool AAvecNomFamille);

} // namespace orv
