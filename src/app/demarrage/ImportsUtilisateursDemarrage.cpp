/*
 * Puts one object answering IImportsUtilisateurs into the extension dictionary and takes it out
 * again by the same IID. That object keeps no base: each command asks the function for the current
 * one, so registration need not be repeated when a base opens or closes. Each import also gets a
 * callback that refreshes the caller.
 */
#include "app/demarrage/ImportsUtilisateursDemarrage.h"

#include "app/administration/Actualisable.h"
#include "app/administration/ImportsUtilisateurs.h"
#include "app/mondes/echanges/ImportTexteUtilisateursProgramme.h"
#include "app/mondes/echanges/MondeImportLDAPProgramme.h"

namespace orv {

namespace {

class TImportsUtilisateursProgramme : public TObjetInterfacable, public virtual IImportsUtilisateurs
{
public:
    ORV_INTERFACES(TObjetInterfacable, IImportsUtilisateurs)

    explicit TImportsUtilisateursProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}

    // Nothing without an open base.
    void AfficherImportLDAP(IActualisable* AARafraichir) override
    {
        if (TBaseXiOV* base = FBase ? FBase() : nullptr)
            (void)OuvrirImportLDAPUtilisateursProgramme(*base, [AARafraichir] {
                // Null means the caller wants no refresh; otherwise the bare pointer must still be
                // valid when the callback runs.
                if (AARafraichir)
                    AARafraichir->Actualiser();
            });
    }
    void AfficherImportTexte(IActualisable* AARafraichir) override
    {
        if (TBaseXiOV* base = FBase ? FBase() : nullptr)
            (void)OuvrirImportTexteUtilisateursProgramme(*base, [AARafraichir] {
                if (AARafraichir)
                    AARafraichir->Actualiser();
            });
    }

private:
    // Tested before each call, so an empty function counts as no base.
    std::function<TBaseXiOV*()> FBase;
};

} // namespace

void EnregistrerImportsUtilisateurs(std::function<TBaseXiOV*()> ABase)
{
    // The temporary from CreerPartage lives until the end of this statement, so the IPtr is built
    // over a live object.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IImportsUtilisateurs::IID,
        IPtr<IInterface>(
            static_cast<IImportsUtilisateurs*>(CreerPartage<TImportsUtilisateursProgramme>(std::move(ABase)).get())));
}

void RetirerImportsUtilisateurs() { TSingletonDictionnaireExtensions::SupprimerExtension(IImportsUtilisateurs::IID); }

} // namespace orv
