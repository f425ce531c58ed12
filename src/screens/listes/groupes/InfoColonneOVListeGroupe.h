#pragma once
// TInfoColonneOVListeGroupe: one column of the group list. It knows its group column, reads the
// rows of the screen's group table by rank, paints its cells (a group row with its unfold
// button before the name, in red when it has no component; a component row indented on the
// non-editable background, a promotion's TD or option in italics behind its partition's colour
// chip; an owner or profile gone from the users file in grey), its title and, for the name
// column, the creation cell; it edits its cells through the common resource-list editors and
// creates a group from the creation row. After each edit the rows of the edited relation are
// brought up to date.
//
//   auto c = FairePossede<TInfoColonneOVListeGroupe>(TParametresColonneListeGroupe{
//       table, liste, monde, TypeColonneGroupe::ColGroupeEffSaisi, 42, hint, true});
//   liste.AjouterColonne(std::move(c));
//
// A component's name is never edited here, nor a name when the click fell on the unfold
// button. A refused creation keeps the typed group on the creation row and says why.
// Threads: the user-interface thread only.

#include "presentation/cellules/DescripteurColonne.h"
#include "screens/listes/colonnes/ColonneListeGenre.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeRegroupement;
class TSXSkinListe;
struct IMondeListeGroupe;
struct TypeAffichageListeRegroupement;

// The name of a group column ("ColGroupeNom"); the column of a name (false when none).
QString NomColonneGroupe(TypeColonneGroupe AColonne);
bool ColonneGroupeDeNom(const QString& ANom, TypeColonneGroupe& AColonne);

// Pixels of the name cell.
struct TMargesNomGroupe
{
    int32_t TexteGroupe = 15;
    int32_t TexteComposante = 35;
    int32_t Bouton = 15;
    // The partition's colour chip: size, and its place left of the text and below the top.
    int32_t LargeurPuce = 5;
    int32_t HauteurPuce = 7;
    int32_t EcartPuce = 10;
    int32_t HautPuce = 5;
};

using TParametresColonneListeGroupe = TParametresColonneListe<TAffichageListeRegroupement, IMondeListeGroupe, TypeColonneGroupe>;

class TInfoColonneOVListeGroupe;
// A group column's cells: a row of the group table, read by the column that paints it.
using TTableDescripteursGroupe =
    TTableDescripteurs<TypeAffichageListeRegroupement, TInfoColonneOVListeGroupe, TypeColonneGroupe>;

class TInfoColonneOVListeGroupe
    : public TColonneListeGenre<TypeAffichageListeRegroupement, TAffichageListeRegroupement, IMondeListeGroupe,
                                TypeColonneGroupe, TInfoColonneOVListeGroupe>
{
public:
    explicit TInfoColonneOVListeGroupe(const TParametresColonneListeGroupe& AParametres);

    // The columns whose title is not the catalogue's text.
    static constexpr TTitreParticulier TitresParticuliers[] = {
        {TypeColonneGroupe::ColGroupeOccAnnuelle, TypeTitreColonne::OccupationAnnuelle},
        {TypeColonneGroupe::ColGroupeOccPeriode, TypeTitreColonne::OccupationPeriode},
        {TypeColonneGroupe::ColGroupeVisible, TypeTitreColonne::Oeil},
    };

    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    TMargesNomGroupe Marges;

private:
    // The cells of every group column, by column (TypeColonneGroupe).
    static const TTableDescripteursGroupe& Descripteurs();
    // The owner (or profile) of the row at that rank left the users file: its name is greyed.
    bool UtilisateurDisparu(uint32_t ARang) const;
    void DessinerNomGroupe(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                           const TypeAffichageListeRegroupement& L) const;
    void EditerColonne(const TypeAffichageListeRegroupement& L, TypeInfosEdition& AEdition);
    void CreerGroupeSaisi(TypeInfosEdition& AEdition);
};

} // namespace orv
