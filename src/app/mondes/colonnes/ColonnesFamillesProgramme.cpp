#include "app/mondes/colonnes/ColonnesFamillesProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "screens/parametres/colonnes/ColonnesFamillesServices.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <memory>

namespace orv {

void AppliquerColonnesFamilles(TCatalogueColonnes& ACatalogue, TSXSkinListe& AListe, TSXSkinListe* ATotaux,
                               TypeEnumereListe AGenre, uint32_t APremierRang,
                               const std::vector<TFamilleColonnesServices>& AFamilles)
{
    TListeSkinneeCatalogue liste(AListe);
    std::unique_ptr<TListeSkinneeCatalogue> totaux;
    if (ATotaux)
        totaux = std::make_unique<TListeSkinneeCatalogue>(*ATotaux);
    TColonnesFamillesServices familles(ACatalogue, AGenre, [&AFamilles] { return AFamilles; });
    familles.ListeServices = &liste;
    familles.ListeTotaux = totaux.get();
    (void)familles.AjouterColonnesFamilles(APremierRang);
    // The list applied the entry to the family's first column only: its siblings join it and
    // take its visibility.
    for (uint32_t n : ACatalogue.NumerosParRang(AGenre)) {
        const TypeInfosColonne e = ACatalogue.Table().Get(n);
        if (e.NumeroFamille == 0 || familles.NombreColonnesFamille(e) == 0)
            continue;
        int32_t position = liste.PositionOrdreColonneParNom(e.NomColonne);
        if (position >= 0)
            familles.DeplacerColonnesFamille(e, position);
        familles.AfficherColonnesFamille(e, e.Attributs.Contient(TypeAttributColonne::ColVisible));
    }
    ACatalogue.ReporterOrdreColonnes(liste, AGenre);
}

void AppliquerColonnesFamillesProgramme(TSXSkinListe& AListe, TSXSkinListe* ATotaux, TypeEnumereListe AGenre,
                                        uint32_t APremierRang, const std::vector<TFamilleColonnesServices>& AFamilles)
{
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerNetBaseCourante());
    if (TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr)
        AppliquerColonnesFamilles(*catalogue, AListe, ATotaux, AGenre, APremierRang, AFamilles);
}

} // namespace orv
