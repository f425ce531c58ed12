#pragma once
// TInfoColonneOVListeProfesseur: one column of the teacher list. It knows its teacher column,
// reads the rows of the screen's teacher table by rank, paints its cells (a family header as
// one bold band across the row; a positive annual gap in red; an owner, or his profile, that
// left the users file in grey; the days of presence always in the non-editable colour), its
// title and, for the name and first-name columns, the creation cell; it edits its cells through
// the common resource-list editors and creates a teacher at the end of the creation row: after
// the first name, or after the name when the first-name column is hidden. After each edit the
// rows of the edited relation are brought up to date.
//
//   auto c = FairePossede<TInfoColonneOVListeProfesseur>(TParametresColonneListeProfesseur{
//       table, liste, monde, TypeColonneProf::ColProfNom, 92, QString(), true});
//   liste.AjouterColonne(std::move(c));
//
// A refused creation beeps, tells why and keeps the typed code, name and first name.
// Threads: the user-interface thread only.

#include "presentation/cellules/DescripteurColonne.h"
#include "screens/listes/colonnes/ColonneListeGenre.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeProfesseur;
class TSXSkinListe;
struct IMondeListeProfesseur;
struct TypeAffichageListeProfesseur;

// The stored name of a teacher column ("ColProfNom"), and the column of a name (false: none).
QString NomColonneProf(TypeColonneProf AColonne);
bool ColonneProfDeNom(const QString& ANom, TypeColonneProf& AColonne);

// Colours of the teacher cells (TColor values).
struct TCouleursListeProfesseur
{
    int32_t EcartPositif = 255;
    int32_t UtilisateurDisparu = 8421504;
};

using TParametresColonneListeProfesseur = TParametresColonneListe<TAffichageListeProfesseur, IMondeListeProfesseur, TypeColonneProf>;

class TInfoColonneOVListeProfesseur;
struct TypeAffichageListeProfesseur;
// A teacher column's cells: a row of the teacher table, read by the column that paints it.
using TDescripteurColonneProfesseur = TDescripteurColonne<TypeAffichageListeProfesseur, TInfoColonneOVListeProfesseur>;
using TTableDescripteursProfesseur =
    TTableDescripteurs<TypeAffichageListeProfesseur, TInfoColonneOVListeProfesseur, TypeColonneProf>;

class TInfoColonneOVListeProfesseur
    : public TColonneListeGenre<TypeAffichageListeProfesseur, TAffichageListeProfesseur, IMondeListeProfesseur,
                                TypeColonneProf, TInfoColonneOVListeProfesseur>
{
public:
    explicit TInfoColonneOVListeProfesseur(const TParametresColonneListeProfesseur& AParametres);

    // The columns whose title is not the catalogue's text.
    static constexpr TTitreParticulier TitresParticuliers[] = {
        {TypeColonneProf::ColProfFamille, TypeTitreColonne::Famille},
        {TypeColonneProf::ColProfOccAnnuel, TypeTitreColonne::OccupationAnnuelle},
        {TypeColonneProf::ColProfOccPeriode, TypeTitreColonne::OccupationPeriode},
        {TypeColonneProf::ColProfPresents, TypeTitreColonne::Presence},
        {TypeColonneProf::ColProfVisible, TypeTitreColonne::Oeil},
    };

    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The apprenticeship centre's period figures forgotten first.
    void MettreAJourLignesEtNombre(const std::vector<uint32_t>& ARelations) override;

    TCouleursListeProfesseur Couleurs;

private:
    // The cells of every teacher column, by column (TypeColonneProf).
    static const TTableDescripteursProfesseur& Descripteurs();
    void DessinerCellulePresence(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                 const TypeAffichageListeProfesseur& L) const;
    void EditerColonne(const TypeAffichageListeProfesseur& L, TypeInfosEdition& AEdition);
    void CreerProfesseurSaisi(TypeInfosEdition& AEdition);
};

} // namespace orv
