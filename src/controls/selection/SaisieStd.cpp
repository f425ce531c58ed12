/*
 * Turns a question with a range or a list of labels into one run of a selection box, then turns
 * the box's answer into the caller's terms. The inputs share one path: a helper creates the box
 * with the default skin data and places the caller's control, then an Executer call blocks until
 * the user has answered. The boxes count rows from 0, so the single-value inputs shift the default
 * and cancel values on the way in and the answer on the way out. The label inputs need no shift,
 * as a label's position is its row. A box is made for one run and is not used after it.
 */
#include "controls/selection/SaisieStd.h"

#include "controls/selection/SXSelecEnum.h"
#include "controls/selection/SXSelecPredefini.h"
#include "controls/selection/SXSelecStrings.h"
#include "controls/skin/IGestionSkin.h"

namespace orv {

namespace {

using O = TypeOptionSelec;

// The caller's control goes above the list.
// A self-freeing box with the caller's control above its list.
template <class TBoite, class... A>
TBoite* Preparer(QWidget* AControleParallele, A&&... AArguments)
{
    // The box looks after its own life, so the pointer is a loan: callers finish the set-up, make
    // their Executer call and do not touch the box again.
    TBoite* boite = CreerBoiteAutodetruite<TBoite>(std::forward<A>(AArguments)...);
    if (AControleParallele)
        boite->AjouterControleParallele(AControleParallele, Qt::AlignTop);
    return boite;
}

} // namespace

TSXbsSkinData* TSaisieStd::SkinData()
{
    // The smart pointer keeps the manager alive during the call. The skin data still belongs to
    // the manager, so the raw pointer must not outlive it. A null answer is passed on to the boxes
    // as it is.
    const IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    return gestion ? gestion->GetSkinDataParDefaut() : nullptr;
}

int32_t TSaisieStd::SaisirValeur(const QString& ATitre, int32_t AMin, int32_t AMax, int32_t ADefaut,
                                 int32_t AAnnulation, const QRect& ARectProtege, const TMethodeStr& AMethodeStr,
                                 const QString& APremierSpecial, QWidget* AControleParallele)
{
    // The special row stands for the value one below the minimum: row r answers a + r.
    const int32_t a = APremierSpecial.isEmpty() ? AMin : AMin - 1;
    // For 1 to 5 with a special row, a is 0 and the box has 5 - 0 + 1 = 6 rows, row 0 being the
    // special one. For 10 to 12 without it, a is 10 and there are 3 rows.
    auto* boite = Preparer<TSXSelecPredefini>(AControleParallele, nullptr, APremierSpecial, a, AMethodeStr, ARectProtege,
                                                SkinData(), ATitre);
    // The cancel value is shifted like the default, so that adding a to the answer restores it:
    // with a = 10 and a cancel value of -1, the box gets -11 and the caller gets -1 back. A cancel
    // value within the range cannot be told from a choice.
    return a + boite->ExecuterSaisieSimple(AMax - a + 1, ADefaut - a, AAnnulation - a, {O::cSelecCentrerParDefaut});
}

TTableauEntiers TSaisieStd::SaisirValeurs(const QString& ATitre, int32_t AMin, int32_t AMax,
                                          const TTableauEntiers& APreselection, TOptionsSelec AOptions,
                                          const QRect& ARectProtege, const TMethodeStr& AMethodeStr,
                                          const QString& APremierSpecial, QWidget* AControleParallele)
{
    const int32_t a = APremierSpecial.isEmpty() ? AMin : AMin - 1;
    auto* boite = Preparer<TSXSelecPredefini>(AControleParallele, nullptr, APremierSpecial, a, AMethodeStr, ARectProtege,
                                                SkinData(), ATitre);
    // Unlike SaisirValeur, nothing is shifted here: the preselection and the answer are both row
    // positions. For 10 to 12 without a special row, position 1 means 11; with one, position 0 is
    // the special row and 11 is at position 2.
    return boite->ExecuterSaisieMultiple(AMax - a + 1, APreselection, AOptions);
}

int32_t TSaisieStd::SaisirEntier(const QString& ATitre, int32_t AMin, int32_t AMax, int32_t ADefaut, int32_t AAnnulation,
                                 const QRect& ARectProtege, const QString& APremierSpecial, QWidget* AControleParallele)
{
    // The decimal text is the one thing added; the special row, the shift and the cancel rule are
    // those of SaisirValeur.
    return SaisirValeur(ATitre, AMin, AMax, ADefaut, AAnnulation, ARectProtege,
                        [](int32_t AValeur) { return QString::number(AValeur); }, APremierSpecial, AControleParallele);
}

int32_t TSaisieStd::SaisirEnumeration(const QString& ATitre, const QStringList& ALabels, int32_t ADefaut,
                                      int32_t AAnnulation, const QRect& ARectProtege, QWidget* AControleParallele)
{
    auto* boite = Preparer<TSXSelecEnum>(AControleParallele, nullptr, ALabels, ARectProtege, SkinData(), ATitre);
    return boite->ExecuterSaisieSimple(int32_t(ALabels.size()), ADefaut, AAnnulation, {});
}

TTableauEntiers TSaisieStd::SaisirMultiEnumerations(const QString& ATitre, const QStringList& ALabels,
                                                    const TTableauEntiers& APreselection, bool AValiderSansChangement,
                                                    TOptionsSelec AOptions, const QRect& ARectProtege,
                                                    QWidget* AControleParallele)
{
    // The options come by value, so what is added here stays out of the caller's set. Multiple
    // selection is forced even when the caller did not ask for it.
    AOptions.Ajouter(O::cSelecAvecMultiSelection);
    if (!AValiderSansChangement)
        AOptions.Ajouter(O::cSelecPasValiderSiAucuneSelectionAvecCheck);
    auto* boite = Preparer<TSXSelecEnum>(AControleParallele, nullptr, ALabels, ARectProtege, SkinData(), ATitre);
    return boite->ExecuterSaisieMultiple(int32_t(ALabels.size()), APreselection, AOptions);
}

int32_t TSaisieStd::SaisirEnumerationAvecHints(const QString& ATitre, const QStringList& ALabels,
                                               const QStringList& AHints, int32_t ADefaut, int32_t AAnnulation,
                                               const QRect& ARectProtege, QWidget* AControleParallele)
{
    auto* boite = Preparer<TSXSelecEnumAvecHints>(AControleParallele, nullptr, ALabels, AHints, ARectProtege,
                                                    SkinData(), ATitre);
    return boite->ExecuterSaisieSimple(int32_t(ALabels.size()), ADefaut, AAnnulation, {O::cSelecAvecHint});
}

int32_t TSaisieStd::SaisirEnumerationAvecDessin(const QString& ATitre, const QStringList& ALabels,
                                                const std::vector<QImage>& AGraphics, int32_t ADefaut,
                                                int32_t AAnnulation, const QRect& ARectProtege,
                                                QWidget* AControleParallele)
{
    auto* boite = Preparer<TSXSelecEnumAvecDessin>(AControleParallele, nullptr, ALabels, AGraphics, ARectProtege,
                                                     SkinData(), ATitre);
    return boite->ExecuterSaisieSimple(int32_t(ALabels.size()), ADefaut, AAnnulation, {});
}

int32_t TSaisieStd::SaisirString(const QString& ATitre, const QStringList& ALabels, int32_t ADefaut,
                                 int32_t AAnnulation, const QRect& ARectProtege, QWidget* AControleParallele)
{
    // The strings box takes pairs of a text and an object. The caller wants a position, so the
    // objects stay null.
    TChainesObjets chaines;
    for (const QString& s : ALabels)
        chaines.push_back({s, nullptr});
    auto* boite = Preparer<TSXSelecStrings>(AControleParallele, nullptr, ARectProtege, SkinData(), ATitre);
    // The box receives the address of a local list. That holds because the run below blocks in
    // this same function, so the list outlives the choice; a run that returned at once would break
    // it.
    boite->SetStrings(&chaines);
    return boite->ExecuterSaisieSimple(int32_t(ALabels.size()), ADefaut, AAnnulation, {});
}

} // namespace orv
