/*
 * Finds a node's picture name by computing an index into KNoms, so the order of that table and the
 * calculation must change together.
 */
#include "controls/composants/ImagesNoeud.h"

#include "controls/composants/SXSkinDataNoeud.h"

namespace orv {

namespace {

const QString KNoms[] = {
    QStringLiteral("BoutonRadioNonCocheActif"),  QStringLiteral("BoutonRadioCocheActif"),
    QStringLiteral("BoutonRadioNonCocheInactif"), QStringLiteral("BoutonRadioCocheInactif"),
    QStringLiteral("BoutonRadioNonCocheEnfonce"), QStringLiteral("BoutonRadioCocheEnfonce"),
    QStringLiteral("BoiteNonCocheeActive"),      QStringLiteral("BoiteCocheeActive"),
    QStringLiteral("BoiteNonCocheeInactive"),    QStringLiteral("BoiteCocheeInactive"),
    QStringLiteral("BoiteNonCocheeEnfoncee"),    QStringLiteral("BoiteCocheeEnfoncee"),
    QStringLiteral("DeploiementIcone"),
};

} // namespace

QString NomImageNoeud(TypeControlNoeud AType, bool ACoche, bool AValide, bool AEnfonce)
{
    if (AType == TypeControlNoeud::cLibelle)
        return KNoms[12];
    // Pairs (not ticked, ticked) in the order active, greyed, pressed; the radio buttons first.
    const int etat = !AValide ? 1 : (AEnfonce ? 2 : 0);
    // Greyed wins over pressed. A ticked, greyed check box gives 6 + 2 * 1 + 1 = 9,
    // BoiteCocheeInactive.
    const int base = AType == TypeControlNoeud::cRadioBouton ? 0 : 6;
    return KNoms[base + 2 * etat + (ACoche ? 1 : 0)];
}

const QString* NomsImagesNoeuds(int& ANombre)
{
    // The caller gets a pointer into the static table, with its length in ANombre, and must not
    // free it.
    ANombre = int(std::size(KNoms));
    return KNoms;
}

} // namespace orv
