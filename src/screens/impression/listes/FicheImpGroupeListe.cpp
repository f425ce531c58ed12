/*
 * Prints the list of groups, with columns the user can choose. The constructor counts the groups
 * for the panel's data choices; RemplirLignes() then builds the rows, sorted by ColonneTri(), and
 * hands them to the printable. DessinerTitreColonne() replaces one column title, that of the
 * visibility column, with a picture.
 */
#include "screens/impression/listes/FicheImpGroupeListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "printing/listes/TrisImpression.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/GestionnaireColonnesGroupeListe.h"
#include "screens/impression/listes/ImprimableGroupeListe.h"
#include "screens/impression/listes/MondeImpressionGroupes.h"

#include <QImage>
#include <QRect>

namespace orv {

TFicheImpGroupeListe::TFicheImpGroupeListe(IMondeImpressionGroupes& AMonde, QWidget* AProprietaire)
    : TFicheImpressionOldListe(AMonde,
                               {QStringLiteral("FicheImpGroupeListe"),
                                TxtOuDefaut(u"EcrImpGroupeListeTitreFenetre", QStringLiteral("Impression de la liste des groupes")),
                                TypeEnumereListe::ListeImpressionGroupe, 1},
                               AProprietaire),
      FMonde(AMonde)
{
    const TDecompteGroupesImp decompte = FMonde.DecompteGroupes();
    Decompter(decompte.Selection, decompte.Extraction, decompte.Tout);
    // Only the total over all groups counts here, so an empty selection alone is not reported.
    SignalerAucuneDonnee(decompte.Tout.Total() == 0);
}

TFicheImpGroupeListe::~TFicheImpGroupeListe() = default;

TypeColonneGroupe TFicheImpGroupeListe::ColonneTri() const
{
    const int32_t tri = FMonde.Tris()[TypeEnumereListe::ListeImpressionGroupe].Tri1;
    // The stored sort is a plain integer, so its range is checked before the cast: 0, a negative
    // number, or Nombre and above give the name column.
    return tri > 0 && tri < int32_t(TColonnesListe<TypeColonneGroupe>::Nombre) ? TypeColonneGroupe(tri) : TypeColonneGroupe::ColGroupeNom;
}

IPtr<TGestionnaireColonnes> TFicheImpGroupeListe::CreerGestionnaire()
{
    return GestionnaireListe();
}

QString TFicheImpGroupeListe::TitrePage() const
{
    return TxtOuDefaut(u"SupConstListe_des_groupes3", QStringLiteral("Liste des groupes"));
}

void TFicheImpGroupeListe::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    // The tests run left to right, so the list and its canvas are known to be non-null before the
    // name is asked for. Names are looked up with ACol + 1: column 0 asks for 1.
    if (ARow != 0 || !AListe || !AListe->Canevas()
        || AListe->NomColonneAffichee(ACol + 1) != NomColonneGroupeImpression(TypeColonneGroupe::ColGroupeVisible)) {
        TFicheImpressionOldListe::DessinerTitreColonne(AListe, ACol, ARow, ARect);
        return;
    }
    TCanevas& canevas = *AListe->Canevas();
    canevas.RemplirRectangle(ARect);
    const QImage& oeil = DonnerImageDepuisCache(QStringLiteral("Oeil"));
    // Centres the picture: in a cell 40 wide, a picture 16 wide starts (40 - 16) / 2 = 12 from the
    // left.
    canevas.DessinerImage(ARect.left() + (ARect.width() - oeil.width()) / 2, ARect.top() + (ARect.height() - oeil.height()) / 2, oeil);
}

void TFicheImpGroupeListe::RemplirLignes(TTableImpressionGroupe& ATable)
{
    // Fills the table before Init() reads it; the sort, selected relations and data choice are
    // fetched anew at each call.
    RemplirTableImpressionGroupe(ATable, FMonde.ContexteTable(), ColonneTri(), FMonde.RelationsSelectionnees(),
                                 QRVCLImprimante1->ChoixDonnees());
    Imprimable()->Init(ATable, FMonde.AvecComposantes(),
                       TTextesColonnesListeEcran<TypeAffichageListeRegroupement>(FMonde.ListeEcran()));
}

} // namespace orv
