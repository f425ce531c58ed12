#pragma once
// TEcransCoursRessource: the course-start display in the program. Made once by start-up, it
// registers the frame class "TFicheAffichageDebutCours" with a factory that hands the screen the
// world of the open base (the base, the user's settings, the current list kind and the resources
// of its selected rows), makes that world when a base has opened and frees it before the base
// closes; between bases the display shows the registry's labelled placeholder. The class is
// withdrawn when this object goes.
//
//   FEcransCoursRessource = std::make_unique<TEcransCoursRessource>(registre);
//   FEcransCoursRessource->Ouvrir();    // a base has opened
//   FEcransCoursRessource->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include <memory>

namespace orv {

class TRegistreClassesCadres;
struct TMondeDebutCours;

class TEcransCoursRessource
{
public:
    // ARegistre outlives this object.
    explicit TEcransCoursRessource(TRegistreClassesCadres& ARegistre);
    ~TEcransCoursRessource();
    TEcransCoursRessource(const TEcransCoursRessource&) = delete;
    TEcransCoursRessource& operator=(const TEcransCoursRessource&) = delete;

    // The world of the open base; null while no base is open.
    TMondeDebutCours* Monde();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    std::unique_ptr<TMondeDebutCours> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
