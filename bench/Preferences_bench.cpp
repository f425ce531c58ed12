// The user's preferences, offscreen.
//
//   ChangementDeLangue:  a language switch with the base's words, over the program's menu form:
//                        a module of 1,000 and 10,000 texts (the menus' keys among them) loaded
//                        afresh, eight customised words written into every text, then every
//                        caption of both main menus taken again. It should grow about linearly
//                        with the texts (within ×12 for ×10). Times on a loaded machine
//                        vary (memory first touched in the larger run); instructions counted by
//                        callgrind do not: with
//                        --toggle-collect='orv::TChangementDeLangueOV::AppliquerLaLangue*' and one
//                        iteration, 35.3 M for 1,000 texts, 342.8 M for 10,000 (×9.7).
//   ApercuCouleur:       one repaint of the colour page's preview.

#include "display/menus/EcrMenus.h"
#include "display/menus/Module.h"
#include "display/menus/TableItemsMenus.h"
#include "screens/parametres/traduction/ModificationTraductionOV.h"
#include "screens/preferences/ChangementDeLangueOV.h"
#include "screens/preferences/FrameDemoCouleurs.h"

#include "controls/skin/JeuxCouleurs.h"
#include "data/utilisateurs/ServicesClient.h"
#include "runtime/testing/TraductionsEssai.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

using namespace orv;

TContexteFicheMenus ContexteMenusPreferencesBanc(TMulticastEvent<TNotifyEvent>& ARun)
{
    TContexteFicheMenus c;
    c.EvenementRun = &ARun;
    c.Moteur = [] { return IPtr<IMoteurAffichage>(); };
    c.MoteurParametre = [] { return IPtr<IMoteurAffichageParametre>(); };
    c.MoteurPreference = [] { return IPtr<IMoteurAffichageParametresPref>(); };
    c.MenuSarvexVisible = [] { return false; };
    c.TerminerSaisie = [] { return false; };
    return c;
}

// The menus' keys in "another language", then ordinary texts up to ANombre, one in four
// naming a customisable word.
QHash<QString, QString> TextesLangueBanc(int64_t ANombre)
{
    QHash<QString, QString> textes;
    for (const TDescriptionItemMenu& d : ItemsMenus())
        if (d.Texte == TypeTexteItem::Cle)
            textes.insert(QString::fromUtf16(d.Cle), QStringLiteral("EN ") + QString::fromUtf16(d.Libelle));
    for (int64_t i = textes.size(); i < ANombre; ++i)
        textes.insert(QStringLiteral("EcrBancLangue%1").arg(i),
                      i % 4 == 0 ? QStringLiteral("Create a $R§enseignant for row %1").arg(i)
                                 : QStringLiteral("Ordinary interface text number %1").arg(i));
    return textes;
}

void BM_ChangementDeLangue(benchmark::State& AEtat)
{
    test::TTraductionsEssai traductions;
    const QHash<QString, QString> textes = TextesLangueBanc(AEtat.range(0));
    TMulticastEvent<TNotifyEvent> run;
    TFicheMenus fiche(ContexteMenusPreferencesBanc(run));
    TPersonnalisationsLibelles mots;
    for (const char* mot : {"$R§matière", "$R§matières", "$R§enseignant", "$R§enseignants", "$R§promotion",
                            "$R§promotions", "$R§regroupement", "$R§regroupements"})
        mots.Traductions[QString::fromUtf8(mot)] = QStringLiteral("custom");
    TContexteModificationTraduction rechargement;
    rechargement.ChargerModule = [&] { return traductions.Charger(textes); };
    rechargement.Personnalisations = [&mots] { return mots; };
    TContexteChangementDeLangue c;
    c.LangueEnCours = [] { return TypeChoixLangue::CL_LangueFrancais; };
    c.AvecPersonnalisations = [] { return true; };
    c.FichierModule = [](TypeChoixLangue) { return QStringLiteral("essai.lng"); };
    c.FichierExiste = [](const QString&) { return true; };
    c.AppliquerModificationTraduction = [&rechargement](TypeChoixLangue) {
        return TModificationTraductionOV::AppliquerModificationTraduction(rechargement);
    };
    c.RafraichirTextes = {[&fiche] { fiche.MettreAJourCaptionsMenus(); }};
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(TChangementDeLangueOV::AppliquerLaLangue(TypeChoixLangue::CL_LangueFrancais, c));
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_ChangementDeLangue)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ApercuCouleur(benchmark::State& AEtat)
{
    TJeuxCouleurs jeu;
    (void)ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu);
    TFrameDemoCouleurs apercu(nullptr, jeu);
    QImage image(apercu.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        apercu.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench::ExigerPeinture(AEtat, image);
}
BENCHMARK(BM_ApercuCouleur)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    InitialiserModule_display_menus();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ChangementDeLangue", 12, 10}});
}
