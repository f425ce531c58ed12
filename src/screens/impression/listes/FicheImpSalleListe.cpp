/*
 * Prints the rooms list as an older-style report. The constructor counts the rooms for each choice
 * and notes whether the base has any at all; RemplirLignes then fills the table it is given and
 * passes it to the printable with the current family's name and the texts of the list on screen.
 * Columns, choice and selection are read at each filling, so a dialog left open follows later
 * changes.
 */
#include "screens/impression/listes/FicheImpSalleListe.h"

#include "business/parcours/Parcours.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/GestionnaireColonnesSalleListe.h"
#include "screens/impression/listes/ImprimableSalleListe.h"
#include "screens/impression/listes/MondeImpressionSalles.h"
#include "screens/listes/salles/AffichageListeSalle.h"

namespace orv {

// The base class is built first from AMonde; FMonde is bound after it and serves the counts in the
// body.
TFicheImpSalleListe::TFicheImpSalleListe(IMondeImpressionSalles& AMonde, QWidget* AProprietaire)
    : TFicheImpressionOldListe(AMonde,
                             {QStringLiteral("FicheImpSalleListe"),
                             TxtOuDefaut(u"EcrImpSalleListeTitreFenetre", QStringLiteral("Impression de la liste des salles")),
                             TypeEnumereListe::ListeImpressionSalle, 1},
                            AProprietaire),
      FMonde(AMonde)
{
    // The listed rooms, extracted (mode 2) and all (mode 1).
    Decompter(uint32_t(FMonde.SallesSelectionnees().size()),
              NombreRessourcesDeGenre(*FMonde.ContexteTable().Base, TypeGenreRessource::Salle, 2),
              NombreRessourcesDeGenre(*FMonde.ContexteTable().Base, TypeGenreRessource::Salle, 1));
    // Only a base without any room has nothing to print; rooms not listed yet still open the dialog.
    SignalerAucuneDonnee(NombreRessourcesDeGenre(*FMonde.ContexteTable().Base, TypeGenreRessource::Salle, 0) == 0);
}

TFicheImpSalleListe::~TFicheImpSalleListe() = default;

IPtr<TGestionnaireColonnes> TFicheImpSalleListe::CreerGestionnaire()
{
    // The column manager is told whether sites are shown, as the world answers at the time it is
    // created.
    return GestionnaireListe(FMonde.SitesAffiches());
}

QString TFicheImpSalleListe::TitrePage() const
{
    return TxtOuDefaut(u"SupConstListe_des_salles3", QStringLiteral("Liste des salles"));
}

void TFicheImpSalleListe::RemplirLignes(TTableImpressionSalle& ATable)
{
    // The columns the dialog prints are computed in the rows.
    TEnsembleColonnesLignes visibles;
    // Starts at 1, leaving out column 0. A column is computed only if the dialog prints it, so a
    // column missing from this set would have no value prepared in the rows.
    for (int32_t c = 1; c < int32_t(TColonnesListe<TypeColonneSalle>::Nombre); ++c)
        if (ColonneImprimee(NomColonneSalle(TypeColonneSalle(c))))
            visibles.Inclure(c);
    // The selected rooms, the selected relations and the by-family flag travel together, and the
    // panel's choice goes with them to decide which rooms are gathered.
    RemplirTableImpressionSalle(ATable, FMonde.ContexteTable(), FMonde.Reglages(),
                                {FMonde.SallesSelectionnees(), FMonde.RelationsSelectionnees(), FMonde.SelectionParFamille()},
                                QRVCLImprimante1->ChoixDonnees(), visibles);
    // Must follow the filling, since the printable is set up with the rows that ATable now holds.
    Imprimable()->Init(ATable, FMonde.NomFamilleCourante(),
                       TTextesColonnesListeEcran<TypeAffichageListeSalle>(FMonde.ListeEcran()));
}

} // namespace orv
