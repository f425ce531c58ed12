/*
 * Links the "family/sub-family" columns of a list to the catalogue, where one entry stands for a
 * whole family. One function rebuilds the families from the list's column names; the other makes
 * the entries, gathers each family's columns, sets their visibility and reports the resulting
 * order to the catalogue.
 */
#include "app/mondes/colonnes/ColonnesFamillesProgramme.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "screens/parametres/colonnes/ColonnesFamillesServices.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <algorithm>
#include <map>
#include <memory>

namespace orv {

std::vector<TFamilleColonnesServices> FamillesDeLaListe(const TSXSkinListe& AListe, TCatalogueColonnes& ACatalogue,
                                                       TypeEnumereListe AGenre)
{
    // Family numbers are known only to the catalogue, so they are indexed by the part of the
    // entry's name before the bar: an entry "Sciences/Cours" numbered 7 gives "Sciences" the
    // number 7.
    std::map<QString, uint32_t> numeros;
    for (uint32_t n : ACatalogue.NumerosParRang(AGenre)) {
        const TypeInfosColonne e = ACatalogue.Table().Get(n);
        if (e.NumeroFamille != 0)
            numeros[TCatalogueColonnes::PartieAvantBarre(e.NomColonne)] = e.NumeroFamille;
    }
    std::vector<TFamilleColonnesServices> familles;
    const TOzMStringList* liste = AListe.Liste();
    // Display positions run from 1 to the column count inclusive, and each is turned into a column
    // number before the name is read.
    for (int32_t p = 1; liste && p <= liste->TotalColCount(); ++p) {
        const QString nom = liste->NomColonne(liste->NumeroColonneOrdre(p));
        const int32_t barre = nom.indexOf(QLatin1Char('/'));
        // Skips ordinary columns, which have no bar, and names that begin with one, whose family
        // would be empty.
        if (barre <= 0)
            continue;
        const QString famille = nom.left(barre);
        auto it = std::find_if(familles.begin(), familles.end(),
                               [&](const TFamilleColonnesServices& f) { return f.Nom == famille; });
        if (it == familles.end()) {
            const auto numero = numeros.find(famille);
            // A family without a catalogue entry gets the number 0.
            familles.push_back({numero == numeros.end() ? 0u : numero->second, famille, {}});
            // Adding to the vector may move its elements, so the iterator is taken again.
            it = familles.end() - 1;
        }
        it->SousFamilles.push_back(nom.mid(barre + 1));
    }
    return familles;
}

void AppliquerColonnesFamilles(TCatalogueColonnes& ACatalogue, TSXSkinListe& AListe, TSXSkinListe* ATotaux,
                               TypeEnumereListe AGenre, uint32_t APremierRang,
                               const std::vector<TFamilleColonnesServices>& AFamilles)
{
    TListeSkinneeCatalogue liste(AListe);
    Possede<TListeSkinneeCatalogue> totaux;
    if (ATotaux)
        totaux = FairePossede<TListeSkinneeCatalogue>(*ATotaux);
    // The families are captured by reference; the helper is local, so the caller's vector outlives
    // it.
    TColonnesFamillesServices familles(ACatalogue, AGenre, [&AFamilles] { return AFamilles; });
    familles.ListeServices = &liste;
    // Null when there is no totals list.
    familles.ListeTotaux = totaux.get();
    (void)familles.AjouterColonnesFamilles(APremierRang);
    // The list applied the entry to the family's first column only: its siblings join it and
    // take its visibility.
    for (uint32_t n : ACatalogue.NumerosParRang(AGenre)) {
        const TypeInfosColonne e = ACatalogue.Table().Get(n);
        // Passes over ordinary entries, and families with no column to place.
        if (e.NumeroFamille == 0 || familles.NombreColonnesFamille(e) == 0)
            continue;
        int32_t position = liste.PositionOrdreColonneParNom(e.NomColonne);
        // A negative position means the list does not have the entry's column; there is then no
        // place to gather the others at, but visibility is still applied.
        if (position >= 0)
            familles.DeplacerColonnesFamille(e, position);
        familles.AfficherColonnesFamille(e, e.Attributs.Contient(TypeAttributColonne::ColVisible));
    }
    // Comes last, because the moves above change the order that the catalogue must record.
    ACatalogue.ReporterOrdreColonnes(liste, AGenre);
}

void AppliquerColonnesFamillesProgramme(const TBaseXi& ABase, TSXSkinListe& AListe, TSXSkinListe* ATotaux,
                                        TypeEnumereListe AGenre, uint32_t APremierRang,
                                        const std::vector<TFamilleColonnesServices>& AFamilles)
{
    // Either step may find nothing, the user's settings file or its catalogue, and the lists then
    // stay as they are.
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    if (TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr)
        AppliquerColonnesFamilles(*catalogue, AListe, ATotaux, AGenre, APremierRang, AFamilles);
}

} // namespace orv
