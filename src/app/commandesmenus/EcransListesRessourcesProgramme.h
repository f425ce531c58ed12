#pragma once
// What the deletion of the selected resources of a resource list asks of the program: the
// program's boxes to tell and to ask, the rows of the current list brought up to date, and the
// components world of the open base, whose checked removal takes one group–component link off.
// No grid is under the mouse when the command comes from the menu.
//
//   TEcransListesRessourcesProgramme ecrans([&] { return parties.MondeComposantes(); });
//   SupprimerRelationsDeLaListe(relations, TypeGenreListe::GL_Salle, ecrans);
//
// Threads: the user-interface thread only.

#include "rules/noms/EcransListesRessources.h"

#include <functional>

namespace orv {

struct IMondeComposantes;

class TEcransListesRessourcesProgramme : public IEcransListesRessources
{
public:
    // AComposantes: the components world of the open base (empty or null: a link is left).
    explicit TEcransListesRessourcesProgramme(std::function<IMondeComposantes*()> AComposantes)
        : FComposantes(std::move(AComposantes))
    {
    }

    void RetirerComposanteParEcran(uint32_t AGroupe, uint32_t AComposante) override;
    void RafraichirAffichageCourant() override;
    IGrilleSousSouris* GrilleSousSouris() override { return nullptr; }
    void Informer(const QString& ATexte) override;
    bool Confirmer(const QString& AQuestion) override;

private:
    std::function<IMondeComposantes*()> FComposantes;
};

} // namespace orv
