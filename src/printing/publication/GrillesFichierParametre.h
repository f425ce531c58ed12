#pragma once
// The grids a parameter file lists, as the page producer turns them into the browser's list:
// under "ListeFichierPNG", one "FichierPng" per picture ("nom"), its footnote blocks
// ("Renvois": "titre", "fontNom", "fontTaille") and their lines ("Ligne": "numero", text).

#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace orv {

struct TypeLigneRenvoiLue
{
    QString Numero;
    QString Texte;
};

struct TypeRenvoisLus
{
    QString Titre;
    QString FontNom;
    int FontTaille = 0;
    std::vector<TypeLigneRenvoiLue> Lignes;
};

struct TypeGrilleLue
{
    QString Nom;
    std::vector<TypeRenvoisLus> Renvois;
};

// The grids, in document order; or the parser's reason and position when the text is not XML.
TStatutOu<std::vector<TypeGrilleLue>> LireGrillesFichierParametre(const QByteArray& AFichier);

} // namespace orv
