/*
 * Fills list fields with the cursus texts of a course or of a resource, read through the link
 * tables of the timetable base. For a course, the linked cursus become labels that follow the
 * display settings and are then sorted. For a resource, the three public setters share one loop
 * over the links and differ only in the text they ask for. Both paths empty the field first and
 * leave it empty for number 0, so one field can be filled again for the next row.
 */
#include "exchange/ov/champs/ChampsExportCursusOV.h"

#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/Calendrier.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuCursus.h"

#include <QStringList>

namespace orv {

TChampExportCursusCoursOV::~TChampExportCursusCoursOV() = default;

void TChampExportCursusCoursOV::SetValeurs(const TBaseXiOV& ABase, uint32_t ACours,
                                           const TypeParametresAffichage& AParametres)
{
    FVal.Vider();
    if (ACours == 0)
        return;
    QStringList noms;
    for (const uint32_t cursus : ABase.XiRelationCoursCursus()->NumerosCursusDeCoursNumero(ACours))
        noms << ABase.RequetesVisuCursus()->GetNomCursusSelonParametres(cursus, AParametres, QStringLiteral(" - "));
    // Sorting waits until the labels are made, since their text depends on the display settings
    // and not on the cursus numbers.
    noms.sort(Qt::CaseInsensitive);
    for (const QString& nom : noms)
        FVal.Ajouter(nom);
}

TChampExportCursusOV::~TChampExportCursusOV() = default;

void TChampExportCursusOV::SetValeurNom(const TBaseXiOV& ABase, uint32_t ARessource)
{
    Remplir(ABase, ARessource, TypeTexteCursus::Nom);
}

void TChampExportCursusOV::SetValeurCode(const TBaseXiOV& ABase, uint32_t ARessource)
{
    Remplir(ABase, ARessource, TypeTexteCursus::Code);
}

void TChampExportCursusOV::SetValeurPeriode(const TBaseXiOV& ABase, uint32_t ARessource)
{
    Remplir(ABase, ARessource, TypeTexteCursus::Periode);
}

void TChampExportCursusOV::Remplir(const TBaseXiOV& ABase, uint32_t ARessource, TypeTexteCursus ATexte)
{
    FVal.Vider();
    if (ARessource == 0)
        return;
    for (const uint32_t n : ABase.XiRessourceCursus()->NumerosArticlesDeRessourceNumero(ARessource)) {
        TypeRessourceCursus lien;
        // A link that cannot be read adds nothing, while a readable one adds exactly one value,
        // even an empty one. The name, code and period lists of a resource so keep the same length
        // and order.
        if (!ABase.XiRessourceCursus()->TryGet(n, lien))
            continue;
        TypeCursus cursus;
        const bool lu = ABase.XiCursus()->TryGet(lien.NumeroCursus, cursus);
        switch (ATexte) {
        case TypeTexteCursus::Nom:
            FVal.Ajouter(lu ? cursus.Libelle : QString());
            break;
        case TypeTexteCursus::Code:
            FVal.Ajouter(lu ? cursus.Code : QString());
            break;
        case TypeTexteCursus::Periode: {
            TypeCalendrier calendrier;
            // Periods count from 1, and 0 stands for the whole year: period 2 takes
            // LibPeriodes[1]. The 0 case has to come before the indexing, as 0 - 1 falls outside
            // the labels.
            if (lien.NumeroCalendrier == 0 || !ABase.XiCalendrier()->TryGet(lien.NumeroCalendrier, calendrier))
                FVal.Ajouter(QString());
            else if (lien.PeriodeCalendrier == 0)
                FVal.Ajouter(Txt_(u"SupConstTouteLAnnee"));
            else if (lien.PeriodeCalendrier <= calendrier.LibPeriodes.size())
                FVal.Ajouter(calendrier.LibPeriodes[lien.PeriodeCalendrier - 1]);
            else
                FVal.Ajouter(QString());
            break;
        }
        }
    }
}

} // namespace orv
