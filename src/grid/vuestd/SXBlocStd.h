#pragma once
// TSXBlocStd: the block of the standard grid view; it tells the resource and the weeks of its slice.

#include "controls/grillevue/Bloc.h"

#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

namespace orv {

struct IContexteGrilleDomaineStd;
struct IContexteGrilleRessourceStd;

class TSXBlocStd : public TSXBloc
{
public:
    using TSXBloc::TSXBloc;

    IContexteGrilleDomaineStd* ContexteDomaineStd() const;
    IContexteGrilleRessourceStd* ContexteRessourceStd() const;
    // The resource of the block's slice; the empty resource when the model has no resource context.
    TypeRessourceEx GetRessource() const;
    TypeDomaine GetDomaine() const;
};

} // namespace orv
