// Recolouring of the program's pictures from the reference colour set "Olive" to "Azur", as the
// skin data does when the user picks a colour set: 200 pictures in one call, of 64x64 and of
// 256x256 pixels. The pixel buffer is walked once and each distinct colour converted once, so
// the time grows with the pixels (x16 pixels: about x16 time) and the colours converted stay
// the same count whatever the size.
//
// Reported: pixels per second, and the distinct colours the call converted.

#include "controls/couleurs/BitmapChangeColor.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <utility>

namespace {

using namespace orv;

QRgb Pixel(int32_t ACouleur)
{
    return qRgb(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

// A picture drawn as the program's are: a frame in the darkest shade, a vertical gradient
// between two shades of the set (colours of no set in between), a disc in a middle shade, and
// magenta around it.
QImage ImageOlive(int ATaille, int ANumero)
{
    const TJeuxCouleurs& o = JeuxCouleursReference();
    QImage image(ATaille, ATaille, QImage::Format_RGB32);
    const QRgb haut = Pixel(o.CouleurLight);
    const QRgb bas = Pixel(ANumero % 2 ? o.CouleurClaire : o.CouleurMoyen1);
    const int centre = ATaille / 2;
    for (int y = 0; y < ATaille; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double t = double(y) / (ATaille - 1);
        const QRgb degrade = qRgb(int(qRed(haut) + (qRed(bas) - qRed(haut)) * t), int(qGreen(haut) + (qGreen(bas) - qGreen(haut)) * t),
                                  int(qBlue(haut) + (qBlue(bas) - qBlue(haut)) * t));
        for (int x = 0; x < ATaille; ++x) {
            const int dx = x - centre, dy = y - centre;
            if (x == 0 || y == 0 || x == ATaille - 1 || y == ATaille - 1)
                ligne[x] = Pixel(o.CouleurSombre);
            else if (dx * dx + dy * dy < centre * centre / 4)
                ligne[x] = Pixel(o.CouleurMoyen2);
            else if (x < 2 || x > ATaille - 3)
                ligne[x] = qRgb(255, 0, 255);
            else
                ligne[x] = degrade;
        }
    }
    return image;
}

void BM_RecolorationOliveVersAzur(benchmark::State& state)
{
    const int taille = int(state.range(0));
    constexpr int nombre = 200;
    TListeImagesNommees modeles;
    for (int i = 0; i < nombre; ++i)
        modeles.append({QString::number(i), ImageOlive(taille, i)});
    TJeuxCouleurs azur;
    ChercherJeuxCouleurs(QStringLiteral("Azur"), azur);
    const TSXbsSkinData skin;
    int64_t pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TListeImagesNommees images = modeles;
        for (TImageNommee& i : images)
            i.Image.detach();
        state.ResumeTiming();
        benchmark::DoNotOptimize(skin.ChangeCouleurBitmap(images, JeuxCouleursReference(), &azur, false));
        pixels += int64_t(nombre) * taille * taille;
    }
    state.counters["pixels/s"] = benchmark::Counter(double(pixels), benchmark::Counter::kIsRate);
    // The distinct colours one call converted (besides the seven pairs of the sets).
    TBitmapChangeColor recoloriage;
    const TJeuxCouleurs& o = JeuxCouleursReference();
    for (auto [src, dst] : {std::pair{o.CouleurSombre, azur.CouleurSombre}, {o.CouleurFoncee, azur.CouleurFoncee},
                            {o.CouleurMoyen2, azur.CouleurMoyen2}, {o.CouleurMoyen1, azur.CouleurMoyen1},
                            {o.CouleurClaire, azur.CouleurClaire}, {o.CouleurLegere, azur.CouleurLegere},
                            {o.CouleurLight, azur.CouleurLight}})
        recoloriage.AjouterCouleursEnCorrespondance(src, dst);
    for (const TImageNommee& i : modeles) {
        QImage copie = i.Image.copy();
        recoloriage.ChangeImage(copie);
    }
    state.counters["couleurs converties"] = double(recoloriage.NombreCouleursConnues() - 7);
}
BENCHMARK(BM_RecolorationOliveVersAzur)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RecolorationOliveVersAzur", 18, 4}});
}
