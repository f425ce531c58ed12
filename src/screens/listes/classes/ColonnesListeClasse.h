#pragma once
// The columns of the promotion list: each column's stored name ("ColClasseNom"), and which
// columns the list makes, in which order, with their default width, header hint and whether
// they can be edited, from the base's configuration and the display the list stands in.
//
//   for (const TDefinitionColonneClasse& d : DefinitionsColonnesListeClasse(configuration))
//       liste.AjouterColonne(FairePossede<TInfoColonneOVListeClasse>(..., d.Genre, d.Largeur, d.Hint, d.Editable));
//
// Threads: the user-interface thread only.

#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// "ColClasseNom" for ColClasseNom; empty outside the enumeration.
QString NomColonneClasse(TypeColonneClasse AColonne);
// The column of that stored name; ColClasseBidon for a name that is none.
TypeColonneClasse ColonneClasseDeNom(const QString& ANom);

// What decides the columns of the list.
struct TConfigurationListeClasse
{
    // The list is the one of the presence display.
    bool AffichagePresence = false;
    bool ModulesEtCursusActives = false;
    // Head-counts follow the students (typed and computed columns) rather than typed alone.
    bool GestionParEleves = false;
    bool GestionEffectifSaisi = false;
    bool ActivationCFA = false;
    bool Consultation = false;
    // The occupation-rate explanation the two occupation hints end with.
    QString ExplicationOccupation;
};

struct TDefinitionColonneClasse
{
    TypeColonneClasse Genre = TypeColonneClasse::ColClasseBidon;
    int32_t Largeur = 0;
    QString Hint;
    bool Editable = false;
};

// The list's columns in the order it makes them.
std::vector<TDefinitionColonneClasse> DefinitionsColonnesListeClasse(const TConfigurationListeClasse& AConfiguration);

} // namespace orv
