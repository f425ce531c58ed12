/*
 * Moves selections between a teacher list and a set of resource relations, applies the column
 * catalogue and sort column to a list, and rebuilds the displayed list when the annual base
 * changes. Selections travel as relations rather than row ranks, so they still fit after the rows
 * have been sorted or filtered. The functions keep no state of their own: everything lives in the
 * list, the table, the catalogue or the screen's world passed in.
 */
#include "screens/cfa/ListesProfesseursCFA.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/AffichageListeOV.h"

#include <QAction>
#include <QMenu>

namespace orv {

using CP = TypeColonneProf;

TEMPLATE_ENSEMBLE<uint32_t> SelectionListeProfesseursCourante(TSXSkinListe& AListe, TAffichageListeProfesseur& ATable)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    std::vector<uint32_t> relations;
    const bool multi = (AListe.Liste()->OzMOptions() & AvecMultiSelec) != 0;
    // Without multi-selection, three selected rows give 1 and no selection gives 0, so the loop
    // below then reads nothing.
    const int32_t n = multi ? AListe.NombreLignesSelectionnees() : std::min(1, AListe.NombreLignesSelectionnees());
    for (int32_t i = 1; i <= n; ++i) {
        TypeAffichageListeProfesseur L;
        // A rank the table can't answer, or a row whose relation is 0, adds nothing to the set.
        if (ATable.GetElementDeRang(AListe.LigneSelectionnee(i), false, L) && L.NumeroRelationRessources != 0)
            relations.push_back(L.NumeroRelationRessources);
    }
    r.AffecterValeurs(relations);
    return r;
}

void SelectionnerListeProfesseursCourante(TSXSkinListe& AListe, TAffichageListeProfesseur& ATable,
                                          const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    // The old selection has to go first, because the loop only adds rows.
    AListe.DeselectionnerLignes();
    const uint32_t n = ATable.NombreArticlesVisibles();
    for (uint32_t rang = 1; rang <= n; ++rang) {
        TypeAffichageListeProfesseur L;
        if (ATable.GetElementDeRang(rang, false, L) && ASelection.Contient(L.NumeroRelationRessources))
            AListe.AjouterSelection(rang);
    }
    AListe.Liste()->update();
}

TypeColonneProf MettreAJourColonnesProfesseurs(TCatalogueColonnes* ACatalogue, IListeColonnesCatalogue& AListe,
                                               TypeGenreResolution AClasse, bool AAdministrateur,
                                               TypeColonneProf AColonneTri, bool AUniquementLeTri)
{
    const auto L = TypeEnumereListe::ListeAffichageProf;
    const QString nom = NomColonneProf(CP::ColProfNom);
    const QString motDePasse = NomColonneProf(CP::ColProfMotDePasse);
    QString tri = NomColonneProf(AColonneTri);
    // The list stays hidden while its columns change; every path below reaches the call that shows
    // it again.
    AListe.DefinirVisible(false);
    if (ACatalogue && !AUniquementLeTri) {
        // Marked visible in the catalogue before the catalogue is applied, so that the list
        // receives the presence column as shown.
        ACatalogue->ModifierAttributsColonne(L, NomColonneProf(CP::ColProfPresents),
                                             TypeAttributsColonne({TypeAttributColonne::ColVisible}), true);
        tri = AppliquerCatalogueColonnes(*ACatalogue, AListe, L, AClasse, tri, nom);
        // The list has already taken its columns from the catalogue, so the refusal is written to
        // both. This must precede the sort check: a non-administrator sorting on the password
        // column then falls back to the name.
        if (!AAdministrateur && AListe.AColonne(motDePasse)) {
            ACatalogue->ModifierAttributsColonne(L, motDePasse, TypeAttributsColonne({TypeAttributColonne::ColAutorise}),
                                                 false);
            AListe.AutoriserColonneParNom(motDePasse, false);
            AListe.AfficherColonneParNom(motDePasse, false);
        }
    }
    if (!AListe.AColonne(tri) || !AListe.ColonneAfficheeParNom(tri))
        tri = nom;
    AListe.DefinirColonneTri(tri);
    AListe.DefinirVisible(true);
    CP colonne = CP::ColProfNom;
    (void)ColonneProfDeNom(tri, colonne);
    return colonne;
}

std::vector<TypeColonneProf> ColonnesProfesseurVisibles(TCatalogueColonnes* ACatalogue)
{
    std::vector<TypeColonneProf> r;
    // Starts at 1 because value 0 of the enumeration is not listed as a column.
    for (size_t c = 1; c < TColonnesListe<TypeColonneProf>::Nombre; ++c)
        if (!ACatalogue
            || ACatalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageProf, NomColonneProf(CP(c))))
            r.push_back(CP(c));
    return r;
}

void RemplirMenuBaseAnnuelle(QMenu& AMenu, IMondeListesProfesseursCFA& AMonde)
{
    AMenu.clear();
    const bool actualisee = AMonde.ValeursActualisees();
    for (const bool valeur : {false, true}) {
        QAction* action = AMenu.addAction(valeur ? Txt_(u"EcrProfesseurBaseAnnuelleActualisee")
                                                 : Txt_(u"SupConstBase_annuelle_statutaire3"));
        action->setCheckable(true);
        action->setChecked(valeur == actualisee);
        // The action is also the connection's context, so the handler goes away with it. AMonde is
        // held by reference and must outlive the menu's actions.
        QObject::connect(action, &QAction::triggered, action, [&AMonde, valeur] {
            // The setting is read again at the click; choosing the base already in force rebuilds
            // nothing.
            if (AMonde.ValeursActualisees() == valeur)
                return;
            // Stored before the rebuild, so the new rows can be computed from the new base.
            AMonde.DefinirValeursActualisees(valeur);
            ReinitialiserListeCourante(AMonde, false);
        });
    }
}

void ReinitialiserListeCourante(IMondeListesProfesseursCFA& AMonde, bool AGererSelection)
{
    IAffichageListeOV* liste = AMonde.ListeCourante();
    if (!liste)
        return;
    liste->InitialiserListe();
    liste->ActualiserListe();
    // Setting the selection to itself applies it again to the rows just rebuilt.
    if (AGererSelection)
        liste->SetSelection(liste->GetSelection());
}

} // namespace orv
