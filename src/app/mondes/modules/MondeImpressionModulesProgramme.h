#pragma once
// TMondeImpressionModulesProgramme: what the print dialog of the modules asks, answered in the
// program over the module list's world of the open base: the apprenticeship centre's
// activation, the counts and modules of the three data choices in the list's order, the
// catalogue's saved trees by key, the list's rows as the module list groups them (every heading
// unfolded) with the family column titled by the user's current family of modules, and the
// subjects of a set of modules as the module detail shows them with the course types that get a
// column, with the services of every list print. Everything is read at each call, so that one
// object serves the program's life across bases.
//
//   TMondeImpressionModulesProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpModule fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/rapports/MondeImpressionModules.h"
#include "screens/impression/rapports/SourceModulesImp.h"

#include <functional>

namespace orv {

class TMondeListeModulesProgramme;
class TParametresUtilisateur;
class TTrisImpression;
class IListesImpression;

// The lists the printings read over a base and a user's settings (the program's answer sits
// above this library).
using TFabriqueListesModules =
    std::function<Possede<IListesImpression>(TBaseXiOV&, TParametresUtilisateur&, const TTrisImpression*)>;

class TMondeImpressionModulesProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionModules>
{
public:
    // AModules answers the module list's world of the open base (null between bases);
    // ACatalogue may be null (no print then).
    TMondeImpressionModulesProgramme(std::function<TMondeListeModulesProgramme*()> AModules,
                                     IPtr<IDefinitionImpressionOV> ACatalogue, TFabriqueListesModules AListes);
    ~TMondeImpressionModulesProgramme() override;

    bool Disponible() const { return FServices.Disponible() && FModules() != nullptr; }

    bool ActivationCFA() const override;
    TypeDecompteDonneesImp Decompte() override;
    TProprietes* ReglagesDeCle(const QString& ACle) override;
    std::vector<TLigneListeModuleImp> LignesListe(TypeChoixDonneesImp AChoix) override;
    QString TitreColonne(TypeColonneModuleImp AColonne) override;
    std::vector<uint32_t> ModulesAImprimer(TypeChoixDonneesImp AChoix) override;
    const TSourceMatieresModules& SourceMatieres() override;

private:
    TMondeListeModulesProgramme& Liste() const;
    Possede<IListesImpression> CreerListes();

    std::function<TMondeListeModulesProgramme*()> FModules;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    TFabriqueListesModules FListes;
    TSourceMatieresModules FMatieres;
};

} // namespace orv
