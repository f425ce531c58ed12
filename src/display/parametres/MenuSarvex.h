#pragma once
// The class operations behind the developer menu of the main menu: whether the developer entries
// (that menu, the test buttons of the settings window) are shown, switching the base verifier on
// and off, and a manual verification or correction of the open base.
//
//   if (TMenuSarvex::EstVisible()) ...;
//   TMenuSarvex::VerifierBaseManuellement(*verificateur);   // "Aucune erreur ... (12 ms)"

#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace orv {

struct IVerifiable;

class TMenuSarvex
{
public:
    TMenuSarvex() = delete;

    // Where the internal-use setting is kept, under the machine root of the settings store, and
    // the value that enables the developer entries.
    static const QString& CleUsageInterne();
    static const QString& NomValeurMenuSarvex();
    static const QString& ValeurActivation();

    // Title and detail of a report; by default the application's message window.
    using TAfficheur = std::function<void(const QString& ATitre, const QString& ADetail)>;

    static bool EstVisible();
    static void AjouterIdentiteControleActif(QMenu*, QAction*) {}
    static void AjouterTraceArborescenceMoteurAffichage(QMenu*, QAction*) {}
    // Inverts the item's check mark; the background verification service follows it, and the
    // verifier's own checking is switched back on.
    static void ActiverDesactiverVerificateurBase(QAction& AElement, IVerifiable& AVerificateur);
    static void VerifierBaseManuellement(IVerifiable& AVerificateur, const TAfficheur& AAfficheur = {});
    static void CorrigerBase(IVerifiable& AVerificateur, const TAfficheur& AAfficheur = {});
};

} // namespace orv
