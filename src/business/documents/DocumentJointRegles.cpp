#include "business/documents/DocumentJointRegles.h"

#include "business/parcours/BaseCourante.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

namespace orv::TDocumentJoint {

namespace {

// The external file of the document; 0 for a missing document.
uint32_t FichierDuDocument(uint32_t ANumero)
{
    TypeDocumentJoint d;
    return BaseOVCourante().XiDocumentJoint()->TryGet(ANumero, d) ? d.NumeroFichierExterne : 0;
}

} // namespace

std::vector<uint32_t> ListeDocumentsJointsDeRessource(uint32_t ANumeroRessource)
{
    return BaseOVCourante().XiDocumentJoint()->NumerosArticlesDeRessourceNumero(ANumeroRessource);
}

bool NomDocumentJointAcceptable(const QString& ANomDocumentJoint)
{
    if (ANomDocumentJoint.isEmpty() || ANomDocumentJoint == QLatin1String(".") || ANomDocumentJoint == QLatin1String(".."))
        return false;
    if (ANomDocumentJoint.size() >= 2 && ANomDocumentJoint.at(1) == QLatin1Char(':') && ANomDocumentJoint.at(0).isLetter())
        return false;
    for (const QChar c : ANomDocumentJoint)
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c.unicode() < 32)
            return false;
    return true;
}

bool IlYAUnDocumentJointDeProfesseurEtNom(uint32_t ANumeroProfesseur, const QString& ANomDocumentJoint)
{
    if (!NomDocumentJointAcceptable(ANomDocumentJoint))
        return true;
    TBaseXiOV& base = BaseOVCourante();
    const QString chemin = base.XiDocumentJoint()->MakePathRelatifFichier(ANumeroProfesseur, ANomDocumentJoint);
    return base.XiFichierExterne()->FichierExisteDejaEnBase(TXiDocumentJoint::GenreFichierExterne, chemin);
}

QString StrNomDocument(uint32_t ANumero)
{
    const uint32_t fichier = FichierDuDocument(ANumero);
    return fichier == 0 ? QString() : BaseOVCourante().XiFichierExterne()->NomFichier(fichier);
}

QString StrDocumentsJointsRessourceNumero(uint32_t ANumeroRessource)
{
    QStringList noms;
    for (uint32_t d : ListeDocumentsJointsDeRessource(ANumeroRessource))
        noms << StrNomDocument(d);
    return noms.join(QStringLiteral(", "));
}

QString CheminRelatifDocument(uint32_t ANumero, bool AAvecRepertoireGenre)
{
    const uint32_t fichier = FichierDuDocument(ANumero);
    return fichier == 0 ? QString() : BaseOVCourante().XiFichierExterne()->CheminRelatif(fichier, AAvecRepertoireGenre);
}

int64_t TailleFichier(uint32_t ANumero)
{
    const uint32_t fichier = FichierDuDocument(ANumero);
    return fichier == 0 ? 0 : BaseOVCourante().XiFichierExterne()->TailleFichier(fichier);
}

uint32_t RangDocumentJoint(uint32_t ANumero)
{
    const uint32_t fichier = FichierDuDocument(ANumero);
    return fichier == 0 ? 0 : BaseOVCourante().XiFichierExterne()->Rang(fichier);
}

} // namespace orv::TDocumentJoint
