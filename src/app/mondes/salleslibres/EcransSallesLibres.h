#pragma once
// TEcransSallesLibres: the free-room search screens in the program. Made once by start-up, it
// registers the screen's frame class with a factory that hands each screen the world of the open
// base (TMondeRechercheSallesLibresProgramme), makes that world when a base has opened and frees
// it before the base closes, after the displays made over it; between bases the screen's displays
// show the registry's labelled placeholder. The class is withdrawn when this object goes.
//
//   FEcransSallesLibres = FairePossede<TEcransSallesLibres>(registre, operations, [this] { ... });
//   FEcransSallesLibres->Ouvrir();    // a base has opened
//   FEcransSallesLibres->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeRechercheSallesLibresProgramme;
class TRegistreClassesCadres;
struct IEcransExtraction;

class TEcransSallesLibres
{
public:
    // The current list's kind and selection as the screens answer them; null while the course
    // sheet's collaborators of the open base are not made.
    using TFonctionListes = std::function<IEcransExtraction*()>;

    // ARegistre and AOperations outlive this object.
    TEcransSallesLibres(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                        TFonctionListes AListes);
    ~TEcransSallesLibres();
    TEcransSallesLibres(const TEcransSallesLibres&) = delete;
    TEcransSallesLibres& operator=(const TEcransSallesLibres&) = delete;

    // The world of the open base, made at the first request when the base had no course sheet
    // yet at its opening; null while no base is open.
    TMondeRechercheSallesLibresProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    TFonctionListes FListes;
    Possede<TMondeRechercheSallesLibresProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
