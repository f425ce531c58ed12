/*
 * Maps a partition to its XML attributes and compares it with a counterpart, with its class held
 * as an abstract number between the two. Differences are recorded through FCorrespondant and do
 * not change the result.
 */
#include "selftest/basexml/ConteneurPartition.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/Messages.h"

namespace orv {

uint32_t TConteneurPartition::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QStringLiteral("Classe %1").arg(id), FNom);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("classe"), ANode, true, 0, FNumeroClasse);
    // The class is a required attribute, so it is translated without a test for 0. On writing, the
    // field is already an abstract number.
    if (!AMode)
        FNumeroClasse = NumeroEquivalentXML(GenresBaseXML::Classe(), FNumeroClasse);
    return id;
}

bool TConteneurPartition::CompareInfo(const TConteneur& AConteneur)
{
    const auto* autre = dynamic_cast<const TConteneurPartition*>(&AConteneur);
    if (!autre)
        return false;
    if (autre->FNom != FNom)
        FCorrespondant->AjouterErreur(GenresBaseXML::Partition(), FNum,
                                      MessagesBaseXML::MsgErreurChamp("Nom", autre->FNom, FNom));
    // The two sides may number the same class differently: if the counterpart's class 2
    // corresponds to class 3 here, 3 is what must equal FNumeroClasse. The message quotes the
    // counterpart's number untranslated.
    if (NumeroEquivalentComparaison(GenresBaseXML::Classe(), autre->FNumeroClasse) != FNumeroClasse)
        FCorrespondant->AjouterErreur(GenresBaseXML::Partition(), FNum,
                                      MessagesBaseXML::MsgErreurChamp("NumeroClasse", QString::number(autre->FNumeroClasse),
                                                                      QString::number(FNumeroClasse)));
    // Reached with or without recorded differences, so false means only that the counterpart is of
    // another type.
    return true;
}

QString TConteneurPartition::NomNoeudXML()
{
    return GenresBaseXML::Partition();
}

} // namespace orv
