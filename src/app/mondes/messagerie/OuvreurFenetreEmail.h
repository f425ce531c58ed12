#pragma once
// OuvreurFenetreEmailProgramme: how the program opens the e-mail window over what the lists'
// e-mail command or the course sheet hand it (TOuvertureFenetreEmail): the window made on the
// world handed, in the mode chosen, on the list's mail-merge data or on the sheet's people and
// courses, shown modally over the main window; the window empties the origin's subject and body
// and stores the e-mail options once as it closes.
//
//   ecransMessagerie.DefinirOuvreurFenetreEmail(OuvreurFenetreEmailProgramme([this] { return FEcranPrincipal.get(); }));
//
// Threads: the user-interface thread only.

#include "app/mondes/messagerie/EmailDeBase.h"

#include <functional>

class QWidget;

namespace orv {

// AFenetre gives the window it shows over (may answer null).
TOuvreurFenetreEmail OuvreurFenetreEmailProgramme(std::function<QWidget*()> AFenetre);

} // namespace orv
