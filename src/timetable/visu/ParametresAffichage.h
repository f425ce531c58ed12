#pragma once
// What the display queries are asked to show and how their lists are sorted:
//   - TypeParametresAffichage: which pieces of a name to show (a 32-bit set, bit n for the
//     value of ordinal n);
//   - TypeParamsChampTri: the sort criteria of a list (one byte);
//   - TypeGenreAffichage: where the text is shown.
//
//   TypeParametresAffichage p{TypeParametreAffichage::PAI_Code, TypeParametreAffichage::PAI_Nom};
//   p.Contient(TypeParametreAffichage::PAI_Nom);   // true

#include "domain/enums/EnsembleEnum.h"

#include <cstdint>

namespace orv {

enum class TypeParametreAffichage : uint8_t {
    PAI_Couleur,
    PAI_Civilite,
    PAI_Code,
    PAI_LibelleLong,
    PAI_Nom,
    PAI_Prenom,
    PAI_Site,
    PAI_Partition,
    PAI_Diplome,
    PAI_CodeTDOpt,
    PAI_NomTDOpt,
    PAI_LibelleLongTDOpt,
    PAI_CodeDiplome,
    PAI_NomDiplome,
    PAI_LibelleLongDiplome,
    PAI_InitialeDuPrenom,
    PAI_PrenomComplet,
    PAI_EnMajuscule,
    PAI_GroupeSalle,
    PAI_SansChevrons
};

using TypeParametresAffichage = TEnsembleEnum<TypeParametreAffichage, 4>;

enum class TypeParamChampTri : uint8_t {
    CT_Couleur,
    CT_Code,
    CT_LibelleLong,
    CT_Nom,
    CT_CodeTDOpt,
    CT_NomTDOpt,
    CT_LibelleLongTDOpt,
    CT_Site
};

using TypeParamsChampTri = TEnsembleEnum<TypeParamChampTri, 1>;

enum class TypeGenreAffichage : uint8_t { GA_Liste, GA_FicheCours, GA_Grille };

// The set as the 32-bit value callers pass around (bit n for ordinal n), and back.
uint32_t ParametresAffichageEnCardinal(const TypeParametresAffichage& AParametres);
TypeParametresAffichage CardinalEnParametresAffichage(uint32_t AValeur);

} // namespace orv
