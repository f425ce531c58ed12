/*
 * Gathers a resource's documents from the base into rows kept in memory, then answers questions
 * about them by line. Initialiser fills the rows, using the number index to skip documents already
 * present; Ligne reads through the name index, so adding a row can shift line numbers already
 * handed out. The stored values are copies taken at fill time and follow the base only after the
 * table is cleared and filled again.
 */
#include "screens/documents/AffichageDocumentJoint.h"

#include "business/documents/DocumentJointRegles.h"
#include "business/textes/TextesRessource.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDocumentJoint.h"

namespace orv {

TAffichageDocumentJoint::TAffichageDocumentJoint(TBaseXiOV& ABase) : FBase(ABase)
{
    IndexNoDocumentJoint = CreerIndex(true, [](const TypeAffichageDocumentJoint& A, const TypeAffichageDocumentJoint& B) {
        // Compared rather than subtracted: an unsigned difference wraps, so 1 - 2 would give
        // 4294967295 instead of a negative number.
        return A.NoDocumentJoint < B.NoDocumentJoint ? -1 : (A.NoDocumentJoint > B.NoDocumentJoint ? 1 : 0);
    });
    IndexNomDocumentJoint = CreerIndex(false, [](const TypeAffichageDocumentJoint& A, const TypeAffichageDocumentJoint& B) {
        return int32_t(AnsiCompareText(A.NomDocumentJoint, B.NomDocumentJoint));
    });
}

void TAffichageDocumentJoint::Initialiser(uint32_t ANoRessource, uint32_t ANoProgrammeContenu)
{
    if (ANoRessource == 0)
        return;
    for (uint32_t document : TDocumentJoint::ListeDocumentsJointsDeRessource(FBase, ANoRessource)) {
        TypeAffichageDocumentJoint cle;
        cle.NoDocumentJoint = document;
        // A document met again for another content keeps the row of the first call, with that
        // call's NoProgContenu and tick.
        uint32_t existant = 0;
        if (IndexNoDocumentJoint->TrouverNumeroArticle(cle, existant) && existant != 0)
            continue;
        TypeDocumentJoint d;
        // A number listed for the resource but not found in the base gives no row.
        if (!FBase.XiDocumentJoint()->TryGet(document, d))
            continue;
        TypeAffichageDocumentJoint r;
        r.NoProgContenu = ANoProgrammeContenu;
        r.NoDocumentJoint = document;
        r.NomDocumentJoint = TDocumentJoint::StrNomDocument(FBase, document);
        r.Path = d.PathOriginalSurClient;
        r.NoProfesseur = d.NumeroRessource;
        // Without a content (0) there is nothing to be tied to, so the tick stays false and the
        // relation table is not read.
        r.EstCoche = ANoProgrammeContenu != 0 && DocumentJointEstDansProgrammeContenu(FBase, document, ANoProgrammeContenu);
        r.Taille = TDocumentJoint::TailleFichier(FBase, document);
        CreerArticle(r);
    }
}

TypeAffichageDocumentJoint TAffichageDocumentJoint::Ligne(uint32_t ANoLigne)
{
    if (const TArticle<TypeAffichageDocumentJoint>* a = IndexNomDocumentJoint->ArticleDuRang(ANoLigne))
        return a->Contenu;
    return {};
}

QString TAffichageDocumentJoint::StrProfesseurDocumentJointDeLigne(uint32_t ANoLigne)
{
    const uint32_t ressource = NumeroProfesseurDeLigne(ANoLigne);
    return ressource == 0 ? QString() : NomCompletRessource(FBase, ressource, false, true);
}

QString TAffichageDocumentJoint::StrTailleDocumentJointDeLigne(uint32_t ANoLigne)
{
    // Integer division: 2047 bytes give "1" and 1023 give "0".
    return QString::number(Ligne(ANoLigne).Taille / 1024);
}

bool TAffichageDocumentJoint::EstCocheDocumentJointDeLigne(uint32_t ANoLigne)
{
    const TypeAffichageDocumentJoint r = Ligne(ANoLigne);
    // The owner is looked up at each call, so the stored EstCoche can be false while a room's
    // document answers true.
    TypeRessource ressource;
    if (r.NoProfesseur != 0 && FBase.XiRessource()->TryGet(r.NoProfesseur, ressource)
        && ressource.Genre == TypeGenreRessource::Salle)
        return true;
    return r.EstCoche;
}

std::vector<uint32_t> ListeProgrammesContenusDuDocumentJoint(TBaseXiOV& ABase, uint32_t ADocumentJoint)
{
    return ABase.XiRelationDocumentJoint()->NumerosProgrammeContenusDeDocumentJointNumero(ADocumentJoint);
}

bool DocumentJointEstDansProgrammeContenu(TBaseXiOV& ABase, uint32_t ADocumentJoint, uint32_t AProgrammeContenu)
{
    return ABase.XiRelationDocumentJoint()->NumeroArticleDeDocumentJointEtProgrammeContenu(
               ADocumentJoint, AProgrammeContenu)
           != 0;
}

} // namespace orv
