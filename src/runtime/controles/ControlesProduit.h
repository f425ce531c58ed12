#pragma once
// The skinned controls as the product's application object uses them: the hint manager it
// creates, sets up and frees, the picture cache and the form assistant it registers, and the
// waiting box made by the creation handed in by start-up (none without it: the waiting
// procedures then run without a box).
//
//   TControlesProduit controles;
//   controles.DefinirCreationBoitePatience([] { return CreerPatienceSkinnee(...); });
//   DefinirControlesProduit(&controles);   // before the application's initialisation

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationOV.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace orv {

class THintManager;

class TControlesProduit : public IControlesProduit
{
public:
    TControlesProduit();
    ~TControlesProduit() override;
    TControlesProduit(const TControlesProduit&) = delete;
    TControlesProduit& operator=(const TControlesProduit&) = delete;

    // The control classes whose hints show on white in a rounded window (the lists and grids
    // of the upper layers declare theirs before the hints are set up).
    void AjouterClasseBulleArrondieBlanche(std::type_index AClasse);

    using TCreationBoitePatience = std::function<IPtr<IProgression>()>;
    void DefinirCreationBoitePatience(TCreationBoitePatience ACreation) { FCreationBoitePatience = std::move(ACreation); }
    IPtr<IProgression> CreerBoitePatience() override;
    void CreerGestionnaireBulles() override;
    // Balloons by default, the classes above on white; the manager takes the application's
    // tool-tip events from now on.
    void InitialiserBullesAide() override;
    void LibererGestionnaireBulles() override;
    void EnregistrerExtensions() override;
    void RetirerExtensions() override;
    void DeclarerImagePNG(const QString& ANomRessource) override;
    void AjouterImageLettre(const TypeImageLettre& AImage, const QString& ALettre) override;
    void ReconstruireImages() override;

    THintManager* GestionnaireBulles() const { return FHintManager.get(); }

private:
    Possede<THintManager> FHintManager;
    std::vector<std::type_index> FClassesBlanches;
    TCreationBoitePatience FCreationBoitePatience;
};

} // namespace orv
