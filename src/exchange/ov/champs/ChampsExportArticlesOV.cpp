/*
 * Fills export fields with the name or label of an article known by its number. Most of the fields
 * share TexteArticle and differ only in the table they read and the member their lambda picks. A
 * room's label needs one more step, from the room to its label article, and a class's long label
 * comes from the class display requests instead of a table read here.
 */
#include "exchange/ov/champs/ChampsExportArticlesOV.h"

#include "domain/etablissements/LibelleSalle.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Situation.h"
#include "timetable/visu/RequetesVisuClasse.h"

namespace orv {

namespace {

// The text AChamp of article ANumero of ATable; empty for 0 or an article the table lacks.
template <class TTable, class FTexte>
QString TexteArticle(TTable* ATable, uint32_t ANumero, FTexte ATexte)
{
    if (ANumero == 0 || ATable == nullptr)
        return {};
    // Get is not called: decltype only takes its return type, so one template serves all the
    // tables. That type must be a default-constructible value, as a reference could not be
    // declared without an initial value.
    decltype(ATable->Get(ANumero)) article;
    // The text is made a QString of its own here, since article ends with this call.
    return ATable->TryGet(ANumero, article) ? QString(ATexte(article)) : QString();
}

} // namespace

TChampExportProvinceOV::~TChampExportProvinceOV() = default;
TChampExportParenteOV::~TChampExportParenteOV() = default;
TChampExportProfessionOV::~TChampExportProfessionOV() = default;
TChampExportSituationOV::~TChampExportSituationOV() = default;
TChampExportAdmissionOV::~TChampExportAdmissionOV() = default;
TChampExportLibelleSalleOV::~TChampExportLibelleSalleOV() = default;
TChampExportLibelleClasseOV::~TChampExportLibelleClasseOV() = default;

void TChampExportProvinceOV::SetValeur(const TBaseXiOV& ABase, uint32_t ANumero)
{
    FVal = TexteArticle(ABase.XiProvince(), ANumero, [](const auto& A) { return QString(A.Nom); });
}

void TChampExportParenteOV::SetValeur(const TBaseXiOV& ABase, uint32_t ANumero)
{
    FVal = TexteArticle(ABase.XiLienParente(), ANumero, [](const auto& A) { return QString(A.Libelle); });
}

void TChampExportProfessionOV::SetValeur(const TBaseXiOV& ABase, uint32_t ANumero)
{
    FVal = TexteArticle(ABase.XiProfession(), ANumero, [](const auto& A) { return QString(A.Libelle); });
}

void TChampExportSituationOV::SetValeur(const TBaseXiOV& ABase, uint32_t ANumero)
{
    FVal = TexteArticle(ABase.XiSituation(), ANumero, [](const auto& A) { return QString(A.Libelle); });
}

void TChampExportAdmissionOV::SetValeur(const TBaseXiOV& ABase, uint32_t ANumero)
{
    // This label is not used as a QString directly like the others; EnChaine gives its text.
    FVal = TexteArticle(ABase.XiModaliteAdmission(), ANumero, [](const auto& A) { return A.Libelle.EnChaine(); });
}

void TChampExportLibelleSalleOV::SetValeur(const TBaseXiOV& ABase, uint32_t ASalle)
{
    FVal.clear();
    if (ASalle == 0)
        return;
    // ASalle is a room's number, not a label's, so the label article is found first; if that gives
    // 0, TexteArticle returns an empty text.
    const uint32_t libelle = ABase.XiLibelleSalle()->NumeroArticleDeSalleNumero(ASalle);
    FVal = TexteArticle(ABase.XiLibelleSalle(), libelle, [](const auto& A) { return A.NomComplet; });
}

void TChampExportLibelleClasseOV::SetValeur(const TBaseXiOV& ABase, uint32_t ARessource)
{
    // Number 0 is settled here, without asking the requests.
    FVal = ARessource == 0 ? QString() : ABase.RequetesVisuClasse()->StrLibelleLongClasseNumero(ARessource);
}

} // namespace orv
