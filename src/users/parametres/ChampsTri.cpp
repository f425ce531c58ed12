#include "users/parametres/ChampsTri.h"

#include <bit>
#include <optional>

namespace orv {

namespace {

using CR = TypeCategorieRessource;
using CT = TypeParamChampTri;
using PA = TypeParametreAffichage;
using GA = TypeGenreAffichage;

constexpr uint8_t Bit(CT AChamp)
{
    return uint8_t(1u << unsigned(AChamp));
}

struct TypeRegleChampsTri
{
    bool SurFicheCours = false; // the course sheet carries a field too, besides the lists
    uint8_t Autorises = 0;
    int Nombre = 1;
    // The label part each field needs shown; none for the fields that need nothing.
    std::array<std::optional<PA>, NombreChampsTri> Requis{};
};

constexpr uint8_t CodeOuNom = Bit(CT::CT_Code) | Bit(CT::CT_Nom);

TypeRegleChampsTri RegleCodeOuNom(bool ASurFicheCours)
{
    TypeRegleChampsTri r{ASurFicheCours, CodeOuNom, 1, {}};
    r.Requis[size_t(CT::CT_Code)] = PA::PAI_Code;
    r.Requis[size_t(CT::CT_Nom)] = PA::PAI_Nom;
    return r;
}

TypeRegleChampsTri Regle(CR ACategorie)
{
    TypeRegleChampsTri r;
    switch (ACategorie) {
    case CR::CR_Matieres:
        r = {true, uint8_t(Bit(CT::CT_Couleur) | CodeOuNom | Bit(CT::CT_LibelleLong)), 1, {}};
        r.Requis[size_t(CT::CT_Nom)] = PA::PAI_Nom;
        r.Requis[size_t(CT::CT_Code)] = PA::PAI_Code;
        r.Requis[size_t(CT::CT_LibelleLong)] = PA::PAI_LibelleLong;
        return r;
    case CR::CR_Enseignants:
    case CR::CR_Regroupements:
        return RegleCodeOuNom(true);
    case CR::CR_Cursus:
    case CR::CR_Modules:
        return RegleCodeOuNom(false);
    case CR::CR_Diplomes:
        r = {true, 0, 2, {}};
        for (CT c : {CT::CT_Code, CT::CT_LibelleLong, CT::CT_Nom, CT::CT_CodeTDOpt, CT::CT_NomTDOpt,
                     CT::CT_LibelleLongTDOpt})
            r.Autorises = uint8_t(r.Autorises | Bit(c));
        r.Requis[size_t(CT::CT_Nom)] = PA::PAI_NomDiplome;
        r.Requis[size_t(CT::CT_Code)] = PA::PAI_CodeDiplome;
        r.Requis[size_t(CT::CT_LibelleLong)] = PA::PAI_LibelleLongDiplome;
        r.Requis[size_t(CT::CT_NomTDOpt)] = PA::PAI_NomTDOpt;
        r.Requis[size_t(CT::CT_CodeTDOpt)] = PA::PAI_CodeTDOpt;
        r.Requis[size_t(CT::CT_LibelleLongTDOpt)] = PA::PAI_LibelleLongTDOpt;
        return r;
    case CR::CR_Etudiants:
        return {false, Bit(CT::CT_Nom), 1, {}};
    case CR::CR_Salles:
        r = {true, uint8_t(CodeOuNom | Bit(CT::CT_LibelleLong) | Bit(CT::CT_Site)), 1, {}};
        r.Requis[size_t(CT::CT_Nom)] = PA::PAI_Nom;
        r.Requis[size_t(CT::CT_Code)] = PA::PAI_Code;
        r.Requis[size_t(CT::CT_LibelleLong)] = PA::PAI_LibelleLong;
        r.Requis[size_t(CT::CT_Site)] = PA::PAI_Site;
        return r;
    }
    return r;
}

bool Valide(CR ACategorie, GA AGenre)
{
    return size_t(ACategorie) < NombreCategoriesRessource && size_t(AGenre) < NombreGenresAffichage;
}

TypeParamsChampTri& Entree(TypeChampsTri& AChampsTri, CR ACategorie, GA AGenre)
{
    return AChampsTri.FPreferences[size_t(ACategorie)][size_t(AGenre)];
}

// The highest-numbered field of the entry among AParmi, or ADefaut.
CT PlusHautChamp(const TypeChampsTri& AChampsTri, CR ACategorie, GA AGenre, uint8_t AParmi, CT ADefaut)
{
    const uint8_t m = uint8_t(DonnerChampsTri(AChampsTri, ACategorie, AGenre).Octets[0] & AParmi);
    return m == 0 ? ADefaut : CT(7 - std::countl_zero(m));
}

constexpr uint8_t TousLesChamps = 0xFF;

} // namespace

bool GenreAvecChampTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre)
{
    if (!Valide(ACategorie, AGenre))
        return false;
    return AGenre == GA::GA_Liste || (AGenre == GA::GA_FicheCours && Regle(ACategorie).SurFicheCours);
}

TypeParamsChampTri DonnerChampsTri(const TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie,
                                   TypeGenreAffichage AGenre)
{
    if (!Valide(ACategorie, AGenre))
        return {};
    return AChampsTri.FPreferences[size_t(ACategorie)][size_t(AGenre)];
}

bool ChampsTriEstValide(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                        const TypeLibellesAffichage& ALibelles, const TypeParamsChampTri& AValeur, bool ASitesActifs)
{
    if (!GenreAvecChampTri(ACategorie, AGenre))
        return false;
    const TypeRegleChampsTri r = Regle(ACategorie);
    uint8_t autorises = r.Autorises;
    if (ACategorie == CR::CR_Salles && !ASitesActifs)
        autorises = uint8_t(autorises & ~Bit(CT::CT_Site));
    const uint8_t m = AValeur.Octets[0];
    if ((m & ~autorises) != 0 || std::popcount(m) != r.Nombre)
        return false;
    const TypeParametresAffichage libelles = LireChampsLibelleAffichage(ALibelles, ACategorie, AGenre);
    for (size_t c = 0; c < NombreChampsTri; ++c)
        if ((m >> c) & 1u)
            if (r.Requis[c] && !libelles.Contient(*r.Requis[c]))
                return false;
    return true;
}

bool EcrireChampsTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                     const TypeLibellesAffichage& ALibelles, const TypeParamsChampTri& AValeur, bool ASitesActifs)
{
    if (!Valide(ACategorie, AGenre))
        return false;
    TypeParamsChampTri& entree = Entree(AChampsTri, ACategorie, AGenre);
    AChampsTri.FSontModifies = AChampsTri.FSontModifies || !(entree == AValeur);
    const bool valide = ChampsTriEstValide(ACategorie, AGenre, ALibelles, AValeur, ASitesActifs);
    if (valide)
        entree = AValeur;
    return valide;
}

TypeParamsChampTri ChampsTriParDefaut(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                      const TypeLibellesAffichage& ALibelles)
{
    const TypeParametresAffichage l = LireChampsLibelleAffichage(ALibelles, ACategorie, AGenre);
    switch (ACategorie) {
    case CR::CR_Matieres:
        if (l.Contient(PA::PAI_Nom))
            return {CT::CT_Nom};
        if (l.Contient(PA::PAI_Code))
            return {CT::CT_Code};
        if (l.Contient(PA::PAI_Couleur))
            return {CT::CT_Couleur};
        return {CT::CT_LibelleLong};
    case CR::CR_Diplomes: {
        const CT diplome = l.Contient(PA::PAI_NomDiplome)    ? CT::CT_Nom
                           : l.Contient(PA::PAI_CodeDiplome) ? CT::CT_Code
                                                             : CT::CT_LibelleLong;
        const CT partie = l.Contient(PA::PAI_NomTDOpt)       ? CT::CT_NomTDOpt
                          : !l.Contient(PA::PAI_CodeTDOpt) ? CT::CT_LibelleLongTDOpt
                                                             : CT::CT_CodeTDOpt;
        return {diplome, partie};
    }
    case CR::CR_Etudiants:
        return {CT::CT_Nom};
    case CR::CR_Salles:
        if (l.Contient(PA::PAI_Nom))
            return {CT::CT_Nom};
        if (l.Contient(PA::PAI_Code))
            return {CT::CT_Code};
        if (l.Contient(PA::PAI_LibelleLong))
            return {CT::CT_LibelleLong};
        return {CT::CT_Site};
    case CR::CR_Enseignants:
    case CR::CR_Regroupements:
    case CR::CR_Cursus:
    case CR::CR_Modules:
        return {l.Contient(PA::PAI_Nom) ? CT::CT_Nom : CT::CT_Code};
    }
    return {};
}

bool ValiderChampsTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                      const TypeLibellesAffichage& ALibelles, bool ASitesActifs)
{
    if (!GenreAvecChampTri(ACategorie, AGenre))
        return true;
    const TypeParamsChampTri entree = DonnerChampsTri(AChampsTri, ACategorie, AGenre);
    if (!entree.EstVide() && ChampsTriEstValide(ACategorie, AGenre, ALibelles, entree, ASitesActifs))
        return true;
    return EcrireChampsTri(AChampsTri, ACategorie, AGenre, ALibelles,
                           ChampsTriParDefaut(ACategorie, AGenre, ALibelles), ASitesActifs);
}

void InitialiserChampsTri(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles, bool ASitesActifs)
{
    AChampsTri.FSontModifies = false;
    for (size_t c = 0; c < NombreCategoriesRessource; ++c)
        for (size_t g = 0; g < NombreGenresAffichage; ++g) {
            AChampsTri.FPreferences[c][g] = {};
            (void)ValiderChampsTri(AChampsTri, CR(c), GA(g), ALibelles, ASitesActifs);
        }
}

void AjusterChampsTriSelonLibelles(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles,
                                   bool ASitesActifs)
{
    AChampsTri.FSontModifies = false;
    for (size_t c = 0; c < NombreCategoriesRessource; ++c)
        for (size_t g = 0; g < NombreGenresAffichage; ++g)
            (void)ValiderChampsTri(AChampsTri, CR(c), GA(g), ALibelles, ASitesActifs);
}

TypeParamChampTri ChampTriMatiere(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre)
{
    return PlusHautChamp(AChampsTri, CR::CR_Matieres, AGenre, TousLesChamps, CT::CT_Nom);
}

TypeParamChampTri ChampTriEnseignant(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre)
{
    return PlusHautChamp(AChampsTri, CR::CR_Enseignants, AGenre, TousLesChamps, CT::CT_Nom);
}

TypeParamChampTri ChampTriRegroupement(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre)
{
    return PlusHautChamp(AChampsTri, CR::CR_Regroupements, AGenre, TousLesChamps, CT::CT_Nom);
}

TypeParamChampTri ChampTriSalle(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre)
{
    return PlusHautChamp(AChampsTri, CR::CR_Salles, AGenre, TousLesChamps, CT::CT_Nom);
}

TypeParamChampTri ChampTriCursus(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre)
{
    return PlusHautChamp(AChampsTri, CR::CR_Cursus, AGenre, TousLesChamps, CT::CT_Nom);
}

TypeParamChampTri ChampTriModule(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre)
{
    return PlusHautChamp(AChampsTri, CR::CR_Modules, AGenre, TousLesChamps, CT::CT_Nom);
}

TypeParamChampTri ChampTriDiplome(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre)
{
    return PlusHautChamp(AChampsTri, CR::CR_Diplomes, AGenre, CodeOuNom | Bit(CT::CT_LibelleLong), CT::CT_Nom);
}

TypeParamChampTri ChampTriTDOptionDiplome(const TypeChampsTri& AChampsTri, TypeGenreAffichage AGenre)
{
    return PlusHautChamp(AChampsTri, CR::CR_Diplomes, AGenre,
                         Bit(CT::CT_CodeTDOpt) | Bit(CT::CT_NomTDOpt) | Bit(CT::CT_LibelleLongTDOpt),
                         CT::CT_NomTDOpt);
}

} // namespace orv
