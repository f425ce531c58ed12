#include "selftest/basexml/ConteneurGroupeOptionTD.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/GenresConteneurs.h"

namespace orv {

uint32_t TConteneurGroupeOptionTD::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QStringLiteral("Classe %1").arg(id), FNom);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("code"), ANode, false, QString(), FCode);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("effectif"), ANode, false, 0, FEffectif);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("partition"), ANode, false, 0, FPartition);
    (void)LireEcrireAttributEnsemble(AMode, QStringLiteral("lienopt"), ANode, FRelOpt);
    (void)LireEcrireAttributEnsemble(AMode, QStringLiteral("lientd"), ANode, FRelTd);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheuresjour"), ANode, false, 0, FMaxHeuresJour);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheureshedbo"), ANode, false, 0, FMaxHeuresHebdo);
    if (!AMode) {
        FPartition = NumeroEquivalentXML(GenresBaseXML::Partition(), FPartition);
        FRelOpt = EnsembleEquivalentXML(GenresBaseXML::Option(), FRelOpt);
        FRelTd = EnsembleEquivalentXML(GenresBaseXML::TD(), FRelTd);
    }
    return id;
}

} // namespace orv
