// The establishment's words written into the interface texts: a language module of 5,000 and
// 50,000 texts (one in four naming one of the four words, singular or plural, tagged) loaded
// afresh and rewritten with eight customised keys, as the label step does after a stored
// change; the same rewriting over the texts alone, without the load. Then the print templates
// page opened over 100 templates (each file fetched and checked) and the switch of the selected
// template (its prints listed).
//
// Reported: time per label step, per rewriting of the texts, per opening of the page and per
// switch. The label step and the rewriting should grow about linearly with the texts (within ×12
// for ×10).

#include "business/testing/BaseEssaiRelations.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpressionEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/parametres/modelesimpression/FicheParametresModeleImpression.h"
#include "screens/parametres/modelesimpression/MondeModelesImpression.h"
#include "screens/parametres/traduction/LibellesPersonnalisables.h"
#include "screens/parametres/traduction/ModificationTraductionOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

using namespace orv;

// The list serves both as the words put into the texts and as the keys of the customisations, so
// each tagged word has a replacement. TextesBanc indexes it modulo 8: shortening the list without
// changing that modulus would read past its end.
const QStringList MotsBanc{QStringLiteral("$R§matière"), QStringLiteral("$R§matières"), QStringLiteral("$R§enseignant"),
                           QStringLiteral("$R§enseignants"), QStringLiteral("$R§promotion"), QStringLiteral("$R§promotions"),
                           QStringLiteral("$R§regroupement"), QStringLiteral("$R§regroupements")};

// Keys are numbered by i and therefore distinct, so the hash holds exactly ANombre texts, a
// quarter of them tagged: 1,250 of 5,000.
QHash<QString, QString> TextesBanc(int64_t ANombre)
{
    QHash<QString, QString> textes;
    for (int64_t i = 0; i < ANombre; ++i) {
        const QString cle = QStringLiteral("EcrBanc%1").arg(i);
        // i / 4 numbers the tagged texts, and % 8 walks the words in turn. For i = 36, 36 / 4 = 9
        // and 9 % 8 = 1, which gives the second word, the plural of the first, in a text ending
        // with "ligne 36". The words hold no percent sign, so the second arg can only fill %2.
        textes.insert(cle, i % 4 == 0 ? QStringLiteral("Créer un %1 pour la ligne %2").arg(MotsBanc[int(i / 4 % 8)]).arg(i)
                                      : QStringLiteral("Texte ordinaire de l'interface numéro %1").arg(i));
    }
    return textes;
}

TPersonnalisationsLibelles PersonnalisationsBanc()
{
    TPersonnalisationsLibelles p;
    // The eight keys get the same replacement: the cost depends on finding the tags, not on which
    // word is found.
    for (const QString& mot : MotsBanc)
        p.Traductions[mot] = QStringLiteral("personnalisé");
    return p;
}

void BM_EtapeLibelles(benchmark::State& AEtat)
{
    test::TTraductionsEssai traductions;
    const QHash<QString, QString> textes = TextesBanc(AEtat.range(0));
    TLibellesPersonnalisables libelles;
    TContexteModificationTraduction contexte;
    // The callbacks capture locals by reference, so traductions and textes must outlive the loop.
    // textes is const, which gives every load the same tagged texts however often the step has
    // already run.
    contexte.ChargerModule = [&] { return traductions.Charger(textes); };
    contexte.Personnalisations = [] { return PersonnalisationsBanc(); };
    contexte.Libelles = &libelles;
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(TModificationTraductionOV::AppliquerModificationTraduction(contexte));
    // Passes the number of texts to the library, which fits the linear coefficient over both
    // sizes; without it the oN fit would have no N to work on.
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_EtapeLibelles)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_RecrireTextes(benchmark::State& AEtat)
{
    const QHash<QString, QString> textes = TextesBanc(AEtat.range(0));
    // Iterating a QHash yields its values, so this keeps the texts without their keys. The copy is
    // made before timing starts, which leaves the walk through the hash out of the measure.
    const std::vector<QString> originaux(textes.cbegin(), textes.cend());
    const TPersonnalisationsLibelles personnalisations = PersonnalisationsBanc();
    for (auto _ : AEtat)
        for (const QString& original : originaux) {
            // The rewriting takes its text by reference, so it works on a fresh copy; otherwise
            // later passes would meet texts that had already been rewritten. QString shares its
            // data until written to, so copying an ordinary text costs little. One iteration
            // covers the whole set, not one text.
            QString texte = original;
            TModificationTraductionOV::AppliquerPersonnalisations(personnalisations, texte);
            benchmark::DoNotOptimize(texte);
        }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_RecrireTextes)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

class TMondeModelesBanc : public test::THoteEcranEssai<IMondeModelesImpression>
{
public:
    // Only references are kept: the table and the formats belong to the caller and must outlive
    // this object and the page that uses it.
    TMondeModelesBanc(TXiFormatImpression& ATable, TFormatsImpression& AFormats) : FTable(ATable), FFormats(AFormats) {}
    TXiFormatImpression& TableFormats() override { return FTable; }
    TFormatsImpression& Formats() override { return FFormats; }
    QString DossierModeles() override { return QString(); }

private:
    TXiFormatImpression& FTable;
    TFormatsImpression& FFormats;
};

// 100 templates of five prints each.
void CreerModelesBanc(test::TServiceFormatsEssai& AService)
{
    // Numbers are padded to three digits ("Modèle 007"), so name order and creation order agree.
    // The print names go into the XML unescaped, which works as long as they hold no markup
    // characters.
    for (int i = 0; i < 100; ++i) {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><FormatImpression>";
        for (const char* impression : {"ImpCoursListe", "ImpSalleListe", "ImpListeMatiere", "ImpEleveListe", "ImpGroupeOZM"})
            xml += QByteArray("<Proprietes nom=\"") + impression + "\"><Integer nom=\"Orientation\" val=\"1\"/></Proprietes>";
        (void)AService.Format(QStringLiteral("Modèle %1").arg(i, 3, 10, QLatin1Char('0')), xml + "</FormatImpression>");
    }
}

void BM_OuvrirPageModeles(benchmark::State& AEtat)
{
    test::TBaseEssaiVide f;
    IPtr<test::TServiceFormatsEssai> service = CreerPartage<test::TServiceFormatsEssai>(*f.Base);
    CreerModelesBanc(*service);
    TFormatsImpression formats(service->Contexte());
    TMondeModelesBanc monde(*f.Base->XiFormatImpression(), formats);
    QWidget fenetre;
    for (auto _ : AEtat) {
        // The page is made and destroyed inside the loop, so the reported time covers its
        // destruction as well as its opening. The base, the service, the formats and the window
        // are built once outside it.
        Possede<TFicheParametresModeleImpression> page(
            TImplFrameAffichage::Construire<TFicheParametresModeleImpression>(&fenetre, monde));
        page->resize(700, 400);
        benchmark::DoNotOptimize(page->ListeDesModeles().size());
    }
}
BENCHMARK(BM_OuvrirPageModeles)->Unit(benchmark::kMillisecond);

void BM_ChangerModeleSelectionne(benchmark::State& AEtat)
{
    test::TBaseEssaiVide f;
    IPtr<test::TServiceFormatsEssai> service = CreerPartage<test::TServiceFormatsEssai>(*f.Base);
    CreerModelesBanc(*service);
    TFormatsImpression formats(service->Contexte());
    TMondeModelesBanc monde(*f.Base->XiFormatImpression(), formats);
    QWidget fenetre;
    Possede<TFicheParametresModeleImpression> page(
        TImplFrameAffichage::Construire<TFicheParametresModeleImpression>(&fenetre, monde));
    page->resize(700, 400);
    uint32_t rang = 1;
    for (auto _ : AEtat) {
        // Clearing the selection first leaves one selected row per pass; otherwise rows would pile
        // up and each pass would handle a larger selection than the last.
        page->ListeModelesImpression()->DeselectionnerLignes();
        page->ListeModelesImpression()->AjouterSelection(rang);
        page->ListeModelesImpressionSurSelection();
        // Runs 1, 2, ... 100, then 100 % 100 + 1 = 1 again. The 100 must stay equal to the number
        // of templates made by CreerModelesBanc.
        rang = rang % 100 + 1;
    }
}
BENCHMARK(BM_ChangerModeleSelectionne)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Comes before the QApplication because Qt chooses its platform plugin when that object is
    // constructed.
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    // Only the two benches run at two sizes have a growth limit: 10 is the ratio 50,000 / 5,000
    // and 12 the largest accepted ratio of times. A step of 20 ms at 5,000 texts may take up to
    // 240 ms at 50,000.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_EtapeLibelles", 12, 10}, {"BM_RecrireTextes", 12, 10}});
}
