#pragma once
// TLignesSelectionRessourceBase: the rows of the attendance sheets' selection box over the open
// base: the promotions (with their TD and options) or the groupings (with their promotions) in
// the order and with the parts the user's list shows them when printed, each named as in the
// base. A promotion (or grouping) row folds its parts away and shows them again; the fold lasts
// while the box is open.
//
//   TLignesSelectionRessourceBase lignes(base, parametres, tris, false);
//   ChoisirRessourcesFeuillePresence(lignes, TypeGenreRessource::Classe, skin, choisies);
//
// Threads: the user-interface thread only.

#include "screens/impression/absences/LignesSelectionRessource.h"

#include "domain/enums/Enumerations.h"

#include <vector>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TTrisImpression;

class TLignesSelectionRessourceBase : public ILignesSelectionRessource
{
public:
    // All outlive this object; ATris may be null.
    TLignesSelectionRessourceBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TTrisImpression* ATris,
                                  bool ARegroupements);

    int32_t NombreLignes() const override { return int32_t(FNumeros.size()); }
    uint32_t Numero(int32_t ARow) const override;
    TypeGenreRessource Genre(int32_t ARow) const override;
    QString Texte(int32_t ARow) const override;
    uint32_t CouleurPartie(int32_t ARow) const override;
    bool Deploye(int32_t ARow) const override;
    void PloyerOuDeployer(int32_t ARow) override;

private:
    // The rows shown: every row but the parts of a folded head.
    void Filtrer();

    TBaseXiOV& FBase;
    TypeGenreRessource FGenreTete;
    std::vector<uint32_t> FTous;
    std::vector<uint32_t> FPlies;
    std::vector<uint32_t> FNumeros;
};

} // namespace orv
