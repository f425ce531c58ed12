/*
 * Chooses who makes the base-file managers: the registered application when it implements the
 * factory interface, otherwise one default factory kept for the whole program. The choice is made
 * again at each call, so an application registered later takes over from the default.
 */
#include "app/fichiers/FabriqueGestionnaireFichier.h"

#include "app/fichiers/GestionnaireFichierRiredivod.h"
#include "runtime/application/ApplicationSarvex.h"

namespace orv {

namespace {

class TFabriqueParDefaut : public IFabriqueGestionnaireFichier
{
public:
    IPtr<IGestionnaireFichier> CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase) override
    {
        return IPtr<IGestionnaireFichier>(CreerPartage<TGestionnaireFichierRiredivod>(ANomFichier, ANetBase, FEnvironnement));
    }
    const TEnvironnementFichiers& EnvironnementFichiers() override { return FEnvironnement; }

private:
    // Stays as constructed, with its functions empty and Exports null.
    TEnvironnementFichiers FEnvironnement;
};

} // namespace

IFabriqueGestionnaireFichier& FabriqueGestionnaireFichier()
{
    // The cast gives null for a null pointer as well as for an application of another type; both
    // lead to the default.
    if (auto* fabrique = dynamic_cast<IFabriqueGestionnaireFichier*>(ApplicationSarvexEnregistree()))
        return *fabrique;
    static TFabriqueParDefaut parDefaut;
    return parDefaut;
}

IPtr<IGestionnaireFichier> CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase)
{
    return FabriqueGestionnaireFichier().CreerGestionnaireFichier(ANomFichier, ANetBase);
}

} // namespace orv
