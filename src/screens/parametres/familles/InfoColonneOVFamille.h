#pragma once
// TInfoColonneOVFamille: one column of the families page's family list ("Nom", "Genre",
// "Publiable", "Oeil", "Proprietaire", "Profil"). It draws its cells from the family rows and
// runs the edit of the clicked cell: the name (and the creation of a family on the creation row,
// of the list's kind only), the kinds in their box, the publication and the user's visibility
// toggled, the owner in its dialog. An edit on a family that no longer exists is told and stops.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVFamille>(TParametresColonneFamille{
//       table, liste, monde, QStringLiteral("Nom"), 0, {}, true, TypeGenreFamilles::GF_Salles}));
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class IMondeFamilles;
class TAffichageListeFamille;
class TSXSkinListe;
struct TypeAffichageListeFamille;

// The longest name of a family or a sub-family.
inline constexpr int32_t LongueurMaxNomFamille = 30;

struct TParametresColonneFamille
{
    TAffichageListeFamille& Table;
    TSXSkinListe& Liste;
    IMondeFamilles& Monde;
    QString Nom;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    bool Editable = true;
    // The kind of the families created in this list.
    TypeGenreFamilles GenreFamille = TypeGenreFamilles::GF_Matieres;
};

class TInfoColonneOVFamille : public TInfoColonneOVClientGraphique
{
public:
    explicit TInfoColonneOVFamille(const TParametresColonneFamille& AParametres);

    TypeGenreFamilles GenreFamille() const { return FGenreFamille; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    bool EstLigneCreation(int32_t ARow) const;
    int32_t RangDeLigne(int32_t ARow) const;
    // True when the edit is accepted.
    bool EditerNom(uint32_t AFamille, const QString& ANom, bool ACreation, int32_t ACol, int32_t ARow,
                   TypeToucheDeValidation& ATouche);
    void EditerGenres(uint32_t AFamille, int32_t ACol, int32_t ARow);
    void BasculerPublication(const TypeAffichageListeFamille& ALigne);
    void EditerProprietaire(uint32_t AFamille);
    void BasculerVisibilite(const TypeAffichageListeFamille& ALigne);

    TAffichageListeFamille& FTableAffichage;
    TSXSkinListe& FListe;
    IMondeFamilles& FMonde;
    TypeGenreFamilles FGenreFamille;
};

} // namespace orv
