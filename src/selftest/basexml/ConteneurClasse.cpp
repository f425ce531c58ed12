/*
 * Moves the fields of a class between memory and XML attributes, and compares two such containers.
 * Differences found go to the correspondence's error list and do not affect the returned flag.
 */
#include "selftest/basexml/ConteneurClasse.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/Messages.h"

namespace orv {

uint32_t TConteneurClasse::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    // A local copy keeps FNum unchanged when reading. The id is forced, so it is written even when
    // 0 and, if absent, stays at FNum. It must be handled before the name, whose default depends
    // on it: with id 12, a missing name reads as "Classe 12", and that same name is not written.
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QStringLiteral("Classe %1").arg(id), FNom);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("code"), ANode, false, QString(), FCode);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("calendrier"), ANode, false, 0, FNumeroCalendrier);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheuresjour"), ANode, false, 0, FMaxHeuresJour);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheureshedbo"), ANode, false, 0, FMaxHeuresHebdo);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("effectif"), ANode, false, 0, FEffectif);
    return id;
}

bool TConteneurClasse::CompareInfo(const TConteneur& AConteneur)
{
    const auto* autre = dynamic_cast<const TConteneurClasse*>(&AConteneur);
    // The only case that answers false; a differing name or calendar is recorded and still gives
    // true.
    if (!autre)
        return false;
    if (autre->FNom != FNom)
        FCorrespondant->AjouterErreur(GenresBaseXML::Classe(), FNum, MessagesBaseXML::MsgErreurChamp("Nom", autre->FNom, FNom));
    if (autre->FNumeroCalendrier != FNumeroCalendrier)
        FCorrespondant->AjouterErreur(GenresBaseXML::Classe(), FNum,
                                      MessagesBaseXML::MsgErreurChamp("NumeroCalendrier", QString::number(autre->FNumeroCalendrier),
                                                                      QString::number(FNumeroCalendrier)));
    return true;
}

QString TConteneurClasse::NomNoeudXML()
{
    return GenresBaseXML::Classe();
}

} // namespace orv
