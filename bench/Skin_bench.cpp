// A change of the window colour set, as the user picks one: the skin manager recolours skin
// data 1 (forms and dialogs) and every picture that follows it, from the untouched reference
// copies. With 30 and with 300 pictures of 32x32 pixels the time should grow with the pictures
// (x10 pictures: about x10 time, x11 at most); the skin's own pictures are a constant share.
//
// The skinned rounded dialog, offscreen and never shown: a caption with its help and close
// buttons over a skinned frame holding skinned buttons, panels and gauges.
//   - made, skinned, drawn and freed, 1 and 100 in a row: the time per dialog stays flat;
//   - recoloured on a colour-set change (skin data 1 takes the set, the dialog takes its skin
//     data again and is drawn), with 10 and 100 children: the time grows at most with the
//     children (x10 children: x11 time at most; the skin data's pictures are a constant share).
//
// Reported: pictures recoloured per second; dialogs per second; dialogs recoloured per second.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinPanel.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/formes/Module.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/formes/SXSkinFrame.h"
#include "controls/skin/CouleurFenetreEvenements.h"
#include "controls/skin/GestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "core/objet/MulticastEvent.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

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
        Possede<TSXbsSkinData> fiches = CreerSkinData();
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

// The dialog's content: AEnfants skinned controls in rows of three (a button, a panel, a gauge).
void Garnir(TSXSkinFormArrondie& ADialogue, int AEnfants)
{
    auto* cadre = FairePossede<TSXSkinFrame>(ADialogue.Client()).release();
    const int lignes = (AEnfants + 2) / 3;
    ADialogue.resize(424, 80 + lignes * 30);
    cadre->setGeometry(0, 0, ADialogue.Client()->width(), ADialogue.Client()->height());
    for (int i = 0; i < AEnfants; ++i) {
        const QRect place(8 + (i % 3) * 135, 8 + (i / 3) * 30, 125, 24);
        QWidget* enfant = nullptr;
        switch (i % 3) {
        case 0: {
            auto* bouton = FairePossede<TSXbsSkinButton>(cadre).release();
            bouton->SetCaption(QStringLiteral("Bouton %1").arg(i));
            enfant = bouton;
            break;
        }
        case 1:
            enfant = FairePossede<TSXbsSkinPanel>(cadre).release();
            break;
        default: {
            auto* jauge = FairePossede<TSXbsSkinGauge>(cadre).release();
            jauge->setValue(i % 100);
            enfant = jauge;
            break;
        }
        }
        enfant->setGeometry(place);
    }
}

// Draws the dialog as the screen would, into a picture of its size.
void Dessiner(QWidget& ADialogue, QImage& AImage)
{
    if (AImage.size() != ADialogue.size()) {
        AImage = QImage(ADialogue.size(), QImage::Format_ARGB32_Premultiplied);
        AImage.fill(Qt::black);
    }
    ADialogue.render(&AImage);
}

// Made through the manager as the program makes its dialogs, skinned, drawn and freed.
void BM_DialogueArrondi(benchmark::State& state)
{
    TMulticastEventsManager evenements;
    IPtr<TGestionSkinClientGraphique> gestion =
        CreerPartage<TGestionSkinClientGraphique>(QStringLiteral("OVSkin2011.skn"), &evenements);
    QImage image;
    for (auto _ : state)
        for (int64_t n = 0; n < state.range(0); ++n) {
            QWidget* reference = nullptr;
            gestion->CreerFormulaireSkinne(ClasseFiche<TSXSkinFormArrondie>(), reference);
            Possede<QWidget> libere(reference);
            auto& dialogue = static_cast<TSXSkinFormArrondie&>(*reference);
            dialogue.SetCaption(QStringLiteral("Dialogue %1").arg(n));
            dialogue.SetAide(true);
            Garnir(dialogue, 36);
            Dessiner(dialogue, image);
        }
    bench::ExigerPeinture(state, image);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DialogueArrondi)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// One dialog with N children follows a window colour-set change.
void BM_RecoloriageDialogue(benchmark::State& state)
{
    TMulticastEventsManager evenements;
    IPtr<TGestionSkinClientGraphique> gestion =
        CreerPartage<TGestionSkinClientGraphique>(QStringLiteral("OVSkin2011.skn"), &evenements);
    TSXbsSkinData* skin = gestion->GetSkinData(1);
    TSXSkinFormArrondie dialogue(nullptr, QStringLiteral("Dialogue"), skin);
    dialogue.SetAide(true);
    Garnir(dialogue, int(state.range(0)));
    dialogue.ResetSkinData(true);
    dialogue.SetSXSkinData(skin);
    QImage image;
    Dessiner(dialogue, image);
    const TJeuxCouleurs jeux[] = {JeuNomme("Fraise"), JeuNomme("Menthe")};
    auto& evenement = evenements.Event<TJeuCouleursFenetreChangeEvent>();
    int i = 0;
    for (auto _ : state) {
        evenement.Invoquer(jeux[i++ % 2]);
        dialogue.ResetSkinData(true);
        dialogue.SetSXSkinData(skin);
        Dessiner(dialogue, image);
    }
    benchmark::DoNotOptimize(image.constBits());
    bench::ExigerPeinture(state, image);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecoloriageDialogue)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    InitialiserModule_controls_formes();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ChangementJeuCouleursFenetre", 11, 10},
                                                  {"BM_RecoloriageDialogue", 11, 10},
                                                  {"BM_DialogueArrondi", 120, 100}});
}
