#pragma once
// TAffichageListeCalendrier: the rows of the calendar list, one per calendar the user's data
// filtering lets through, sorted by name (French collation, case ignored): the name, the default
// mark, the owner's name and his group's, and the user's own visibility. Rows are complete as
// soon as they are made. Ranks are 1-based positions in the name order.
//
//   TAffichageListeCalendrier table(contexte);
//   table.Initialiser(false);
//   const uint32_t calendrier = table.NumeroDuRang(1);
//
// Threads: the user-interface thread only.
//
// The calendars and weightings pages:
// - Both pages are made over a world of their own (`IMondeCalendriers`, `IMondeListePonderations`),
//   which their families (`CreerEcransCalendriers`, `CreerEcransPonderations`) make when a base
//   opens and frees before it closes. The weighting entry dialog is handed to each edit by the world
//   of the screen that edits (the weightings page's `TMondeListePonderationsProgramme`, the
//   course-type editor's `IMondeTypologies`), each holding a `TDialogueSaisiePonderation`; nothing
//   installs it process-wide, and tests hand their own. Tests run the calendars page over
//   `MondeCalendriersEssai.h`.
//
// - An in-place edit of a weighting's value (the page's row, the small editor of
//   `screens/parametres/typologies`) goes through `EditerValeurPonderation`
//   (`ValeurPonderationEditee.h`): the weighting rules open the entry dialog and store the value
//   (`SaisirValeurPonderation`), answering a weighting the table will not change or a value already
//   in the list as a `TStatut` with its text; the screen's side tells it once as an alert.
//
// - The calendar list's rows are a `TAffichageLignes` sorted by the collation key of the name; a
//   calendar hidden under the user's data filtering has no row, so refreshing a row after its eye
//   was closed drops it. Editor e of the week panel shows period 6 - e. The user's current calendar
//   is forgotten only once the deletion really removed it (an answer No keeps it), and a cell of a
//   calendar that vanished tells so, refreshes the display and does nothing more.
//
// - The weighting entry computes on 64 bits (`ApercuPonderation.h`): a fraction whose quotient lies
//   beyond the stored range is still seen whole, shown in red and refused by OK; its texts follow
//   `FormaterPonderation`, which a test checks. The denominator's entry lets 0 through so that the
//   division by zero is told in words.
//
// - The detailed calendar prints through the print catalogue's entry ("SPECIAL", "CALENDRIER",
//   `CheminImpressionCalendrierDetaille`): the program's world asks the catalogue, and while no
//   dialog is registered for that path the page says the print is not in this version. The owner
//   column (a click on its cell) and the menu's "change the owner" ask the world
//   (`IMondeCalendriers::ModifierProprietaires`), whose program answer opens the lists' owner
//   dialog over the calendars and hands the choice to the calendar service.

#include "screens/parametres/listesproprietaire/AffichageListeProprietaire.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

enum class TypeColonneCalendrier : uint8_t { ColCalNom, ColCalDefaut, ColCalOeil, ColCalProprio, ColCalProfil };
inline constexpr int32_t NombreColonnesCalendrier = 5;
// "Nom", "Defaut", "Oeil", "Proprio", "Profil": the columns' names in the list.
const char* NomColonneCalendrier(TypeColonneCalendrier AColonne);

struct TypeAffichageListeCalendrier : TypeLigneListeProprietaire
{
    bool Defaut = false;
};

// What the rows are made from: the base's calendars and user copies, the user's visibility of a
// calendar and whether it passes his data filtering.
struct TContexteListeCalendrier
{
    TBaseXiOV& Base;
    std::function<bool(uint32_t)> EstVisible;
    std::function<bool(uint32_t)> VisibleSelonFiltrage;
};

class TAffichageListeCalendrier
    : public TAffichageListeProprietaire<TypeAffichageListeCalendrier, TypeColonneCalendrier, TContexteListeCalendrier>
{
public:
    // AContexte outlives the table.
    explicit TAffichageListeCalendrier(const TContexteListeCalendrier& AContexte);

    // The numbers of the selected calendars, increasing.
    std::vector<uint32_t> GetCalendriersSelectionnes() const { return GetNumerosSelectionnes(); }
    void SetSelectionSelonCalendriers(const std::vector<uint32_t>& ACalendriers) { SetSelectionSelonNumeros(ACalendriers); }

    bool ExisteDansLaBase(uint32_t ANumero) const override;

protected:
    // Ident order, as the calendars were made.
    std::vector<uint32_t> NumerosDeLaBase() const override;
    // With the default mark.
    bool LireArticle(uint32_t ANumero, QString& ANom, uint32_t& AProprietaire,
                     TypeAffichageListeCalendrier& ALigne) const override;
};

} // namespace orv
