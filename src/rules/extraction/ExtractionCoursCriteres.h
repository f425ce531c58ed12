#pragma once
// The extraction of courses by the criteria of the course extraction dialog: the test of one
// course against TCriteresExtractionCours, and the walk that applies the mode of the pressed
// button ("Remplacer", "Ajouter", "Enlever": TEtatExtraction::ModeExtraction) to every course
// of the base, a family being marked as a whole. Like every extraction it writes marks straight
// into the in-memory course table and puts the course cursor back.
//
//   etat.ModeExtraction = cModeExtractionEnlever;
//   TExtractionCoursCriteres(contexte, criteres).ExtraireCoursSelonCriteres();
//   // the dialog then reloads the course sheet and refreshes the display
//
// Threads: the user-interface thread only.

#include "rules/extraction/ContexteExtraction.h"

#include <cstdint>
#include <map>

namespace orv {

struct TCriteresExtractionCours;

class TExtractionCoursCriteres
{
public:
    TExtractionCoursCriteres(const TContexteExtraction& AContexte, TCriteresExtractionCours& ACriteres)
        : C(AContexte), Criteres(ACriteres)
    {
    }

    void ExtraireCoursSelonCriteres();
    // The course table's current course against the criteria (AvecPlage as last computed).
    bool CoursCorrespondAuxCriteres();
    // Whether the current course's places lie in the sheet's chosen places: every one of them
    // with EntierementDansPlage, one of them otherwise.
    bool CoursDansLaPlage();
    // Without ADetaille: 1 when a place of the week is chosen on the sheet's grid, else 0.
    // With it: 0 none chosen, 2 chosen places only, 3 unavailable places only, 4 both.
    int32_t EtatPlagesDisponibilitesFiche(bool ADetaille);

private:
    bool CorrespondSansParente(uint32_t ANumeroCours);
    bool CorrespondMatieres(uint32_t ANumeroCours, uint32_t ANumeroMatiere);
    bool CorrespondFamilles(uint32_t ANumeroCours);
    bool CorrespondSites();
    bool CorrespondRessourcesFiche(uint32_t ANumeroCours);
    // Whether the resource is the empty one of its kind (a missing resource on the sheet).
    bool NomVide(uint32_t ARessource);

    TContexteExtraction C;
    TCriteresExtractionCours& Criteres;
    std::map<uint32_t, bool> FNomsVides;
};

} // namespace orv
