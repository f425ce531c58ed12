/*
 * Supplies the student-specific parts of a list print dialog whose run the base class drives. The
 * constructor hands over the list kind and the counts; for a run, RemplirLignes turns the world's
 * students, saved sorts and printed columns into rows, then ties the printable to the list on
 * screen. The world is held by reference and its selection is read again for the rows, so they can
 * differ from the counts taken at opening.
 */
#include "screens/impression/listes/FicheImpEleveListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "printing/listes/TrisImpression.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/GestionnaireColonnesEleveListe.h"
#include "screens/impression/listes/ImprimableEleveListe.h"
#include "screens/impression/listes/MondeImpressionEleves.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"

#include <QRect>

namespace orv {

namespace {

using ColE = TypeColonneEleve;
constexpr TypeEnumereListe KListe = TypeEnumereListe::ListeImpressionEleve;

} // namespace

TFicheImpEleveListe::TFicheImpEleveListe(IMondeImpressionEleves& AMonde, QWidget* AProprietaire)
    : TFicheImpressionOldListe(AMonde,
                             {QStringLiteral("FicheImpEleveListe"),
                             TxtOuDefaut(u"EcrImpEleveListeImpressionListeDesEtudiants",
                                         QStringLiteral("Impression de la liste des étudiants")),
                             KListe, 2},
                            AProprietaire),
      FMonde(AMonde)
{
    // Selection: the students selected in the list; extraction: the extracted ones; all: every
    // student the user may see.
    const uint32_t extraits = uint32_t(FMonde.Etudiants().ElevesSelonExtraction(true).size());
    // The total adds the students outside the extraction to those in it: 4 extracted and 1 not
    // give 4 and 5.
    Decompter(uint32_t(FMonde.ElevesSelectionnes().size()), extraits,
              extraits + uint32_t(FMonde.Etudiants().ElevesSelonExtraction(false).size()));
}

TFicheImpEleveListe::~TFicheImpEleveListe() = default;

IPtr<TGestionnaireColonnes> TFicheImpEleveListe::CreerGestionnaire()
{
    return GestionnaireListe();
}

QString TFicheImpEleveListe::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpEleveListeListeDesEtudiants", QStringLiteral("Liste des étudiants"));
}

void TFicheImpEleveListe::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    // ACol is one below the number the list gives its displayed column, hence the + 1.
    if (AListe->NomColonneAffichee(ACol + 1) != NomColonneEleve(ColE::ColEleveVisible)) {
        // The qualified name matters: an unqualified call would come back to this override without
        // end.
        TFicheImpressionListe::DessinerTitreColonne(AListe, ACol, ARow, ARect);
        return;
    }
    // The visibility column is told by an eye, centred in its title cell.
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    DessinerTitreOeil(canevas, ARect);
}

void TFicheImpEleveListe::RemplirLignes(TTableImpressionEleve& ATable)
{
    TEnsembleColonnesLignes visibles;
    // Walks the columns in enum order, so the set tells which are printed, not the user's order.
    for (int32_t c = 0; c < NombreColonnesEleve; ++c)
        if (ColonneImprimee(NomColonneEleve(ColE(c))))
            visibles.Inclure(ColE(c));
    const TTriColonnesImpression& tri = FMonde.Tris()[KListe];
    // Saved sorts are plain integers. Zero, negatives and values from NombreColonnesEleve up take
    // the default, so a Tri1 of 0 sorts by name and no out-of-range number is cast to a column.
    const auto colonne = [](int32_t AValeur, ColE ADefaut) {
        return AValeur > 0 && AValeur < NombreColonnesEleve ? ColE(AValeur) : ADefaut;
    };
    RemplirTableImpression(ATable, FMonde.Etudiants(), FMonde.ReglagesFamille(), FMonde.ElevesSelectionnes(),
                           QRVCLImprimante1->ChoixDonnees(), colonne(tri.Tri1, ColE::ColEleveNom),
                           colonne(tri.Tri2, ColE::ColElevePrenom), visibles);
    Imprimable()->Init(ATable, TTextesColonnesListeEcran<TypeAffichageListeEtudiant>(FMonde.ListeEcran()));
}

} // namespace orv
