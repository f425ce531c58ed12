#pragma once
// Where managers of base files come from. The application object of the program answers this
// interface (its CreerGestionnaireFichier over the virtual InstancierGestionnaireFichier); when
// the registered application is not one (tests, tools), a default factory makes the edition's
// manager with an empty environment.
//
//   IPtr<IGestionnaireFichier> g = CreerGestionnaireFichier(nom, NetBaseCourante());

#include "core/objet/IPtr.h"

#include <QString>

namespace orv {

class TNetBase;
struct IGestionnaireFichier;
struct TEnvironnementFichiers;

class IFabriqueGestionnaireFichier
{
public:
    virtual ~IFabriqueGestionnaireFichier() = default;
    virtual IPtr<IGestionnaireFichier> CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase) = 0;
    // The collaborators every manager of this factory is handed.
    virtual const TEnvironnementFichiers& EnvironnementFichiers() = 0;
};

// The registered application object when it is a factory, else the default one.
IFabriqueGestionnaireFichier& FabriqueGestionnaireFichier();
IPtr<IGestionnaireFichier> CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase);

} // namespace orv
