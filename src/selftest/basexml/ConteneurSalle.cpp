/*
 * Maps a room to and from its XML attributes and notes on its correspondence where it differs from
 * a counterpart. Reading replaces the document's group id with an abstract number, and the
 * comparison relies on this: it translates the counterpart's group before setting it against its
 * own.
 */
#include "selftest/basexml/ConteneurSalle.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/Messages.h"

namespace orv {

uint32_t TConteneurSalle::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    // Writing starts from the container's number; reading replaces it with the document's id,
    // which must come first because the default name is built from it: id 3 without a name gives
    // "Partition 3".
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QStringLiteral("Partition %1").arg(id), FNom);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("code"), ANode, false, QString(), FCode);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("gref"), ANode, false, 0, FGroupe);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("effectif"), ANode, false, 0, FEffectif);
    (void)LireEcrireAttributBooleen(AMode, QStringLiteral("occ"), ANode, false, false, FOccurence);
    (void)LireEcrireAttributEntier(AMode, QStringLiteral("site"), ANode, false, -1, FSite);
    if (!AMode && FGroupe != 0)
        FGroupe = NumeroEquivalentXML(GenresBaseXML::GroupeSalle(), FGroupe);
    return id;
}

bool TConteneurSalle::CompareInfo(const TConteneur& AConteneur)
{
    const auto* autre = dynamic_cast<const TConteneurSalle*>(&AConteneur);
    if (!autre)
        return false;
    const QString genre = GenresBaseXML::Salle();
    if (autre->FNom != FNom)
        FCorrespondant->AjouterErreur(genre, FNum, MessagesBaseXML::MsgErreurChamp("Nom", autre->FNom, FNom));
    // Each side has its own numbering, hence the translation. A counterpart without group skips
    // the check.
    if (autre->FGroupe != 0 && NumeroEquivalentComparaison(GenresBaseXML::GroupeSalle(), autre->FGroupe) != FGroupe)
        FCorrespondant->AjouterErreur(genre, FNum, QString::fromUtf8(MessagesBaseXML::ErreurGroupe));
    if (autre->FOccurence != FOccurence)
        FCorrespondant->AjouterErreur(genre, FNum, QString::fromUtf8(MessagesBaseXML::ErreurOccurence));
    if (autre->FSite != FSite)
        FCorrespondant->AjouterErreur(genre, FNum, QString::fromUtf8(MessagesBaseXML::ErreurSite));
    // True says the classes match; differences are found in the records.
    return true;
}

QString TConteneurSalle::NomNoeudXML()
{
    return GenresBaseXML::Salle();
}

} // namespace orv
