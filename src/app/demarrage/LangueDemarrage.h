#pragma once
// The interface language at start-up: the module of the language asked for, fetched first from
// the update address when it is not beside the program. The fetch runs on a worker thread
// behind a box the user may cancel; cancelled (or failed), the current language stays and the
// program starts in it.
//
//   ChargerLangueDemarrage(QLocale::system(), AttenteTransfertParDialogue);

#include <QLocale>

#include <atomic>
#include <functional>
#include <optional>

namespace orv {

// Shows a waiting box until ATermine answers true; a user who cancels sets AAbandon (the fetch
// then stops at its next step).
using TAttenteTransfertLangue = std::function<void(const std::function<bool()>& ATermine, std::atomic<bool>& AAbandon)>;

// True when a module was loaded.
bool ChargerLangueDemarrage(const std::optional<QLocale>& ALocale, const TAttenteTransfertLangue& AAttente);
// The program's box: a progress dialog with a cancel button, its bar moving while it waits.
void AttenteTransfertParDialogue(const std::function<bool()>& ATermine, std::atomic<bool>& AAbandon);

} // namespace orv
