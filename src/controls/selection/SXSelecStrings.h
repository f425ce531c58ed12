#pragma once
// The box that picks among strings, each of which may carry an object of the caller's: the
// answer is the chosen string's object.

#include "controls/selection/SXSelec.h"

#include <vector>

namespace orv {

// A string and the object it carries (not owned; may be null).
struct TChaineObjet
{
    QString Texte;
    const void* Objet = nullptr;
};
using TChainesObjets = std::vector<TChaineObjet>;

class TSXSelecStrings : public TSXSelec
{
public:
    using TSXSelec::TSXSelec;

    // The strings are kept until the end of the run (not owned). The default typing search is
    // sorted when there are no strings or when ATriees says they are in order.
    void SetStrings(const TChainesObjets* AStrings, bool ATriees = false);
    // The object of string ARow; none for a row outside the strings.
    const void* GetData(int32_t ARow) const;

    // A single choice, the first string carrying ADefaut preselected; answers the chosen string's
    // object, or none when cancelled. Frees the box.
    const void* ExecuterSaisieStrings(const TChainesObjets* AStrings, const void* ADefaut, TOptionsSelec AOptions);
    // Several strings, those at APreselection preselected; answers the chosen strings' objects in
    // their order. Frees the box.
    std::vector<const void*> ExecuterSaisieStrings(const TChainesObjets* AStrings, const TTableauEntiers& APreselection,
                                                   TOptionsSelec AOptions);

protected:
    QString GetTexte(int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush, QRect& ARect,
                     uint32_t& AFormat, int32_t ANoGroupeColonnes) override;

private:
    const TChainesObjets* FStrs = nullptr;
};

} // namespace orv
