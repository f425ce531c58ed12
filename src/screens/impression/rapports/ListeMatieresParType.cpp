#include "screens/impression/rapports/ListeMatieresParType.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/ficheliste/PoseColonnesImp.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {

TListeMatieresParType::TListeMatieresParType(const std::vector<uint32_t>& ARessources,
                                             const std::vector<TTypeCoursImp>& ATypes,
                                             const std::function<QString(uint32_t)>& ALibelle,
                                             std::vector<TColonneFixe> AColonnesFixes, bool ABlocsEntiers)
    : FRessources(ARessources), FTypes(ATypes), FLibelle(ALibelle), FColonnesFixes(std::move(AColonnesFixes))
{
    NombreMaxColonnesAParcourirParBloc = 0;
    PositionnementBloc = ABlocsEntiers ? impActionForcerUtilisationTotalBloc : impActionForcerAGauche;
}

const TTypeCoursImp* TListeMatieresParType::TypeDeColonne(int32_t AIdentifiant) const
{
    if (AIdentifiant < ColonneType())
        return nullptr;
    const size_t k = size_t(AIdentifiant - ColonneType());
    return k < FTypes.size() ? &FTypes[k] : nullptr;
}

QString TListeMatieresParType::Libelles() const
{
    QStringList libelles;
    for (const uint32_t r : FRessources)
        libelles << (FLibelle ? FLibelle(r) : QString());
    return libelles.join(QStringLiteral(", "));
}

void TListeMatieresParType::DefinirColonnesAParcourir(TBlocImpression& ABloc)
{
    const int32_t w = LargeurEnGras(*ABloc.Canvas(), QStringLiteral(" 9999h99 "));
    ViderColonnesParcours(*this);
    int32_t fixes = 0;
    for (const TColonneFixe& c : FColonnesFixes) {
        ColonnesFixesGauche.AjouterColonne(c.Identifiant, c.Largeur * w, impHorsCadreAutorise);
        fixes += c.Largeur;
    }
    const int32_t types = int32_t(FTypes.size());
    const int32_t partage =
        int32_t(std::lround(double(Colonnes().LargeurVisible() - fixes * w) / double(types + 1)));
    const int32_t largeur = std::clamp(partage, w, 2 * w);
    ColonnesAParcourir.AjouterColonne(ColonneECTS(), largeur, impHorsCadreAutorise);
    for (int32_t k = 0; k < types; ++k)
        ColonnesAParcourir.AjouterColonne(ColonneType() + k, largeur, impHorsCadreAutorise);
}

} // namespace orv
