/*
 * Decides which label fields a category may show in each display genre, and reads, writes and
 * repairs the sets held in a settings record. The rules come from one constant table of bit words
 * indexed by category, and the validity test masks a set against its row. Writing goes through
 * that test, while adding does not. Repair computes a usable word from the stored one and hands it
 * to the write, which is the one place that raises the changed flag.
 */
#include "timetable/visu/LibellesAffichage.h"


namespace orv {

namespace {

using PA = TypeParametreAffichage;
using CR = TypeCategorieRessource;

// Fields 0 to 19 are label fields; the other bits of a word are not examined.
constexpr uint32_t MasqueChampsLibelle = (1u << 20) - 1;

// A field's enumerator value is its bit number: PAI_Nom is 4, so its word is 16, the subjects'
// default in the table below.
constexpr uint32_t Bit(PA AChamp)
{
    return 1u << unsigned(AChamp);
}

// In category order: genres, allowed, required, default.
const TypeReglesLibelleAffichage ReglesParCategorie[NombreCategoriesRessource] = {
    {true, 29, 29, 16},           // subjects
    {true, 229430, 20, 65586},    // teachers
    {true, 556928, 32640, 9472},  // classes, parts and options
    {false, 229426, 16, 65584},   // students
    {true, 524308, 20, 16},       // groupings
    {true, 92, 92, 20},           // rooms
    {false, 20, 20, 16},          // cursus
    {false, 20, 20, 16},          // modules
};

uint32_t EnMot(const TypeParametresAffichage& AChamps)
{
    return ParametresAffichageEnCardinal(AChamps);
}

// The indexes are not checked here, so callers must have checked the range of both enums first.
uint32_t& Stocke(TypeLibellesAffichage& AParametres, CR ACategorie, TypeGenreAffichage AGenre)
{
    return AParametres.FPreferences[size_t(ACategorie)][size_t(AGenre)];
}

bool Aucun(uint32_t AMot, uint32_t AChamps)
{
    return (AMot & AChamps) == 0;
}

// The stored set of an allowed genre as it should be.
uint32_t Repare(CR ACategorie, TypeGenreAffichage AGenre, uint32_t AMot)
{
    const TypeReglesLibelleAffichage& r = ReglesLibelleAffichage(ACategorie);
    // Judged on the word as stored, before any field is added. The genre must be an allowed one,
    // otherwise this is false whatever the word holds.
    const bool valide = ChampsLibelleAffichageValides(ACategorie, AGenre, CardinalEnParametresAffichage(AMot));
    uint32_t m = AMot;
    switch (ACategorie) {
    case CR::CR_Enseignants:
        if (!valide || Aucun(m, Bit(PA::PAI_Code) | Bit(PA::PAI_Nom) | Bit(PA::PAI_Prenom)))
            m = r.ParDefaut;
        break;
    case CR::CR_Etudiants:
        if (!valide || Aucun(m, Bit(PA::PAI_Nom) | Bit(PA::PAI_Prenom)))
            m = r.ParDefaut;
        break;
    case CR::CR_Diplomes:
        if (!valide || (m & MasqueChampsLibelle) == 0)
            m = r.ParDefaut;
        else {
            // A valid class set may lack a part name, a class name or both, as Partition alone
            // does, so each group of three is completed separately. One field of a group is
            // enough: CodeTDOpt keeps NomTDOpt from being added.
            if (Aucun(m, Bit(PA::PAI_CodeTDOpt) | Bit(PA::PAI_NomTDOpt) | Bit(PA::PAI_LibelleLongTDOpt)))
                m |= Bit(PA::PAI_NomTDOpt);
            if (Aucun(m, Bit(PA::PAI_CodeDiplome) | Bit(PA::PAI_NomDiplome) | Bit(PA::PAI_LibelleLongDiplome)))
                m |= Bit(PA::PAI_NomDiplome);
        }
        break;
    default:
        if (!valide || (m & MasqueChampsLibelle) == 0)
            m = r.ParDefaut;
        break;
    }
    // Done last so that a set just replaced by its default gets the field too: an empty class set
    // becomes 9472, then 9472 + 524288 = 533760. Both categories allow this field, so the result
    // still passes the validity test when written back.
    if (AGenre == TypeGenreAffichage::GA_FicheCours
        && (ACategorie == CR::CR_Diplomes || ACategorie == CR::CR_Regroupements))
        m |= Bit(PA::PAI_SansChevrons);
    return m;
}

} // namespace

const TypeReglesLibelleAffichage& ReglesLibelleAffichage(TypeCategorieRessource ACategorie)
{
    // An out-of-range category gets the subjects' row, so the reference stays within the table;
    // GenreAffichageAutorise therefore tests the range itself before asking.
    return ReglesParCategorie[size_t(ACategorie) < NombreCategoriesRessource ? size_t(ACategorie) : 0];
}

bool GenreAffichageAutorise(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre)
{
    if (size_t(ACategorie) >= NombreCategoriesRessource || size_t(AGenre) >= NombreGenresAffichage)
        return false;
    return ReglesLibelleAffichage(ACategorie).GenresTous || AGenre == TypeGenreAffichage::GA_Liste;
}

TypeLibellesAffichage LibellesAffichageParDefaut()
{
    TypeLibellesAffichage l;
    for (size_t c = 0; c < NombreCategoriesRessource; ++c)
        l.FPreferences[c].fill(ReglesParCategorie[c].ParDefaut);
    return l;
}

TypeParametresAffichage LireChampsLibelleAffichage(const TypeLibellesAffichage& AParametres,
                                                   TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre)
{
    // Out-of-range arguments read as the empty set. A genre the category does not allow is not
    // refused here: its stored word is returned as it is.
    if (size_t(ACategorie) >= NombreCategoriesRessource || size_t(AGenre) >= NombreGenresAffichage)
        return {};
    return CardinalEnParametresAffichage(AParametres.FPreferences[size_t(ACategorie)][size_t(AGenre)]);
}

bool ChampsLibelleAffichageValides(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                   const TypeParametresAffichage& AChamps)
{
    if (!GenreAffichageAutorise(ACategorie, AGenre))
        return false;
    const TypeReglesLibelleAffichage& r = ReglesLibelleAffichage(ACategorie);
    const uint32_t m = EnMot(AChamps) & MasqueChampsLibelle;
    // The first test refuses any field outside the allowed word; the second wants one required
    // field, which also refuses the empty set. For teachers, Nom and Site give 16 + 64 = 80, and
    // 64 is not part of 229430, so the set is refused.
    return (m & ~r.Autorises) == 0 && (m & r.Requis) != 0;
}

bool EcrireChampsLibelleAffichage(TypeLibellesAffichage& AParametres, TypeCategorieRessource ACategorie,
                                  TypeGenreAffichage AGenre, const TypeParametresAffichage& AChamps)
{
    if (size_t(ACategorie) >= NombreCategoriesRessource || size_t(AGenre) >= NombreGenresAffichage)
        return false;
    uint32_t& stocke = Stocke(AParametres, ACategorie, AGenre);
    const uint32_t m = EnMot(AChamps);
    // Compared before the store below, which would make the two words equal. The "or" keeps a
    // change noted by an earlier call when this one brings the same set.
    AParametres.FSontModifies = AParametres.FSontModifies || m != stocke;
    const bool valide = ChampsLibelleAffichageValides(ACategorie, AGenre, AChamps);
    if (valide)
        stocke = m;
    return valide;
}

bool AjouterChampsLibelleAffichage(TypeLibellesAffichage& AParametres, TypeCategorieRessource ACategorie,
                                   TypeGenreAffichage AGenre, const TypeParametresAffichage& AChamps)
{
    // Out-of-range arguments change nothing, and FSontModifies is left as it was in either case.
    if (size_t(ACategorie) < NombreCategoriesRessource && size_t(AGenre) < NombreGenresAffichage)
        Stocke(AParametres, ACategorie, AGenre) |= EnMot(AChamps);
    return true;
}

bool NormaliserChampsLibelleAffichage(TypeLibellesAffichage& AParametres, TypeCategorieRessource ACategorie,
                                      TypeGenreAffichage AGenre)
{
    // This is also the range check that Stocke relies on, so it has to come before the stored word
    // is reached.
    if (!GenreAffichageAutorise(ACategorie, AGenre))
        return true;
    const uint32_t m = Repare(ACategorie, AGenre, Stocke(AParametres, ACategorie, AGenre));
    return EcrireChampsLibelleAffichage(AParametres, ACategorie, AGenre, CardinalEnParametresAffichage(m));
}

} // namespace orv
