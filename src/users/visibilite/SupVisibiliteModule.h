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
