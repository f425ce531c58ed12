#pragma once
// The client-side wrappers of the reference lists of persons and of the cursus-module links (see
// Enveloppes.h), each on the base handed in first: a TStatut, success or failure with the
// service's reason. A creation answers the new article's number, or the service's reason (a
// service that gives no number is a failure), and leaves every table cursor where it was; the
// "Courant(e)" wrappers apply to the current article of their table, which a caller that wants
// the new article there makes current itself.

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

// Parental links (TXiLienParente).
TStatutOu<uint32_t> CreerLienParenteSurModele(TBaseXi& ABase, TypeLienParente& ALienParente);
TStatutOu<uint32_t> CreerLienParente(TBaseXi& ABase, const QString& ALibelle);
[[nodiscard]] TStatut SupprimerLiensParenteTableau(TBaseXi& ABase, const TTableauNumerosEnveloppes& ALiensParente);

// Places; a new place has no country.
TStatutOu<uint32_t> CreerLieu(TBaseXi& ABase, const QString& ALibelle);
[[nodiscard]] TStatut ModifierLibelleLieu(TBaseXi& ABase, uint32_t ANumeroLieu, const QString& ALibelle);
[[nodiscard]] TStatut SupprimerLieu(TBaseXi& ABase, uint32_t ANumeroLieu);

// Admission modes (TXiModaliteAdmission), whose labels are short strings of their records.
TStatutOu<uint32_t> CreerModaliteAdmission(TBaseXi& ABase, const QString& ALibelle);
template <int N>
TStatutOu<uint32_t> CreerModaliteAdmission(TBaseXi& ABase, const TypeChaineCourte<N>& ALibelle)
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
TStatutOu<uint32_t> CreerPays(TBaseXi& ABase, const QString& ANom, const QString& ANationalite, const QString& ACode);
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
TStatutOu<uint32_t> CreerProfession(TBaseXi& ABase, const QString& ALibelle);
[[nodiscard]] TStatut SupprimerProfessionsTableau(TBaseXi& ABase, const TTableauNumerosEnveloppes& AProfessions);

// Provinces (TXiProvince).
TStatutOu<uint32_t> CreerProvince(TBaseXi& ABase, const QString& ANom);
[[nodiscard]] TStatut ModifierProvince(TBaseXi& ABase, uint32_t ANumeroProvince, const QString& ANom);
[[nodiscard]] TStatut SupprimerProvince(TBaseXi& ABase, uint32_t ANumeroProvince);

// Cursus: the new cursus-module relation's number (TXiRelationCursusModule).
TStatutOu<uint32_t> AjouterModuleAuCursus(TBaseXi& ABase, uint32_t ANumeroCursus, uint32_t ANumeroModule);

} // namespace orv
