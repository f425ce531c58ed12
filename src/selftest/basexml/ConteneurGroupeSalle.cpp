/*
 * Maps a group of rooms to its XML attributes and compares it with a counterpart, recording the
 * differences through FCorrespondant. The parent group is of the same kind as the container
 * itself, so its number is translated under that kind both on reading and on comparing.
 */
#include "selftest/basexml/ConteneurGroupeSalle.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/Messages.h"

namespace orv {

uint32_t TConteneurGroupeSalle::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QStringLiteral("Partition %1").arg(id), FNom);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("code"), ANode, false, QString(), FCode);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("effectif"), ANode, false, 0, FEffectif);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("gref"), ANode, false, 0, FGroupe);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("nbocc"), ANode, false, 0, FNbOcc);
    (void)LireEcrireAttributEntier(AMode, QStringLiteral("site"), ANode, false, -1, FSite);
    // 0 stands for no parent group and is kept without a lookup.
    if (!AMode && FGroupe != 0)
        FGroupe = NumeroEquivalentXML(GenresBaseXML::GroupeSalle(), FGroupe);
    return id;
}

bool TConteneurGroupeSalle::CompareInfo(const TConteneur& AConteneur)
{
    // A counterpart of another type fails at once, with no error recorded.
    const auto* autre = dynamic_cast<const TConteneurGroupeSalle*>(&AConteneur);
    if (!autre)
        return false;
    const QString genre = GenresBaseXML::GroupeSalle();
    if (autre->FNom != FNom)
        FCorrespondant->AjouterErreur(genre, FNum, MessagesBaseXML::MsgErreurChamp("Nom", autre->FNom, FNom));
    // The counterpart's group number belongs to its own numbering, so it is translated before
    // being compared with this one.
    if (autre->FGroupe != 0 && NumeroEquivalentComparaison(genre, autre->FGroupe) != FGroupe)
        FCorrespondant->AjouterErreur(genre, FNum, QString::fromUtf8(MessagesBaseXML::ErreurGroupe));
    // Both tests are kept in variables so that a difference in rooms does not stop the site from
    // being checked and recorded. With 3 rooms against 2 and the same site, one error is added and
    // the result is false.
    const bool memesSalles = autre->FNbOcc == FNbOcc;
    if (!memesSalles)
        FCorrespondant->AjouterErreur(genre, FNum, QString::fromUtf8(MessagesBaseXML::ErreurOccurence));
    const bool memeSite = autre->FSite == FSite;
    if (!memeSite)
        FCorrespondant->AjouterErreur(genre, FNum, QString::fromUtf8(MessagesBaseXML::ErreurSite));
    return memesSalles && memeSite;
}

QString TConteneurGroupeSalle::NomNoeudXML()
{
    return GenresBaseXML::GroupeSalle();
}

} // namespace orv
