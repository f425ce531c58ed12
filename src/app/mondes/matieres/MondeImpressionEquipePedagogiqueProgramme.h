#pragma once
// TMondeImpressionEquipePedagogiqueProgramme: what the teaching-team print asks, answered in the
// program over the subject screens' world of the open base: the current list kind, the
// promotions or rooms of a data choice in the display's order (their relation rows, names by the
// user's list labels of diplomas) and their counts, what the shown teaching-team display covers
// and how deep it is unfolded, the user's weeks and calendar, and the teaching team of some
// resources built from the base's courses, its teachers and subjects named as lists name them;
// with the services of every list print. Everything is read at each call, so that one object
// serves the program's life across bases.
//
//   TMondeImpressionEquipePedagogiqueProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpEquipePedagogique fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/listes/MondeImpressionEquipePedagogique.h"

#include <functional>

namespace orv {

class TMondeMatieresProgramme;

class TMondeImpressionEquipePedagogiqueProgramme final
    : public TMondeImpressionListeProgramme<IMondeImpressionEquipePedagogique>
{
public:
    // AMatieres answers the subject screens' world of the open base (null between bases);
    // ACatalogue may be null (no print then).
    TMondeImpressionEquipePedagogiqueProgramme(std::function<TMondeMatieresProgramme*()> AMatieres,
                                               IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible(); }

    TypeGenreListe GenreListe() override;
    TypeDecompteDonneesImp Decompte() override;
    std::vector<TRessourceEquipeImp> RessourcesDuChoix(TypeChoixDonneesImp AChoix) override;
    TAffichageEquipeImp AffichageEquipe() override;
    TypeDomaine SemainesAffichees() override;
    TDateTime PremiereDateAnnee() override;
    bool SemainesCalendaires() override;
    bool AvecComposantes() override;
    std::vector<TLigneEquipeImp> Equipe(const std::vector<uint32_t>& ARelations, bool AAvecParties, uint64_t ASemaines,
                                        int32_t ANiveau) override;
    QString NomDocument(uint32_t ARessource) override;

private:
    TMondeMatieresProgramme& Matieres() const { return *FMatieres(); }

    std::function<TMondeMatieresProgramme*()> FMatieres;
};

} // namespace orv
