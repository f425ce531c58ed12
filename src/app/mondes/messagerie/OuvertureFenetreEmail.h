#pragma once
// What the e-mail window is opened on: the world it reads and writes, the mode the opener chose
// (the kind of list, the booking requests or the course sheet) and the recipients: the mail-merge
// data of the list display, or the people of the course sheet's rubrics and its courses. The
// opener (TOuvreurFenetreEmail, EmailDeBase.h) shows the window modally over them; everything
// handed lives until it returns.
//
//   ecransMessagerie.DefinirOuvreurFenetreEmail([](const TOuvertureFenetreEmail& A) { ... });
//
// Threads: the user-interface thread only.

#include "screens/messagerie/email/FrameChoixDestinataires.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class IMondeEmail;
class TDonneesPublipostage;
class TListeDestinatairesFicheCours;

struct TOuvertureFenetreEmail
{
    IMondeEmail* Monde = nullptr;
    TFrameChoixDestinataires::TMode Mode = TFrameChoixDestinataires::TMode::eModeAucun;
    // A list's mailing: its data for every filter.
    const TDonneesPublipostage* Donnees = nullptr;
    // The course sheet: the people of its rubrics, and its courses in order.
    const TListeDestinatairesFicheCours* DestinatairesFicheCours = nullptr;
    std::vector<uint32_t> Cours;
};

// The window's mode of an e-mailing kind of the lists (1 to 12); nullopt for a kind that sends
// nothing.
std::optional<TFrameChoixDestinataires::TMode> ModeFenetreEmail(int32_t AGenre);

} // namespace orv
