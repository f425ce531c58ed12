/*
 * Lets printing code run with a real QPainter while its drawing is only counted. CommencerTravail
 * adds an entry to Travaux and returns a job whose painter draws on a device backed by a counting
 * engine. The engine writes to the last sheet of that entry, so starting a page just means adding
 * a sheet at the back. The results stay in the printer once the job object is gone, and the job
 * refers to the printer, which must outlive it. TravauxOuverts goes up when a job is made and down
 * when it is ended or dropped.
 */
#include "platform/rtl/Possede.h"
#include "printing/testing/ImprimanteEssai.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace orv::test {

namespace {

// A paint engine that draws nothing: it counts the operations of the current sheet and notes
// whether they were drawn under a quarter turn.
class TMoteurComptage : public QPaintEngine
{
public:
    // Claiming every feature stops QPainter from emulating any: coordinates arrive untransformed,
    // and the engine has to apply the transform itself, as drawTextItem does.
    TMoteurComptage() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<TImprimanteEssai::TFeuille>* Feuilles = nullptr;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // QPainter reports only what changed, so the transform is kept from one call to the next and
    // copied only when flagged; at other times the state need not hold a current one.
    void updateState(const QPaintEngineState& AEtat) override
    {
        if (AEtat.state() & QPaintEngine::DirtyTransform)
            FTransformation = AEtat.transform();
    }
    // One call counts as one operation however many shapes it carries: drawRects with five
    // rectangles adds 1, not 5.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { Compter(); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Compter(); }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { Compter(); }
    void drawPath(const QPainterPath&) override { Compter(); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { Compter(); }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { Compter(); }
    void drawRects(const QRectF*, int) override { Compter(); }
    void drawRects(const QRect*, int) override { Compter(); }
    void drawLines(const QLineF*, int) override { Compter(); }
    void drawLines(const QLine*, int) override { Compter(); }
    void drawEllipse(const QRectF&) override { Compter(); }
    void drawEllipse(const QRect&) override { Compter(); }
    void drawPoints(const QPointF*, int) override { Compter(); }
    void drawPoints(const QPoint*, int) override { Compter(); }
    void drawTextItem(const QPointF& APoint, const QTextItem&) override
    {
        Compter();
        const QPointF point = FTransformation.map(APoint);
        TImprimanteEssai::TFeuille& feuille = Feuilles->back();
        // A rectangle of no size counts as none for QRectF::united: the corners by hand.
        QRectF& e = feuille.EtendueTextes;
        // AvecTextes tells the first text from the default rectangle at (0, 0), which would
        // otherwise pull the extent to the origin. Texts at (300, 200) then (100, 500) give left
        // 100, top 200, right 300, bottom 500.
        if (!feuille.AvecTextes)
            e = QRectF(point, point);
        else
            e = QRectF(QPointF(std::min(e.left(), point.x()), std::min(e.top(), point.y())),
                       QPointF(std::max(e.right(), point.x()), std::max(e.bottom(), point.y())));
        feuille.AvecTextes = true;
    }

private:
    // Needs at least one sheet, which the job adds before its painter begins. Turns of 90 and 270
    // degrees both match, with m11 at 0 and m12 at 1 or -1; 180 degrees does not, as m12 is 0.
    // Once set, Tournee stays set for the sheet, even if later operations are upright.
    void Compter()
    {
        TImprimanteEssai::TFeuille& feuille = Feuilles->back();
        ++feuille.NombreOperations;
        // A quarter turn moves the x axis onto the y axis.
        if (std::abs(FTransformation.m11()) < 1e-9 && std::abs(FTransformation.m12()) > 1e-9)
            feuille.Tournee = true;
    }

    QTransform FTransformation;
};

class TFeuillesEssai : public QPaintDevice
{
public:
    TFeuillesEssai(QSize ATaille, int32_t AResolution) : FTaille(ATaille), FResolution(AResolution) {}
    ~TFeuillesEssai() override = default;

    TMoteurComptage Moteur;

    // Qt declares this method const but wants an engine it can modify, hence the cast.
    QPaintEngine* paintEngine() const override { return const_cast<TMoteurComptage*>(&Moteur); }

protected:
    int metric(PaintDeviceMetric AMetrique) const override
    {
        switch (AMetrique) {
        case PdmWidth: return FTaille.width();
        case PdmHeight: return FTaille.height();
        // Truncated to whole millimetres: 4760 pixels at 600 per inch make 201.5, returned as 201.
        // The resolution must not be 0.
        case PdmWidthMM: return int(FTaille.width() * 25.4 / FResolution);
        case PdmHeightMM: return int(FTaille.height() * 25.4 / FResolution);
        case PdmNumColors: return 256;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return FResolution;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this value by the same scale, so returning the scale itself means a ratio of
        // exactly 1, in line with the case above.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize FTaille;
    int32_t FResolution;
};

class TTravailEssai : public ITravailImpression
{
public:
    // The entry at AIndice must already be in Travaux. FFeuilles is built from Travail(), which
    // reads FImprimante and FIndice, so those two must stay declared before it.
    TTravailEssai(TImprimanteEssai& AImprimante, size_t AIndice, int32_t AResolution)
        : FImprimante(AImprimante), FIndice(AIndice), FResolution(AResolution),
          FFeuilles(Travail().TaillePage, AResolution)
    {
        Travail().Feuilles.emplace_back();
        FFeuilles.Moteur.Feuilles = &Travail().Feuilles;
        FPeintre.begin(&FFeuilles);
        ++FImprimante.TravauxOuverts;
    }
    // A job left without Terminer or Abandonner, for instance by an early return in the printing
    // code, is recorded as dropped and no longer counted as open.
    ~TTravailEssai() override
    {
        if (!Travail().Termine && !Travail().Abandonne)
            Abandonner();
    }

    QPainter& Peintre() override { return FPeintre; }
    QSize TaillePage() const override { return FImprimante.Travaux[FIndice].TaillePage; }
    int32_t Resolution() const override { return FResolution; }
    // The first sheet comes from the constructor and is never refused. With EchecApresFeuilles at
    // 2, the first call sees one sheet and adds another, the second sees two and returns false; 0
    // and 1 both refuse the first call. A refusal leaves the job open, to be ended or dropped. The
    // painter is not touched, so its transform carries over to the new sheet.
    bool NouvellePage() override
    {
        if (FImprimante.EchecApresFeuilles >= 0 &&
            int32_t(Travail().Feuilles.size()) >= FImprimante.EchecApresFeuilles)
            return false;
        Travail().Feuilles.emplace_back();
        return true;
    }
    // To be called once, on a job still open.
    bool Terminer() override
    {
        FPeintre.end();
        Travail().Termine = true;
        --FImprimante.TravauxOuverts;
        return true;
    }
    void Abandonner() override
    {
        if (FPeintre.isActive())
            FPeintre.end();
        // Tested before the flag is set, so that dropping a job twice, or after its end, does not
        // lower the counter again.
        if (!Travail().Termine && !Travail().Abandonne)
            --FImprimante.TravauxOuverts;
        Travail().Abandonne = true;
    }

private:
    TImprimanteEssai::TTravail& Travail() { return FImprimante.Travaux[FIndice]; }

    TImprimanteEssai& FImprimante;
    size_t FIndice;
    int32_t FResolution;
    TFeuillesEssai FFeuilles;
    // Declared after FFeuilles, so it is destroyed before the device it draws on.
    QPainter FPeintre;
};

QSize Tournee(QSize ATaille, TPrinterOrientation AOrientation)
{
    return AOrientation == TPrinterOrientation::poLandscape ? ATaille.transposed() : ATaille;
}

} // namespace

TImprimanteEssai::TImprimanteEssai() = default;
TImprimanteEssai::~TImprimanteEssai() = default;

// Starts again from default settings but leaves the recorded jobs alone. The returned reference is
// to the stored printer, so a test can adjust it; the name is also held in ReglagesCourants and
// the two must agree, or AppliquerReglages ignores the settings it is given.
TInfosImprimante& TImprimanteEssai::AvecImprimante(int32_t APixelsParPouce, QSize ATaillePapier, const TRect& ARectPage)
{
    TInfosImprimante i;
    i.Nom = QStringLiteral("Imprimante d'essai");
    i.PixelsParPouce = QSize(APixelsParPouce, APixelsParPouce);
    i.TaillePapier = ATaillePapier;
    i.RectPage = ARectPage;
    i.FormatsPapier = {{9, QStringLiteral("A4")}, {8, QStringLiteral("A3")}, {11, QStringLiteral("A5")}};
    Imprimante = i;
    ReglagesCourants = TReglagesImprimante();
    ReglagesCourants.NomImprimante = i.Nom;
    ReglagesCourants.FormatPapier = 9;
    ReglagesCourants.Resolution = APixelsParPouce;
    return *Imprimante;
}

// Needs an installed printer. The resolution is read before the settings are reset, which would
// lose it; orientation and the other settings go back to their defaults.
void TImprimanteEssai::ChangerImprimante(const QString& ANom)
{
    Imprimante->Nom = ANom;
    const int32_t resolution = ReglagesCourants.Resolution;
    ReglagesCourants = TReglagesImprimante();
    ReglagesCourants.NomImprimante = ANom;
    ReglagesCourants.FormatPapier = 9;
    ReglagesCourants.Resolution = resolution;
}

// Choosing the current name again keeps the settings; another name resets them through
// ChangerImprimante.
bool TImprimanteEssai::ChoisirImprimante(const QString& ANom)
{
    if (!Imprimante || ANom.isEmpty())
        return false;
    if (ANom != Imprimante->Nom)
        ChangerImprimante(ANom);
    return true;
}

std::optional<TInfosImprimante> TImprimanteEssai::ImprimanteParDefaut() const
{
    if (!Imprimante)
        return std::nullopt;
    TInfosImprimante r = *Imprimante;
    // The stored printer stays in portrait and only the copy is turned, so repeated calls do not
    // turn it back. Swapping x and y makes an area {100, 150, 4860, 6900} into {150, 100, 6900,
    // 4860}.
    if (ReglagesCourants.Orientation == TPrinterOrientation::poLandscape) {
        r.TaillePapier = r.TaillePapier.transposed();
        r.RectPage = TRect{r.RectPage.Top, r.RectPage.Left, r.RectPage.Bottom, r.RectPage.Right};
    }
    return r;
}

QStringList TImprimanteEssai::NomsImprimantes() const
{
    return Imprimante ? QStringList{Imprimante->Nom} : QStringList();
}

std::optional<TReglagesImprimante> TImprimanteEssai::Reglages() const
{
    if (!Imprimante)
        return std::nullopt;
    return ReglagesCourants;
}

// Settings naming another printer are ignored without notice. A paper format of 0 or a resolution
// of 0 or less means "keep the current one": over format 9 at 600, format 0 at 300 gives format 9
// at 300. Every other field is replaced.
void TImprimanteEssai::AppliquerReglages(const TReglagesImprimante& AReglages)
{
    if (!Imprimante || AReglages.NomImprimante != Imprimante->Nom)
        return;
    const TReglagesImprimante avant = ReglagesCourants;
    ReglagesCourants = AReglages;
    if (AReglages.FormatPapier == 0)
        ReglagesCourants.FormatPapier = avant.FormatPapier;
    if (AReglages.Resolution <= 0)
        ReglagesCourants.Resolution = avant.Resolution;
}

Possede<ITravailImpression> TImprimanteEssai::CommencerTravail(const QString& ATitre)
{
    if (!Imprimante)
        return nullptr;
    TTravail travail;
    travail.Titre = ATitre;
    travail.Reglages = ReglagesCourants;
    // Computed from the stored portrait area; taking it from ImprimanteParDefaut, already turned
    // in landscape, would turn it twice.
    travail.TaillePage = Tournee(QSize(Imprimante->RectPage.Largeur(), Imprimante->RectPage.Hauteur()), ReglagesCourants.Orientation);
    // Added before the job is built, because its constructor looks the entry up by index. The job
    // draws at the printer's own resolution, not at the one in its settings.
    Travaux.push_back(travail);
    return FairePossede<TTravailEssai>(*this, Travaux.size() - 1, Imprimante->PixelsParPouce.width());
}

} // namespace orv::test
