/*
 * Shows the strings of a list that stays the caller's and turns the rows chosen into the objects
 * they carry. The box holds only a pointer to that list, so the list must live as long as the run.
 * Each run sets the strings before it opens, because the row texts are read through that pointer.
 */
#include "controls/selection/SXSelecStrings.h"

namespace orv {

void TSXSelecStrings::SetStrings(const TChainesObjets* AStrings, bool ATriees)
{
    FStrs = AStrings;
    ConfigurerParseurDefaut(!FStrs || FStrs->empty() || ATriees, 0, 0);
}

const void* TSXSelecStrings::GetData(int32_t ARow) const
{
    return FStrs && ARow >= 0 && size_t(ARow) < FStrs->size() ? (*FStrs)[size_t(ARow)].Objet : nullptr;
}

QString TSXSelecStrings::GetTexte(int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&, int32_t)
{
    return FStrs && ARow >= 0 && size_t(ARow) < FStrs->size() ? (*FStrs)[size_t(ARow)].Texte : QString();
}

const void* TSXSelecStrings::ExecuterSaisieStrings(const TChainesObjets* AStrings, const void* ADefaut,
                                                   TOptionsSelec AOptions)
{
    SetStrings(AStrings);
    const int32_t nombre = AStrings ? int32_t(AStrings->size()) : 0;
    // The search stops at the first match, so duplicates preselect the earliest. No match leaves
    // -1, and a null ADefaut matches the first string without an object.
    int32_t defaut = -1;
    for (int32_t i = 0; i < nombre && defaut < 0; ++i)
        if ((*AStrings)[size_t(i)].Objet == ADefaut)
            defaut = i;
    // The box is gone after the run: the answer is read from the caller's strings.
    const int32_t choix = ExecuterSaisieSimple(nombre, defaut, -1, AOptions);
    // A cancelled run gives -1, which fails the range test and answers null. A chosen string that
    // carries no object answers null as well.
    return AStrings && choix >= 0 && choix < nombre ? (*AStrings)[size_t(choix)].Objet : nullptr;
}

std::vector<const void*> TSXSelecStrings::ExecuterSaisieStrings(const TChainesObjets* AStrings,
                                                                const TTableauEntiers& APreselection,
                                                                TOptionsSelec AOptions)
{
    SetStrings(AStrings);
    const int32_t nombre = AStrings ? int32_t(AStrings->size()) : 0;
    std::vector<const void*> objets;
    // Chosen strings without an object add a null entry, so the result has one entry per string
    // chosen.
    for (int32_t choix : ExecuterSaisieMultiple(nombre, APreselection, AOptions))
        objets.push_back((*AStrings)[size_t(choix)].Objet);
    return objets;
}

} // namespace orv
