// "Affecter un diplôme préférentiel": the tick-and-expand dialog of the selected teachers over the
// open base, the sort the user chose last kept for the next one.

#include "app/commandesmenus/CommandesMenusProgramme.h"

#include "app/mondes/listeprofesseurs/DiplomesPreferentielsProfesseurs.h"

namespace orv {

void TOperationsListesMenusProgramme::AffecterDiplomePreferentiel()
{
    TBaseXiOV* base = Base();
    const TListeRessourcesMenus ressources = FContexte.RessourcesSelectionnees(TypeGenreListe::GL_Professeur);
    if (base == nullptr || ressources.isEmpty())
        return;
    TDemandeDiplomesProfesseurs demande;
    for (const TRessourceMenus& r : ressources)
        if (r.Genre == TypeGenreRessource::Professeur)
            demande.Professeurs.push_back(uint32_t(r.Numero));
    demande.ModeConsultation = [this] { return FContexte.ModeConsultation(); };
    demande.TriChoisi = &FTriDiplomes;
    demande.MettreAJourListe = [this] {
        if (FContexte.AffichageAvecListe())
            FContexte.MettreAJourLignes(TypeGenreListe::GL_Professeur);
    };
    AffecterDiplomesPreferentielsProfesseurs(*base, demande);
}

} // namespace orv
