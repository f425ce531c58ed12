#pragma once
// What start-up makes for the course operations: the program's context of the course operations
// (over the open base's processing weeks and its main course sheet), handed to the menu commands
// and the course screens' worlds (the course list's sort keeps the sheet through it). It is made
// once with the application object and goes at its end; while no base is open it answers
// nothing (no sheet, every week, a week editor that keeps every course), while one is open it
// runs the week edits of the course screens and the extraction refresh over it. It also holds
// the program's course sheet window, made at its first show as a tool window of the program's
// main form over the open base's main sheet.
//
//   FOperationsCours = FairePossede<TOperationsCoursDemarrage>(*FFichesCours, [this] { ... });   // Initialize
//   FOperationsCours.reset();                                                                        // Finalize
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"

#include <functional>
#include <memory>
#include <vector>

namespace orv {

struct IInterface;
class TBaseXiOV;
class TContexteOperationsCoursProgramme;
class TGestionFicheCours;
class TObjetDomaineOV;
struct IDefinitionImpressionOV;
class TFichesCoursDemarrage;
class TypeFicheCours;

class TOperationsCoursDemarrage
{
public:
    // The manager of the loaded base's graphical objects, as the application object holds it
    // (null before it is made and after it is freed).
    using TFonctionGestionBaseChargee = std::function<IInterface*()>;

    // AFiches outlives this object; ABase answers the open base the course operations work on
    // (null between bases); AObjetDomaine the main window's week panel object, which the grids'
    // week panel and the week edits work on (null while there is no main window); ACatalogue the
    // application's print catalogue the grids print through (null before it is made).
    TOperationsCoursDemarrage(const TFichesCoursDemarrage& AFiches, TFonctionGestionBaseChargee AGestion,
                              std::function<TBaseXiOV*()> ABase, TSourceObjetDomainePrincipal AObjetDomaine,
                              std::function<IPtr<IDefinitionImpressionOV>()> ACatalogue);
    ~TOperationsCoursDemarrage();
    TOperationsCoursDemarrage(const TOperationsCoursDemarrage&) = delete;
    TOperationsCoursDemarrage& operator=(const TOperationsCoursDemarrage&) = delete;

    // The main course sheet of the loaded base; null between bases.
    TypeFicheCours* FicheCours() const;
    // The context of the course operations; it lasts as long as this object.
    TContexteOperationsCoursProgramme& Contexte() const { return *FContexte; }
    // The course sheet window's four operations; it lasts as long as this object.
    TGestionFicheCours& FenetreFicheCours() const { return *FFenetreFiche; }
    // The main window's week panel as the grids tell it (the course operations' week edits follow it while this lives).
    TObjetDomaineOV& ObjetDomaine() const { return *FObjetDomaine; }
    // What every timetable grid of the program subscribes: the course sheet, then the panel.
    std::vector<IPtr<IInterface>> AbonnesGrilles() const;

private:
    TFonctionGestionBaseChargee FGestion;
    Possede<TGestionFicheCours> FFenetreFiche;
    Possede<TContexteOperationsCoursProgramme> FContexte;
    IPtr<TObjetDomaineOV> FObjetDomaine;
};

} // namespace orv
