/*
 * Fills the lists' visibility context from one base: the tables are fetched once, during the call,
 * while the filter and the weeks are callbacks that look up the user's settings each time they
 * run.
 */
#include "app/commandesmenus/VisibiliteProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

TContexteVisibilite ContexteVisibiliteProgramme(TBaseXiOV* ABase, std::function<void()> ARedessiner)
{
    TContexteVisibilite c;
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    // A base whose settings are not found counts as no base, and the early return keeps net from
    // being dereferenced when null.
    c.Base = net != nullptr ? ABase : nullptr;
    if (c.Base == nullptr)
        return c;
    c.Ressources = net->Visibilites();
    c.Eleves = TableVisibiliteElements(*net, TypeElementVisible::Eleve);
    c.Matieres = TableVisibiliteElements(*net, TypeElementVisible::Matiere);
    c.Cursus = TableVisibiliteElements(*net, TypeElementVisible::Cursus);
    c.Modules = TableVisibiliteModules(*net);
    // Captures the bare pointer, so the base must still exist when this runs. Without settings
    // nothing is filtered.
    c.FiltrageActif = [ABase] {
        const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase);
        return p != nullptr && p->FiltrageDonneesActif();
    };
    c.SemainesUtilisateur = [ABase] {
        const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase);
        return p != nullptr ? p->DomaineAffichage() : DomainePlein;
    };
    c.RedessinerAffichage = std::move(ARedessiner);
    return c;
}

} // namespace orv
