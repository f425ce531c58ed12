#include "controls/selection/SaisieStd.h"

#include "controls/selection/SXSelecEnum.h"
#include "controls/selection/SXSelecPredefini.h"
#include "controls/selection/SXSelecStrings.h"
#include "controls/skin/IGestionSkin.h"

namespace orv {

namespace {

using O = TypeOptionSelec;

// The caller's control goes above the list.
template <class TBoite>
TBoite* Preparer(TBoite* ABoite, QWidget* AControleParallele)
{
    if (AControleParallele)
        ABoite->AjouterControleParallele(AControleParallele, Qt::AlignTop);
    return ABoite;
}

} // namespace

TSXbsSkinData* TSaisieStd::SkinData()
{
    const IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    return gestion ? gestion->GetSkinDataParDefaut() : nullptr;
}

int32_t TSaisieStd::SaisirValeur(const QString& ATitre, int32_t AMin, int32_t AMax, int32_t ADefaut,
                                 int32_t AAnnulation, const QRect& ARectProtege, const TMethodeStr& AMethodeStr,
                                 const QString& APremierSpecial, QWidget* AControleParallele)
{
    // The special row stands for the value one below the minimum: row r answers a + r.
    const int32_t a = APremierSpecial.isEmpty() ? AMin : AMin - 1;
    auto* boite = Preparer(new TSXSelecPredefini(nullptr, APremierSpecial, a, AMethodeStr, ARectProtege, SkinData(), ATitre),
                           AControleParallele);
    return a + boite->ExecuterSaisieSimple(AMax - a + 1, ADefaut - a, AAnnulation - a, {O::cSelecCentrerParDefaut});
}

TTableauEntiers TSaisieStd::SaisirValeurs(const QString& ATitre, int32_t AMin, int32_t AMax,
                                          const TTableauEntiers& APreselection, TOptionsSelec AOptions,
                                          const QRect& ARectProtege, const TMethodeStr& AMethodeStr,
                                          const QString& APremierSpecial, QWidget* AControleParallele)
{
    const int32_t a = APremierSpecial.isEmpty() ? AMin : AMin - 1;
    auto* boite = Preparer(new TSXSelecPredefini(nullptr, APremierSpecial, a, AMethodeStr, ARectProtege, SkinData(), ATitre),
                           AControleParallele);
    return boite->ExecuterSaisieMultiple(AMax - a + 1, APreselection, AOptions);
}

int32_t TSaisieStd::SaisirEntier(const QString& ATitre, int32_t AMin, int32_t AMax, int32_t ADefaut, int32_t AAnnulation,
                                 const QRect& ARectProtege, const QString& APremierSpecial, QWidget* AControleParallele)
{
    return SaisirValeur(ATitre, AMin, AMax, ADefaut, AAnnulation, ARectProtege,
                        [](int32_t AValeur) { return QString::number(AValeur); }, APremierSpecial, AControleParallele);
}

int32_t TSaisieStd::SaisirEnumeration(const QString& ATitre, const QStringList& ALabels, int32_t ADefaut,
                                      int32_t AAnnulation, const QRect& ARectProtege, QWidget* AControleParallele)
{
    auto* boite = Preparer(new TSXSelecEnum(nullptr, ALabels, ARectProtege, SkinData(), ATitre), AControleParallele);
    return boite->ExecuterSaisieSimple(int32_t(ALabels.size()), ADefaut, AAnnulation, {});
}

TTableauEntiers TSaisieStd::SaisirMultiEnumerations(const QString& ATitre, const QStringList& ALabels,
                                                    const TTableauEntiers& APreselection, bool AValiderSansChangement,
                                                    TOptionsSelec AOptions, const QRect& ARectProtege,
                                                    QWidget* AControleParallele)
{
    AOptions.Ajouter(O::cSelecAvecMultiSelection);
    if (!AValiderSansChangement)
        AOptions.Ajouter(O::cSelecPasValiderSiAucuneSelectionAvecCheck);
    auto* boite = Preparer(new TSXSelecEnum(nullptr, ALabels, ARectProtege, SkinData(), ATitre), AControleParallele);
    return boite->ExecuterSaisieMultiple(int32_t(ALabels.size()), APreselection, AOptions);
}

int32_t TSaisieStd::SaisirEnumerationAvecHints(const QString& ATitre, const QStringList& ALabels,
                                               const QStringList& AHints, int32_t ADefaut, int32_t AAnnulation,
                                               const QRect& ARectProtege, QWidget* AControleParallele)
{
    auto* boite = Preparer(new TSXSelecEnumAvecHints(nullptr, ALabels, AHints, ARectProtege, SkinData(), ATitre),
                           AControleParallele);
    return boite->ExecuterSaisieSimple(int32_t(ALabels.size()), ADefaut, AAnnulation, {O::cSelecAvecHint});
}

int32_t TSaisieStd::SaisirEnumerationAvecDessin(const QString& ATitre, const QStringList& ALabels,
                                                const std::vector<QImage>& AGraphics, int32_t ADefaut,
                                                int32_t AAnnulation, const QRect& ARectProtege,
                                                QWidget* AControleParallele)
{
    auto* boite = Preparer(new TSXSelecEnumAvecDessin(nullptr, ALabels, AGraphics, ARectProtege, SkinData(), ATitre),
                           AControleParallele);
    return boite->ExecuterSaisieSimple(int32_t(ALabels.size()), ADefaut, AAnnulation, {});
}

int32_t TSaisieStd::SaisirString(const QString& ATitre, const QStringList& ALabels, int32_t ADefaut,
                                 int32_t AAnnulation, const QRect& ARectProtege, QWidget* AControleParallele)
{
    TChainesObjets chaines;
    for (const QString& s : ALabels)
        chaines.push_back({s, nullptr});
    auto* boite = Preparer(new TSXSelecStrings(nullptr, ARectProtege, SkinData(), ATitre), AControleParallele);
    boite->SetStrings(&chaines);
    return boite->ExecuterSaisieSimple(int32_t(ALabels.size()), ADefaut, AAnnulation, {});
}

} // namespace orv
