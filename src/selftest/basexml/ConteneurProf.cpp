/*
 * Maps a teacher to XML attributes, optionally disguising the names on output, and compares the
 * names with a counterpart's. SetParametre has to be called before writing for the disguise to
 * apply.
 */
#include "selftest/basexml/ConteneurProf.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/Messages.h"

namespace orv {

uint32_t TConteneurProf::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    // Done before the attributes are written, and on the fields themselves: "Abc" becomes "Nop" in
    // the container as well as in the document. ROT13 is its own inverse, so writing the same
    // container twice would restore the names. Reading does not undo it.
    if (AMode && FRot13) {
        FNom = Rot13(FNom);
        FPrenom = Rot13(FPrenom);
    }
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QStringLiteral("Prof %1").arg(id), FNom);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("prenom"), ANode, false, QString(), FPrenom);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("code"), ANode, false, QString(), FCode);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheuresjour"), ANode, false, 0, FMaxHeuresJour);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheureshedbo"), ANode, false, 0, FMaxHeuresHebdo);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("discipline"), ANode, false, 0, FNumeroDiscipline);
    // 0 means no discipline and is kept without a lookup.
    if (!AMode && FNumeroDiscipline != 0)
        FNumeroDiscipline = NumeroEquivalentXML(GenresBaseXML::Discipline(), FNumeroDiscipline);
    return id;
}

bool TConteneurProf::CompareInfo(const TConteneur& AConteneur)
{
    const auto* autre = dynamic_cast<const TConteneurProf*>(&AConteneur);
    if (!autre)
        return false;
    if (autre->FNom != FNom)
        FCorrespondant->AjouterErreur(GenresBaseXML::Professeur(), FNum,
                                      MessagesBaseXML::MsgErreurChamp("Nom", autre->FNom, FNom));
    if (autre->FPrenom != FPrenom)
        FCorrespondant->AjouterErreur(GenresBaseXML::Professeur(), FNum,
                                      MessagesBaseXML::MsgErreurChamp("Prenom", autre->FPrenom, FPrenom));
    // Name differences are only recorded; the two teachers still match.
    return true;
}

void TConteneurProf::SetParametre(const QString& AParam, const QString&)
{
    // The parameter's presence is enough, its value being ignored; other parameters have no
    // effect, and nothing here switches the option off again.
    if (AParam == QLatin1String("ROT13"))
        FRot13 = true;
}

QString TConteneurProf::NomNoeudXML()
{
    return GenresBaseXML::Professeur();
}

} // namespace orv
