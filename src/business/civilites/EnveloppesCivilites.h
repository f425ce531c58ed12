#pragma once
// The civility list's operations on the client side: the civility service's wrappers, the
// confirmed deletion of civilities and the in-place edit of a civility's name. The names of
// civilities and their in-use test are in business/textes/Civilites.h.
//
// The wrappers take the service from the service list of the base handed in at each call, never raise and
// open no dialog: they answer a TStatut whose failure carries the service's reason, for the
// screen that asked to tell once.
// Threads: the user-interface thread only.
//
//   if (const TStatut s = CreerCivilite(base, TypeChaineCourte<5>(u"Dr"_s)); !s)
//       dialogues.OzmMessage(s.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);

#include "platform/rtl/Statut.h"
#include "values/numerique/ChaineCourte.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeTableauIndices;

using TNumerosCivilite = std::vector<uint32_t>;

// A civility's name holds at most this many characters.
inline constexpr int LongueurMaxNomCivilite = 5;

// ---- service wrappers

// Creates the civility; the civility table is positioned on it.
TStatut CreerCivilite(TBaseXiOV& ABase, const TypeChaineCourte<5>& ANom);
TStatut ModifierNomCivilite(TBaseXiOV& ABase, uint32_t ANumeroCivilite, const TypeChaineCourte<5>& ANom);
TStatut ModifierNomCiviliteCourante(TBaseXiOV& ABase, const TypeChaineCourte<5>& ANom);
// Success for nothing to delete; otherwise a failure, with the service's reason, when it raises or
// answers an error.
TStatut SupprimerCivilites(TBaseXiOV& ABase, const TNumerosCivilite& ACivilites);

// ---- confirmed deletion

// What the screens show before deleting civilities: the text, whether it asks (else an alert)
// and the civilities to delete (those in use set aside).
struct TypeMessageSuppressionCivilites
{
    QString Texte;
    bool Question = false;
    TNumerosCivilite ASupprimer;
};
TypeMessageSuppressionCivilites MessageSuppressionCivilites(TBaseXiOV& ABase, const TNumerosCivilite& ACivilites);

// ---- in-place edit

// The civility list as the edit sees it (the list layer implements it).
class IListeCivilites
{
public:
    virtual ~IListeCivilites() = default;
    // The list is creating a row.
    virtual bool EnCreation() = 0;
    // The civility of the list's current row.
    virtual uint32_t NumeroLigneCourante() = 0;
    // The list's in-place text editor on the cell of the row, starting with ATexte, at most
    // ALongueurMax characters typed; true when validated, ATexte then holding the text; false
    // when abandoned (Escape).
    virtual bool SaisirTexteDansCellule(int32_t ALigne, QString& ATexte, int ALongueurMax) = 0;
};

// Edits the name of the current civility (or of a new one in creation mode) in the row's cell.
// AAccepte: in creation mode, the edit was not abandoned; ADeplace: the row moved up in name
// order (cleared when it moved down or on failure). A name of blanks creates or changes nothing;
// a name refused (already in the list, longer than the limit, or the blank civility's) answers a
// failure whose message is the alert the screen shows (the service's reason on its own line after
// it); ATitre (when given) receives the alert's title, empty unless the civility is a default one.
// Nothing is shown here.
TStatut EditerNomCivilite(TBaseXiOV& ABase, IListeCivilites& AListe, int32_t ALigne, bool& AAccepte, bool& ADeplace,
                          QString* ATitre = nullptr);

} // namespace orv
