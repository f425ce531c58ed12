/*
 * Answers questions about the documents attached to a resource by following two tables: a document
 * number leads to an external file number, and the external file table then gives the name, path,
 * size and rank. File number 0 stands for no file and cuts each of those lookups short with an
 * empty string or 0. A name proposed for a new document is first checked as plain text, and its
 * relative path is built and looked up only if it passes. No state is kept between calls.
 */
#include "business/documents/DocumentJointRegles.h"

#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

namespace orv::TDocumentJoint {

namespace {

// The external file of the document; 0 for a missing document.
uint32_t FichierDuDocument(TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeDocumentJoint d;
    return ABase.XiDocumentJoint()->TryGet(ANumero, d) ? d.NumeroFichierExterne : 0;
}

} // namespace

std::vector<uint32_t> ListeDocumentsJointsDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return ABase.XiDocumentJoint()->NumerosArticlesDeRessourceNumero(ANumeroRessource);
}

bool NomDocumentJointAcceptable(const QString& ANomDocumentJoint)
{
    if (ANomDocumentJoint.isEmpty() || ANomDocumentJoint == QLatin1String(".") || ANomDocumentJoint == QLatin1String(".."))
        return false;
    // The length test comes first because at(1) needs two characters. "C:plan.pdf" is refused here
    // although it holds no separator; "ab:c" passes, its colon being third.
    if (ANomDocumentJoint.size() >= 2 && ANomDocumentJoint.at(1) == QLatin1Char(':') && ANomDocumentJoint.at(0).isLetter())
        return false;
    for (const QChar c : ANomDocumentJoint)
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c.unicode() < 32)
            return false;
    return true;
}

bool IlYAUnDocumentJointDeProfesseurEtNom(TBaseXiOV& ABase, uint32_t ANumeroProfesseur,
                                          const QString& ANomDocumentJoint)
{
    // Answering "taken" lets a caller that refuses taken names refuse malformed ones too, and no
    // path is built from a name holding separators.
    if (!NomDocumentJointAcceptable(ANomDocumentJoint))
        return true;
    const QString chemin = ABase.XiDocumentJoint()->MakePathRelatifFichier(ANumeroProfesseur, ANomDocumentJoint);
    return ABase.XiFichierExterne()->FichierExisteDejaEnBase(TXiDocumentJoint::GenreFichierExterne, chemin);
}

QString StrNomDocument(TBaseXiOV& ABase, uint32_t ANumero)
{
    const uint32_t fichier = FichierDuDocument(ABase, ANumero);
    return fichier == 0 ? QString() : ABase.XiFichierExterne()->NomFichier(fichier);
}

QString StrDocumentsJointsRessourceNumero(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    // An empty list joins to an empty string, and a single name gets no separator.
    QStringList noms;
    for (uint32_t d : ListeDocumentsJointsDeRessource(ABase, ANumeroRessource))
        noms << StrNomDocument(ABase, d);
    return noms.join(QStringLiteral(", "));
}

QString CheminRelatifDocument(TBaseXiOV& ABase, uint32_t ANumero, bool AAvecRepertoireGenre)
{
    const uint32_t fichier = FichierDuDocument(ABase, ANumero);
    return fichier == 0 ? QString() : ABase.XiFichierExterne()->CheminRelatif(fichier, AAvecRepertoireGenre);
}

int64_t TailleFichier(TBaseXiOV& ABase, uint32_t ANumero)
{
    const uint32_t fichier = FichierDuDocument(ABase, ANumero);
    return fichier == 0 ? 0 : ABase.XiFichierExterne()->TailleFichier(fichier);
}

uint32_t RangDocumentJoint(TBaseXiOV& ABase, uint32_t ANumero)
{
    const uint32_t fichier = FichierDuDocument(ABase, ANumero);
    return fichier == 0 ? 0 : ABase.XiFichierExterne()->Rang(fichier);
}

} // namespace orv::TDocumentJoint
