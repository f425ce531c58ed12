/*
 * Each accessor starts from the registered management, narrows its base to the program's own class
 * and hands out one of its tables, or null when a step finds nothing. The current server profile
 * lives apart from that chain, as one ident held for the whole process. Its number is not stored:
 * the two functions that deal in numbers convert through the profiles table at the moment of the
 * call.
 */
#include "users/base/AccesBaseUtilisateurs.h"

#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiProfilServeur.h"

namespace orv {

namespace {

// Returned by reference so that reading and setting share one variable. It starts at 0, which
// stands for no current profile, and nothing guards it against concurrent use.
uint32_t& IdentProfilServeurCourant()
{
    static uint32_t ident = 0;
    return ident;
}

} // namespace

IPtr<IGestionBaseUtilisateurs> DonnerGestionBaseUtilisateurs()
{
    return DonnerExtension<IGestionBaseUtilisateurs>();
}

TBaseXiUtilisateursOV* DonnerBaseUtilisateurs()
{
    try {
        const IPtr<IGestionBaseUtilisateurs> g = DonnerGestionBaseUtilisateurs();
        // A management whose base is of another class gives null through the cast, just as a
        // missing management does. The pointer handed out carries no ownership.
        return g ? dynamic_cast<TBaseXiUtilisateursOV*>(g->GetBaseXiUTI()) : nullptr;
    } catch (...) {
        return nullptr; // no users base: the callers' answer for its absence
    }
}

TXiUtilisateur* DonnerTableUtilisateurs()
{
    TBaseXiUtilisateursOV* b = DonnerBaseUtilisateurs();
    return b ? b->FXiUtilisateur : nullptr;
}

TXiGroupeUtilisateurs* DonnerTableGroupesUtilisateurs()
{
    TBaseXiUtilisateursOV* b = DonnerBaseUtilisateurs();
    return b ? b->FXiGroupeUtilisateurs : nullptr;
}

TXiProfilServeur* DonnerTableProfilsServeur()
{
    TBaseXiUtilisateursOV* b = DonnerBaseUtilisateurs();
    return b ? b->FXiProfilServeur : nullptr;
}

TXiAffectationUtilisateur* DonnerTableAffectationsUtilisateurs()
{
    TBaseXiUtilisateursOV* b = DonnerBaseUtilisateurs();
    return b ? b->FXiAffectationUtilisateur : nullptr;
}

uint32_t DonnerIdentProfilServeurCourant()
{
    return IdentProfilServeurCourant();
}

void DefinirIdentProfilServeurCourant(uint32_t AIdent)
{
    IdentProfilServeurCourant() = AIdent;
}

uint32_t DonnerNumeroProfilServeurCourant()
{
    TXiProfilServeur* profils = DonnerTableProfilsServeur();
    const uint32_t ident = IdentProfilServeurCourant();
    // A missing table gives 0 but leaves the stored ident alone, so the number can be found again
    // once the table is back.
    return profils && ident != 0 ? profils->IdentEnNumero(ident) : 0;
}

void DefinirNumeroProfilServeurCourant(uint32_t ANumero)
{
    TXiProfilServeur* profils = DonnerTableProfilsServeur();
    // The conversion happens now, not on reading. Without a profiles table, or for number 0, the
    // ident held before is overwritten with 0.
    IdentProfilServeurCourant() = profils && ANumero != 0 ? profils->NumeroEnIdent(ANumero) : 0;
}

} // namespace orv
