#pragma once
// A page of a report: the recording and the canvas that draws on it (the canvas goes first,
// which completes the page).

#include "printing/moteur/Rapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include <memory>

namespace orv {

struct TRapport::TPageRapport
{
    std::unique_ptr<TPageEnregistree> Page;
    std::unique_ptr<TCanevasImp> Canevas;
};

} // namespace orv
