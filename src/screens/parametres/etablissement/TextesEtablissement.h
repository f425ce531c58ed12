#pragma once
// Texts of the establishment pages that are not read from the language module.

#include <QString>

namespace orv::textesetablissement {

inline QString TitreIdentite() { return QStringLiteral("Identité de l'établissement"); }
inline QString Aucun() { return QStringLiteral("Aucun"); }
inline QString TypesEtablissement() { return QStringLiteral("Types d'établissement"); }
inline QString TransfertDonnees() { return QStringLiteral("Transférer les données de cet établissement dans le 2ème"); }
inline QString HintNumero() { return QStringLiteral("Numéro UAJ ou RNE"); }

inline QString TitreEntete() { return QStringLiteral("En-tête utilisé dans les courriers"); }
inline QString LogoTropGros()
{
    return QStringLiteral("Le logo a une taille supérieure à 1 Mo. Une taille de logo importante peut ralentir les "
                          "traitements. Voulez-vous tout de même sélectionner ce logo ?");
}
inline QString FiltreImages()
{
    return QStringLiteral("Images (*.bmp *.jpg *.jpeg *.png);;JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmaps (*.bmp)");
}
// A picture file that cannot be read: the logo stays as it was.
inline QString ImageIlisible(const QString& AFichier)
{
    return QStringLiteral("Le fichier « %1 » ne peut pas être lu comme une image. Le logo n'est pas modifié.")
        .arg(AFichier);
}
// A write of the base refused, with the service's reason.
inline QString EcritureRefusee(const QString& ARaison)
{
    return QStringLiteral("La modification n'a pas été enregistrée.") + QLatin1Char('\n') + ARaison;
}

} // namespace orv::textesetablissement
