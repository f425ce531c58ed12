#pragma once
// TAffichageListeFamille: the rows of the families screen's list. One row per family that
// passes the user's data filter, ordered by name without regard to case; ranks are the 1-based
// positions in that order. The row keeps the texts the list shows and the family's own
// visibility flag (whatever the filter); the list's selection is kept by family, so it follows
// its rows through refreshes.
//
//   TAffichageListeFamille l(visibilites);
//   l.Initialiser();
//   l.MettreAJourLignes({famille});        // after the family changed
//   QString texte = l.GetHint(QStringLiteral("Genre"), 1);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace orv {

class TVisibilites;

struct TypeAffichageListeFamille
{
    uint32_t NumeroFamille = 0;
    QString Nom;
    QString Genre;
    bool Publiable = false;
    QString Proprietaire;
    QString Profil;
    bool EstVisible = false;
    bool operator==(const TypeAffichageListeFamille&) const = default;
};

class TAffichageListeFamille
{
public:
    explicit TAffichageListeFamille(const TVisibilites& AVisibilites) : FVisibilites(AVisibilites) {}

    void Initialiser();
    // Refreshes, adds or deletes the rows of those families as they now stand.
    void MettreAJourLignes(const std::vector<uint32_t>& AFamilles);

    uint32_t NombreArticlesVisibles() const { return uint32_t(FLignes.size()); }
    std::optional<TypeAffichageListeFamille> GetElementDeRang(int32_t ARang) const;
    uint32_t NumeroDuRang(int32_t ARang) const;
    // "Nom", "Genre", "Profil", "Proprietaire"; empty for any other column or rank.
    QString GetHint(const QString& AColonne, int32_t ARang) const;
    // The rank of the family of that name, case ignored; -1 when none.
    int32_t GetRangPourParseur(const QString& ATexte) const;

    std::set<int32_t> GetSelection() const;
    void SetSelection(const std::vector<int32_t>& ARangs);
    std::set<uint32_t> GetFamillesSelectionnes() const;
    void SetSelectionSelonFamilles(const std::vector<uint32_t>& AFamilles);

    // The labels of the family's kinds, in the list's fixed order, joined with ", ".
    QString TexteGenresFamille(uint32_t AFamille) const;

private:
    // The row's position, or -1.
    int32_t IndiceDeFamille(uint32_t AFamille) const;
    std::optional<TypeAffichageListeFamille> LigneDeFamille(uint32_t AFamille) const;
    void Inserer(TypeAffichageListeFamille ALigne);

    const TVisibilites& FVisibilites;
    std::vector<TypeAffichageListeFamille> FLignes;
    std::set<uint32_t> FSelection;
};

} // namespace orv
