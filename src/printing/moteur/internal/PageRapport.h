#pragma once
// A page of a report: the recording and the canvas that draws on it (the canvas goes first,
// which completes the page).

#include "platform/rtl/Possede.h"
#include "printing/moteur/Rapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include <memory>

namespace orv {

struct TRapport::TPageRapport
{
    Possede<TPageEnregistree> Page;
    Possede<TCanevasImp> Canevas;
};

} // namespace orv
