#pragma once
// The application's commit mode (IModeCommit, runtime/application): whether the changes of a
// transaction are committed without modification commands. The application's own mode,
// TModeCommitApplication, always answers false; the application registers it at start-up under
// IModeCommit when nothing else is registered (the data library installs its maker in
// InitialiserModule_data_base). A base asks the registered mode before a change makes a command
// (TNetBaseTrans::NetModifierAutorise); with none registered, commands are made.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

namespace orv {

// A new TModeCommitApplication (freed by its last reference), as its IModeCommit.
IPtr<IInterface> CreerModeCommitApplication();

// True when the registered commit mode commits without commands (false when none is registered).
bool CommitSansCommandes();

} // namespace orv
