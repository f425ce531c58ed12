#pragma once
// The client-side wrappers of the reference lists of persons and of the cursus-module links (see
// Enveloppes.h). A creation "made current" leaves its table's cursor on the new article; the
// "Courant(e)" wrappers apply to the current article of their table.

#include "values/numerique/ChaineCourte.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeLienParente;
struct TypeProfession;

using TTableauNumerosEnveloppes = std::vector<uint32_t>;

// Parental links (TXiLienParente).
[[nodiscard]] uint32_t CreerLienParenteSurModele(TypeLienParente& ALienParente);
[[nodiscard]] bool CreerLienParente(const QString& ALibelle);
[[nodiscard]] bool SupprimerLiensParenteTableau(const TTableauNumerosEnveloppes& ALiensParente);

// Places: the new place's number (without country), 0 on failure; not made current.
[[nodiscard]] uint32_t CreerLieu(const QString& ALibelle);
[[nodiscard]] bool ModifierLibelleLieu(uint32_t ANumeroLieu, const QString& ALibelle);
[[nodiscard]] bool SupprimerLieu(uint32_t ANumeroLieu);

// Admission modes (TXiModaliteAdmission), whose labels are short strings of their records.
[[nodiscard]] bool CreerModaliteAdmission(const QString& ALibelle);
template <int N>
[[nodiscard]] bool CreerModaliteAdmission(const TypeChaineCourte<N>& ALibelle)
{
    return CreerModaliteAdmission(ALibelle.EnChaine());
}
[[nodiscard]] bool ModifierLibelleModaliteAdmission(uint32_t ANumeroModaliteAdmission, const QString& ALibelle);
template <int N>
[[nodiscard]] bool ModifierLibelleModaliteAdmission(uint32_t ANumeroModaliteAdmission, const TypeChaineCourte<N>& ALibelle)
{
    return ModifierLibelleModaliteAdmission(ANumeroModaliteAdmission, ALibelle.EnChaine());
}
[[nodiscard]] bool SupprimerModaliteAdmission(uint32_t ANumeroModaliteAdmission);
[[nodiscard]] bool ModifierLibelleModaliteAdmissionCourante(const QString& ALibelle);
template <int N>
[[nodiscard]] bool ModifierLibelleModaliteAdmissionCourante(const TypeChaineCourte<N>& ALibelle)
{
    return ModifierLibelleModaliteAdmissionCourante(ALibelle.EnChaine());
}
[[nodiscard]] bool SupprimerModaliteAdmissionCourante();

// Countries (TXiPays).
[[nodiscard]] bool CreerPays(const QString& ANom, const QString& ANationalite, const QString& ACode);
[[nodiscard]] bool ModifierNomPays(uint32_t ANumeroPays, const QString& ANom);
[[nodiscard]] bool ModifierNationalitePays(uint32_t ANumeroPays, const QString& ANationalite);
[[nodiscard]] bool ModifierCodePays(uint32_t ANumeroPays, const QString& ACode);
[[nodiscard]] bool SupprimerPays(uint32_t ANumeroPays);
[[nodiscard]] bool ModifierNomPaysCourant(const QString& ANom);
[[nodiscard]] bool ModifierNationalitePaysCourant(const QString& ANationalite);
[[nodiscard]] bool ModifierCodePaysCourant(const QString& ACode);
[[nodiscard]] bool SupprimerPaysCourant();

// Professions (TXiProfession).
[[nodiscard]] uint32_t CreerProfessionSurModele(TypeProfession& AProfession);
[[nodiscard]] bool CreerProfession(const QString& ALibelle);
[[nodiscard]] bool SupprimerProfessionsTableau(const TTableauNumerosEnveloppes& AProfessions);

// Provinces (TXiProvince).
[[nodiscard]] bool CreerProvince(const QString& ANom);
[[nodiscard]] bool ModifierProvince(uint32_t ANumeroProvince, const QString& ANom);
[[nodiscard]] bool SupprimerProvince(uint32_t ANumeroProvince);

// Cursus: the relation created becomes the current one of TXiRelationCursusModule.
[[nodiscard]] bool AjouterModuleAuCursus(uint32_t ANumeroCursus, uint32_t ANumeroModule);

} // namespace orv
