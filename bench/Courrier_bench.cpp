// The merge of letters: a two-page template (about 6,000 characters) holding ten simple tags
// and a table tag is merged for 100 and 1,000 recipients through the letter object, each
// recipient's letter either read again from the template's letter stream (variant 0, what a
// mail-merge run does) or copied from a document parsed once (variant 1), then every tag
// replaced and the merged letter written as its archive stream. Reported: the time per
// recipient for both, which should stay flat with the count (declared growth: x11 at most for
// x10).
//
// Measured in a GCC Release build on a busy machine (load about 17 on 15 cores): stream read
// again 2.12 ms a recipient at 100 and 2.14 ms at 1,000 (x10.1 for x10); document parsed once
// 1.64 ms and 1.85 ms (x10.8 over three repetitions).

#include "mail/courrier/CourrierOV.h"

#include "core/serialisation/Stream.h"
#include "mail/rubriques/RubriqueItem.h"
#include "mail/rubriques/Rubriques.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace orv;

namespace {

std::map<std::pair<int64_t, int64_t>, double> GParDestinataire; // seconds per recipient, by count and variant

int GDestinataireCourant = 0;

// A field whose value names the current recipient.
class TItemBanc : public TRubriqueItem
{
public:
    TItemBanc(TRubriques* R, const QString& S, const QString& L, const QString& B, bool ATableau)
        : TRubriqueItem(R, S, L, B), FTableau(ATableau)
    {
    }
    QString GetValeur() const override { return Balise() + QStringLiteral(" n°%1").arg(GDestinataireCourant); }
    Possede<TDefinitionTableau2D> GetValeurTableau() const override
    {
        auto t = FairePossede<TDefinitionTableau2D>();
        t->Init(5, 3);
        t->InitLargeursCols({4, 4, 6});
        for (int l = 0; l < 5; ++l)
            for (int c = 0; c < 3; ++c)
                t->SetCellule(l, c, QStringLiteral("%1.%2.%3").arg(GDestinataireCourant).arg(l).arg(c));
        return t;
    }

protected:
    EnumTypeBalise TypeBaliseInitial() const override
    {
        return FTableau ? EnumTypeBalise::TB_Tableau : EnumTypeBalise::TB_SimpleTexte;
    }

private:
    bool FTableau;
};

class TCatalogueBanc : public TRubriquesCourrier
{
public:
    TCatalogueBanc()
    {
        TRubriques* f = AjouterFamille<TRubriques>();
        for (int i = 1; i <= 10; ++i)
            f->Ajouter<TItemBanc>(QString(), QStringLiteral("Champ%1").arg(i), QStringLiteral("Champ%1").arg(i), false);
        f->Ajouter<TItemBanc>(QString(), QStringLiteral("Tableau"), QStringLiteral("Tableau"), true);
    }
};

class TCourrierBanc : public TCourrierOV
{
public:
    explicit TCourrierBanc(QTextDocument* ADocument) : TCourrierOV(TContexteRubriques{}, ADocument, true) {}

protected:
    Possede<TRubriquesCourrier> CreerRubriquesCourrier() override { return FairePossede<TCatalogueBanc>(); }
};

QByteArray FluxModele()
{
    QString texte;
    for (int i = 1; texte.size() < 6000; ++i) {
        texte += QStringLiteral("Madame, Monsieur, nous vous informons que le champ «Champ%1» est rempli.\n")
                     .arg((i - 1) % 10 + 1);
        if (i == 40)
            texte += QStringLiteral("Voici le tableau : «Tableau»\n");
    }
    TCourrierBanc l(nullptr);
    l.Document()->setPlainText(texte);
    l.SetLibelle(QStringLiteral("Relevé"));
    TMemoryStream flux;
    l.EcrireCourrier(&flux);
    return flux.Donnees();
}

void BM_PublipostageCourrier(benchmark::State& AState)
{
    const int64_t nombre = AState.range(0);
    const bool documentUnique = AState.range(1) == 1;
    const QByteArray modele = FluxModele();
    TCourrierBanc lu(nullptr);
    TMemoryStream fluxModele(modele);
    lu.LireCourrier(&fluxModele);
    QElapsedTimer chrono;
    double total = 0;
    for (auto _ : AState) {
        chrono.start();
        for (int64_t i = 0; i < nombre; ++i) {
            GDestinataireCourant = int(i);
            std::unique_ptr<QTextDocument> copie;
            if (documentUnique)
                copie.reset(lu.Document()->clone());
            TCourrierBanc l(copie.get());
            if (!documentUnique) {
                TMemoryStream flux(modele);
                l.LireCourrier(&flux);
            }
            l.RubriquesCourrier().InstancierBalises(l, nullptr);
            TMemoryStream archive;
            l.EcrireCourrier(&archive);
            benchmark::DoNotOptimize(archive.Donnees().constData());
            if (l.Document()->toPlainText().contains(QChar(0x00BB))) {
                AState.SkipWithError("une balise n'a pas été remplacée");
                return;
            }
        }
        total += double(chrono.nsecsElapsed()) / 1e9;
    }
    const double n = double(AState.iterations()) * double(nombre);
    if (n > 0)
        GParDestinataire[{nombre, AState.range(1)}] = total / n;
    AState.SetItemsProcessed(int64_t(n));
}

} // namespace

BENCHMARK(BM_PublipostageCourrier)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

int main(int argc, char** argv)
{
    bench::PlateformeHorsEcran();
    QGuiApplication app(argc, argv);
    const int r = bench::ExecuterBancs(argc, argv,
                                       {{"BM_PublipostageCourrier/n/0", 11, 10}, {"BM_PublipostageCourrier/n/1", 11, 10}});
    for (const auto& [cle, secondes] : GParDestinataire) {
        std::printf("%lld recipients, %s: %.1f us a recipient\n", static_cast<long long>(cle.first),
                    cle.second == 1 ? "document parsed once" : "stream read again", secondes * 1e6);
    }
    return r;
}
