/*
 * Fills the subject and hours of a detail line from the base, finds the hours of one course type
 * again, and turns a line's hours into text for its merge key. The line's display settings must be
 * set before its subject is read, since the name depends on them.
 */
#include "screens/cursus/detail/LigneMatiereDetail.h"

#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Matiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "values/temps/CustomTime.h"

#include <algorithm>

namespace orv {

const TypeApportTypologie* TypeLigneMatiereDetail::ApportDeType(uint32_t ATypologie) const
{
    // The pointer aims into Apports, so adding hours to the line may invalidate it.
    for (const TypeApportTypologie& a : Apports)
        if (a.Typologie == ATypologie)
            return &a;
    return nullptr;
}

void RenseignerMatiereDetail(TBaseXiOV& ABase, TypeLigneMatiereDetail& ALigne, uint32_t AMatiere)
{
    TypeMatiere m;
    // A subject that can't be read leaves the line as it was.
    if (!ABase.XiMatiere()->TryGet(AMatiere, m))
        return;
    ALigne.NomEtCouleurMatiere.Nom = ABase.RequetesVisuMatiere() ? ABase.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
                                                                       AMatiere, ALigne.ParamsAffMatiere, QStringLiteral(" - "))
                                                                 : m.Libelle;
    ALigne.NomEtCouleurMatiere.Couleur = m.CouleurMatiere;
    ALigne.NomMatiere = m.Libelle;
    ALigne.CodeMatiere = m.CodeMatiere;
    ALigne.LibelleLongMatiere = m.NomComplet;
}

void LireApportsDetail(TBaseXiOV& ABase, TypeLigneMatiereDetail& ALigne, uint32_t AEntree)
{
    // Hours are appended without clearing, so a second call for the same entry would list them
    // twice.
    for (const uint32_t a : ABase.XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(AEntree)) {
        TypeApportCursus apport;
        if (ABase.XiApportCursus()->TryGet(a, apport))
            ALigne.Apports.push_back({TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(apport.QuotiteMatiere)),
                                      apport.QuotiteMatiere, apport.NumeroType});
    }
}

QString CleApportsDetail(const std::vector<TypeApportTypologie>& AApports, bool AAvecDurees)
{
    std::vector<const TypeApportTypologie*> apports;
    for (const TypeApportTypologie& a : AApports)
        apports.push_back(&a);
    // Sorting pointers leaves the line's own order alone; equal course types are ordered by hours.
    std::sort(apports.begin(), apports.end(), [](const TypeApportTypologie* A, const TypeApportTypologie* B) {
        return A->Typologie != B->Typologie ? A->Typologie < B->Typologie : A->ValeurApport < B->ValeurApport;
    });
    QString cle;
    for (const TypeApportTypologie* a : apports) {
        // The 0x1F mark keeps neighbours apart: without it, 3:2 then 17:5 and 3:21 then 7:5 would
        // both read 3:217:5.
        cle += QChar(0x1F) + QString::number(a->Typologie) + QLatin1Char(':') + QString::number(a->ValeurApport);
        if (AAvecDurees)
            cle += QLatin1Char(':') + a->Apport;
    }
    return cle;
}

} // namespace orv
