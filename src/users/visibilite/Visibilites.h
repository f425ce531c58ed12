#pragma once
// TVisibilites: the connected user's visibility of the articles of the loaded base, one flag per
// calendar, course template, family and resource, and the preferences they start from. Exactly
// one set lives for the loaded base: the net base that carries the user's settings owns it and
// hands it to whoever asks (the lists, the partitions' filter, the families screen).
//
// Records are keyed by the articles' idents (resources by genre and ident), so they survive a
// renumbering; the operations take the articles' numbers in the timetable base. A record that
// exists is never replaced by a second one: the initialisation of all articles only adds the
// missing records.
//
// With data filtering on (the user's FiltrageDonneesActif, read through the function handed
// in), "visible under data filtering" is the article's flag (false without a record); with it
// off every article passes.
//
//   TVisibilites v(base, [&] { return parametres.FiltrageDonneesActif(); });
//   v.Preferences.InitialiserPreferences(base);
//   v.InitialiserToutes();
//   if (v.EstVisibleSelonFiltrage(TypeArticleVisible::Famille, famille)) ...
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace orv {

class TBaseXiOV;

enum class TypeArticleVisible : uint8_t { Calendrier, ModeleCours, Famille, Ressource };
inline constexpr size_t NombreArticlesVisibles = 4;

class TVisibilites
{
public:
    TVisibilites(TBaseXiOV& ABase, std::function<bool()> AFiltrageActif);

    TBaseXiOV& Base() const { return FBase; }
    TPreferencesVisibilite Preferences;

    // While the base is loading no initial record is made (the records come from the file).
    void DefinirEnChargement(bool AValeur) { FEnChargement = AValeur; }
    bool FiltrageActif() const { return FFiltrageActif && FFiltrageActif(); }

    // ---- one article (by its number in its table)
    // False when the article does not exist or already has a record.
    bool CreerVisibilite(TypeArticleVisible AGenre, uint32_t ANumero, bool AEstVisible);
    // The owner rule; true while loading (nothing made) and when the record was made or kept.
    bool InitialiserVisibilite(TypeArticleVisible AGenre, uint32_t ANumero);
    // Every article of the table, in ident order, then every table.
    void InitialiserVisibilites(TypeArticleVisible AGenre);
    void InitialiserToutes();
    // False when the article has no record. The default calendar cannot be hidden alone.
    bool ModifierVisibilite(TypeArticleVisible AGenre, uint32_t ANumero, bool AEstVisible);
    void ModifierVisibiliteTous(TypeArticleVisible AGenre, bool AEstVisible);
    // The records of the articles owned by the users whose group for the current profile is
    // named ANomGroupe (exactly; the supervisor and unknown owners skipped).
    void ModifierVisibiliteDuGroupe(TypeArticleVisible AGenre, const QString& ANomGroupe, bool AEstVisible);
    // The records of the articles owned by that user of the users base (the supervisor too).
    void ModifierVisibiliteDuProprietaire(TypeArticleVisible AGenre, uint32_t AUtilisateur, bool AEstVisible);
    void SupprimerVisibilite(TypeArticleVisible AGenre, uint32_t ANumero);
    bool ExisteVisibilite(TypeArticleVisible AGenre, uint32_t ANumero) const;
    // The flag; false when the article or its record is missing.
    bool EstVisible(TypeArticleVisible AGenre, uint32_t ANumero) const;
    bool EstVisibleSelonFiltrage(TypeArticleVisible AGenre, uint32_t ANumero) const;
    bool ExisteInvisible(TypeArticleVisible AGenre) const;
    size_t Nombre(TypeArticleVisible AGenre) const { return Table(AGenre).size(); }

    // ---- calendars, among those passing the filter in label order
    uint32_t NombreCalendriersVisibles() const;
    // 0 when there is no calendar at that rank (from 0).
    uint32_t CalendrierVisibleDeRang(uint32_t ARang) const;
    // 0 also when the calendar does not pass the filter.
    uint32_t RangCalendrierVisible(uint32_t ANumero) const;

    // ---- resources
    void ModifierVisibiliteRessourcesDuGenre(TypeGenreRessource AGenre, bool AEstVisible);
    // Under filtering, a visible TD or option also needs its class visible.
    bool RessourceEstVisibleSelonFiltrageAvecClasse(uint32_t ANumero) const;
    // Only for the lists of teachers, classes, groups and rooms: whether one of their
    // resources (the empty one included) is hidden or has no record.
    bool ExisteRessourceInvisibleDuGenreListe(TypeGenreListe AListe) const;
    // The resources (second ends) of the selected relations of a list.
    void ModifierVisibiliteSelectionRessources(const std::vector<uint32_t>& ARelations, bool AEstVisible);
    bool SelectionContientRessource(TypeGenreListe AListe, const std::vector<uint32_t>& ARelations,
                                    bool AVisible) const;
    // Recomputes EstVisualisable of one resource relation and writes it back.
    void CalculerVisualisationRelation(uint32_t ARelation, bool AFiltrage);

    // ---- raw records, for the readers and writers: key (ident; resources genre << 32 | ident)
    using TTable = std::map<uint64_t, bool>;
    const TTable& Table(TypeArticleVisible AGenre) const { return FTables[size_t(AGenre)]; }
    // Adds a record read from a file when the article still exists; duplicates are dropped.
    bool AjouterEnregistrementLu(TypeArticleVisible AGenre, uint64_t ACle, bool AEstVisible);
    static uint64_t CleRessource(TypeGenreRessource AGenre, uint32_t AIdent)
    {
        return (uint64_t(uint8_t(AGenre)) << 32) | AIdent;
    }
    void Vider();

private:
    TTable& TableModifiable(TypeArticleVisible AGenre) { return FTables[size_t(AGenre)]; }
    // The key of an article's record; 0 when the article does not exist.
    uint64_t Cle(TypeArticleVisible AGenre, uint32_t ANumero) const;
    // The article of a key; 0 when it no longer exists.
    uint32_t NumeroDeCle(TypeArticleVisible AGenre, uint64_t ACle) const;
    // The users-base user the article's owner copy stands for; 0 for none.
    uint32_t ProprietaireOriginal(TypeArticleVisible AGenre, uint32_t ANumero) const;
    std::vector<uint32_t> NumerosArticles(TypeArticleVisible AGenre) const;
    std::vector<uint32_t> CalendriersVisiblesParLibelle() const;
    template <class F>
    void ModifierSelonProprietaire(TypeArticleVisible AGenre, bool AEstVisible, F ARetenir);

    TBaseXiOV& FBase;
    std::function<bool()> FFiltrageActif;
    bool FEnChargement = false;
    std::array<TTable, NombreArticlesVisibles> FTables;
};

} // namespace orv
