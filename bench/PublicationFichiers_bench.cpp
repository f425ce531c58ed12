// The folders of a web publication: 40 and 400 teachers published for three periods each (for
// 400, 1,200 parameter files and 3,600 pictures, three pictures a period). Measured: the scan of
// the pictures and parameter files into their tables with the modified test, and the whole
// regeneration of the shared pages and scripts (the scan, every parameter file read for the
// grids' list, every file written whole). Both should grow about linearly with the teachers.
//
// Measured once in Release (GCC) on 15 shared cores under load (rough figures):
//   scan          40 teachers  3.7 ms   400 teachers  41 ms    (x11.1, exponent 1.04)
//   regeneration  40 teachers   22 ms   400 teachers 126 ms    (x7.0, exponent 0.85)

#include "ExecutionBancs.h"

#include "printing/publication/FichiersWeb.h"
#include "printing/publication/Module.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/ProducteurPagesHTML.h"
#include "printing/publication/RepertoirePublication.h"

#include "domain/enums/Enumerations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace orv;

class TBaseBanc : public IRessourcesPublication
{
public:
    explicit TBaseBanc(uint32_t ANombre)
    {
        for (uint32_t i = 1; i <= ANombre; ++i)
            FRessources[i] = {i, QStringLiteral("Enseignant %1").arg(i, 4, 10, QLatin1Char('0')),
                              TypeDomaine(TypeDomaine::BitsIntervalle(i % 52 + 1, i % 52 + 1))};
    }
    std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource, uint32_t AIdent) const override
    {
        const auto it = FRessources.find(AIdent);
        return it == FRessources.end() ? std::nullopt : std::optional<TypeRessourcePubliee>(it->second);
    }
    TypeDomaine SemainesAnnee() const override { return TypeDomaine(TypeDomaine::BitsIntervalle(1, 52)); }
    TypeDomaine SemainesDesMois(const TypeDomaineMensuel&) const override { return {}; }
    QString LibellePeriode(const TypeDomaine& ASemaines, const TypeDomaineMensuel&) const override
    {
        return QStringLiteral("semaine %1").arg(ASemaines.PremiereSemaine());
    }

private:
    std::map<uint32_t, TypeRessourcePubliee> FRessources;
};

// A publication of ANombre teachers for three periods of ten weeks, three pictures a period,
// each grid with a footnote block of four lines.
struct TPublicationBanc
{
    explicit TPublicationBanc(uint32_t ANombre)
        : Base(ANombre), Repertoire(Dossier.filePath(QStringLiteral("site/index.htm")))
    {
        const QDir dossier(Repertoire.RepertoireGenre(TypeGenreRessource::Professeur));
        QDir().mkpath(dossier.path());
        for (uint32_t i = 1; i <= ANombre; ++i)
            for (uint32_t p = 0; p < 3; ++p) {
                const TypeDomaine periode(TypeDomaine::BitsIntervalle(10 * p + 1, 10 * p + 10));
                QByteArray liste;
                for (uint32_t g = 0; g < 3; ++g) {
                    const QString image = NomFichierSemaines(TypeGenreRessource::Professeur, i,
                                                             TypeDomaine(TypeDomaine::BitsIntervalle(10 * p + 1 + g, 10 * p + 1 + g)));
                    Ecrire(dossier.filePath(image + QStringLiteral(".png")), QByteArray(2048, 'x'));
                    liste += "<FichierPng nom=\"" + image.toUtf8() +
                             "\"><Renvois titre=\"Cours\" fontNom=\"Arial\" fontTaille=\"8\">"
                             "<Ligne numero=\"1\">a</Ligne><Ligne numero=\"2\">b</Ligne>"
                             "<Ligne numero=\"3\">c</Ligne><Ligne numero=\"4\">d</Ligne></Renvois></FichierPng>";
                }
                Ecrire(dossier.filePath(NomFichierSemaines(TypeGenreRessource::Professeur, i, periode) +
                                        QStringLiteral(".xml")),
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document><ListeFichierPNG>" + liste +
                           "</ListeFichierPNG></Document>");
            }
    }
    static void Ecrire(const QString& AChemin, const QByteArray& AOctets)
    {
        QFile f(AChemin);
        if (f.open(QIODevice::WriteOnly))
            f.write(AOctets);
    }

    QTemporaryDir Dossier;
    TBaseBanc Base;
    TRepertoirePublication Repertoire;
};

TPublicationBanc& Publication(uint32_t ANombre)
{
    static std::map<uint32_t, std::unique_ptr<TPublicationBanc>> publications;
    std::unique_ptr<TPublicationBanc>& p = publications[ANombre];
    if (!p)
        p = std::make_unique<TPublicationBanc>(ANombre);
    return *p;
}

void BM_ScannerPublication(benchmark::State& AEtat)
{
    TPublicationBanc& p = Publication(uint32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        TXiFichierWebImage images;
        TXiFichierWebImpression parametres;
        const uint32_t n = ChargerFichiersImage(p.Repertoire, TypeGenreRessource::Professeur, p.Base, images) +
                           ChargerFichiersParametres(p.Repertoire, TypeGenreRessource::Professeur, p.Base, parametres);
        benchmark::DoNotOptimize(n);
    }
    AEtat.counters["fichiers"] = double(AEtat.range(0) * 12);
}

void BM_RegenererPublication(benchmark::State& AEtat)
{
    TPublicationBanc& p = Publication(uint32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        TProducteurPagesHTML producteur(TypeGenreRessource::Professeur, p.Repertoire, p.Base, QStringLiteral("8.1.0.3"));
        if (!producteur.GenereStructureGeneral())
            AEtat.SkipWithError("régénération en échec");
    }
}

} // namespace

BENCHMARK(BM_ScannerPublication)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenererPublication)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_printing_publication();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ScannerPublication", 15, 10}, {"BM_RegenererPublication", 15, 10}});
}
