#pragma once
// TInfoColonneOVListeSalle: one column of the room list. It knows its room column, reads the
// rows of the screen's room table by rank, paints its cells (a family header as one bold band
// across the row, a room inside a group in italics, indented, with its site and room count
// greyed), its title and, for the name column, the creation cell; it edits its cells through
// the common resource-list editors, or its own for the booking flag and the attached
// documents, and creates a room from the creation row. After each edit the rows of the edited
// relation are brought up to date.
//
//   auto c = FairePossede<TInfoColonneOVListeSalle>(TParametresColonneListeSalle{
//       table, liste, monde, TypeColonneSalle::ColSalleEff, 42, hint, true});
//   liste.AjouterColonne(std::move(c));
//
// A booking flag the service refuses is read again from the base and the refusal told (beep
// and the service's message); the cell never shows a value that was not stored.
// Threads: the user-interface thread only.

#include "presentation/cellules/DescripteurColonne.h"
#include "screens/listes/colonnes/ColonneListeGenre.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>

class QWidget;

namespace orv {

class TAffichageListeSalle;
class TSXSkinListe;
struct IMondeListeSalle;
struct TypeAffichageListeSalle;

// Pixels of the name cell.
struct TMargesNomSalle
{
    int32_t Texte = 18;
    int32_t RetraitMembre = 10;
    int32_t Bouton = 15;
};

using TParametresColonneListeSalle = TParametresColonneListe<TAffichageListeSalle, IMondeListeSalle, TypeColonneSalle>;

class TInfoColonneOVListeSalle;
// A room column's cells: a row of the room table, read by the column that paints it.
using TTableDescripteursSalle = TTableDescripteurs<TypeAffichageListeSalle, TInfoColonneOVListeSalle, TypeColonneSalle>;

class TInfoColonneOVListeSalle
    : public TColonneListeGenre<TypeAffichageListeSalle, TAffichageListeSalle, IMondeListeSalle, TypeColonneSalle,
                                TInfoColonneOVListeSalle>
{
public:
    explicit TInfoColonneOVListeSalle(const TParametresColonneListeSalle& AParametres);

    // The columns whose title is not the catalogue's text; the attached documents' is their paper clip.
    static constexpr TTitreParticulier TitresParticuliers[] = {
        {TypeColonneSalle::ColSalleFamille, TypeTitreColonne::Famille},
        {TypeColonneSalle::ColSalleOccAnnuelle, TypeTitreColonne::OccupationAnnuelle},
        {TypeColonneSalle::ColSalleOccPeriode, TypeTitreColonne::OccupationPeriode},
        {TypeColonneSalle::ColSalleVisible, TypeTitreColonne::Oeil},
    };

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    TMargesNomSalle Marges;

private:
    // The cells of every room column, by column (TypeColonneSalle).
    static const TTableDescripteursSalle& Descripteurs();
    // The name as the list shows it: a group's with its number of rooms when the list shows occupations.
    QString TexteNom(const TypeAffichageListeSalle& L) const;
    void DessinerCelluleNom(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeSalle& L) const;
    void DessinerCelluleSite(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeSalle& L) const;
    void DessinerCelluleAcces(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeSalle& L) const;
    void EditerColonne(const TypeAffichageListeSalle& L, TypeInfosEdition& AEdition);
    void EditerAccessibleALaReservation(const TypeAffichageListeSalle& L, TypeInfosEdition& AEdition);
    void EditerDocumentJoint(const TypeAffichageListeSalle& L, TypeInfosEdition& AEdition);
    // The protection message, when the user started the edit on this cell; editing stops.
    void RefuserSalleProtegee(uint32_t ASalle, TypeInfosEdition& AEdition);
    void CreerSalleSaisie(TypeInfosEdition& AEdition);
};

// The protection message of a room: who alone may edit it.
QString MessageSalleProtegee(const QString& ANomSalle, const QString& ANomProprietaire);

} // namespace orv
