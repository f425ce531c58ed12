#pragma once
// IMondeEmploiDuTemps: what the timetable grid displays (the resource timetable beside a list and
// the booking-request grid) ask outside their grids: the open base and the connected user's
// settings, the frame context of their grids, the subscribers of the grids' markers (the course
// sheet window and the week-set panel), the course sheet's model and window, the main menu that
// drives the grid commands, the student list shown as a secondary list, the first student
// selected in the student lists and the synchronisation of the resource lists with the sheet.
// The defaults do nothing; the program answers for the open base (app/mondes/emploidutemps),
// tests with a small fake (MondeEmploiDuTempsEssai.h).
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "domain/enums/Enumerations.h"
#include "screens/hote/HoteEcran.h"

#include <cstdint>
#include <vector>

namespace orv {

class IEnsembleGrilleMenus;
class IMondeCadresGrille;
class TBaseXiOV;
class TParametresUtilisateur;
class TypeFicheCours;
struct IPreferencesGrilleCours;

class IMondeEmploiDuTemps : public IHoteEcran
{
public:
    virtual TParametresUtilisateur& Parametres() = 0;
    // The frame context of the grids the display makes; it outlives the display.
    virtual IMondeCadresGrille& Cadres() = 0;
    // The course sheet window, then the week-set panel; none in a display of its own.
    virtual TypeAbonnes AbonnesGrilles() { return {}; }
    virtual IPreferencesGrilleCours* PreferencesGrille() { return nullptr; }

    // The course sheet's model of the open base; none between bases.
    virtual TypeFicheCours* FicheCours() { return nullptr; }
    // Shows the sheet's window, hidden when the sheet holds no course.
    virtual void AfficherFicheCours() {}
    virtual void MasquerFicheCours() {}
    // The main menu's grid commands act on that set from now on.
    virtual void SetEnsembleFrame(IEnsembleGrilleMenus* AEnsemble) { (void)AEnsemble; }
    // The display of that set goes: the commands forget it, unless another display's set took its
    // place meanwhile.
    virtual void RetirerEnsembleFrame(IEnsembleGrilleMenus* AEnsemble) { (void)AEnsemble; }

    // The student list of the selection shown as the current display's secondary list: false
    // when there is none or it is not active; otherwise its selection.
    virtual bool SelectionEtudiantsActive(std::vector<uint32_t>& ASelection)
    {
        (void)ASelection;
        return false;
    }
    // The first student selected in the student lists, kept program-wide; 0 when none.
    virtual uint32_t NumeroPremierEleveSelectionne() { return 0; }
    // The current articles of the resource lists follow the course sheet (the three display
    // choices of the user decide whether parts, classes and groups are kept alone).
    virtual void SynchroniserRessourcesCourantesAvecFiche(bool APartieSeule, bool AClasseSeule, bool AGroupeSeul)
    {
        (void)APartieSeule;
        (void)AClasseSeule;
        (void)AGroupeSeul;
    }
    // The kind of resource the course displays show first, kept for the program's life.
    virtual TypeGenreRessource GenreRessourcePreferentielGrilleCours() { return FGenrePreferentiel; }
    virtual void SetGenreRessourcePreferentielGrilleCours(TypeGenreRessource AGenre) { FGenrePreferentiel = AGenre; }

private:
    TypeGenreRessource FGenrePreferentiel = TypeGenreRessource::Professeur;
};

} // namespace orv
