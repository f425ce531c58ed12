#pragma once
// The client-side wrappers of the reference lists of persons and of the cursus-module links (see
// Enveloppes.h), each on the base handed in first: a TStatut, success or failure with the
// service's reason; a creation that answers
// a number answers 0 when nothing was created. A creation "made current" leaves its table's
// cursor on the new article; the "Courant(e)" wrappers apply to the current article of their
// table.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "values/numerique/ChaineCourte.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXi;

struct TypeLienParente;
struct TypeProfession;

using TTableauNumerosEnveloppes = std::vector<uint32_t>;

// Parental links (TXiLienParente). A creation on a model answers the new link's number, or the
// service's reason; no cursor moves.
TStatutOu<uint32_t> CreerLienParenteSurModele(TBaseXi& ABase, TypeLienParente& ALienParente);
[[nodiscard]] TStatut CreerLienParente(TBaseXi& ABase, const QString& ALibelle);
[[nodiscard]] TStatut SupprimerLiensParenteTableau(TBaseXi& ABase, const TTableauNumerosEnveloppes& ALiensParente);

// Places: the new place's number (without country), or the service's reason; not made current.
TStatutOu<uint32_t> CreerLieu(TBaseXi& ABase, const QString& ALibelle);
[[nodiscard]] TStatut ModifierLibelleLieu(TBaseXi& ABase, uint32_t ANumeroLieu, const QString& ALibelle);
[[nodiscard]] TStatut SupprimerLieu(TBaseXi& ABase, uint32_t ANumeroLieu);

// Admission modes (TXiModaliteAdmission), whose labels are short strings of their records.
[[nodiscard]] TStatut CreerModaliteAdmission(TBaseXi& ABase, const QString& ALibelle);
template <int N>
[[nodiscard]] TStatut CreerModaliteAdmission(TBaseXi& ABase, const TypeChaineCourte<N>& ALibelle)
{
    return CreerModaliteAdmission(ABase, ALibelle.EnChaine());
}
[[nodiscard]] TStatut ModifierLibelleModaliteAdmission(TBaseXi& ABase, uint32_t ANumeroModaliteAdmission, const QString& ALibelle);
template <int N>
[[nodiscard]] TStatut ModifierLibelleModaliteAdmission(TBaseXi& ABase, uint32_t ANumeroModaliteAdmission, const TypeChaineCourte<N>& ALibelle)
{
    return ModifierLibelleModaliteAdmission(ABase, ANumeroModaliteAdmission, ALibelle.EnChaine());
}
[[nodiscard]] TStatut SupprimerModaliteAdmission(TBaseXi& ABase, uint32_t ANumeroModaliteAdmission);
[[nodiscard]] TStatut ModifierLibelleModaliteAdmissionCourante(TBaseXi& ABase, const QString& ALibelle);
template <int N>
[[nodiscard]] TStatut ModifierLibelleModaliteAdmissionCourante(TBaseXi& ABase, const TypeChaineCourte<N>& ALibelle)
{
    return ModifierLibelleModaliteAdmissionCourante(ABase, ALibelle.EnChaine());
}
[[nodiscard]] TStatut SupprimerModaliteAdmissionCourante(TBaseXi& ABase);

// Countries (TXiPays).
[[nodiscard]] TStatut CreerPays(TBaseXi& ABase, const QString& ANom, const QString& ANationalite, const QString& ACode);
[[nodiscard]] TStatut ModifierNomPays(TBaseXi& ABase, uint32_t ANumeroPays, const QString& ANom);
[[nodiscard]] TStatut ModifierNationalitePays(TBaseXi& ABase, uint32_t ANumeroPays, const QString& ANationalite);
[[nodiscard]] TStatut ModifierCodePays(TBaseXi& ABase, uint32_t ANumeroPays, const QString& ACode);
[[nodiscard]] TStatut SupprimerPays(TBaseXi& ABase, uint32_t ANumeroPays);
[[nodiscard]] TStatut ModifierNomPaysCourant(TBaseXi& ABase, const QString& ANom);
[[nodiscard]] TStatut ModifierNationalitePaysCourant(TBaseXi& ABase, const QString& ANationalite);
[[nodiscard]] TStatut ModifierCodePaysCourant(TBaseXi& ABase, const QString& ACode);
[[nodiscard]] TStatut SupprimerPaysCourant(TBaseXi& ABase);

// Professions (TXiProfession). As for the parental links.
TStatutOu<uint32_t> CreerProfessionSurModele(TBaseXi& ABase, TypeProfession& AProfession);
[[nodiscard]] TStatut CreerProfession(TBaseXi& ABase, const QString& ALibelle);
[[nodiscard]] TStatut SupprimerProfessionsTableau(TBaseXi& ABase, const TTableauNumerosEnveloppes& AProfessions);

// Provinces (TXiProvince).
[[nodiscard]] TStatut CreerProvince(TBaseXi& ABase, const QString& ANom);
[[nodiscard]] TStatut ModifierProvince(TBaseXi& ABase, uint32_t ANumeroProvince, const QString& ANom);
[[nodiscard]] TStatut SupprimerProvince(TBaseXi& ABase, uint32_t ANumeroProvince);

// Cursus: the relation created becomes the current one of TXiRelationCursusModule.
[[nodiscard]] TStatut AjouterModuleAuCursus(TBaseXi& ABase, uint32_t ANumeroCursus, uint32_t ANumeroModule);

} // namespace orv
