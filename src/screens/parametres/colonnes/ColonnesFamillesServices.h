#pragma once
// The family duration columns of the teaching-services lists as the column catalogue keeps them:
// a family of the genre in use (subject or diploma families) stands in the catalogue as one entry,
// named after its first sub-family column ("family/sub-family"), so that the list-column dialog
// offers, shows, hides and moves the whole family as one column, while the services list shows one
// column per sub-family.
//
//   TColonnesFamillesServices familles(catalogue, TypeEnumereListe::ListeAffichageServiceProf,
//                                      [&] { return famillesDuGenre; });
//   familles.ListeServices = &listeServices;
//   familles.AjouterColonnesFamilles(nombreColonnes + 1);
//
// The families are asked at each call (the user may change the genre in use meanwhile); a family
// without sub-family has no column and no entry.
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

class IListeColonnesCatalogue;
class TCatalogueColonnes;

struct TFamilleColonnesServices
{
    // The family's ident, kept in the catalogue entry.
    uint32_t Numero = 0;
    QString Nom;
    // The sub-families' names in the sub-family table's name order.
    std::vector<QString> SousFamilles;
};

class TColonnesFamillesServices
{
public:
    using TFamilles = std::function<std::vector<TFamilleColonnesServices>()>;

    // ACatalogue outlives this object; AListe: the catalogue kind of the services list.
    TColonnesFamillesServices(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe, TFamilles AFamilles);

    // The name of a sub-family column: "family/sub-family".
    static QString NomColonne(const QString& AFamille, const QString& ASousFamille);
    // The widths of a family column by resolution class (the services' duration columns).
    static TypeTableauTaille TaillesColonneFamille();

    // One catalogue entry per family with a sub-family, ranked from APremierRang on and hidden
    // until the user shows it; an entry already there (same kind and name) stays as it is. Then
    // the services list's order goes back to the catalogue. True when some family has a column.
    bool AjouterColonnesFamilles(uint32_t APremierRang);
    // Deletes the family entries of that kind; the ordinary ones stay.
    static void SupprimerColonnesFamilles(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe);

    // The family the entry stands for, by the family part of its name (exact), among the
    // families of the genre in use; none for an ordinary column or a renamed family.
    std::optional<TFamilleColonnesServices> FamilleDeColonne(const TypeInfosColonne& AInfos) const;
    // The number of sub-family columns of the entry, 0 when it is no family column.
    uint32_t NombreColonnesFamille(const TypeInfosColonne& AInfos) const;
    // Shows or hides the entry's sub-family columns in the services list and the totals list.
    void AfficherColonnesFamille(const TypeInfosColonne& AInfos, bool AAfficher);
    // Moves the entry's sub-family columns, in order, to APosition and the next ones in both
    // lists (the totals list at the matching place); APosition is advanced past them.
    // Nothing for an ordinary column.
    void DeplacerColonnesFamille(const TypeInfosColonne& AInfos, int32_t& APosition);

    TypeEnumereListe Liste() const { return FListe; }
    // How many places a column of the services list stands further right than in the totals
    // list (which has no key columns); 0 without both lists or the column.
    int32_t DecalageTotaux(const QString& ANomColonne) const;

    // The services list (null: no list to change) and, for the teachers' services, the totals
    // list.
    IListeColonnesCatalogue* ListeServices = nullptr;
    IListeColonnesCatalogue* ListeTotaux = nullptr;

private:
    TCatalogueColonnes& FCatalogue;
    TypeEnumereListe FListe;
    TFamilles FFamilles;
};

} // namespace orv
