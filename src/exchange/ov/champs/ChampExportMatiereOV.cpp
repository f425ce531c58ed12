/*
 * Fills export fields with the text of a subject, the texts of a resource's subjects, or a mobile
 * number. The list field takes the subjects' numbers from the relation table and hands each one to
 * a temporary single-subject field, so both write a subject by the same rule.
 */
#include "exchange/ov/champs/ChampExportMatiereOV.h"

#include "domain/matieres/Matiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "values/numerique/Type_TelephonePortable.h"

#include <algorithm>
#include <vector>

namespace orv {

TChampExportMatiereOV::~TChampExportMatiereOV() = default;

void TChampExportMatiereOV::SetValeur(const TBaseXiOV& ABase, uint32_t AMatiere, TypeInfoRessourceExterne AInfo)
{
    TypeMatiere m;
    // Number 0 skips the lookup. When lue is false m is not read, and the three known infos give
    // an empty text.
    const bool lue = AMatiere != 0 && ABase.XiMatiere()->TryGet(AMatiere, m);
    switch (AInfo) {
    case TypeInfoRessourceExterne::tireNom:
        FVal = lue ? m.Libelle : QString();
        break;
    case TypeInfoRessourceExterne::tireCode:
        FVal = lue ? m.CodeMatiere : QString();
        break;
    case TypeInfoRessourceExterne::tireId:
        FVal = lue ? m.Identifiant : QString();
        break;
    default:
        break;
    }
}

TChampExportMatiereProfOV::~TChampExportMatiereProfOV() = default;

void TChampExportMatiereProfOV::SetValeurs(const TBaseXiOV& ABase, uint32_t ARessource, TypeInfoRessourceExterne AInfo)
{
    FVal.Vider();
    if (ARessource == 0)
        return;
    std::vector<uint32_t> matieres = ABase.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(ARessource);
    // std::unique drops only adjacent duplicates, so the sort must come first: {7, 3, 7} becomes
    // {3, 7, 7}, then {3, 7}.
    std::sort(matieres.begin(), matieres.end());
    matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
    TChampExportMatiereOV texte(Nom(), QString(), false);
    for (const uint32_t m : matieres) {
        // One field serves all the subjects, and SetValeur keeps the old value for an info it does
        // not handle; this reset makes such an info add an empty text.
        texte.SetVal(QString());
        texte.SetValeur(ABase, m, AInfo);
        FVal.Ajouter(texte.Val());
    }
}

TChampExportPortableOV::~TChampExportPortableOV() = default;

void TChampExportPortableOV::SetValeur(const TypeTelephonePortable& ATelephone, bool AAvecIndicatif)
{
    if (!AAvecIndicatif) {
        FVal = ATelephone.Numero.trimmed();
        return;
    }
    QString numero = ATelephone.Numero;
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('.'), QLatin1Char('-')})
        numero.remove(c);
    numero.remove(QChar(0x00A0));
    const QString indicatif = ATelephone.Indicatif.trimmed();
    if (numero.isEmpty() || indicatif.isEmpty()) {
        FVal.clear();
        return;
    }
    // "06 12-34" with "33" is "061234" here, loses its first character and gives "+3361234"; "+33"
    // gives the same, without a second "+".
    FVal = (indicatif.startsWith(QLatin1Char('+')) ? QString() : QStringLiteral("+")) + indicatif + numero.mid(1);
}

} // namespace orv
