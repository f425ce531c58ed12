#include "app/demarrage/ImportsUtilisateursDemarrage.h"

#include "app/administration/Actualisable.h"
#include "app/administration/ImportsUtilisateurs.h"
#include "app/mondes/echanges/MondeImportLDAPProgramme.h"
#include "display/menus/gestion/MondeMenus.h"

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
    // The users' text import comes later: the button says so, as a command without its work.
    void AfficherImportTexte(IActualisable*) override { SignalerCommandeIndisponible(); }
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
