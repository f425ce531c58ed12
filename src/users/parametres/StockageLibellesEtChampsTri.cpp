/*
 * Converts the label and sort-field records to and from a property tree that is written to a
 * stream as one block. Both records share the same helpers: a path is built from three names, and
 * a flag's position in its name table is its bit number in the entry. Writing walks the categories
 * and genres and stores the bits one by one. Reading fills a copy of the record, has each entry
 * repaired, and assigns the copy only at the end; an Exception on the way resets the record to its
 * defaults. Sort fields are checked against labels, so the labels have to be loaded first.
 */
#include "users/parametres/StockageLibellesEtChampsTri.h"

#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurTLV.h"
#include "platform/rtl/Exception.h"

#include <array>

namespace orv {

namespace {

using CR = TypeCategorieRessource;
using GA = TypeGenreAffichage;

// Indexed by the enumeration's value, so the order must follow the enumeration. The texts are part
// of the stored form: once one is renamed, blocks written before no longer hold its path and the
// flag reads as clear.
constexpr std::array<const char*, NombreCategoriesRessource> NomsCategories = {
    "CR_Matieres", "CR_Enseignants", "CR_Diplomes", "CR_Etudiants",
    "CR_Regroupements", "CR_Salles", "CR_Cursus", "CR_Modules"};
constexpr std::array<const char*, NombreGenresAffichage> NomsGenres = {"GA_Liste", "GA_FicheCours", "GA_Grille"};
// The position is also the bit in the entry's byte: CT_Nom is at index 3, so it is bit 3, value 8.
// These eight names fill that byte exactly; a ninth would need a second one.
constexpr std::array<const char*, NombreChampsTri> NomsChampsTri = {
    "CT_Couleur", "CT_Code", "CT_LibelleLong", "CT_Nom", "CT_CodeTDOpt", "CT_NomTDOpt", "CT_LibelleLongTDOpt", "CT_Site"};
constexpr size_t NombreChampsLibelle = 20;
// The flags travel in a 32-bit word, so the table may not grow beyond 32 names. A count larger
// than the list of names would leave null pointers at its end.
constexpr std::array<const char*, NombreChampsLibelle> NomsChampsLibelle = {
    "PAI_Couleur",      "PAI_Civilite",        "PAI_Code",           "PAI_LibelleLong",
    "PAI_Nom",          "PAI_Prenom",          "PAI_Site",           "PAI_Partition",
    "PAI_Diplome",      "PAI_CodeTDOpt",       "PAI_NomTDOpt",       "PAI_LibelleLongTDOpt",
    "PAI_CodeDiplome",  "PAI_NomDiplome",      "PAI_LibelleLongDiplome", "PAI_InitialeDuPrenom",
    "PAI_PrenomComplet", "PAI_EnMajuscule",    "PAI_GroupeSalle",    "PAI_SansChevrons"};

QString Chemin(size_t ACategorie, size_t AGenre, const char* AChamp)
{
    return QString::fromLatin1(NomsCategories[ACategorie]) + QLatin1Char('.') + QString::fromLatin1(NomsGenres[AGenre])
           + QLatin1Char('.') + QString::fromLatin1(AChamp);
}

// The flags of one entry from the tree: clear where the tree holds no path.
template <size_t N>
uint32_t LireDrapeaux(const TProprietes& AArbre, size_t ACategorie, size_t AGenre,
                      const std::array<const char*, N>& ANoms)
{
    // With PAI_Code (index 2) and PAI_Nom (index 4) true in the tree, m becomes 4 | 16 = 20.
    uint32_t m = 0;
    for (size_t f = 0; f < N; ++f)
        if (AArbre.Get(Chemin(ACategorie, AGenre, ANoms[f]), false))
            m |= 1u << f;
    return m;
}

template <size_t N>
void EcrireDrapeaux(TProprietes& AArbre, size_t ACategorie, size_t AGenre, uint32_t AMot,
                    const std::array<const char*, N>& ANoms)
{
    // False flags are written too, so the block states each one outright. Bits of AMot from N
    // upwards have no name and are not stored.
    for (size_t f = 0; f < N; ++f)
        AArbre.Affecter(Chemin(ACategorie, AGenre, ANoms[f]), TypeValeurProp::DepuisBoolean(((AMot >> f) & 1u) != 0));
}

// Catches nothing itself: a block that cannot be read throws through to the reading functions,
// which choose the defaults.
void LireArbre(TProprietes& AArbre, QIODevice& AFlux)
{
    TSauvegardeurTLV(&AFlux).Lire(AArbre);
}

} // namespace

// The three values index the name tables unchecked, so they must be real enumeration values.
QString CheminChampTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, TypeParamChampTri AChamp)
{
    return Chemin(size_t(ACategorie), size_t(AGenre), NomsChampsTri[size_t(AChamp)]);
}

QString CheminLibelle(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, TypeParametreAffichage AChamp)
{
    return Chemin(size_t(ACategorie), size_t(AGenre), NomsChampsLibelle[size_t(AChamp)]);
}

void InitialiserLibellesAffichage(TypeLibellesAffichage& ALibelles)
{
    // Cleared before the loop, so that a mark set by the normalising calls survives; clearing it
    // afterwards would lose it.
    ALibelles.FSontModifies = false;
    for (size_t c = 0; c < NombreCategoriesRessource; ++c)
        for (size_t g = 0; g < NombreGenresAffichage; ++g) {
            ALibelles.FPreferences[c][g] = 0;
            (void)NormaliserChampsLibelleAffichage(ALibelles, CR(c), GA(g));
        }
}

void EcrireLibellesAffichageDansFlux(const TypeLibellesAffichage& ALibelles, QIODevice& AFlux)
{
    TProprietes arbre;
    // Only the preferences are stored. FSontModifies is not in the block, and the reader starts
    // from the value the record already has.
    for (size_t c = 0; c < NombreCategoriesRessource; ++c)
        for (size_t g = 0; g < NombreGenresAffichage; ++g)
            EcrireDrapeaux(arbre, c, g, ALibelles.FPreferences[c][g], NomsChampsLibelle);
    TSauvegardeurTLV(&AFlux).Ecrire(&arbre);
}

void LireLibellesAffichageDuFlux(TypeLibellesAffichage& ALibelles, QIODevice& AFlux)
{
    try {
        TProprietes arbre;
        LireArbre(arbre, AFlux);
        // Work goes on in a copy, so a failure halfway never leaves ALibelles with some entries
        // read and others old.
        TypeLibellesAffichage lus = ALibelles;
        for (size_t c = 0; c < NombreCategoriesRessource; ++c)
            for (size_t g = 0; g < NombreGenresAffichage; ++g) {
                lus.FPreferences[c][g] = LireDrapeaux(arbre, c, g, NomsChampsLibelle);
                (void)NormaliserChampsLibelleAffichage(lus, CR(c), GA(g));
            }
        ALibelles = lus;
    } catch (const Exception&) {
        // Only Exception and its derived types lead to the defaults; anything else thrown passes
        // on to the caller with ALibelles untouched.
        InitialiserLibellesAffichage(ALibelles);
    }
}

void EcrireChampsTriDansFlux(const TypeChampsTri& AChampsTri, QIODevice& AFlux)
{
    TProprietes arbre;
    for (size_t c = 0; c < NombreCategoriesRessource; ++c)
        for (size_t g = 0; g < NombreGenresAffichage; ++g)
            EcrireDrapeaux(arbre, c, g, AChampsTri.FPreferences[c][g].Octets[0], NomsChampsTri);
    TSauvegardeurTLV(&AFlux).Ecrire(&arbre);
}

void LireChampsTriDuFlux(TypeChampsTri& AChampsTri, QIODevice& AFlux, const TypeLibellesAffichage& ALibelles,
                         bool ASitesActifs)
{
    try {
        TProprietes arbre;
        LireArbre(arbre, AFlux);
        TypeChampsTri lus = AChampsTri;
        for (size_t c = 0; c < NombreCategoriesRessource; ++c)
            for (size_t g = 0; g < NombreGenresAffichage; ++g) {
                // The whole set is emptied first, then its first byte filled, so nothing of the
                // caller's earlier entry remains. The narrowing loses nothing: eight names give
                // bits 0 to 7 only.
                lus.FPreferences[c][g] = {};
                lus.FPreferences[c][g].Octets[0] = uint8_t(LireDrapeaux(arbre, c, g, NomsChampsTri));
                (void)ValiderChampsTri(lus, CR(c), GA(g), ALibelles, ASitesActifs);
            }
        AChampsTri = lus;
    } catch (const Exception&) {
        InitialiserChampsTri(AChampsTri, ALibelles, ASitesActifs);
    }
}

} // namespace orv
