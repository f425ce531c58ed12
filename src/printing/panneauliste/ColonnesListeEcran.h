#pragma once
// TColonnesListeEcran: the columns of the list on screen a list print is opened from, as the
// world that opens the print reads them then; the print's column manager puts its printed
// columns in step with them (TGestionnaireColonnes::SuivreListeEcran).
//
//   TColonnesListeEcran ecran{TypeEnumereListe::ListeAffichageSalle, TColonnesListeSkinnee(liste).ColonnesMontrees()};
//   gestionnaire.SuivreListeEcran(ecran);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"

#include <QStringList>

namespace orv {

// The list on screen a print is opened from, as its columns stand then: the kind of its columns
// in the catalogue, and the columns it shows, by name, in its order.
struct TColonnesListeEcran
{
    TypeEnumereListe Liste{};
    QStringList Montrees;
};

} // namespace orv
