/*
 * Loads the rows of one promotion once, at construction, and lays out the columns they are printed
 * in. The title is put together on each call, because its ending depends on whether the column
 * walk is under way. The column definition first empties what an earlier call left, so running it
 * again does not add the same columns twice.
 */
#include "screens/impression/cursus/ListeCursusDePromo.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/impression/ficheliste/PoseColonnesImp.h"

#include <algorithm>
#include <cmath>

namespace orv {

const TApportPromoImp* TLigneCursusDePromoImp::Apport(uint32_t ATypologie) const
{
    for (const TApportPromoImp& a : Apports)
        if (a.Typologie == ATypologie)
            return &a;
    return nullptr;
}

TListeCursusDePromo::TListeCursusDePromo(uint32_t APromotion, const TSourceCursusDePromo& ASource, bool ABlocsEntiers)
    : FPromotion(APromotion), FSource(ASource)
{
    // A source without this function gives an empty list and a vertical count of 0.
    if (FSource.Lignes)
        FLignes = FSource.Lignes(FPromotion);
    NombreElementsVertical = int32_t(FLignes.size());
    NombreMaxColonnesAParcourirParBloc = 0;
    PositionnementBloc = ABlocsEntiers ? impActionForcerUtilisationTotalBloc : impActionForcerAGauche;
}

QString TListeCursusDePromo::TitreListe() const
{
    QString titre = FSource.Titre ? FSource.Titre(FPromotion) : QString();
    if (ParcoursEnCours())
        titre += QStringLiteral(" ") + Txt_(u"SupConstSuiteEntreParentheses");
    return titre;
}

void TListeCursusDePromo::DefinirColonnesAParcourir(TBlocImpression& ABloc)
{
    const int32_t w = LargeurEnGras(*ABloc.Canvas(), QStringLiteral(" XX 9999h99 "));
    const int32_t w2 = LargeurEnGras(*ABloc.Canvas(), QStringLiteral(" 99999 "));
    ViderColonnesParcours(*this);
    ColonnesFixesGauche.AjouterColonne(KColonneMatiere, 3 * w, impHorsCadreAutorise);
    ColonnesFixesGauche.AjouterColonne(KColonneNature, w, impHorsCadreAutorise);
    ColonnesAParcourir.AjouterColonne(KColonneECTS, w2, impHorsCadreAutorise);
    const int32_t types = int32_t(FSource.Types.size());
    // Leaving here keeps the share below from being divided by zero.
    if (types == 0)
        return;
    // With a visible width of 2000, w 150 and w2 100, 5 types share (2000 - 600 - 100) / 5 = 260
    // each; 20 types would get 65, raised to 150.
    const int32_t partage = int32_t(std::lround(double(Colonnes().LargeurVisible() - 4 * w - w2) / double(types)));
    const int32_t largeur = std::clamp(partage, w, 2 * w);
    for (int32_t k = 0; k < types; ++k)
        ColonnesAParcourir.AjouterColonne(KColonneType + k, largeur, impHorsCadreAutorise);
}

} // namespace orv
