#pragma once
// TVisibiliteModules: the connected user's visibility of the modules of the loaded base, one
// flag per module keyed by the module's ident (so that it survives a renumbering), kept in the
// user's settings file and not in the base. With data filtering on (the user's
// FiltrageDonneesActif, read through the function handed in) a module passes only when its
// flag says visible (no record: hidden); with it off every module passes.
//
// A module's first flag follows its owner (TPreferencesVisibilite::PreferenceDuProprietaire):
// no owner, or one gone from the users base, is visible; the supervisor's modules follow his
// own preference; any other owner's follow the preference of his group for the current server
// profile, and an owner without a group there is hidden. A flag that exists is never replaced
// by a first flag: the computation for the whole base only adds the missing records.
//
// Stored form (the "VisibiliteModules" section of the settings file): the number of records
// (Cardinal), the record size (Cardinal, always 8), then per record in ascending ident order
// the ident (Cardinal) and the flag (Boolean), through the settings' formatter. A block is
// checked before it is read: a count that promises more bytes than the stream holds is refused
// at once, and a record size other than 8 makes the reader pass over count × size bytes and
// answer false, so that the sections after it are read at their place.
//
//   TVisibiliteModules v(base, preferences, [&] { return parametres.FiltrageDonneesActif(); });
//   v.CalculerVisibilitesModules();
//   if (v.ModuleEstVisibleSelonFiltrage(module)) ...
//
// Threads: the user-interface thread only.
//
// Visibility and the user's settings file:
// `users/visibilite` keeps the connected user's visibility of the loaded base and
// `users/fichierparametres` the settings file of that base and the stored base that reads and
// writes it. Decisions:
//
// - **One live set of visibility tables, owned by the net base** (`TVisibilites`, a member of
//   `TSupNetBaseUtilisateur`, made at each load and freed at the close), handed to whoever needs it;
//   the four tables are ordered maps keyed by the articles' idents (resources by genre and ident),
//   the preferences by (genre, ident). The filtering flag is read through a function handed in. The
//   main base registers the partitions' resource filter (`IFiltrageRessourcesUtilisateur`) while it
//   is open and withdraws it only while it is still its own.
//
// - **The stored base with user settings derives from `TNetBaseOV`** and the graphical client's base
//   derives from it in turn: what start-up adds (menus, windows, colours) stays with the client, and
//   what the settings need of higher layers (list columns, planning choices, mail module, visibility
//   caches, language, course-sheet form) are hooks they register in a fixed order
//   (`TypeCrochetParametres`); a missing hook is skipped. Its constructor takes exactly what
//   `TNetBaseOV`'s does; the skin's colour names and the reporting of messages are handed in by
//   setters (by default a message box and the journal).
//
// - **The sections other layers own** (planning choices, list columns, visibility of subjects,
//   students, modules and cursus, print settings) go through `ISectionParametresUtilisateur`,
//   registered with the net base. Until an owner registers, a visibility section is written empty in
//   the common form (count, size 8) and skipped when read; the three others are neither written nor
//   read, so this program's own files read back whole. The old raw layout, whose later values come
//   after those sections, is read up to the first missing owner and then reported.
//
// - **An unreadable file is never lost silently**: a short read or a value out of range stops the
//   reading, what was read stays, the user is told once (message and journal) and the file's bytes
//   are kept beside it under the same name plus ".illisible" before any save rewrites it. A
//   visibility section whose record size is not the expected one is skipped whole (count × size
//   bytes) so that the sections after it are read at their place.
//
// - **What follows the article flags belongs to the extraction rules**, a floor above: the reading
//   calls `ISuiteDrapeauxArticles` (registered with the sections) once the relations have their
//   flags, to unfold the relations of each class, group and room group, and course by course for a
//   family's extraction and the period state. `rules/suitedrapeaux` answers it over the extraction
//   commands and start-up registers it with each base it makes; without it the flags are stored as
//   read.
//
// - **The deletion service answers its failures**: a file that cannot be deleted is an error result
//   naming it, and a symbolic link is removed itself, never what it points to.
//
// - **The sort columns of the lists** (`TParametresUtilisateurAffichageTri`) are kept as the
//   ordinals of their column sets, since those sets belong to the column catalogue of the screens'
//   floor; the defaults are the catalogue's ordinals as far as they have landed.
//
// The module list and the visibility of modules:
// The module list of the modules tab (display "MODULES") shows the modules the user may see,
// grouped or not under the sub-families of a module family, on the heading shape of the cursus
// list. Decisions:
//
// - **The module flags are their own table** (`TVisibiliteModules`,
//   `users/visibilite/SupVisibiliteModule.h`), keyed by the modules' idents, beside the visibility
//   of resources; its section of the settings file ("VisibiliteModules") is registered by
//   `rules/ressources/SectionVisibiliteModules` with each base the program makes, and the table is
//   made again with each load of the settings (the generation count, as for students, subjects and
//   cursus). Once the settings are loaded every module without a flag gets its first one from its
//   owner; the graphical client's notifications add the flag of a created module and drop that of a
//   deleted one.
//
// - **A block of another record size is passed over**: count × size bytes, checked against the bytes
//   left, the block refused and the first flags kept, so the cursus block after it reads at its
//   place (it used to be read from inside the skipped records). A count the stream cannot hold is
//   refused before anything is read. Layout in `docs/formats.md`.
//
// - **"A module is hidden" is never said of a base of one module** (`UnModuleEstCache`), even when
//   that module is hidden; the bulk switch by profile never touches the supervisor's modules.
//
// - **The menus' data-filtering commands** reach the module table through
//   `TContexteVisibilite::Modules` (`screens/listes/visibilite`): show or hide the selection, show
//   everything; the menus' deletion of the selection calls `SupprimerModulesSelectionnes` (the
//   confirmed deletion of `data/acces/FonctionsModules`).
//
// - **The table** (`TAffichageListeModule`) is handed a `TContexteAffichageListeModule`: the
//   `TContexteCursus` (base, extracted modules), the visibility filter and flags, the families,
//   whether an owner (group) copy is still in the users base, the unfolded headings;
//   `NumerosModulesSelonExtraction` lists the modules by extraction state for the table, the
//   screen's counts and later the module selection and exports.
//
// - **The screen is handed its world** (`IMondeListeModules`); the program's answer
//   (`TMondeListeModulesProgramme`) opens the family chooser and the owner dialog over the published
//   GL_Module selection. Modules follow the rights over cursus. Deletion from the list acts only
//   while the module display is current (the module detail beside it, `screens/cursus/detail`).
//
// - Not built yet: the list customisation dialog (the world does nothing).
//
// - The screen tour asks for `TFicheListeModules` (with `--modules-cursus`).
//
// - Speed: `bench/ModulesVisibilite_bench.cpp` (first flags, grouped table, settings block; 500 and
//   5,000 modules).

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace orv {

class TBaseXiOV;
class TPreferencesVisibilite;
struct IFormatter;

class TVisibiliteModules
{
public:
    static constexpr uint32_t TailleEnregistrement = 8;

    TVisibiliteModules(TBaseXiOV& ABase, const TPreferencesVisibilite& APreferences, std::function<bool()> AFiltrageActif);

    // While the base is loading no first flag is made (the flags come from the file).
    void DefinirEnChargement(bool AValeur) { FEnChargement = AValeur; }
    bool FiltrageActif() const { return FFiltrageActif && FFiltrageActif(); }

    // False when the module does not exist or already has a record.
    bool CreerVisibiliteModule(uint32_t ANumeroModule, bool AVisible);
    // The first flag from the owner; false when the module does not exist or already has a
    // record; true while the base loads (nothing made).
    bool CalculerVisibiliteModule(uint32_t ANumeroModule);
    // The first flag of every module without a record, in ident order.
    void CalculerVisibilitesModules();
    // False when the module had no record.
    bool SupprimerVisibiliteModule(uint32_t ANumeroModule);
    // The module's record (its ident); 0 when the module or its record is missing.
    uint32_t NumeroVisibiliteModule(uint32_t ANumeroModule) const;
    // False when there is no such record.
    bool ModifierVisibiliteModule(uint32_t ANumeroVisibilite, bool AVisible);
    // False when the module or its record is missing.
    bool ModuleEstVisible(uint32_t ANumeroModule) const;
    bool ModuleEstVisibleSelonFiltrage(uint32_t ANumeroModule) const;

    // ---- in bulk (only the modules that have a record)
    void RendreModulesVisibles(const std::vector<uint32_t>& AModules, bool AVisible);
    // The published module selection (the GL_Module entry of the lists' selections).
    void RendreModulesSelectionnesVisibles(bool AVisible);
    void RendreTousModulesVisibles(bool AVisible);
    // The modules whose owner is a user of the users base other than the supervisor, in a
    // group named exactly ANomProfil for the current server profile.
    void RendreModulesDuProfilVisibles(bool AVisible, const QString& ANomProfil);
    // The modules whose owner is that user of the users base (the supervisor too).
    void RendreModulesDeLUtilisateurVisibles(bool AVisible, uint32_t ANumeroUtilisateur);

    // ---- what the menus ask: only while the module list is the current list
    bool UnModuleSelectionneEstVisible() const;
    bool UnModuleSelectionneEstCache() const;
    // Whether a module is hidden; false when the base holds exactly one module.
    bool UnModuleEstCache() const;

    void Ecrire(IFormatter* AFormatter) const;
    // False for a refused block (the defaults stay: the caller computes them).
    bool Lire(IFormatter* AFormatter);

    // ident → visible, in ident order.
    const std::map<uint32_t, bool>& Enregistrements() const { return FTable; }
    void Vider() { FTable.clear(); }

private:
    uint32_t Ident(uint32_t ANumeroModule) const;
    // The users-base user the module's owner copy stands for; 0 for none.
    uint32_t ProprietaireOriginal(uint32_t ANumeroModule) const;
    std::vector<uint32_t> NumerosParIdent() const;
    std::vector<uint32_t> SelectionPubliee() const;
    template <class F>
    void RendreSelonProprietaire(bool AVisible, F ARetenir);

    TBaseXiOV& FBase;
    const TPreferencesVisibilite& FPreferences;
    std::function<bool()> FFiltrageActif;
    bool FEnChargement = false;
    std::map<uint32_t, bool> FTable;
};

} // namespace orv
