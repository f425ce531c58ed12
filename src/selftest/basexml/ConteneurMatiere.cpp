/*
 * Maps a subject to its XML attributes and compares it with its counterpart. References to other
 * subjects and to the discipline are document ids only while the attributes are being read, and
 * are translated before the method returns. Comparing reports differences through FCorrespondant
 * without letting them decide the result.
 */
#include "selftest/basexml/ConteneurMatiere.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/Messages.h"

namespace orv {

uint32_t TConteneurMatiere::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    // Starts as the abstract number for writing and takes the document's id on reading; the
    // default name then uses it, so id 8 gives "Matiere 8".
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QStringLiteral("Matiere %1").arg(id), FNom);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("libelle"), ANode, false, QString(), FLibelle);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheures"), ANode, false, 0, FMaxHeures);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheuresjour"), ANode, false, 0, FMaxHeuresJour);
    (void)LireEcrireAttributEnsemble(AMode, QStringLiteral("matiereincomp"), ANode, FMatiereIncomp);
    // The colour has no default: always written, and required on reading.
    if (AMode)
        ANode.setAttribute(QStringLiteral("couleur"), QString::number(FCouleurMatiere));
    else
        FCouleurMatiere = TexteXMLVersEntier(ANode.attribute(QStringLiteral("couleur")));
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("discipline"), ANode, false, 0, FNumeroDiscipline);
    if (!AMode) {
        // A subject incompatible with itself lists its own id, which goes through the same
        // translation as the others.
        FMatiereIncomp = EnsembleEquivalentXML(GenresBaseXML::Matiere(), FMatiereIncomp);
        // 0 and 1 both become 0 without a lookup; from 2 upwards the id is looked up.
        FNumeroDiscipline = FNumeroDiscipline > 1 ? NumeroEquivalentXML(GenresBaseXML::Discipline(), FNumeroDiscipline) : 0;
    }
    return id;
}

bool TConteneurMatiere::CompareInfo(const TConteneur& AConteneur)
{
    const auto* autre = dynamic_cast<const TConteneurMatiere*>(&AConteneur);
    if (!autre)
        return false;
    if (autre->FLibelle != FLibelle)
        FCorrespondant->AjouterErreur(GenresBaseXML::Matiere(), FNum,
                                      MessagesBaseXML::MsgErreurChamp("Libelle", autre->FLibelle, FLibelle));
    if (autre->FNom != FNom)
        FCorrespondant->AjouterErreur(GenresBaseXML::Matiere(), FNum, MessagesBaseXML::MsgErreurChamp("Nom", autre->FNom, FNom));
    // Differing labels or names are recorded but the two still count as a match; only another type
    // gives false.
    return true;
}

QString TConteneurMatiere::NomNoeudXML()
{
    return GenresBaseXML::Matiere();
}

} // namespace orv
