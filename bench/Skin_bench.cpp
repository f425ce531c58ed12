// A change of the window colour set, as the user picks one: the skin manager recolours skin
// data 1 (forms and dialogs) and every picture that follows it, from the untouched reference
// copies. With 30 and with 300 pictures of 32x32 pixels the time should grow with the pictures
// (x10 pictures: about x10 time, x11 at most); the skin's own pictures are a constant share.
//
// Reported: pictures recoloured per second.

#include "controls/skin/CouleurFenetreEvenements.h"
#include "controls/skin/GestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "core/objet/MulticastEvent.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

namespace {

using namespace orv;

QRgb Pixel(int32_t ACouleur)
{
    return qRgb(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

// A picture in the reference colours: bands of the seven shades, magenta at the edges.
QImage ImageOlive(int ANumero)
{
    const TJeuxCouleurs& o = JeuxCouleursReference();
    const int32_t teintes[] = {o.CouleurLight, o.CouleurLegere, o.CouleurClaire, o.CouleurMoyen1,
                               o.CouleurMoyen2, o.CouleurFoncee, o.CouleurSombre};
    QImage image(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, x < 2 || x > 29 ? qRgb(255, 0, 255) : Pixel(teintes[(x + y + ANumero) / 5 % 7]));
    return image;
}

// The program's manager whose skin data 1 holds the pictures asked for.
class TGestionSkinBanc : public TGestionSkinOV
{
public:
    TGestionSkinBanc(TMulticastEventsManager* AEvenements, int ANombreImages)
        : TGestionSkinOV(QStringLiteral("OVSkin2011.skn"), AEvenements), FNombreImages(ANombreImages)
    {
    }

protected:
    void CreerLesSkinData() override
    {
        CreerSkinDataPrincipale();
        std::unique_ptr<TSXbsSkinData> fiches = CreerSkinData();
        for (int i = 0; i < FNombreImages; ++i)
            fiches->AddImageASkinnee(ImageOlive(i), QStringLiteral("Image%1").arg(i), false);
        DefinirSkinData(1, std::move(fiches));
    }

private:
    int FNombreImages;
};

TJeuxCouleurs JeuNomme(const char* ANom)
{
    TJeuxCouleurs jeu;
    ChercherJeuxCouleurs(QString::fromUtf8(ANom), jeu);
    return jeu;
}

void BM_ChangementJeuCouleursFenetre(benchmark::State& state)
{
    TMulticastEventsManager evenements;
    IPtr<TGestionSkinBanc> gestion = CreerPartage<TGestionSkinBanc>(&evenements, int(state.range(0)));
    const TJeuxCouleurs jeux[] = {JeuNomme("Fraise"), JeuNomme("Menthe")};
    auto& evenement = evenements.Event<TJeuCouleursFenetreChangeEvent>();
    int i = 0;
    for (auto _ : state)
        evenement.Invoquer(jeux[i++ % 2]);
    benchmark::DoNotOptimize(gestion->GetSkinData(1)->ImagesSkinnees().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChangementJeuCouleursFenetre)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
