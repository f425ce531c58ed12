#pragma once
// TEcransEtablissement: the settings window and its establishment pages in the program. Made once
// by start-up, it makes the pages' world (over the open base, read at each call), registers the
// pages under their class names so that the settings window shows them, and registers the
// settings window as the form the settings menu and OuvrirFenetreParametres open; all of it is
// withdrawn when this object goes.
//
//   FEcransEtablissement = FairePossede<TEcransEtablissement>(TRegistreClassesCadres::Programme(),
//                                                                 [this] { return fenetreFicheCours(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/etablissement/MondeEtablissementProgramme.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class IMondeEtablissement;
class TRegistreClassesCadres;
struct TContexteFicheParametres;

class TEcransEtablissement
{
public:
    // ARegistre outlives this object; AFicheCours gives the floating course sheet (nil when none),
    // which the settings window keeps hidden; AEleves, what the students module's procedures
// extract and which dialog their check shows.
    TEcransEtablissement(TRegistreClassesCadres& ARegistre, std::function<QWidget*()> AFicheCours,
                         TProceduresElevesEtablissement AEleves = {});
    ~TEcransEtablissement();
    TEcransEtablissement(const TEcransEtablissement&) = delete;
    TEcransEtablissement& operator=(const TEcransEtablissement&) = delete;

private:
    TRegistreClassesCadres& FRegistre;
    Possede<IMondeEtablissement> FMonde;
};

// What the settings window needs of the program: the course sheet to hide, the main window's
// refreshes once it closes, the message box.
TContexteFicheParametres ContexteFicheParametresProgramme(const std::function<QWidget*()>& AFicheCours);

} // namespace orv
