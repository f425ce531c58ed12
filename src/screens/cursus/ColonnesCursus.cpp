#include "screens/cursus/ColonnesCursus.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <iterator>
#include <vector>

namespace orv {

namespace {

// In the order of the values.
constexpr const char* NomsColonnesCursus[] = {"ColCursusBidon",      "ColCursusCode",         "ColCursusLibelle",
                                              "ColCursusFamille",    "ColCursusDuree",        "ColCursusPromotions",
                                              "ColCursusProprietaire", "ColCursusProfil",     "ColCursusVisible"};
static_assert(std::size(NomsColonnesCursus) == size_t(TypeColonneCursus::ColCursusVisible) + 1);

// The list screen adds the code column first and the label second: a new cursus is created from
// its label alone, position 2 of the creation order holding 0 ends the sequence.
constexpr int32_t NumeroColonneCreationCursus = 2;

// Keeps the list hidden while its columns move, shown again whatever happens.
class TMasquageListeCursus
{
public:
    explicit TMasquageListeCursus(TSXSkinListe& AListe) : FListe(AListe) { FListe.setVisible(false); }
    ~TMasquageListeCursus() { FListe.setVisible(true); }
    TMasquageListeCursus(const TMasquageListeCursus&) = delete;
    TMasquageListeCursus& operator=(const TMasquageListeCursus&) = delete;

private:
    TSXSkinListe& FListe;
};

} // namespace

const char* NomColonneCursus(TypeColonneCursus AColonne)
{
    return NomsColonnesCursus[size_t(AColonne)];
}

uint16_t ColonnesCursusVisibles(const TCatalogueColonnes& ACatalogue)
{
    uint16_t visibles = 0;
    for (size_t i = 0; i < std::size(NomsColonnesCursus); ++i)
        if (ACatalogue.ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageCursus,
                                                   QString::fromLatin1(NomsColonnesCursus[i])))
            visibles = uint16_t(visibles | (1u << i));
    return visibles;
}

void AppliquerCatalogueColonnesCursus(TCatalogueColonnes& ACatalogue, TSXSkinListe& AListe,
                                      TypeGenreResolution AClasse, bool AOrdreCreationSeulement)
{
    using A = TypeAttributColonne;
    const TMasquageListeCursus masquage(AListe);
    if (!AOrdreCreationSeulement) {
        TListeSkinneeCatalogue liste(AListe);
        TXiInfosColonne& table = ACatalogue.Table();
        const std::vector<uint32_t> numeros = ACatalogue.NumerosParRang(TypeEnumereListe::ListeAffichageCursus);
        // The walk starts after the placeholder entry; without one, at the first entry.
        auto debut = numeros.begin();
        for (auto it = numeros.begin(); it != numeros.end(); ++it) {
            TypeInfosColonne e;
            if (table.TryGet(*it, e) && e.NomColonne == QLatin1String(NomColonneCursus(TypeColonneCursus::ColCursusBidon))) {
                debut = it + 1;
                break;
            }
        }
        for (auto it = debut; it != numeros.end(); ++it) {
            TypeInfosColonne e;
            if (!table.TryGet(*it, e))
                continue;
            if (!liste.AColonne(e.NomColonne))
                e.Attributs.Exclure(A::ColAutorise);
            else {
                e.Attributs.Inclure(A::ColAutorise);
                liste.ModifierLargeurColonneParNom(e.NomColonne, int32_t(e.Taille[size_t(AClasse)]));
                liste.DeplacerColonneParNom(e.NomColonne, int32_t(e.Rang));
                liste.AutoriserColonneParNom(e.NomColonne, true);
                liste.AfficherColonneParNom(e.NomColonne, e.Attributs.Contient(A::ColVisible));
                liste.RendreColonneEditableParNom(e.NomColonne, e.Attributs.Contient(A::ColEditable));
            }
            table.ModifierArticle(*it, e);
        }
    }
    if (TOzMStringList* grille = AListe.Liste()) {
        grille->DefinirOrdreCreation(NumeroColonneCreationCursus, 1);
        grille->DefinirOrdreCreation(0, 2);
    }
}

} // namespace orv
