#pragma once
// The pop-up menus of the absence lists: each list answers its entries as they stand when the menu
// opens (captions, shown, enabled, the action, a submenu), and RemplirMenuAbsences turns them into
// the menu's actions. EntreesMenuAbsences builds the entries both absence lists show (select all,
// justify, delete, the templates, the sends) from what the list answers and runs, and
// PoserMenuAbsences gives a list that menu.
//
//   PoserMenuAbsences(*liste, [this] { return EntreesMenu(); });
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QMenu;

namespace orv {

class TSXSkinListe;
struct IMondeListeAbsenceEleve;
enum class TypeMediaMessage : uint8_t;

// An entry of an absence list's pop-up menu as it stands when the menu opens.
struct TypeEntreeMenuAbsences
{
    QString Libelle;
    bool Visible = true;
    bool Actif = true;
    std::function<void()> Action;
    // The entries of a submenu (its own action none).
    std::vector<TypeEntreeMenuAbsences> SousMenu;
    bool Separateur = false;
};

// Adds the shown entries to AMenu in order (a submenu for an entry that has one).
void RemplirMenuAbsences(QMenu& AMenu, const std::vector<TypeEntreeMenuAbsences>& AEntrees);

// What the pop-up menu of an absence list reads and runs, as it stands when the menu opens.
struct TCommandesMenuAbsences
{
    QString LibelleToutSelectionner;
    bool ToutSelectionnerActif = true;
    // Some selected absence is not justified; some is.
    bool SelectionNonJustifiee = false;
    bool SelectionJustifiee = false;
    std::function<void()> ToutSelectionner;
    std::function<void(bool AJustifiee)> Justifier;
    // The deletion of the selection, after the justification; no entry without it.
    std::function<void()> Supprimer;
    std::function<void(TypeMediaMessage AMedia)> ChoisirModeles;
    std::function<void(TypeMediaMessage AMedia)> Envoyer;
};

// The entries of an absence list's pop-up menu: select all, justify (yes, no), delete, a
// separator, the letter and SMS templates, the letter and SMS sends; the changes need a
// connection that may change absences, the sends the user's rights (AMonde).
std::vector<TypeEntreeMenuAbsences> EntreesMenuAbsences(IMondeListeAbsenceEleve& AMonde,
                                                        const TCommandesMenuAbsences& ACommandes);

// The same over a screen that selects all, justifies, chooses templates and sends on its own
// selected absences, of the table ATable shows.
template <class TEcran, class TTable>
std::vector<TypeEntreeMenuAbsences> EntreesMenuAbsencesDe(TEcran& AEcran, TTable& ATable,
                                                          IMondeListeAbsenceEleve& AMonde, QString ALibelleToutSelectionner,
                                                          bool AToutSelectionnerActif, std::function<void()> ASupprimer)
{
    return EntreesMenuAbsences(AMonde, {std::move(ALibelleToutSelectionner), AToutSelectionnerActif,
                                        ATable.AuMoinsUnEltSelectionneNEstPasJustifie(),
                                        ATable.AuMoinsUnEltSelectionneEstJustifie(),
                                        [&AEcran] { AEcran.ToutSelectionner(); },
                                        [&AEcran](bool AJustifiee) { AEcran.Justifier(AJustifiee); }, std::move(ASupprimer),
                                        [&AEcran](TypeMediaMessage AMedia) { AEcran.ChoisirModeles(AMedia); },
                                        [&AEcran](TypeMediaMessage AMedia) { AEcran.Envoyer(AMedia); }});
}

// The list's pop-up menu: the entries AEntrees answers each time it opens.
void PoserMenuAbsences(TSXSkinListe& AListe, std::function<std::vector<TypeEntreeMenuAbsences>()> AEntrees);

} // namespace orv
