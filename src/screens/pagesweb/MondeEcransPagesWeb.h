#pragma once
// IMondeEcransPagesWeb: the world of the web pages supervision window and of the destination
// folder dialog: the screens' host (messages, confirmations) and what the publication's
// supervision asks of the open base (IMondePagesHTML). The program answers it over the open
// base (app/mondes/impression).

#include "printing/supervisionweb/MondePagesHTML.h"
#include "screens/hote/HoteEcran.h"

namespace orv {

struct IMondeEcransPagesWeb : IHoteEcran, IMondePagesHTML
{
};

} // namespace orv
