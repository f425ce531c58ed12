// The table of the program's screen families. The order is the opening order: a family comes
// after those whose worlds it reads (the print dialogs' world first, read by every print; the
// template displays before the SMS world; the student lists' rows before the lists over them),
// and the mail sending last, read lazily by the print family's e-mail targets.

#include "app/famillesprogramme/LignesFamillesProgramme.h"

#include <array>

namespace orv {

namespace {

// The rows' position is their meaning: the array is read from index 0 (Impression) to index 50
// (Messagerie), and a row can count only on the families named by the rows above it. Courriers at
// index 31, for instance, is in place when SMS at index 33 runs. The array's size is deduced from
// the rows, so adding one needs no count to update, but each row must spell out its type for that
// deduction to work. The compiler does not notice a function declared in the header and left out
// here: its family would simply never be added.
constexpr std::array KLignes{
    TLigneFamilleProgramme{"Impression", &familles::Impression},
    TLigneFamilleProgramme{"Email", &familles::Email},
    TLigneFamilleProgramme{"SallesLibres", &familles::SallesLibres},
    TLigneFamilleProgramme{"Disponibilites", &familles::Disponibilites},
    TLigneFamilleProgramme{"PlanningHebdo", &familles::PlanningHebdo},
    TLigneFamilleProgramme{"GrilleIndispo", &familles::GrilleIndispo},
    TLigneFamilleProgramme{"Plannings", &familles::Plannings},
    TLigneFamilleProgramme{"ParametresEtablissement", &familles::ParametresEtablissement},
    TLigneFamilleProgramme{"Preferences", &familles::Preferences},
    TLigneFamilleProgramme{"Etablissement", &familles::Etablissement},
    TLigneFamilleProgramme{"ParametresTemps", &familles::ParametresTemps},
    TLigneFamilleProgramme{"StatutsEnseignants", &familles::StatutsEnseignants},
    TLigneFamilleProgramme{"ParametresSecurite", &familles::ParametresSecurite},
    TLigneFamilleProgramme{"Typologies", &familles::Typologies},
    TLigneFamilleProgramme{"ListesEtudiants", &familles::ListesEtudiants},
    TLigneFamilleProgramme{"ListeCours", &familles::ListeCours},
    TLigneFamilleProgramme{"ListeSalles", &familles::ListeSalles},
    TLigneFamilleProgramme{"GenerationSalles", &familles::GenerationSalles},
    TLigneFamilleProgramme{"ListeProfesseurs", &familles::ListeProfesseurs},
    TLigneFamilleProgramme{"ListeClasses", &familles::ListeClasses},
    TLigneFamilleProgramme{"ListeMatieres", &familles::ListeMatieres},
    TLigneFamilleProgramme{"Cursus", &familles::Cursus},
    TLigneFamilleProgramme{"Apports", &familles::Apports},
    TLigneFamilleProgramme{"Modules", &familles::Modules},
    TLigneFamilleProgramme{"Parties", &familles::Parties},
    TLigneFamilleProgramme{"Calendriers", &familles::Calendriers},
    TLigneFamilleProgramme{"Ponderations", &familles::Ponderations},
    TLigneFamilleProgramme{"ModelesCours", &familles::ModelesCours},
    TLigneFamilleProgramme{"DisponibiliteStandard", &familles::DisponibiliteStandard},
    TLigneFamilleProgramme{"Matieres", &familles::Matieres},
    TLigneFamilleProgramme{"Familles", &familles::Familles},
    TLigneFamilleProgramme{"Courriers", &familles::Courriers},
    TLigneFamilleProgramme{"ArchivesCourriers", &familles::ArchivesCourriers},
    TLigneFamilleProgramme{"SMS", &familles::SMS},
    TLigneFamilleProgramme{"Publipostage", &familles::Publipostage},
    TLigneFamilleProgramme{"Personnalisation", &familles::Personnalisation},
    TLigneFamilleProgramme{"EmploiDuTemps", &familles::EmploiDuTemps},
    TLigneFamilleProgramme{"Services", &familles::Services},
    TLigneFamilleProgramme{"Occupation", &familles::Occupation},
    TLigneFamilleProgramme{"Demandes", &familles::Demandes},
    TLigneFamilleProgramme{"Absences", &familles::Absences},
    TLigneFamilleProgramme{"Appels", &familles::Appels},
    TLigneFamilleProgramme{"Programmes", &familles::Programmes},
    TLigneFamilleProgramme{"CoursRessource", &familles::CoursRessource},
    TLigneFamilleProgramme{"Identite", &familles::Identite},
    TLigneFamilleProgramme{"ListeGroupes", &familles::ListeGroupes},
    TLigneFamilleProgramme{"Parents", &familles::Parents},
    TLigneFamilleProgramme{"ProfesseursCFA", &familles::ProfesseursCFA},
    TLigneFamilleProgramme{"Eleves", &familles::Eleves},
    TLigneFamilleProgramme{"CoursManques", &familles::CoursManques},
    TLigneFamilleProgramme{"Messagerie", &familles::Messagerie},
};

} // namespace

// The table is private to this source, so callers reach it through this view. They walk it front
// to back and call each row's Ajouter with the same TFamillesProgramme, which is how a later row
// finds what an earlier one named. Rows are const, so the order cannot be changed at run time.
std::span<const TLigneFamilleProgramme> LignesFamillesProgramme()
{
    // The array converts to a span holding its address and its length of 51, with no row copied.
    // This holds because the array has static storage: a span over a local array would dangle on
    // return.
    return KLignes;
}

} // namespace orv
