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
uint32_t CreerLienParenteSurModele(TypeLienParente& ALienParente);
bool CreerLienParente(const QString& ALibelle);
bool SupprimerLiensParenteTableau(const TTableauNumerosEnveloppes& ALiensParente);

// Places: the new place's number (without country), 0 on failure; not made current.
uint32_t CreerLieu(const QString& ALibelle);
bool ModifierLibelleLieu(uint32_t ANumeroLieu, const QString& ALibelle);
bool SupprimerLieu(uint32_t ANumeroLieu);

// Admission modes (TXiModaliteAdmission), whose labels are short strings of their records.
bool CreerModaliteAdmission(const QString& ALibelle);
template <int N>
bool CreerModaliteAdmission(const TypeChaineCourte<N>& ALibelle)
{
    return CreerModaliteAdmission(ALibelle.EnChaine());
}
bool ModifierLibelleModaliteAdmission(uint32_t ANumeroModaliteAdmission, const QString& ALibelle);
template <int N>
bool ModifierLibelleModaliteAdmission(uint32_t ANumeroModaliteAdmission, const TypeChaineCourte<N>& ALibelle)
{
    return ModifierLibelleModaliteAdmission(ANumeroModaliteAdmission, ALibelle.EnChaine());
}
bool SupprimerModaliteAdmission(uint32_t ANumeroModaliteAdmission);
bool ModifierLibelleModaliteAdmissionCourante(const QString& ALibelle);
template <int N>
bool ModifierLibelleModaliteAdmissionCourante(const TypeChaineCourte<N>& ALibelle)
{
    return ModifierLibelleModaliteAdmissionCourante(ALibelle.EnChaine());
}
bool SupprimerModaliteAdmissionCourante();

// Countries (TXiPays).
bool CreerPays(const QString& ANom, const QString& ANationalite, const QString& ACode);
bool ModifierNomPays(uint32_t ANumeroPays, const QString& ANom);
bool ModifierNationalitePays(uint32_t ANumeroPays, const QString& ANationalite);
bool ModifierCodePays(uint32_t ANumeroPays, const QString& ACode);
bool SupprimerPays(uint32_t ANumeroPays);
bool ModifierNomPaysCourant(const QString& ANom);
bool ModifierNationalitePaysCourant(const QString& ANationalite);
bool ModifierCodePaysCourant(const QString& ACode);
bool SupprimerPaysCourant();

// Professions (TXiProfession).
uint32_t CreerProfessionSurModele(TypeProfession& AProfession);
bool CreerProfession(const QString& ALibelle);
bool SupprimerProfessionsTableau(const TTableauNumerosEnveloppes& AProfessions);

// Provinces (TXiProvince).
bool CreerProvince(const QString& ANom);
bool ModifierProvince(uint32_t ANumeroProvince, const QString& ANom);
bool SupprimerProvince(uint32_t ANumeroProvince);

// Cursus: the relation created becomes the current one of TXiRelationCursusModule.
bool AjouterModuleAuCursus(uint32_t ANumeroCursus, uint32_t ANumeroModule);

} // namespace orv
