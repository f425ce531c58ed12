/*
 * Publishes three small objects through which other code questions the open users base, and takes
 * them back at destruction. They hold the management rather than the base and share one way of
 * reaching it, so a question that needs a base gets false or 0 when there is none. The constructor
 * puts them in place of whatever was registered. The destructor checks each registration
 * separately before removing it, so overlapping instances may end in either order.
 */
#include "users/locaux/EnregistrementsBaseUtilisateurs.h"

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/cours/Administre.h"
#include "storage/utilisateurs/TablesUtilisateursOrigine.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

namespace {

// The users base the management holds now, none when it holds none (or one of another kind).
class TLecteurBase
{
public:
    explicit TLecteurBase(IPtr<IGestionBaseUtilisateurs> AGestion) : FGestion(std::move(AGestion)) {}

    // The result is a borrowed pointer: callers fetch it again in each method and don't keep it,
    // since the management may release its base between two calls.
    TBaseXiUtilisateursOV* Base() const
    {
        return FGestion ? dynamic_cast<TBaseXiUtilisateursOV*>(FGestion->GetBaseXiUTI()) : nullptr;
    }
    uint32_t NumeroProfilCourant() const
    {
        TBaseXiUtilisateursOV* base = Base();
        const uint32_t ident = DonnerIdentProfilServeurCourant();
        // The current profile is held globally as an ident, whereas the assignment questions take
        // a number, so it is converted through this base's own profile table. An ident of 0 means
        // that no profile is set, and gives 0 without asking the table.
        return base && ident ? base->FXiProfilServeur->IdentEnNumero(ident) : 0;
    }

private:
    IPtr<IGestionBaseUtilisateurs> FGestion;
};

// Draws on two sources: the tables of the users base for questions about a given user or group,
// and FConnecte for the one question about the connected user.
class TDroitsBaseUtilisateursOV : public TObjetInterfacable, public virtual IDroitsBaseUtilisateurs
{
public:
    TDroitsBaseUtilisateursOV(IPtr<IGestionBaseUtilisateurs> AGestion, IPtr<IGestionUtilisateurConnecte> AConnecte)
        : FLecteur(std::move(AGestion)), FConnecte(std::move(AConnecte))
    {
    }
    ORV_INTERFACES(TObjetInterfacable, IDroitsBaseUtilisateurs)

    bool UtilisateurExiste(uint32_t ANumero) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        // The number 0 stands for no article, so it is answered here without reaching the table.
        return base && ANumero && base->FXiUtilisateur->Existe(ANumero);
    }
    bool GroupeUtilisateursExiste(uint32_t ANumero) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        return base && ANumero && base->FXiGroupeUtilisateurs->Existe(ANumero);
    }
    uint32_t NumeroProfilServeurCourant() override { return FLecteur.NumeroProfilCourant(); }
    bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        return base && base->FXiAffectationUtilisateur->LUtilisateurEstAdministrateurDuProfilServeur(AUtilisateur, AProfil);
    }
    uint32_t NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        // A result of 0 means no group, which is also the answer without a base.
        return base ? base->FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, AProfil) : 0;
    }
    bool EstAdministrateurDuProfil(uint32_t AProfil) override
    {
        // Depends on FConnecte alone, so the state of the base held by the management isn't
        // checked here. Without a connected user the answer is false for any profile.
        return FConnecte && FConnecte->EstAdministrateurDuProfil(AProfil);
    }
    bool AdministreEtCopieUtilisateurSontLesMemes(const TypeAdministre& AAdministre, uint32_t ACopie) override
    {
        // Needs no base. The kind is compared as well as the number, because articles of different
        // kinds can carry the same number: a User numbered 12 matches copy 12, another kind
        // numbered 12 does not.
        return AAdministre.Genre == TypeGenreAdministre::User && AAdministre.NumeroAdministre == ACopie;
    }
    bool EstSuperUtilisateur(uint32_t ANumero) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        // The order matters: Get is reached only for a number the table has, and the kind of user
        // is then judged from the record it returns.
        return base && ANumero && base->FXiUtilisateur->Existe(ANumero)
               && TXiUtilisateur::EstSuperUtilisateur(base->FXiUtilisateur->Get(ANumero));
    }

private:
    TLecteurBase FLecteur;
    IPtr<IGestionUtilisateurConnecte> FConnecte;
};

// Uses the same reader as the rights object, so that both give the same current profile number
// when built on the same management.
class TProfilServeurCourantOV : public TObjetInterfacable, public virtual IProfilServeurCourant
{
public:
    explicit TProfilServeurCourantOV(IPtr<IGestionBaseUtilisateurs> AGestion) : FLecteur(std::move(AGestion)) {}
    ORV_INTERFACES(TObjetInterfacable, IProfilServeurCourant)

    uint32_t NoProfilServeurCourant() override { return FLecteur.NumeroProfilCourant(); }

private:
    TLecteurBase FLecteur;
};

// Translates between the numbers of this base and the idents of its users and groups, and gives
// their names. Unknown numbers give 0 or false.
class TTablesUtilisateursOrigineOV : public TObjetInterfacable, public virtual ITablesUtilisateursOrigine
{
public:
    explicit TTablesUtilisateursOrigineOV(IPtr<IGestionBaseUtilisateurs> AGestion) : FLecteur(std::move(AGestion)) {}
    ORV_INTERFACES(TObjetInterfacable, ITablesUtilisateursOrigine)

    uint32_t NumeroGroupeDIdent(uint32_t AIdent) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        return base ? base->FXiGroupeUtilisateurs->IdentEnNumero(AIdent) : 0;
    }
    uint32_t NumeroUtilisateurDIdent(uint32_t AIdent) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        return base ? base->FXiUtilisateur->IdentEnNumero(AIdent) : 0;
    }
    uint32_t IdentGroupeDeNumero(uint32_t ANumero) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        // Existe guards NumeroEnIdent, so an article deleted since its number was noted gives 0.
        return base && ANumero && base->FXiGroupeUtilisateurs->Existe(ANumero)
            ? base->FXiGroupeUtilisateurs->NumeroEnIdent(ANumero)
            : 0;
    }
    uint32_t IdentUtilisateurDeNumero(uint32_t ANumero) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        return base && ANumero && base->FXiUtilisateur->Existe(ANumero) ? base->FXiUtilisateur->NumeroEnIdent(ANumero)
                                                                        : 0;
    }
    bool NomGroupe(uint32_t ANumero, QString& ANom) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        TypeGroupeUtilisateurs g;
        if (!base || !ANumero || !base->FXiGroupeUtilisateurs->TryGet(ANumero, g))
            return false;
        // ANom is written only on success: when the answer is false, the caller's text is left as
        // it was.
        ANom = g.Nom;
        return true;
    }
    bool NomUtilisateur(uint32_t ANumero, QString& ANom) override
    {
        TBaseXiUtilisateursOV* base = FLecteur.Base();
        TypeUtilisateur u;
        if (!base || !ANumero || !base->FXiUtilisateur->TryGet(ANumero, u))
            return false;
        ANom = u.NomUtilisateur;
        return true;
    }

private:
    TLecteurBase FLecteur;
};

// Withdraws the extension only when it is still this object's: a later registration stays.
void RetirerSiAMoi(const TGUID& AIID, IInterface* AObjet)
{
    // The IPtr keeps the registered object alive during the comparison. With nothing registered it
    // is null, which differs from AObjet, and nothing is removed.
    IPtr<IInterface> present = TSingletonDictionnaireExtensions::GetExtension(AIID);
    if (present.get() == AObjet)
        TSingletonDictionnaireExtensions::SupprimerExtension(AIID);
}

} // namespace

// The three objects are built before the body runs, so a failure while creating them leaves the
// earlier registrations untouched. Replaced registrations are not remembered: ending this object
// does not bring them back.
TEnregistrementsBaseUtilisateurs::TEnregistrementsBaseUtilisateurs(const IPtr<IGestionBaseUtilisateurs>& AGestion,
                                                                   const IPtr<IGestionUtilisateurConnecte>& AConnecte)
    : FDroits(CreerPartage<TDroitsBaseUtilisateursOV>(AGestion, AConnecte)),
      FProfil(CreerPartage<TProfilServeurCourantOV>(AGestion)),
      FTables(CreerPartage<TTablesUtilisateursOrigineOV>(AGestion))
{
    // The base opened last is the one asked: it replaces any registration still there.
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsBaseUtilisateurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IProfilServeurCourant::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitsBaseUtilisateurs::IID, IPtr<IInterface>(FDroits));
    TSingletonDictionnaireExtensions::AjouterExtension(IProfilServeurCourant::IID, IPtr<IInterface>(FProfil));
    // The tables have a single global place instead of a dictionary entry, so setting it replaces
    // the previous one without a removal first.
    DefinirTablesUtilisateursOrigine(FTables);
}

// With A opened, then B, ending A finds B's objects and removes nothing; ending B then clears all
// three. The body runs before the members are released, so the pointers compared are still valid.
TEnregistrementsBaseUtilisateurs::~TEnregistrementsBaseUtilisateurs()
{
    RetirerSiAMoi(IDroitsBaseUtilisateurs::IID, FDroits.get());
    RetirerSiAMoi(IProfilServeurCourant::IID, FProfil.get());
    if (TablesUtilisateursOrigine() == FTables.get())
        DefinirTablesUtilisateursOrigine(nullptr);
}

} // namespace orv
