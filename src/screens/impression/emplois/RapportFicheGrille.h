#pragma once
// TFicheImpressionGrille::CreerRapportGrilles, for the grid print dialogs that make their report
// with it (kept out of the shell's header, which stays light).
//
//   FImprimable = &CreerRapportGrilles<TImprimableOccupation>(FGenreImp, FSources);
//
// Threads: the user-interface thread only.

#include "screens/impression/emplois/FicheImpressionGrille.h"
#include "screens/impression/emplois/MondeImpressionEmploi.h"

#include "platform/rtl/Possede.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/rapport/RapportOV.h"

#include <memory>
#include <utility>

namespace orv {

template <class TImprimable, class TSources, class TGenre>
TImprimable& TFicheImpressionGrille::CreerRapportGrilles(TGenre AGenre, TSources*& ASources)
{
    FContexte = std::make_unique<TContexteGrillesImp>(FBase);
    FRapport = std::make_unique<TRapportOV>(FMonde.IdentiteRapport());
    auto sources = FairePossede<TSources>(*FContexte, AGenre);
    ASources = sources.get();
    TImprimable& imprimable = FRapport->template CreerImprimable<TImprimable>(std::move(sources), *FContexte);
    FCibles = std::make_unique<TListeCibleRapport>();
    return imprimable;
}

} // namespace orv
