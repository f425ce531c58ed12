/*
 * Turns an option set into readable text, naming the options in bit order whatever the order they
 * were added in.
 */
#include "controls/selection/OptionsSelec.h"

#include <QStringList>

namespace orv {

QString StrOptions(TOptionsSelec AOptions)
{
    // Indexed by the enum's value: a new option needs its name at the same place here and a larger
    // NombreOptionsSelec.
    static const char* const Noms[NombreOptionsSelec] = {
        "cSelecModale",
        "cSelecAutodetruire",
        "cSelecAvecMultiSelection",
        "cSelecAvecCheck",
        "cSelecAvecBoutonNouveau",
        "cSelecAvecLigneNouveau",
        "cSelecCentrerParDefaut",
        "cSelecSansSeparateurColonne",
        "cSelecResterSurPerteFocus",
        "cSelecSansParseur",
        "cSelecEditableDoubleClic",
        "cSelecEditableCrayon",
        "cSelecSupprPoubelle",
        "cSelecSupprAvecInfoFantome",
        "cSelecSupprSansInfoFantome",
        "cSelecResizeable",
        "cSelecAvecHint",
        "cSelecSansColorierSelection",
        "cSelecAvecTri",
        "cSelecPasValiderSiAucuneSelectionAvecCheck",
    };
    QStringList noms;
    for (int i = 0; i < NombreOptionsSelec; ++i)
        if (AOptions.Contient(TypeOptionSelec(i)))
            noms << QLatin1String(Noms[i]);
    // Modale and AvecCheck give "[ cSelecModale, cSelecAvecCheck ]"; an empty set leaves just the
    // two spaces between the brackets.
    return QStringLiteral("[ ") + noms.join(QStringLiteral(", ")) + QStringLiteral(" ]");
}

} // namespace orv
