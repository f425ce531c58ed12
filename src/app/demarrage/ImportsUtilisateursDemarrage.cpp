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

    void AfficherImportLDAP(IActualisable* AARafraichir) override
    {
        (void)OuvrirImportLDAPUtilisateursProgramme([AARafraichir] {
            if (AARafraichir)
                AARafraichir->Actualiser();
        });
    }
    void AfficherImportTexte(IActualisable* AARafraichir) override
    {
        (void)OuvrirImportTexteUtilisateursProgramme([AARafraichir] {
            if (AARafraichir)
                AARafraichir->Actualiser();
        });
    }
};

} // namespace

void EnregistrerImportsUtilisateurs()
{
    TSingletonDictionnaireExtensions::AjouterExtension(
        IImportsUtilisateurs::IID,
        IPtr<IInterface>(static_cast<IImportsUtilisateurs*>(CreerPartage<TImportsUtilisateursProgramme>().get())));
}

void RetirerImportsUtilisateurs() { TSingletonDictionnaireExtensions::SupprimerExtension(IImportsUtilisateurs::IID); }

} // namespace orv
