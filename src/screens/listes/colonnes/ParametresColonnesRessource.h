#pragma once
// The limits of the in-place inputs of the resource-list columns, in one record with their
// defaults.

#include <cstdint>

namespace orv {

struct TParametresColonnesRessource
{
    int32_t LongueurCode = 16;
    int32_t LongueurNom = 30;
    int32_t LongueurPrenom = 30;
    int32_t LongueurLibelleLong = 73;
    int32_t LongueurEmailResponsable = 255;
    int32_t LongueurMotDePasse = 30;
    int32_t LongueurIdentifiant = 80;
    int32_t LongueurEmail = 60;
    int32_t EffectifMaximum = 99999;
    int32_t NombreSallesMinimum = 1;
    int32_t NombreSallesMaximum = 99;
    int32_t JoursParAnMaximum = 364;
    // The quota's input bound in minutes (the duration editor lowers it to its own).
    int32_t QuotiteMaximumMinutes = 50000000;
    // When the publication settings set no teacher password length.
    int32_t LongueurMotDePasseParDefaut = 8;
    // The maximum-hours dialog's one column.
    int32_t LargeurColonneMaxHeures = 140;
    // The part of a cell that holds the row-unfolding button, per button.
    int32_t LargeurBoutonDeploiement = 15;
};

} // namespace orv
