#pragma once
// The rows of the program's screen families, in the order they are made and opened: a row is
// one small function that adds its family (and its print dialogs) to the program's screens.
// A row may read the named families of the rows before it (TFamillesProgramme::Nommees).

#include <span>

namespace orv {

class TFamillesProgramme;

struct TLigneFamilleProgramme
{
    // What a test or a failure names the row by.
    const char* Nom;
    void (*Ajouter)(TFamillesProgramme& AFamilles);
};

std::span<const TLigneFamilleProgramme> LignesFamillesProgramme();

// The rows, by theme (one source each).
namespace familles {
// Print dialogs, e-mail, letters, SMS, mail merges, mail sending.
void Impression(TFamillesProgramme& AFamilles);
void Email(TFamillesProgramme& AFamilles);
void Courriers(TFamillesProgramme& AFamilles);
void ArchivesCourriers(TFamillesProgramme& AFamilles);
void SMS(TFamillesProgramme& AFamilles);
void Publipostage(TFamillesProgramme& AFamilles);
void Personnalisation(TFamillesProgramme& AFamilles);
void Messagerie(TFamillesProgramme& AFamilles);
// Grids and timetables.
void SallesLibres(TFamillesProgramme& AFamilles);
void Disponibilites(TFamillesProgramme& AFamilles);
void PlanningHebdo(TFamillesProgramme& AFamilles);
void GrilleIndispo(TFamillesProgramme& AFamilles);
void Plannings(TFamillesProgramme& AFamilles);
void EmploiDuTemps(TFamillesProgramme& AFamilles);
void Services(TFamillesProgramme& AFamilles);
void Occupation(TFamillesProgramme& AFamilles);
// Settings pages.
void ParametresEtablissement(TFamillesProgramme& AFamilles);
void Preferences(TFamillesProgramme& AFamilles);
void Etablissement(TFamillesProgramme& AFamilles);
void ParametresTemps(TFamillesProgramme& AFamilles);
void StatutsEnseignants(TFamillesProgramme& AFamilles);
void ParametresSecurite(TFamillesProgramme& AFamilles);
void Typologies(TFamillesProgramme& AFamilles);
void Calendriers(TFamillesProgramme& AFamilles);
void Ponderations(TFamillesProgramme& AFamilles);
void ModelesCours(TFamillesProgramme& AFamilles);
void DisponibiliteStandard(TFamillesProgramme& AFamilles);
void Familles(TFamillesProgramme& AFamilles);
// Resource, course, cursus and module lists.
void ListesEtudiants(TFamillesProgramme& AFamilles);
void ListeCours(TFamillesProgramme& AFamilles);
void ListeSalles(TFamillesProgramme& AFamilles);
void GenerationSalles(TFamillesProgramme& AFamilles);
void ListeProfesseurs(TFamillesProgramme& AFamilles);
void ListeClasses(TFamillesProgramme& AFamilles);
void ListeMatieres(TFamillesProgramme& AFamilles);
void Cursus(TFamillesProgramme& AFamilles);
void Apports(TFamillesProgramme& AFamilles);
void Modules(TFamillesProgramme& AFamilles);
void Parties(TFamillesProgramme& AFamilles);
void Matieres(TFamillesProgramme& AFamilles);
// Requests, absences, calls, programmes, people and students.
void Demandes(TFamillesProgramme& AFamilles);
void Absences(TFamillesProgramme& AFamilles);
void Appels(TFamillesProgramme& AFamilles);
void Programmes(TFamillesProgramme& AFamilles);
void CoursRessource(TFamillesProgramme& AFamilles);
void Identite(TFamillesProgramme& AFamilles);
void ListeGroupes(TFamillesProgramme& AFamilles);
void Parents(TFamillesProgramme& AFamilles);
void ProfesseursCFA(TFamillesProgramme& AFamilles);
void Eleves(TFamillesProgramme& AFamilles);
void CoursManques(TFamillesProgramme& AFamilles);
} // namespace familles

} // namespace orv
