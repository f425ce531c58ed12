#pragma once
// The client-side wrappers of the reference lists of persons and of the cursus-module links (see
// Enveloppes.h): a TStatut, success or failure with the service's reason; a creation that answers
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

struct TypeLienParente;
struct TypeProfession;

using TTableauNumerosEnveloppes = std::vector<uint32_t>;

// Parental links (TXiLienParente). A creation on a model answers the new link's number, or the
// service's reason; no cursor moves.
TStatutOu<uint32_t> CreerLienParenteSurModele(TypeLienParente& ALienParente);
[[nodiscard]] TStatut CreerLienParente(const QString& ALibelle);
[[nodiscard]] TStatut SupprimerLiensParenteTableau(const TTableauNumerosEnveloppes& ALiensParente);

// Places: the new place's number (without country), or the service's reason; not made current.
TStatutOu<uint32_t> CreerLieu(const QString& ALibelle);
[[nodiscard]] TStatut ModifierLibelleLieu(uint32_t ANumeroLieu, const QString& ALibelle);
[[nodiscard]] TStatut SupprimerLieu(uint32_t ANumeroLieu);

// Admission modes (TXiModaliteAdmission), whose labels are short strings of their records.
[[nodiscard]] TStatut CreerModaliteAdmission(const QString& ALibelle);
template <int N>
[[nodiscard]] TStatut CreerModaliteAdmission(const TypeChaineCourte<N>& ALibelle)
{
    return CreerModaliteAdmission(ALibelle.EnChaine());
}
[[nodiscard]] TStatut ModifierLibelleModaliteAdmission(uint32_t ANumeroModaliteAdmission, const QString& ALibelle);
template <int N>
[[nodiscard]] TStatut ModifierLibelleModaliteAdmission(uint32_t ANumeroModaliteAdmission, const TypeChaineCourte<N>& ALibelle)
{
    return ModifierLibelleModaliteAdmission(ANumeroModaliteAdmission, ALibelle.EnChaine());
}
[[nodiscard]] TStatut SupprimerModaliteAdmission(uint32_t ANumeroModaliteAdmission);
[[nodiscard]] TStatut ModifierLibelleModaliteAdmissionCourante(const QString& ALibelle);
template <int N>
[[nodiscard]] TStatut ModifierLibelleModaliteAdmissionCourante(const TypeChaineCourte<N>& ALibelle)
{
    return ModifierLibelleModaliteAdmissionCourante(ALibelle.EnChaine());
}
[[nodiscard]] TStatut SupprimerModaliteAdmissionCourante();

// Countries (TXiPays).
[[nodiscard]] TStatut CreerPays(const QString& ANom, const QString& ANationalite, const QString& ACode);
[[nodiscard]] TStatut ModifierNomPays(uint32_t ANumeroPays, const QString& ANom);
[[nodiscard]] TStatut ModifierNationalitePays(uint32_t ANumeroPays, const QString& ANationalite);
[[nodiscard]] TStatut ModifierCodePays(uint32_t ANumeroPays, const QString& ACode);
[[nodiscard]] TStatut SupprimerPays(uint32_t ANumeroPays);
[[nodiscard]] TStatut ModifierNomPaysCourant(const QString& ANom);
[[nodiscard]] TStatut ModifierNationalitePaysCourant(const QString& ANationalite);
[[nodiscard]] TStatut ModifierCodePaysCourant(const QString& ACode);
[[nodiscard]] TStatut SupprimerPaysCourant();

// Professions (TXiProfession). As for the parental links.
TStatutOu<uint32_t> CreerProfessionSurModele(TypeProfession& AProfession);
[[nodiscard]] TStatut CreerProfession(const QString& ALibelle);
[[nodiscard]] TStatut SupprimerProfessionsTableau(const TTableauNumerosEnveloppes& AProfessions);

// Provinces (TXiProvince).
[[nodiscard]] TStatut CreerProvince(const QString& ANom);
[[nodiscard]] TStatut ModifierProvince(uint32_t ANumeroProvince, const QString& ANom);
[[nodiscard]] TStatut SupprimerProvince(uint32_t ANumeroProvince);

// Cursus: the relation created becomes the current one of TXiRelationCursusModule.
[[nodiscard]] TStatut AjouterModuleAuCursus(uint32_t ANumeroCursus, uint32_t ANumeroModule);

} // namespace orv
