#pragma once
// ETestNonImplemente: what a test raises to say that it is not written yet. The runner window
// and the XML report recognise it by class (this class or one derived from it) and show the test
// as not implemented, or not run, never as an error; the exit code of an unattended run does not
// count it. It derives from the silent exception, so that nothing shows it as a message box.
//
//   void TTestAbsences::TesterSupprimerTableau() { throw ETestNonImplemente(QStringLiteral("à écrire")); }

#include "platform/rtl/Exception.h"

namespace orv {

ORV_DECLARER_EXCEPTION(ETestNonImplemente, EAbort)

} // namespace orv
