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

#include "presentation/colonnes/InfosColonne.h"
#include "screens/listes/colonnes/InfoColonneOVListeRessource.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>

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

struct TParametresColonneListeProfesseur
{
    TAffichageListeProfesseur& Table;
    TSXSkinListe& Liste;
    IMondeListeProfesseur& Monde;
    TypeColonneProf Genre = TypeColonneProf::ColProfBidon;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    bool Editable = false;
    // The panels the family and occupancy titles place over themselves (may be null).
    QWidget* PanelBtnFamille = nullptr;
    QWidget* PanelBtnOccupationAnnuelle = nullptr;
    QWidget* PanelBtnOccupationPeriode = nullptr;
};

class TInfoColonneOVListeProfesseur : public TInfoColonneOVListeRessource
{
public:
    explicit TInfoColonneOVListeProfesseur(const TParametresColonneListeProfesseur& AParametres);

    TypeColonneProf Genre() const { return FGenre; }
    const TypeInfosColonne& InfosColonne() const { return FInfosColonne; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The table's rows of those relations brought up to date, the list's row count following.
    void MettreAJourLignesEtNombre(const std::vector<uint32_t>& ARelations);

    TCouleursListeProfesseur Couleurs;

private:
    IMondeColonnesRessource& Commun() const;
    int32_t Rang(int32_t ARow) const;
    bool SurLigneCreation() const;
    void DessinerCelluleProfesseur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                   const TypeAffichageListeProfesseur& L);
    void DessinerCellulePresence(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                 const TypeAffichageListeProfesseur& L);
    void PlacerPanel(QWidget* APanel, const QRect& ARect, bool AAGauche);
    void EditerColonne(const TypeAffichageListeProfesseur& L, TypeInfosEdition& AEdition);
    void CreerProfesseurSaisi(TypeInfosEdition& AEdition);

    TypeColonneProf FGenre;
    TypeInfosColonne FInfosColonne;
    TAffichageListeProfesseur& FTableAffichage;
    TSXSkinListe& FListeProfesseurs;
    IMondeListeProfesseur& FMondeProfesseur;
    QWidget* FPanelBtnFamille;
    QWidget* FPanelBtnOccupationAnnuelle;
    QWidget* FPanelBtnOccupationPeriode;
};

} // namespace orv
